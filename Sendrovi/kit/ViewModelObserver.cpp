/*
 * Collapses bursts of view-model change signals into one onChange_ call per event-loop turn. Every
 * connected signal reaches relay(), which queues a single flush() and ignores further signals
 * until that flush runs. flush() clears the flag, counts the refresh and calls the callback.
 */
#include "kit/ViewModelObserver.h"

#include "viewmodel/SolverViewModel.h"

#include <QMetaMethod>

namespace sendrovi::kit {

ViewModelObserver::ViewModelObserver(app::SolverViewModel& viewModel, QObject* owner,
                                     std::function<void()> onChange)
    : QObject(owner), onChange_(std::move(onChange)) {
    const QMetaObject& meta = app::SolverViewModel::staticMetaObject;
    // The slot is found by its normalised signature so it can be connected through QMetaMethod
    // values.
    const QMetaMethod target = metaObject()->method(metaObject()->indexOfSlot("relay()"));
    // Starting at methodOffset() leaves out methods inherited from base classes; only
    // parameterless signals that SolverViewModel itself declares are connected.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Signal && method.parameterCount() == 0)
            connect(&viewModel, method, this, target);
    }
}

ViewModelObserver::ViewModelObserver(app::SolverViewModel& viewModel, QObject* owner,
                                     std::initializer_list<ChangeSignal> changes,
                                     std::function<void()> onChange)
    : QObject(owner), onChange_(std::move(onChange)) {
    for (const ChangeSignal change : changes)
        connect(&viewModel, change, this, &ViewModelObserver::relay);
}

void ViewModelObserver::relay() {
    // A flush is already queued for this turn, so this signal adds nothing.
    if (pending_) return;
    pending_ = true;
    // Dropped with the observer when its owner goes first.
    QMetaObject::invokeMethod(this, &ViewModelObserver::flush, Qt::QueuedConnection);
}

void ViewModelObserver::flush() {
    // The flag is cleared before the callback runs, so changes made inside onChange_ queue one
    // more flush instead of being lost.
    pending_ = false;
    ++refreshCount_;
    if (onChange_) onChange_();
}

} // namespace sendrovi::kit
