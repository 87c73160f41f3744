/*
 * Connects every parameterless signal declared by SolverViewModel itself to a single slot, count.
 * That slot looks up the emitting signal's name and increments its entry in counts, which total
 * sums and describe lists in map order.
 */
#include "SignalCounter.h"

#include <QMetaMethod>

namespace sendrovi::app::testing {

SignalCounter::SignalCounter(SolverViewModel& model) {
    const QMetaObject& meta = SolverViewModel::staticMetaObject;
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("count()"));
    // methodOffset skips the signals inherited from QObject.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Signal && method.parameterCount() == 0)
            connect(&model, method, this, slot);
    }
}

int SignalCounter::total() const {
    int sum = 0;
    for (const auto& [name, count] : counts)
        sum += count;
    return sum;
}

std::string SignalCounter::describe() const {
    std::string text;
    for (const auto& [name, count] : counts)
        text += name + "=" + std::to_string(count) + " ";
    return text;
}

void SignalCounter::count() {
    const QMetaMethod signal = sender()->metaObject()->method(senderSignalIndex());
    ++counts[signal.name().toStdString()];
}

} // namespace sendrovi::app::testing
