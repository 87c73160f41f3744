/*
 * Reads and writes training references, outcomes and records as JSON, and derives statistics from
 * records. Reading is strict: a reference must carry exactly one case key, and a record is
 * rejected whole if any field is missing, malformed, out of range or unknown. motifStatistics sums
 * records per motif and sorts the weakest first. difficult picks the records needing repetition,
 * least recently played first.
 */
#include "models/TrainingRecord.h"

#include "models/JsonCoding.h"

#include <algorithm>
#include <map>

namespace sendrovi::app {

// Each case is an object with a single key naming it; online and library put their payload under
// "_0".
Json TrainingReference::toJson(DateCoding coding) const {
    if (const auto* preset = std::get_if<Preset>(&value))
        return Json{{"preset", Json{{"title", utf8(preset->title)}}}};
    if (const auto* puzzle = std::get_if<OnlinePuzzle>(&value))
        return Json{{"online", Json{{"_0", puzzle->toJson(coding)}}}};
    const auto& library = std::get<Library>(value);
    return Json{{"library", Json{{"_0", utf8(uuidText(library.id))}}}};
}

// An object with two case keys, such as both "preset" and "online", is rejected rather than one of
// them being picked.
std::optional<TrainingReference> TrainingReference::fromJson(const Json& json, DateCoding coding) {
    if (!json.is_object()) return std::nullopt;
    const int cases = int(json.contains("preset")) + int(json.contains("online")) +
                      int(json.contains("library"));
    if (cases != 1) return std::nullopt;
    if (const auto it = json.find("preset"); it != json.end()) {
        if (!it->is_object()) return std::nullopt;
        const auto title = readString(*it, "title");
        if (!title) return std::nullopt;
        return preset(*title);
    }
    if (const auto it = json.find("online"); it != json.end()) {
        if (!it->is_object() || !it->contains("_0")) return std::nullopt;
        auto puzzle = OnlinePuzzle::fromJson((*it)["_0"], coding);
        if (!puzzle) return std::nullopt;
        return online(std::move(*puzzle));
    }
    // After the count and the two checks above, "library" is the one key left, so it is present
    // here.
    const auto& inner = json["library"];
    if (!inner.is_object()) return std::nullopt;
    const auto text = readString(inner, "_0");
    if (!text) return std::nullopt;
    const auto id = parseUuid(*text);
    if (!id) return std::nullopt;
    return library(*id);
}

// These texts are what the files store; trainingOutcomeFromRawValue matches them exactly, so
// "Clean" gives nothing.
QString rawValue(TrainingOutcome outcome) {
    switch (outcome) {
    case TrainingOutcome::clean: return QStringLiteral("clean");
    case TrainingOutcome::withHelp: return QStringLiteral("withHelp");
    case TrainingOutcome::failed: return QStringLiteral("failed");
    }
    return {};
}

std::optional<TrainingOutcome> trainingOutcomeFromRawValue(const QString& text) {
    for (auto outcome : {TrainingOutcome::clean, TrainingOutcome::withHelp, TrainingOutcome::failed})
        if (rawValue(outcome) == text) return outcome;
    return std::nullopt;
}

// Helped solves count as success and failures are not used; e.g. 4 clean and 2 helped in 10
// attempts give 0.6, and zero attempts give 0.
double TrainingRecord::successRate() const {
    if (attempts == 0) return 0;
    return static_cast<double>(cleanSolves + helpedSolves) / static_cast<double>(attempts);
}

// The two time keys are written only when set.
Json TrainingRecord::toJson(DateCoding coding) const {
    Json object{{"key", utf8(key)},
                {"title", utf8(title)},
                {"motifs", stringList(motifs)},
                {"reference", reference.toJson(coding)},
                {"attempts", attempts},
                {"cleanSolves", cleanSolves},
                {"helpedSolves", helpedSolves},
                {"failures", failures},
                {"mistakes", mistakes},
                {"hints", hints},
                {"lastPlayed", encodeDate(lastPlayed, coding)},
                {"lastOutcome", utf8(rawValue(lastOutcome))}};
    if (bestSeconds) object["bestSeconds"] = *bestSeconds;
    if (lastSeconds) object["lastSeconds"] = *lastSeconds;
    return object;
}

// "reference" and "lastPlayed" are checked up front because they are indexed with operator[]
// below; the other fields go through read helpers that report absence.
std::optional<TrainingRecord> TrainingRecord::fromJson(const Json& value, DateCoding coding) {
    if (!value.is_object() || !value.contains("reference") || !value.contains("lastPlayed"))
        return std::nullopt;
    TrainingRecord record;
    const auto key = readString(value, "key");
    const auto title = readString(value, "title");
    const auto motifs = readStringList(value, "motifs");
    auto reference = TrainingReference::fromJson(value["reference"], coding);
    const auto attempts = readInteger(value, "attempts", 0, maxCount);
    const auto cleanSolves = readInteger(value, "cleanSolves", 0, maxCount);
    const auto helpedSolves = readInteger(value, "helpedSolves", 0, maxCount);
    const auto failures = readInteger(value, "failures", 0, maxCount);
    const auto mistakes = readInteger(value, "mistakes", 0, maxCount);
    const auto hints = readInteger(value, "hints", 0, maxCount);
    // The outer optional marks a bad value, and an empty inner one marks a missing key.
    const auto bestSeconds = readOptionalNumber(value, "bestSeconds");
    const auto lastSeconds = readOptionalNumber(value, "lastSeconds");
    const auto lastPlayed = decodeDate(value["lastPlayed"], coding);
    const auto outcomeText = readString(value, "lastOutcome");
    if (!key || !title || !motifs || !reference || !attempts || !cleanSolves || !helpedSolves ||
        !failures || !mistakes || !hints || !bestSeconds || !lastSeconds || !lastPlayed ||
        !outcomeText)
        return std::nullopt;
    const auto outcome = trainingOutcomeFromRawValue(*outcomeText);
    if (!outcome || (*bestSeconds && **bestSeconds < 0) || (*lastSeconds && **lastSeconds < 0))
        return std::nullopt;
    // Positional initialisation: the values follow TrainingRecord's member order.
    return TrainingRecord{*key,         *title,         *motifs,    std::move(*reference),
                          *attempts,    *cleanSolves,   *helpedSolves, *failures,
                          *mistakes,    *hints,         *bestSeconds, *lastSeconds,
                          *lastPlayed,  *outcome};
}

double MotifStatistic::successRate() const {
    if (attempts == 0) return 0;
    return static_cast<double>(solves) / static_cast<double>(attempts);
}

namespace trainingStatistics {

// Example: record A has motifs {fork, pin} with 4 attempts, 1 clean and 1 helped, and record B has
// {fork, fork} with 2 attempts and 2 clean. They give fork 6 attempts and 4 solves and pin 4
// attempts and 2 solves; B's repeated fork counts once.
std::vector<MotifStatistic> motifStatistics(const std::vector<TrainingRecord>& records) {
    std::vector<MotifStatistic> statistics;
    std::map<QString, std::size_t> indexByMotif;
    for (const TrainingRecord& record : records) {
        std::vector<QString> seen;
        for (const QString& motif : record.motifs) {
            if (std::find(seen.begin(), seen.end(), motif) != seen.end()) continue;
            seen.push_back(motif);
            // A new motif's index is the current size, taken just before it is appended, so the
            // map and the vector stay in step.
            auto [it, inserted] = indexByMotif.try_emplace(motif, statistics.size());
            if (inserted) statistics.push_back(MotifStatistic{motif, 0, 0, 0});
            MotifStatistic& statistic = statistics[it->second];
            statistic.attempts += record.attempts;
            statistic.cleanSolves += record.cleanSolves;
            statistic.solves += record.cleanSolves + record.helpedSolves;
        }
    }
    // Names compare by Unicode scalar values of their composed form, without locale.
    auto scalarKey = [](const QString& name) {
        // NFC makes precomposed and decomposed spellings of a name equal, and UCS-4 code points
        // avoid the UTF-16 surrogate order.
        return name.normalized(QString::NormalizationForm_C).toUcs4();
    };
    // Lowest success rate first, then more attempts, then name; in the example pin (0.5) comes
    // before fork (0.67).
    std::stable_sort(statistics.begin(), statistics.end(),
                     [&](const MotifStatistic& a, const MotifStatistic& b) {
                         const double rateA = a.successRate();
                         const double rateB = b.successRate();
                         if (rateA != rateB) return rateA < rateB;
                         if (a.attempts != b.attempts) return a.attempts > b.attempts;
                         return scalarKey(a.motif) < scalarKey(b.motif);
                     });
    return statistics;
}

// stable_sort keeps the input order for records played at the same moment.
std::vector<TrainingRecord> difficult(const std::vector<TrainingRecord>& records) {
    std::vector<TrainingRecord> result;
    for (const TrainingRecord& record : records)
        if (record.needsRepetition()) result.push_back(record);
    std::stable_sort(result.begin(), result.end(),
                     [](const TrainingRecord& a, const TrainingRecord& b) {
                         return a.lastPlayed < b.lastPlayed;
                     });
    return result;
}

} // namespace trainingStatistics

} // namespace sendrovi::app
