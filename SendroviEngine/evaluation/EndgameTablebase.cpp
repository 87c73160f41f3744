/*
 * Builds the endgame tables on one background thread and answers lookups for positions of three or
 * four pieces. prepare() starts build(), which passes the three-piece materials and then the
 * four-piece ones through buildIfNeeded. Each finished table is stored in a map under the mutex,
 * and its raw pointer is published once into an atomic slot. value() reaches tables only through
 * those slots, so a probe never waits for the build. score() and probe() turn that raw value into
 * a search score, or into a verdict with a best move.
 */
#include "evaluation/EndgameTablebase.h"

#include "evaluation/Evaluation.h"
#include "evaluation/ThreeManRetrograde.h"
#include "rules/MoveGenerator.h"
#include "rules/PrecomputedAttacks.h"

#include <bit>
#include <sys/resource.h>
#include <unistd.h>

namespace sendrovi {

namespace {

// Every caller passes a non-empty board: a single checked king or the checked strongPieces. An
// empty board would give 64.
int lowestSquare(Bitboard board) {
    return std::countr_zero(board);
}

std::size_t slot(TablebaseMaterial material) {
    return static_cast<std::size_t>(material);
}
std::size_t slot(FourPieceMaterial material) {
    return static_cast<std::size_t>(material);
}

// The build is background work: let searches and the user interface go first.
void lowerThreadPriority() {
    // On Linux, PRIO_PROCESS with a thread id changes only that thread, so only the builder drops
    // to nice 10.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
}

} // namespace

EndgameTablebase& EndgameTablebase::shared() {
    // Never destroyed, so a search thread probing while the process exits still finds its
    // tables. The build thread must not outlive the static data it reads, though: the stopper
    // (created after the attack tables, so destroyed before them) ends it at exit.
    static EndgameTablebase* const instance = new EndgameTablebase();
    struct BuildStopper {
        EndgameTablebase& tablebase;
        ~BuildStopper() { tablebase.stop(); }
    };
    static BuildStopper stopper{*instance};
    return *instance;
}

// Creating the attack tables here, before shared() makes its stopper, means they are destroyed
// after the stopper has ended the build.
EndgameTablebase::EndgameTablebase() {
    (void)PrecomputedAttacks::shared();
}

EndgameTablebase::~EndgameTablebase() {
    stop();
}

void EndgameTablebase::prepare() {
    std::lock_guard guard(lock);
    // The flag is never cleared, not even by stop(), so the build starts at most once per process.
    if (preparing) return;
    preparing = true;
    builder = std::jthread([this](std::stop_token stop) { build(stop); });
}

void EndgameTablebase::stop() {
    std::jthread running;
    {
        std::lock_guard guard(lock);
        // Takes the thread out under the lock but joins it outside the lock. buildIfNeeded takes
        // the same lock to store a table, so joining while holding it could deadlock. A second
        // call finds an empty jthread and returns.
        running = std::move(builder);
    }
    if (running.joinable()) {
        running.request_stop();
        running.join();
    }
}

void EndgameTablebase::build(std::stop_token stop) {
    lowerThreadPriority();
    // The stop request is checked between materials, and a table finished before the request stays
    // stored. Three-piece tables come first because each four-piece build takes KRK and KQK as
    // inputs.
    for (TablebaseMaterial material : allTablebaseMaterials) {
        if (stop.stop_requested()) return;
        buildIfNeeded(material, stop);
    }
    for (FourPieceMaterial material : allFourPieceMaterials) {
        if (stop.stop_requested()) return;
        buildIfNeeded(material, stop);
    }
}

std::shared_ptr<const ThreePieceTable> EndgameTablebase::buildIfNeeded(TablebaseMaterial material,
                                                                       std::stop_token stop) {
    if (auto stored = table(material)) return stored;
    std::shared_ptr<const ThreePieceTable> kqk;
    std::shared_ptr<const ThreePieceTable> krk;
    // KPK takes the KQK and KRK tables as inputs. The recursion builds any missing one first, and
    // if either is abandoned, KPK is abandoned too.
    if (material == TablebaseMaterial::kpk) {
        kqk = buildIfNeeded(TablebaseMaterial::kqk, stop);
        krk = buildIfNeeded(TablebaseMaterial::krk, stop);
        if (!kqk || !krk) return nullptr;
    }
    auto built = buildThreePieceTable(material, kqk.get(), krk.get(), stop);
    // An empty result means the build did not finish, so nothing is stored and the caller gets
    // nullptr.
    if (built.empty()) return nullptr;
    auto finished = std::make_shared<const ThreePieceTable>(std::move(built));
    // The long build ran without the lock; only storing takes it. If another thread stored this
    // material meanwhile, that table is kept and returned, so each view slot is written once. The
    // release store pairs with the acquire load in value(), so the table's contents are visible
    // before its pointer.
    std::lock_guard guard(lock);
    auto& stored = tables[material];
    if (!stored) {
        stored = finished;
        threePieceView[slot(material)].store(stored.get(), std::memory_order_release);
    }
    return stored;
}

std::shared_ptr<const FourPieceTable> EndgameTablebase::buildIfNeeded(FourPieceMaterial material,
                                                                      std::stop_token stop) {
    if (auto stored = table(material)) return stored;
    FourManRetrograde::ThreePieceTables threePiece;
    threePiece[PieceType::rook] = buildIfNeeded(TablebaseMaterial::krk, stop);
    threePiece[PieceType::queen] = buildIfNeeded(TablebaseMaterial::kqk, stop);
    // Both KRK and KQK must exist before a four-piece build; without either, this material is
    // abandoned.
    if (!threePiece[PieceType::rook] || !threePiece[PieceType::queen]) return nullptr;
    auto built = FourManRetrograde(material, std::move(threePiece)).build(stop);
    if (built.empty()) return nullptr;
    auto finished = std::make_shared<const FourPieceTable>(std::move(built));
    std::lock_guard guard(lock);
    auto& stored = fourPieceTables[material];
    if (!stored) {
        stored = finished;
        fourPieceView[slot(material)].store(stored.get(), std::memory_order_release);
    }
    return stored;
}

std::shared_ptr<const ThreePieceTable> EndgameTablebase::table(TablebaseMaterial material) const {
    std::lock_guard guard(lock);
    const auto found = tables.find(material);
    return found == tables.end() ? nullptr : found->second;
}

std::shared_ptr<const FourPieceTable> EndgameTablebase::table(FourPieceMaterial material) const {
    std::lock_guard guard(lock);
    const auto found = fourPieceTables.find(material);
    return found == fourPieceTables.end() ? nullptr : found->second;
}

std::optional<std::int16_t> EndgameTablebase::value(const Position& position) const {
    // Any castling right puts the position outside the tables, even when the pieces fit.
    if (!position.castlingRights.isEmpty()) return std::nullopt;
    // The board editor allows positions without a king; the indexes need one of each.
    if (std::popcount(position.bitboard(Color::white, PieceType::king)) != 1 ||
        std::popcount(position.bitboard(Color::black, PieceType::king)) != 1)
        return std::nullopt;
    const int pieceCount = std::popcount(position.occupied);
    if (pieceCount == 3) {
        // With three pieces and one king each, exactly one colour has two pieces. White is the
        // strong side when it has them; otherwise black is.
        const Color strong = std::popcount(position.colorBitboards[rawValue(Color::white)]) == 2
                                 ? Color::white
                                 : Color::black;
        const Bitboard strongPieces =
            position.colorBitboards[rawValue(strong)] & ~position.bitboard(strong, PieceType::king);
        if (strongPieces == 0) return std::nullopt;
        const int piece = lowestSquare(strongPieces);
        // Only pawn, rook and queen have tables, so a lone bishop or knight gives nullopt.
        TablebaseMaterial material;
        if (position.bitboard(strong, PieceType::pawn) & (Bitboard{1} << piece))
            material = TablebaseMaterial::kpk;
        else if (position.bitboard(strong, PieceType::rook) & (Bitboard{1} << piece))
            material = TablebaseMaterial::krk;
        else if (position.bitboard(strong, PieceType::queen) & (Bitboard{1} << piece))
            material = TablebaseMaterial::kqk;
        else
            return std::nullopt;
        const ThreePieceTable* stored =
            threePieceView[slot(material)].load(std::memory_order_acquire);
        if (!stored) return std::nullopt;
        // XOR 56 mirrors the ranks, so a black strong side is indexed as if it were white; for
        // example, e7 (52) becomes e2 (12). The last argument is true when the weak side is to
        // move, so the stored value is for the side to move.
        const int flip = strong == Color::black ? 56 : 0;
        const int index = threePieceIndex(
            lowestSquare(position.bitboard(strong, PieceType::king)) ^ flip,
            lowestSquare(position.bitboard(opposite(strong), PieceType::king)) ^ flip, piece ^ flip,
            position.sideToMove != strong);
        return (*stored)[static_cast<std::size_t>(index)];
    }
    if (pieceCount == 4) {
        const auto match = fourPieceMaterialOf(position);
        if (!match) return std::nullopt;
        const FourPieceTable* stored =
            fourPieceView[slot(match->material)].load(std::memory_order_acquire);
        if (!stored) return std::nullopt;
        const int index = fourPieceIndex(position, match->material, match->strong);
        return static_cast<std::int16_t>((*stored)[static_cast<std::size_t>(index)]);
    }
    return std::nullopt;
}

std::optional<int> EndgameTablebase::score(const Position& position, int ply) const {
    const auto v = value(position);
    if (!v) return std::nullopt;
    // In a win, v is the plies to mate: at ply 2 with v = 3, the score is mateScore - 5. In a
    // loss, the mate comes in -v - 1 plies: v = -1 at ply 2 gives -(mateScore - 2). Zero is a
    // draw.
    if (*v > 0) return Evaluation::mateScore - (ply + *v);
    if (*v < 0) return -(Evaluation::mateScore - (ply + (-*v - 1)));
    return 0;
}

std::optional<TablebaseResult> EndgameTablebase::probe(const Position& position) const {
    const auto v = value(position);
    if (!v) return std::nullopt;
    Position board = position;
    const MoveGenerator generator;
    MoveList moves;
    generator.generateLegalMoves(board, moves);
    std::optional<Move> best;
    int bestRating = 0;
    for (const Move& move : moves) {
        board.makeMove(move);
        int rating = 0;
        // A move that leaves only the two kings keeps rating 0, the same as a draw or a position
        // the tables do not cover.
        if (std::popcount(board.occupied) > 2) {
            if (const auto w = value(board)) {
                // w is from the opponent's side after the move. A loss for them is a win here: w =
                // -5 rates 99996, so faster mates rate higher. A win for them rates negative, and
                // higher the longer they need. Every win outranks a draw, and a draw outranks
                // every loss.
                if (*w < 0) rating = 100000 - (-*w - 1); // the fastest mate first
                if (*w > 0) rating = *w - 100000;        // the longest resistance first
            }
        }
        board.unmakeMove(move);
        // The strict comparison keeps the first generated move among equal ratings. With no legal
        // move, bestMove stays empty.
        if (!best || rating > bestRating) {
            best = move;
            bestRating = rating;
        }
    }
    TablebaseResult result;
    result.bestMove = best;
    if (*v > 0) {
        result.outcome = TablebaseResult::Outcome::win;
        result.pliesToMate = *v;
    } else if (*v < 0) {
        result.outcome = TablebaseResult::Outcome::loss;
        result.pliesToMate = -*v - 1;
    } else {
        result.outcome = TablebaseResult::Outcome::draw;
    }
    return result;
}

// Lists only tables already stored, in build order, three-piece tables first.
std::vector<std::string> EndgameTablebase::readyNames() const {
    std::lock_guard guard(lock);
    std::vector<std::string> names;
    for (TablebaseMaterial material : allTablebaseMaterials) {
        if (tables.contains(material)) names.emplace_back(rawValue(material));
    }
    for (FourPieceMaterial material : allFourPieceMaterials) {
        if (fourPieceTables.contains(material)) names.emplace_back(rawValue(material));
    }
    return names;
}

std::vector<TablebaseMaterial> EndgameTablebase::readyMaterials() const {
    std::lock_guard guard(lock);
    std::vector<TablebaseMaterial> ready;
    for (TablebaseMaterial material : allTablebaseMaterials) {
        if (tables.contains(material)) ready.push_back(material);
    }
    return ready;
}

bool EndgameTablebase::isReady(TablebaseMaterial material) const {
    std::lock_guard guard(lock);
    return tables.contains(material);
}

bool EndgameTablebase::isReady(FourPieceMaterial material) const {
    std::lock_guard guard(lock);
    return fourPieceTables.contains(material);
}

} // namespace sendrovi
