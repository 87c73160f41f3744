#pragma once

// Per-puzzle training counters of the tactics trainer, and the statistics derived from them.

#include "models/JsonTypes.h"
#include "models/OnlinePuzzle.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>
#include <variant>
#include <vector>

namespace sendrovi::app {

// What a record refers to, so the same puzzle can be started again.
struct TrainingReference {
    struct Preset {
        QString title;
        bool operator==(const Preset&) const = default;
    };
    struct Library {
        QUuid id;
        bool operator==(const Library&) const = default;
    };
    std::variant<Preset, OnlinePuzzle, Library> value;

    static TrainingReference preset(QString title) { return {Preset{std::move(title)}}; }
    static TrainingReference online(OnlinePuzzle puzzle) { return {std::move(puzzle)}; }
    static TrainingReference library(QUuid id) { return {Library{id}}; }

    // Keyed form: {"preset":{"title":…}}, {"online":{"_0":…}}, {"library":{"_0":…}}.
    Json toJson(DateCoding coding) const;
    static std::optional<TrainingReference> fromJson(const Json& value, DateCoding coding);

    bool operator==(const TrainingReference&) const = default;
};

enum class TrainingOutcome { clean, withHelp, failed };

QString rawValue(TrainingOutcome outcome);
std::optional<TrainingOutcome> trainingOutcomeFromRawValue(const QString& text);

struct TrainingRecord {
    // Counters read from a file lie in 0...maxCount, so that sums over many records stay exact.
    static constexpr qint64 maxCount = 1'000'000'000'000;

    QString key;
    QString title;
    std::vector<QString> motifs;
    TrainingReference reference;
    qint64 attempts = 0;
    qint64 cleanSolves = 0;
    qint64 helpedSolves = 0;
    qint64 failures = 0;
    qint64 mistakes = 0;
    qint64 hints = 0;
    std::optional<double> bestSeconds;
    std::optional<double> lastSeconds;
    QDateTime lastPlayed;
    TrainingOutcome lastOutcome = TrainingOutcome::clean;

    const QString& id() const { return key; }
    bool needsRepetition() const { return lastOutcome != TrainingOutcome::clean; }
    double successRate() const;

    Json toJson(DateCoding coding = DateCoding::iso8601) const;
    static std::optional<TrainingRecord> fromJson(const Json& value,
                                                  DateCoding coding = DateCoding::iso8601);

    bool operator==(const TrainingRecord&) const = default;
};

struct MotifStatistic {
    QString motif;
    qint64 attempts = 0;
    qint64 cleanSolves = 0;
    qint64 solves = 0;

    const QString& id() const { return motif; }
    double successRate() const;
    bool operator==(const MotifStatistic&) const = default;
};

namespace trainingStatistics {
// Weakest motif first: success rate ascending, then attempts descending, then name.
std::vector<MotifStatistic> motifStatistics(const std::vector<TrainingRecord>& records);
// Records whose last attempt was not clean, longest untrained first.
std::vector<TrainingRecord> difficult(const std::vector<TrainingRecord>& records);
} // namespace trainingStatistics

} // namespace sendrovi::app
