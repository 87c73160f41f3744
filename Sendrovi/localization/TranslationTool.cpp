// halvmark-translations: keeps the translation tables in step with the texts in the code.
//
//   halvmark-translations update|check --lupdate PATH --source DIR... TABLE.ts...
//
// Qt's lupdate finds the texts: the lookups localized(), localizedFormat() and
// localizedCount(), Qt's own tr() and QT_TR_NOOP()/QT_TRANSLATE_NOOP() marks, the engine
// library's USER_TEXT() mark and the installer tool's REPORT_TEXT() mark.
// "update" merges them into the tables; "check" lists every text without a finished
// translation or with placeholders that differ, and every entry the code no longer looks up,
// and fails when there is one.

#include "localization/TranslationTable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

using namespace sendrovi::localization;

namespace {

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

std::optional<QStringList> extractSources(const QString& lupdate, const QStringList& directories) {
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        err() << "cannot create a temporary folder\n";
        return std::nullopt;
    }
    const QString output = scratch.filePath(QStringLiteral("extracted.ts"));
    QStringList arguments{
        QStringLiteral("-silent"),
        QStringLiteral("-locations"),
        QStringLiteral("none"),
        QStringLiteral("-no-obsolete"),
        QStringLiteral("-extensions"),
        QStringLiteral("cpp,h"),
        QStringLiteral("-tr-function-alias"),
        QStringLiteral("tr+=localized,tr+=localizedFormat,tr+=localizedCount,QT_TR_NOOP+=USER_TEXT,"
                       "QT_TR_NOOP+=REPORT_TEXT")};
    arguments << directories << QStringLiteral("-ts") << output;
    QProcess process;
    // Its warnings about tr() outside classes are expected: the context is ours, not lupdate's.
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    process.start(lupdate, arguments);
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        err() << "lupdate failed: " << lupdate << ' ' << process.errorString() << '\n';
        return std::nullopt;
    }
    QString error;
    const auto extracted = readTable(output, &error);
    if (!extracted) {
        err() << "cannot read the extracted texts: " << error << '\n';
        return std::nullopt;
    }
    return activeSources(*extracted);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString usage = QStringLiteral(
        "usage: halvmark-translations update|check --lupdate PATH --source DIR... TABLE.ts...\n");
    if (arguments.isEmpty()) {
        err() << usage;
        return 2;
    }
    const QString command = arguments.takeFirst();
    QString lupdate;
    QStringList directories;
    QStringList tables;
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        if (argument == QLatin1String("--lupdate") && !arguments.isEmpty())
            lupdate = arguments.takeFirst();
        else if (argument == QLatin1String("--source") && !arguments.isEmpty())
            directories << arguments.takeFirst();
        else
            tables << argument;
    }
    if ((command != QLatin1String("update") && command != QLatin1String("check")) ||
        lupdate.isEmpty() || directories.isEmpty() || tables.isEmpty()) {
        err() << usage;
        return 2;
    }

    const auto sources = extractSources(lupdate, directories);
    if (!sources) return 2;

    int status = 0;
    for (const QString& path : tables) {
        QString error;
        auto table = readTable(path, &error);
        if (!table) {
            err() << path << ": " << error << '\n';
            status = 1;
            continue;
        }
        const QString name = QFileInfo(path).fileName();
        if (command == QLatin1String("update")) {
            const QStringList own = sourcesForTable(*table, *sources);
            const TranslationTable merged = mergedTable(*table, own);
            if (!writeTable(merged, path, &error)) {
                err() << path << ": " << error << '\n';
                status = 1;
                continue;
            }
            const qsizetype open = tableProblems(merged, own).size();
            QTextStream(stdout) << name << ": " << own.size() << " texts, " << open
                                << " to translate or fix\n";
        } else {
            const QStringList own = sourcesForTable(*table, *sources);
            QStringList problems = tableProblems(*table, own);
            for (const QString& source : leftoverSources(*table, own))
                problems << QStringLiteral("no longer in the code: \"") + source +
                                QLatin1Char('"');
            for (const QString& problem : problems)
                err() << name << ": " << problem << '\n';
            if (!problems.isEmpty()) status = 1;
            QTextStream(stdout) << name << ": " << own.size() << " texts, " << problems.size()
                                << " problems\n";
        }
    }
    return status;
}
