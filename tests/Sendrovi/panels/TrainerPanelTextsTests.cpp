/*
 * Unit tests for the trainer panel's text helpers, which check their German strings against fixed
 * inputs. They cover the feedback banner chosen from trainer state, message and side to move, plus
 * the outcome and percent texts, saturating totals and puzzle-id cleaning. They also cover the
 * library summary and author lines and the web-address check. No widgets are built; each helper is
 * called directly.
 */
#include "panels/TrainerPanelTexts.h"
#include "viewmodel/TrainerRules.h"

#include <gtest/gtest.h>

#include <limits>

using namespace sendrovi;
using namespace sendrovi::app;
using namespace sendrovi::panels;

namespace {

// One expected banner for a state and an optional message: title, subtitle, tint, and whether a
// take-back is offered.
struct BannerCase {
    TrainerState state;
    std::optional<QString> message;
    QString title;
    QString subtitle;
    BannerTint tint;
    bool takeBack;
};

} // namespace

TEST(TrainerPanelTexts, FeedbackBannerFollowsStateAndMessageRules) {
    const QString m = QStringLiteral("Eigene Meldung");
    // For `ready`, `correctMove` and `hintActive`, the message is ignored.
    // `alternativeCorrectMove`, `wrongMove` and `stalemate` put it in the subtitle, and `solved`
    // puts it in the title. Only `wrongMove` and `stalemate` offer a take-back.
    const BannerCase cases[] = {
        {TrainerState::ready, std::nullopt, "Weiß am Zug",
         "Klicke eine Figur an und führe deinen Zug auf dem Brett aus.", BannerTint::accent, false},
        {TrainerState::ready, m, "Weiß am Zug",
         "Klicke eine Figur an und führe deinen Zug auf dem Brett aus.", BannerTint::accent, false},
        {TrainerState::correctMove, m, "Richtig! Starker Zug!", "Der Computer antwortet...",
         BannerTint::green, false},
        {TrainerState::alternativeCorrectMove, std::nullopt, "Alternative richtige Lösung! 🎯",
         "Starker Zug! Der Computer antwortet...", BannerTint::teal, false},
        {TrainerState::alternativeCorrectMove, m, "Alternative richtige Lösung! 🎯", m,
         BannerTint::teal, false},
        {TrainerState::solved, std::nullopt, "Aufgabe gelöst! 🏆",
         "Perfekt analysiert. Bereit für die nächste Aufgabe?", BannerTint::yellow, false},
        {TrainerState::solved, m, m, "Perfekt analysiert. Bereit für die nächste Aufgabe?",
         BannerTint::yellow, false},
        {TrainerState::wrongMove, std::nullopt, "Nicht der beste Zug",
         "Dieser Zug weicht von der Referenzlösung ab.", BannerTint::red, true},
        {TrainerState::wrongMove, m, "Nicht der beste Zug", m, BannerTint::red, true},
        {TrainerState::stalemate, std::nullopt, "Patt! Aufgabe nicht gelöst",
         "Der Zug führt zum Patt, verlangt ist jedoch Schachmatt.", BannerTint::orange, true},
        {TrainerState::stalemate, m, "Patt! Aufgabe nicht gelöst", m, BannerTint::orange, true},
        {TrainerState::hintActive, m, "Tipp aktiv",
         "Das Startfeld des stärksten Zuges ist orange hervorgehoben!", BannerTint::orange, false},
    };
    for (const BannerCase& c : cases) {
        // Every table case uses white to move, so the ready title names white. Black is checked
        // once after the loop.
        const FeedbackBanner banner = feedbackBanner(c.state, c.message, Color::white);
        SCOPED_TRACE(static_cast<int>(c.state));
        EXPECT_EQ(banner.title, c.title);
        EXPECT_EQ(banner.subtitle, c.subtitle);
        EXPECT_EQ(banner.tint, c.tint);
        EXPECT_EQ(banner.offersTakeBack, c.takeBack);
    }
    EXPECT_EQ(feedbackBanner(TrainerState::ready, std::nullopt, Color::black).title,
              QStringLiteral("Schwarz am Zug"));
    // A puzzle solved after a hint, a wrong move or "Lösung" was no perfect analysis.
    EXPECT_EQ(feedbackBanner(TrainerState::solved, m, Color::white, true).subtitle,
              QStringLiteral("Mit Fehlern oder Hilfe gelöst. Bereit für die nächste Aufgabe?"));
}

// The wrong-move banner's subtitle said its title again ("Nicht der beste Zug. …").
TEST(TrainerPanelTexts, AWrongMovesVerdictDoesNotRepeatTheBannersTitle) {
    namespace messages = app::trainerRules::messages;
    // For each known wrong-move verdict, including `opponentMates(2)`, the subtitle must not
    // contain the banner's title.
    for (const QString& verdict : {messages::notReference, messages::noMate,
                                   messages::mateTooSlow, messages::opponentMates(2)}) {
        const FeedbackBanner banner = feedbackBanner(TrainerState::wrongMove, verdict, Color::white);
        EXPECT_FALSE(banner.subtitle.contains(banner.title)) << banner.subtitle.toStdString();
    }
}

TEST(TrainerPanelTexts, OutcomeTextNamesAttemptsOutcomeAndBestTime) {
    TrainingRecord record;
    record.attempts = 3;
    record.lastOutcome = TrainingOutcome::failed;
    // The parts are joined with " · ". Without a best time, the last part is left out.
    EXPECT_EQ(outcomeText(record), QStringLiteral("3 Versuche · zuletzt nicht gelöst"));
    record.lastOutcome = TrainingOutcome::withHelp;
    // Best seconds are rounded to whole seconds: 12.4 gives 12 and 7.6 gives 8.
    record.bestSeconds = 12.4;
    EXPECT_EQ(outcomeText(record),
              QStringLiteral("3 Versuche · zuletzt mit Fehlern oder Hilfe gelöst · Bestzeit 12 s"));
    record.lastOutcome = TrainingOutcome::clean;
    record.attempts = 12000;
    record.bestSeconds = 7.6;
    EXPECT_EQ(outcomeText(record),
              QStringLiteral("12000 Versuche · zuletzt fehlerfrei · Bestzeit 8 s"));
    // One attempt takes the singular "Versuch".
    record.attempts = 1;
    EXPECT_EQ(outcomeText(record), QStringLiteral("1 Versuch · zuletzt fehlerfrei · Bestzeit 8 s"));
}

TEST(TrainerPanelTexts, PercentTilesRoundHalvesUpAndShowADashWithoutAttempts) {
    // 1 of 8 is 12.5 %, rounded up to 13, and 2 of 3 is about 66.7 %, giving 67. Zero attempts
    // yields a dash instead of a division.
    EXPECT_EQ(percentText(1, 8), QStringLiteral("13 %"));
    EXPECT_EQ(percentText(2, 3), QStringLiteral("67 %"));
    EXPECT_EQ(percentText(0, 5), QStringLiteral("0 %"));
    EXPECT_EQ(percentText(0, 0), QStringLiteral("–"));
}

TEST(TrainerPanelTexts, TotalsSaturateInsteadOfOverflowing) {
    // `big` is max − 1, so the sums of two records pass the qint64 maximum and must clamp to it.
    constexpr qint64 big = std::numeric_limits<qint64>::max() - 1;
    TrainingRecord a;
    a.attempts = big;
    a.cleanSolves = big;
    a.helpedSolves = big;
    TrainingRecord b = a;
    const TrainingTotals totals = trainingTotals({a, b});
    EXPECT_EQ(totals.records, 2);
    EXPECT_EQ(totals.attempts, std::numeric_limits<qint64>::max());
    EXPECT_EQ(totals.solved, std::numeric_limits<qint64>::max());
    EXPECT_EQ(totals.clean, std::numeric_limits<qint64>::max());
    // Even at the maximum, clean equal to attempts gives "100 %".
    EXPECT_EQ(percentText(totals.clean, totals.attempts), QStringLiteral("100 %"));

    TrainingRecord small;
    small.attempts = 8;
    small.cleanSolves = 1;
    small.helpedSolves = 2;
    const TrainingTotals plain = trainingTotals({small, small});
    EXPECT_EQ(plain.attempts, 16);
    // Solved counts clean and helped solves together: 2 × (1 + 2) = 6.
    EXPECT_EQ(plain.solved, 6);
    EXPECT_EQ(plain.clean, 2);
}

TEST(TrainerPanelTexts, PuzzleIdIsTrimmedThenStrippedOfHashes) {
    // Trimming comes first, so only outer whitespace goes. Then every '#' is removed wherever it
    // stands, which is why "# #" leaves a single space.
    const std::pair<const char*, const char*> cases[] = {
        {"  #0TUB0\n", "0TUB0"},
        {"0TU#B0", "0TUB0"},
        {"", ""},
        {"   ", ""},
        {"#", ""},
        {"# #", " "},
    };
    for (const auto& [typed, cleaned] : cases)
        EXPECT_EQ(cleanedPuzzleId(QString::fromUtf8(typed)), QString::fromUtf8(cleaned)) << typed;
}

TEST(TrainerPanelTexts, SummaryAndAuthorLines) {
    LibraryPuzzle bare;
    // A default puzzle is summarized as just "Taktik" and gets an empty author line.
    EXPECT_EQ(librarySummary(bare), QStringLiteral("Taktik"));
    EXPECT_EQ(libraryAuthorLine(bare), QString());

    LibraryPuzzle full;
    full.mateIn = 2;
    full.motifs = {QStringLiteral("Gabel"), QStringLiteral("ablenkung")};
    full.author = QStringLiteral("Sam Loyd");
    // The summary joins the mate count and the motifs with " • ", keeping each motif's spelling as
    // given.
    EXPECT_EQ(librarySummary(full), QStringLiteral("Matt in 2 • Gabel • ablenkung"));
    EXPECT_EQ(libraryAuthorLine(full), QStringLiteral("Sam Loyd"));
    full.source = QStringLiteral("Chess Strategy");
    // Author and source are joined with " – " when both exist; either one alone stands by itself.
    EXPECT_EQ(libraryAuthorLine(full), QStringLiteral("Sam Loyd – Chess Strategy"));
    full.author.clear();
    EXPECT_EQ(libraryAuthorLine(full), QStringLiteral("Chess Strategy"));
}

TEST(TrainerPanelTexts, OnlyWebAddressesAreOpened) {
    // Only http and https with a host count, and the scheme's case is ignored. Other schemes, an
    // https address without a host and an empty address are all rejected.
    const std::pair<const char*, bool> cases[] = {
        {"https://lichess.org/training/0TUB0", true},
        {"http://lichess.org/training/0TUB0", true},
        {"HTTPS://lichess.org/x", true},
        {"file:///usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"ssh://host/", false},
        {"x-handler://run", false},
        {"https:///no-host", false},
        {"", false},
    };
    for (const auto& [address, web] : cases)
        EXPECT_EQ(isWebAddress(QUrl(QString::fromUtf8(address))), web) << address;
}
