/*
 * Checks the annotated PGN that annotatedAnalysisPGN writes for a game analysis, reading the
 * output back through the PGN parser. Helpers run the game analyzer with an evaluator that returns
 * empty verdicts, pull single tags out of the exported text, and export an imported game with no
 * played game beside it. The tests cover which tags describe a played, an unrelated or an imported
 * game. They also cover how a new export replaces an earlier export's evaluations and judgement
 * NAGs while keeping the user's comments, clock entries and NAGs.
 */
#include "viewmodel/AnalysisExport.h"

#include "TestEngines.h"
#include "rules/PGN.h"
#include "search/GameAnalyzer.h"

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::app;

namespace {

// Analyses from the start position with default verdicts, so nothing gets judged, and ignores
// progress. A failed analysis records a test failure and yields an empty report, so callers still
// get a value.
GameAnalysisReport analysed(const std::vector<Move>& moves, const std::string& engine) {
    const GameAnalyzer analyzer;
    auto report = analyzer.analyze(
        Position(), moves, engine, [](const Position&) { return GameAnalyzer::Verdict{}; },
        [](int, int) {});
    EXPECT_TRUE(report);
    return report.value_or(GameAnalysisReport{});
}

std::string tag(const std::string& pgn, const std::string& name) {
    const auto game = PGN::parse(pgn);
    if (!game || !game->tags.count(name)) return "<none>";
    return game->tags.at(name);
}

// The annotated PGN of an imported game analysed by "Halvmark", with no game played.
std::string exportedImport(const PGNGame& game) {
    // Wrapped in an optional because the export input points to an optional import.
    const std::optional<PGNGame> import = game;
    const GameAnalysisReport report = analysed(game.moves, "Halvmark");
    const Position start;
    // No played moves and an in-progress result leave the imported game as the only source of
    // tags.
    const std::vector<Move> none;
    const AnalysisExportInput input{&report,
                                    &import,
                                    &start,
                                    &none,
                                    GameResult::inProgress(),
                                    gameRules::Participants{},
                                    QDate(2026, 12, 14)};
    return annotatedAnalysisPGN(input);
}

} // namespace

TEST(AnalysisExport, TagsOfThePlayedAndOfAnUnrelatedGame) {
    // The report covers exactly the played moves, so the tags describe the played game, its
    // checkmate and the engine as annotator.
    const auto moves = foolsMate();
    const GameAnalysisReport report = analysed(moves, "Fake Engine 2");
    const std::optional<PGNGame> noImport;
    const Position start;
    AnalysisExportInput input{&report,
                              &noImport,
                              &start,
                              &moves,
                              GameResult::checkmate(Color::black),
                              gameRules::Participants{},
                              QDate(2026, 12, 14)};
    const std::string played = annotatedAnalysisPGN(input);
    EXPECT_EQ(tag(played, "Event"), "Partie gegen Halvmark");
    EXPECT_EQ(tag(played, "Site"), "Halvmark für Linux");
    EXPECT_EQ(tag(played, "Date"), "2026.12.14");
    EXPECT_EQ(tag(played, "Round"), "1");
    EXPECT_EQ(tag(played, "White"), "Spieler");
    EXPECT_EQ(tag(played, "Black"), "Halvmark Engine");
    EXPECT_EQ(tag(played, "Result"), "0-1");
    EXPECT_EQ(tag(played, "Annotator"), "Fake Engine 2 (Halvmark)");
    EXPECT_NE(played.find("[%eval"), std::string::npos) << played;

    // The same report against a played game of only its first two moves no longer matches it, so
    // generic tags and the unknown result "*" come out.
    const std::vector<Move> otherGame(moves.begin(), moves.begin() + 2);
    input.playedGameMoves = &otherGame;
    const std::string unrelated = annotatedAnalysisPGN(input);
    EXPECT_EQ(tag(unrelated, "Event"), "Halvmark-Analyse");
    EXPECT_EQ(tag(unrelated, "White"), "Weiß");
    EXPECT_EQ(tag(unrelated, "Black"), "Schwarz");
    EXPECT_EQ(tag(unrelated, "Result"), "*");
}

TEST(AnalysisExport, AnImportedGameKeepsItsTagsAndNotes) {
    const auto imported = PGN::parse("[Event \"Blitz\"]\n[White \"Anna\"]\n[Black \"Ben\"]\n"
                                     "[Result \"0-1\"]\n\n1. f3 {früh} e5 2. g4 Qh4# 0-1\n");
    ASSERT_TRUE(imported);
    const std::string pgn = exportedImport(*imported);
    EXPECT_EQ(tag(pgn, "Event"), "Blitz");
    EXPECT_EQ(tag(pgn, "White"), "Anna");
    EXPECT_EQ(tag(pgn, "Result"), "0-1");
    // Here the annotator is the engine name alone, without the parenthesised suffix of the first
    // test.
    EXPECT_EQ(tag(pgn, "Annotator"), "Halvmark");
    EXPECT_NE(pgn.find("früh"), std::string::npos) << pgn;
}

// Exporting an analysed game and analysing it again left "{[%eval 0.34]} {[%eval 0.25]}", kept
// judgements the new analysis no longer makes and doubled those it makes again.
TEST(AnalysisExport, ANewAnalysisReplacesTheEarlierOneAndKeepsTheUsersNotes) {
    // An earlier export holds evaluation comments and judgement text with its NAGs $4 and $6. A
    // clock entry and user text share a comment with them, and the user's own $1 sits on the
    // mating move.
    const auto imported = PGN::parse(
        "[Event \"Blitz\"]\n\n1. f3 {[%eval 0.34]} {früh} e5 $4 {[%eval 0.25] Patzer. Besser war "
        "Nf6.} 2. g4 $6 {[%eval -1.2] Ungenauigkeit. Besser war Nc3. [%clk 0:01:00] gewagt} "
        "Qh4# $1 0-1\n");
    ASSERT_TRUE(imported);
    const auto exported = PGN::parse(exportedImport(*imported));
    ASSERT_TRUE(exported);
    const PGNAnnotations& notes = exported->annotations;
    const auto count = [](const std::vector<std::string>& comments, const std::string& part) {
        return std::count_if(comments.begin(), comments.end(), [&](const std::string& comment) {
            return comment.find(part) != std::string::npos;
        });
    };
    for (int ply = 1; ply <= 4; ++ply) {
        SCOPED_TRACE(ply);
        // A ply without comments counts as an empty list, so a missing evaluation fails the count
        // check instead of throwing.
        const auto comments = notes.comments.count(ply) ? notes.comments.at(ply)
                                                        : std::vector<std::string>{};
        EXPECT_EQ(count(comments, "[%eval"), 1) << "one evaluation, the new one";
        EXPECT_EQ(count(comments, "Besser war"), 0) << "the new analysis judges nothing";
    }
    EXPECT_EQ(count(notes.comments.at(1), "früh"), 1);
    // User text survives even where it shared one comment with the removed evaluation and
    // judgement.
    EXPECT_EQ(count(notes.comments.at(3), "[%clk 0:01:00]"), 1);
    EXPECT_EQ(count(notes.comments.at(3), "gewagt"), 1);
    EXPECT_FALSE(notes.nags.count(2)) << "the old judgement NAG went with its judgement";
    EXPECT_FALSE(notes.nags.count(3));
    // Asserted first so that at() below cannot throw.
    ASSERT_TRUE(notes.nags.count(4));
    EXPECT_EQ(notes.nags.at(4), std::vector<std::string>{"$1"}) << "the user's own NAG stays";
}
