/*
 * Builds the annotated PGN of an analysed game. `annotatedAnalysisPGN` picks a base game: the
 * imported game when its start position and moves match the report, otherwise a fresh game with
 * generated tags. It then sets the annotator and strips earlier analysis output through
 * `withoutEarlierAnalysis`. Finally it lets the report add its own annotations before exporting.
 */
#include "viewmodel/AnalysisExport.h"

#include "models/JsonCoding.h"
#include "rules/PGN.h"
#include "search/GameEvaluation.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace sendrovi::app {

namespace {

// The regular expression and the NAG filter both use this list, so they recognise the same three
// judgements.
constexpr std::array<MoveJudgement, 3> kJudgements{MoveJudgement::inaccuracy,
                                                   MoveJudgement::mistake, MoveJudgement::blunder};

// What an earlier analysis wrote into the game: "[%eval …]" tags, the judgement text after them
// ("Fehler. Besser war Sf3.") and, on the moves it evaluated, its judgement NAGs. A new analysis
// replaces all of it; the user's own comments and NAGs stay.
PGNAnnotations withoutEarlierAnalysis(PGNAnnotations annotations) {
    // The judgement text is removed only right after an evaluation, where the analysis puts it.
    static const QRegularExpression evaluation = [] {
        QStringList names;
        for (const MoveJudgement judgement : kJudgements)
            names << QRegularExpression::escape(QString::fromUtf8(germanName(judgement)));
        return QRegularExpression(
            QStringLiteral(R"(\[%eval\s[^\]]*\](?:\s*(?:%1)\. Besser war \S+\.)?)")
                .arg(names.join(QLatin1Char('|'))));
    }();
    // The iterator is advanced by hand at the end of the loop, because emptied entries are erased
    // while iterating.
    for (auto entry = annotations.comments.begin(); entry != annotations.comments.end();) {
        bool evaluated = false;
        for (std::string& comment : entry->second) {
            QString text = QString::fromStdString(comment);
            if (!text.contains(evaluation)) continue;
            evaluated = true;
            text.remove(evaluation);
            // `simplified` collapses the whitespace left where the tag was cut out and trims both
            // ends.
            comment = text.simplified().toStdString();
        }
        std::erase_if(entry->second, [](const std::string& comment) { return comment.empty(); });
        // Judgement NAGs are removed only on moves that carried an eval tag, so the user's NAGs on
        // other moves survive.
        if (evaluated) {
            if (auto nags = annotations.nags.find(entry->first); nags != annotations.nags.end()) {
                std::erase_if(nags->second, [](const std::string& nagText) {
                    return std::any_of(kJudgements.begin(), kJudgements.end(),
                                       [&](MoveJudgement j) { return nag(j) == nagText; });
                });
                // An emptied NAG list is dropped, so no move is left with an empty NAG entry.
                if (nags->second.empty()) annotations.nags.erase(nags);
            }
        }
        entry = entry->second.empty() ? annotations.comments.erase(entry) : std::next(entry);
    }
    return annotations;
}

} // namespace

std::string annotatedAnalysisPGN(const AnalysisExportInput& input) {
    // All four pointers in `input` are dereferenced without checks and must be set by the caller.
    const GameAnalysisReport& report = *input.report;
    const std::string reportFEN = report.initialPosition.fen();

    PGNGame game;
    const std::optional<PGNGame>& imported = *input.importedGame;
    // The imported game is reused only when both the starting FEN and the whole move list match.
    // Otherwise its tags and comments would describe a different game.
    if (imported && imported->initialPosition.fen() == reportFEN &&
        imported->moves == report.moves) {
        game = *imported;
    } else {
        const bool isPlayedGame =
            report.moves == *input.playedGameMoves && input.playInitialPosition->fen() == reportFEN;
        const auto& names = input.participants;
        // `operator[]` overwrites a tag, while `emplace` leaves a value that is already present.
        game.tags["Event"] =
            isPlayedGame ? utf8(names.gameEventName()) : std::string("Halvmark-Analyse");
        game.tags.emplace("Site", std::string("Halvmark für Linux"));
        game.tags["Date"] = utf8(input.today.toString(QStringLiteral("yyyy.MM.dd")));
        game.tags.emplace("Round", std::string(1, '1'));
        game.tags["White"] = isPlayedGame ? utf8(names.pgnName(Color::white)) : "Weiß";
        game.tags["Black"] = isPlayedGame ? utf8(names.pgnName(Color::black)) : "Schwarz";
        game.initialPosition = report.initialPosition;
        game.moves = report.moves;
        // "*" is PGN's result for a game whose outcome is unknown or unfinished.
        game.result = isPlayedGame ? input.gameResult.pgnResult() : "*";
    }
    std::string annotator = report.engineName;
    // Any other engine name gets the suffix, for example "X" becomes "X (Halvmark)".
    if (annotator != "Halvmark") annotator.append(" (Halvmark)");
    game.tags["Annotator"] = std::move(annotator);
    // The earlier analysis is stripped before the report adds its own, so its new eval tags are
    // not removed again.
    game.annotations = report.annotations(withoutEarlierAnalysis(std::move(game.annotations)));
    return PGN::exportGame(game);
}

} // namespace sendrovi::app
