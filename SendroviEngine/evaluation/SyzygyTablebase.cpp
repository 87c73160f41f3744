#include "evaluation/SyzygyTablebase.h"
#include "rules/UserText.h"

#include "rules/MoveGenerator.h"

#include <tbprobe.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <cstdlib>
#include <mutex>
#include <set>
#include <stdlib.h>
#include <unistd.h>

namespace sendrovi {

namespace {

constexpr unsigned probeFailed = 0xFFFFFFFFu;

// Fathom's TB_LARGEST after tb_init: the largest piece count of the loaded tables.
int fathom_largest() {
    return static_cast<int>(TB_LARGEST);
}

struct Boards {
    std::uint64_t white, black, kings, queens, rooks, bishops, knights, pawns;
    unsigned ep;
    bool whiteToMove;
};

Boards boards(const Position& position) {
    auto both = [&](PieceType type) {
        return position.bitboard(Color::white, type) | position.bitboard(Color::black, type);
    };
    return {position.colorBitboards[0],
            position.colorBitboards[1],
            both(PieceType::king),
            both(PieceType::queen),
            both(PieceType::rook),
            both(PieceType::bishop),
            both(PieceType::knight),
            both(PieceType::pawn),
            position.enPassantSquare ? static_cast<unsigned>(position.enPassantSquare->index())
                                     : 0u,
            position.sideToMove == Color::white};
}

std::optional<PieceType> promotionOf(unsigned packed) {
    switch (TB_GET_PROMOTES(packed)) {
    case TB_PROMOTES_NONE:
        return std::nullopt;
    case TB_PROMOTES_QUEEN:
        return PieceType::queen;
    case TB_PROMOTES_ROOK:
        return PieceType::rook;
    case TB_PROMOTES_BISHOP:
        return PieceType::bishop;
    default:
        return PieceType::knight;
    }
}

std::optional<Move> matchingMove(const std::vector<Move>& legal, unsigned packed) {
    const int from = static_cast<int>(TB_GET_FROM(packed));
    const int to = static_cast<int>(TB_GET_TO(packed));
    const auto promotion = promotionOf(packed);
    for (const Move& move : legal) {
        if (move.from.index() == from && move.to.index() == to && move.promotion == promotion)
            return move;
    }
    return std::nullopt;
}

unsigned probeRootImpl(const Position& position, unsigned* results) {
    const Boards b = boards(position);
    return tb_probe_root_impl(b.white, b.black, b.kings, b.queens, b.rooks, b.bishops, b.knights,
                              b.pawns, static_cast<unsigned>(position.halfmoveClock), b.ep,
                              b.whiteToMove, results);
}

// Fathom prints while it opens and closes tables: on standard output (for example about an
// incomplete file), which carries the UCI protocol, and spurious errors on standard error.
// Both point at /dev/null while Fathom runs. The stdio locks keep other threads' stdio output
// out of that window (their writes wait), and what Fathom buffered is flushed into /dev/null
// before the real streams return.
class FathomSilencer {
public:
    FathomSilencer() {
        flockfile(stdout);
        flockfile(stderr);
        std::fflush(stdout);
        std::fflush(stderr);
        const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
        for (int i = 0; i < 2; ++i) {
            saved[i] = dup(streams[i]);
            if (saved[i] >= 0 && devNull >= 0) dup2(devNull, streams[i]);
        }
        if (devNull >= 0) close(devNull);
    }
    ~FathomSilencer() {
        std::fflush(stdout);
        std::fflush(stderr);
        for (int i = 0; i < 2; ++i) {
            if (saved[i] < 0) continue;
            dup2(saved[i], streams[i]);
            close(saved[i]);
        }
        funlockfile(stderr);
        funlockfile(stdout);
    }
    FathomSilencer(const FathomSilencer&) = delete;
    FathomSilencer& operator=(const FathomSilencer&) = delete;

private:
    static constexpr int streams[2] = {STDOUT_FILENO, STDERR_FILENO};
    int saved[2] = {-1, -1};
};

// The table files of a folder list (Fathom separates folders with ':'), each checked before
// Fathom may open it. A name found twice is Fathom's to take from the first folder.
struct TableSelection {
    std::vector<std::pair<std::string, std::string>> accepted; // file name, path
    std::vector<SyzygyTablebase::RefusedFile> refused;
};

TableSelection selectTables(const std::string& folders) {
    namespace fs = std::filesystem;
    TableSelection selection;
    std::set<std::string> seen;
    std::size_t begin = 0;
    while (begin <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', begin), folders.size());
        const std::string folder = folders.substr(begin, end - begin);
        std::error_code error;
        std::vector<std::string> names;
        for (fs::directory_iterator entry(folder, error), last; !error && entry != last;
             entry.increment(error)) {
            const std::string name = entry->path().filename().string();
            if (isSyzygyTableName(name) && seen.insert(name).second) names.push_back(name);
        }
        for (const std::string& name : names) {
            const std::string path = (fs::path(folder) / name).string();
            // Not regular files (a FIFO would block Fathom's open for good) fail here too.
            if (const auto fault = checkSyzygyFile(path))
                selection.refused.push_back({name, *fault});
            else
                selection.accepted.emplace_back(name, fs::absolute(path, error).string());
        }
        begin = end + 1;
    }
    std::sort(selection.refused.begin(), selection.refused.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    return selection;
}

// A private folder of links to the files that passed, for Fathom to read in place of the
// user's folder; empty when it cannot be made.
std::string makeLinkFolder(const TableSelection& selection) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (error) return {};
    std::string pattern = (temporary / "halvmark-syzygy-links-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    for (const auto& [name, path] : selection.accepted) {
        fs::create_symlink(path, fs::path(pattern) / name, error);
        if (error) {
            fs::remove_all(pattern, error);
            return {};
        }
    }
    return pattern;
}

void removeLinkFolder(std::string& folder) {
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    folder.clear();
}

// Opens a folder; an empty path closes every table. Fathom's own tb_free leaves dangling
// pointers behind (a later tb_init or tb_free frees them again and crashes), so tables are
// always closed through tb_init, which releases the previous folder cleanly.
bool fathomInit(const std::string& folder) {
    FathomSilencer silence;
    return tb_init(folder.c_str());
}

} // namespace

bool isDecisive(SyzygyTablebase::Outcome outcome) {
    return outcome == SyzygyTablebase::Outcome::win || outcome == SyzygyTablebase::Outcome::loss;
}

std::string_view germanName(SyzygyTablebase::Outcome outcome) {
    switch (outcome) {
    case SyzygyTablebase::Outcome::win:
        return USER_TEXT("gewonnen");
    case SyzygyTablebase::Outcome::cursedWin:
        return USER_TEXT("gewonnen, aber Remis durch die 50-Züge-Regel");
    case SyzygyTablebase::Outcome::draw:
        return USER_TEXT("Remis");
    case SyzygyTablebase::Outcome::blessedLoss:
        return USER_TEXT("verloren, aber Remis durch die 50-Züge-Regel");
    case SyzygyTablebase::Outcome::loss:
        return USER_TEXT("verloren");
    }
    return "";
}

std::optional<SyzygyTablebase::Outcome> syzygyOutcomeFromWDL(unsigned wdl) {
    if (wdl > 4) return std::nullopt;
    return static_cast<SyzygyTablebase::Outcome>(4 - wdl);
}

SyzygyTablebase& SyzygyTablebase::shared() {
    // Never destroyed: search threads may still probe while the process exits.
    static SyzygyTablebase* instance = new SyzygyTablebase();
    return *instance;
}

void SyzygyTablebase::forgetAnswers() {
    for (std::size_t i = 0; i < answerCacheSize; ++i) answers[i].store(0, std::memory_order_relaxed);
}

int SyzygyTablebase::load(const std::string& folder) {
    std::lock_guard guard(lock);
    if (loadedPath && *loadedPath == folder) return largest();
    // The files are read before Fathom is stopped: probes of the old folder go on meanwhile.
    TableSelection selection = folder.empty() ? TableSelection{} : selectTables(folder);
    std::lock_guard fathom(fathomCalls);
    forgetAnswers();
    std::string previousLinks = std::move(linkFolder);
    linkFolder.clear();
    refused = std::move(selection.refused);
    bool loaded = false;
    if (!folder.empty()) {
        if (refused.empty()) {
            loaded = fathomInit(folder);
        } else {
            linkFolder = makeLinkFolder(selection);
            loaded = !linkFolder.empty() && fathomInit(linkFolder);
            static std::once_flag cleanUpAtExit;
            std::call_once(cleanUpAtExit, [] { std::atexit(removeLinksAtExit); });
        }
    }
    if (!loaded) fathomInit("");
    // Fathom has let go of the files the old links led to.
    removeLinkFolder(previousLinks);
    if (!loaded) {
        removeLinkFolder(linkFolder);
        largest_.store(0, std::memory_order_release);
        loadedPath.reset();
        return 0;
    }
    const int count = fathom_largest();
    largest_.store(count, std::memory_order_release);
    loadedPath = folder;
    return count;
}

std::optional<std::string> SyzygyTablebase::path() const {
    std::lock_guard guard(lock);
    return loadedPath;
}

// Fathom answers a probe whose file has gone with nothing, so the links may go before the
// last search thread stops; a load in progress keeps them.
void SyzygyTablebase::removeLinksAtExit() {
    SyzygyTablebase& instance = shared();
    if (!instance.lock.try_lock()) return;
    removeLinkFolder(instance.linkFolder);
    instance.lock.unlock();
}

std::vector<SyzygyTablebase::RefusedFile> SyzygyTablebase::refusedFiles() const {
    std::lock_guard guard(lock);
    return refused;
}

UserText refusalText(const SyzygyTablebase::RefusedFile& file) {
    return {USER_TEXT("Syzygy-Datei %@ nicht verwendet: %@"),
            {UserText::data(file.name), UserText(std::string(germanDescription(file.fault)))}};
}

bool SyzygyTablebase::covers(const Position& position) const {
    const int count = largest();
    // Tables hold positions with one king of each side; the board editor makes others.
    return count > 0 && std::popcount(position.occupied) <= count &&
           position.castlingRights.isEmpty() &&
           std::popcount(position.bitboard(Color::white, PieceType::king)) == 1 &&
           std::popcount(position.bitboard(Color::black, PieceType::king)) == 1;
}

std::optional<unsigned> SyzygyTablebase::wdl(const Position& position) const {
    if (position.halfmoveClock != 0 || !covers(position)) return std::nullopt;
    const std::uint64_t key = position.zobristKey;
    std::atomic<std::uint64_t>& slot = answers[key & (answerCacheSize - 1)];
    const std::uint64_t known = slot.load(std::memory_order_relaxed);
    if (known != 0 && (known & ~answerBits) == (key & ~answerBits))
        return static_cast<unsigned>(known & answerBits) - 1;

    const Boards b = boards(position);
    std::lock_guard fathom(fathomCalls);
    // The folder may have changed since covers() looked: check again under the guard.
    if (std::popcount(position.occupied) > largest()) return std::nullopt;
    const unsigned result = tb_probe_wdl_impl(b.white, b.black, b.kings, b.queens, b.rooks,
                                              b.bishops, b.knights, b.pawns, b.ep, b.whiteToMove);
    if (result == probeFailed || result > 4) return std::nullopt;
    slot.store((key & ~answerBits) | (result + 1), std::memory_order_relaxed);
    return result;
}

std::optional<SyzygyTablebase::Outcome> SyzygyTablebase::probeWDL(const Position& position) const {
    const auto result = wdl(position);
    if (!result) return std::nullopt;
    return syzygyOutcomeFromWDL(*result);
}

std::optional<int> SyzygyTablebase::score(const Position& position, int ply) const {
    const auto result = wdl(position);
    if (!result) return std::nullopt;
    switch (*result) {
    case TB_WIN:
        return winScore - ply;
    case TB_CURSED_WIN:
        return 1;
    case TB_DRAW:
        return 0;
    case TB_BLESSED_LOSS:
        return -1;
    default:
        return ply - winScore;
    }
}

std::optional<std::vector<SyzygyTablebase::RootOutcome>>
SyzygyTablebase::rootOutcomes(const Position& position) const {
    if (!covers(position)) return std::nullopt;
    std::vector<unsigned> results(TB_MAX_MOVES, probeFailed);
    {
        std::lock_guard guard(lock);
        if (!covers(position)) return std::nullopt;
        std::lock_guard fathom(fathomCalls);
        if (probeRootImpl(position, results.data()) == probeFailed) return std::nullopt;
    }
    const std::vector<Move> legal = MoveGenerator().generateLegalMoves(position);
    std::vector<RootOutcome> outcomes;
    for (unsigned packed : results) {
        if (packed == probeFailed) break;
        const auto outcome = syzygyOutcomeFromWDL(TB_GET_WDL(packed));
        if (!outcome) continue;
        if (const auto move = matchingMove(legal, packed)) outcomes.push_back({*move, *outcome});
    }
    if (outcomes.empty()) return std::nullopt;
    return outcomes;
}

std::optional<SyzygyTablebase::RootResult>
SyzygyTablebase::probeRoot(const Position& position) const {
    if (!covers(position)) return std::nullopt;
    unsigned packed = probeFailed;
    {
        std::lock_guard guard(lock);
        if (!covers(position)) return std::nullopt;
        std::lock_guard fathom(fathomCalls);
        packed = probeRootImpl(position, nullptr);
    }
    if (packed == probeFailed || packed == TB_RESULT_STALEMATE || packed == TB_RESULT_CHECKMATE)
        return std::nullopt;
    const auto outcome = syzygyOutcomeFromWDL(TB_GET_WDL(packed));
    if (!outcome) return std::nullopt;
    const auto move = matchingMove(MoveGenerator().generateLegalMoves(position), packed);
    if (!move) return std::nullopt;
    return RootResult{*outcome, *move, static_cast<int>(TB_GET_DTZ(packed))};
}

} // namespace sendrovi
