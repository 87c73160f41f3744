/*
 * Checks how search results become UCI output. uciScoreText turns an internal score into cp or
 * mate text. UCIServer::infoLines builds info lines from a SearchProgress, the elapsed seconds and
 * the number of lines asked for.
 */
#include <gtest/gtest.h>

#include "uci/UCIReport.h"
#include "uci/UCIServer.h"

namespace sendrovi {
namespace {

TEST(UCIReport, ScoreTexts) {
    // Scores of 28000 or more in size count as mates, with n = (30000 − |score| + 1) / 2 in
    // integers: 29997 gives mate 2, 28000 gives mate 1000, and 27999 stays centipawns.
    for (const auto& [score, text] : std::vector<std::pair<int, std::string>>{
             {29999, "mate 1"}, {29997, "mate 2"}, {-29998, "mate -1"}, {27999, "cp 27999"},
             {-35, "cp -35"}, {0, "cp 0"}, {28000, "mate 1000"}})
        EXPECT_EQ(uciScoreText(score), text) << score;
}

// Builds a ranked line whose best move is the first move of the pv, or no move when the pv is
// empty.
SearchLine lineOf(int rank, int score, std::vector<Move> pv) {
    SearchLine line;
    line.rank = rank;
    line.score = score;
    line.bestMove = pv.empty() ? std::nullopt : std::optional<Move>(pv.front());
    line.principalVariation = std::move(pv);
    return line;
}

TEST(UCIReport, InfoLinesForOneAndSeveralLines) {
    // Square numbers count from a1 as 0 along each rank, so 12 is e2 and 52 is e7, as the expected
    // texts show.
    const Move e2e4{Square(12), Square(28)};
    const Move e7e5{Square(52), Square(36)};
    const Move d2d4{Square(11), Square(27)};
    const Move promotion{Square(52), Square(60), PieceType::queen};

    SearchProgress progress;
    progress.depth = 7;
    progress.nodes = 50000;
    progress.score = 31;
    progress.pv = {e2e4, e7e5};
    progress.lines = {lineOf(1, 31, {e2e4, e7e5}), lineOf(2, 12, {d2d4}), lineOf(3, 29997, {promotion})};

    // With one line asked for, the progress itself gives a single line with no multipv: nps is
    // 50000 / 0.5 = 100000, and time is 500 ms.
    EXPECT_EQ(UCIServer::infoLines(progress, 0.5, 1),
              std::vector<std::string>{"info depth 7 score cp 31 nodes 50000 nps 100000 time 500 pv e2e4 e7e5"});
    // With three asked for, each ranked line gets its own multipv, score and pv, while depth,
    // nodes, nps and time are shared; 29997 prints as mate 2.
    EXPECT_EQ(UCIServer::infoLines(progress, 0.5, 3),
              (std::vector<std::string>{
                  "info depth 7 multipv 1 score cp 31 nodes 50000 nps 100000 time 500 pv e2e4 e7e5",
                  "info depth 7 multipv 2 score cp 12 nodes 50000 nps 100000 time 500 pv d2d4",
                  "info depth 7 multipv 3 score mate 2 nodes 50000 nps 100000 time 500 pv e7e8q"}));

    // Very early reports: time at least 1 ms, nps over at least 1 ms; an empty line ends in " pv ".
    SearchProgress early;
    early.depth = 1;
    early.nodes = 20;
    early.score = -29998;
    // A progress without ranked lines gives one line even when three are asked for. 0.0004 s shows
    // as 1 ms, and 20 nodes over 1 ms give 20000 nps.
    EXPECT_EQ(UCIServer::infoLines(early, 0.0004, 3),
              std::vector<std::string>{"info depth 1 score mate -1 nodes 20 nps 20000 time 1 pv "});
}

} // namespace
} // namespace sendrovi
