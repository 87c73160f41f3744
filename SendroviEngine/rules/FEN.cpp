/*
 * Reads, checks and writes FEN strings. FENValidator::validate(string) splits the text into fields
 * and supplies default counters for four- or five-field input. It decodes the board rank by rank
 * into per-piece bitboards, then checks kings, castling letters, the en passant square and the
 * counters, building a provisional Position early so those checks can query it. The Position
 * overload applies comparable rules to an already built position, and the validateReachable forms
 * run reachability's material and check tests after a successful validate. Failures are
 * FENValidationError values whose kind selects a German text in userText(); Position::fen writes
 * the reverse direction.
 */
#include "rules/FEN.h"

#include "rules/MoveGenerator.h"
#include "rules/Reachability.h"
#include "rules/TextTrim.h"
#include "rules/Zobrist.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

namespace sendrovi {

// MARK: errors

namespace {

// Sets only the kind. Each named factory below fills just the fields its message reads, and the
// rest keep their defaults.
FENValidationError make(FENValidationError::Kind kind) {
    FENValidationError e;
    e.kind = kind;
    return e;
}

} // namespace

using K = FENValidationError::Kind;

FENValidationError FENValidationError::invalidFieldCount(int count) {
    auto e = make(K::invalidFieldCount);
    e.count = count;
    return e;
}
FENValidationError FENValidationError::invalidRanksCount(int count) {
    auto e = make(K::invalidRanksCount);
    e.count = count;
    return e;
}
FENValidationError FENValidationError::invalidRankSquareCount(int rank, int count) {
    auto e = make(K::invalidRankSquareCount);
    e.rank = rank;
    e.count = count;
    return e;
}
FENValidationError FENValidationError::invalidCharacter(std::string character, int rank) {
    auto e = make(K::invalidCharacter);
    e.text = std::move(character);
    e.rank = rank;
    return e;
}
FENValidationError FENValidationError::missingKing(Color color) {
    auto e = make(K::missingKing);
    e.color = color;
    return e;
}
FENValidationError FENValidationError::tooManyKings(Color color, int count) {
    auto e = make(K::tooManyKings);
    e.color = color;
    e.count = count;
    return e;
}
FENValidationError FENValidationError::pawnOnEndRank(Color color, int rank) {
    auto e = make(K::pawnOnEndRank);
    e.color = color;
    e.rank = rank;
    return e;
}
FENValidationError FENValidationError::inactiveKingInCheck(Color color) {
    auto e = make(K::inactiveKingInCheck);
    e.color = color;
    return e;
}
FENValidationError FENValidationError::invalidActiveColor(std::string field) {
    auto e = make(K::invalidActiveColor);
    e.text = std::move(field);
    return e;
}
FENValidationError FENValidationError::invalidCastlingRights(std::string field) {
    auto e = make(K::invalidCastlingRights);
    e.text = std::move(field);
    return e;
}
FENValidationError FENValidationError::castlingRightImpossible(std::string right, UserText why) {
    auto e = make(K::castlingRightImpossible);
    e.text = std::move(right);
    e.reason = std::move(why);
    return e;
}
FENValidationError FENValidationError::invalidEnPassantSquare(std::string field) {
    auto e = make(K::invalidEnPassantSquare);
    e.text = std::move(field);
    return e;
}
FENValidationError FENValidationError::enPassantSquareInvalidTarget(std::string square,
                                                                    UserText why) {
    auto e = make(K::enPassantSquareInvalidTarget);
    e.text = std::move(square);
    e.reason = std::move(why);
    return e;
}
FENValidationError FENValidationError::invalidHalfmoveClock(std::string field) {
    auto e = make(K::invalidHalfmoveClock);
    e.text = std::move(field);
    return e;
}
FENValidationError FENValidationError::invalidFullmoveNumber(std::string field) {
    auto e = make(K::invalidFullmoveNumber);
    e.text = std::move(field);
    return e;
}
FENValidationError FENValidationError::halfmoveClockTooLarge(std::string field) {
    // A too-large counter shares the plain invalid kind. The non-empty reason is what later makes
    // userText pick the limit message.
    auto e = invalidHalfmoveClock(std::move(field));
    e.reason = USER_TEXT("zu groß");
    return e;
}
FENValidationError FENValidationError::fullmoveNumberTooLarge(std::string field) {
    auto e = invalidFullmoveNumber(std::move(field));
    e.reason = USER_TEXT("zu groß");
    return e;
}
FENValidationError FENValidationError::kingsAdjacent() {
    return make(K::kingsAdjacent);
}
FENValidationError FENValidationError::tooManyPawns(Color color, int count) {
    auto e = make(K::tooManyPawns);
    e.color = color;
    e.count = count;
    return e;
}
FENValidationError FENValidationError::tooManyMen(Color color, int count) {
    auto e = make(K::tooManyMen);
    e.color = color;
    e.count = count;
    return e;
}
FENValidationError FENValidationError::tooManyPromotedPieces(Color color, int promoted,
                                                             int missingPawns) {
    auto e = make(K::tooManyPromotedPieces);
    e.color = color;
    e.count = promoted;
    e.secondCount = missingPawns;
    return e;
}
FENValidationError FENValidationError::tooManyCheckers(Color king, int count) {
    auto e = make(K::tooManyCheckers);
    e.color = king;
    e.count = count;
    return e;
}
FENValidationError FENValidationError::unreachableCheck(Color king) {
    auto e = make(K::unreachableCheck);
    e.color = king;
    return e;
}

UserText FENValidationError::userText() const {
    const bool white = color == Color::white;
    // All arguments are prepared up front; kinds whose factory never sets count, rank or text
    // still format them here, but their messages do not use them.
    const UserText number = UserText::number(count);
    const UserText rankNumber = UserText::number(rank);
    const UserText field = UserText::data(text);
    // The limit quoted in the too-large messages is the same maxMoveCounter that isTooLargeCounter
    // tests against.
    const UserText limit = UserText::number(Position::maxMoveCounter);
    switch (kind) {
    case K::invalidFieldCount:
        return {
            USER_TEXT("Ungültiges FEN-Format: 6 Felder erwartet (mind. 4), aber %lld gefunden."),
            {number}};
    case K::invalidRanksCount:
        return {USER_TEXT("Ungültiges FEN-Format: 8 Reihen erwartet, aber %lld gefunden."),
                {number}};
    case K::invalidRankSquareCount:
        return {USER_TEXT("Reihe %lld enthält %lld Felder statt der erforderlichen 8."),
                {rankNumber, number}};
    case K::invalidCharacter:
        return {USER_TEXT("Ungültiges Zeichen '%@' in Reihe %lld."), {field, rankNumber}};
    case K::missingKing:
        return white ? USER_TEXT("Weißer König fehlt.") : USER_TEXT("Schwarzer König fehlt.");
    case K::tooManyKings:
        return {white ? USER_TEXT("Zu viele weiße Könige vorhanden (%lld, maximal 1 erlaubt).")
                      : USER_TEXT("Zu viele schwarze Könige vorhanden (%lld, maximal 1 erlaubt)."),
                {number}};
    case K::pawnOnEndRank:
        return {white ? USER_TEXT("Weißer Bauer darf nicht auf Reihe %lld stehen.")
                      : USER_TEXT("Schwarzer Bauer darf nicht auf Reihe %lld stehen."),
                {rankNumber}};
    case K::inactiveKingInCheck:
        return white ? USER_TEXT("Weißer König steht im Schach, ist aber nicht am Zug.")
                     : USER_TEXT("Schwarzer König steht im Schach, ist aber nicht am Zug.");
    case K::invalidActiveColor:
        return {USER_TEXT("Ungültige Zugfarbe '%@' (erwartet: 'w' oder 'b')."), {field}};
    case K::invalidCastlingRights:
        return {USER_TEXT("Ungültige Angabe für Rochaderechte '%@'."), {field}};
    case K::castlingRightImpossible:
        return {USER_TEXT("Rochaderecht '%@' unmöglich: %@."), {field, reason}};
    case K::invalidEnPassantSquare:
        return {USER_TEXT("Ungültiges En-passant-Zielfeld '%@'."), {field}};
    case K::enPassantSquareInvalidTarget:
        return {USER_TEXT("En-passant-Feld '%@' ungültig: %@."), {field, reason}};
    case K::invalidHalfmoveClock:
        // reason is set only by halfmoveClockTooLarge, so its presence picks the limit message
        // over the not-a-number message.
        if (!reason.text.empty())
            return {USER_TEXT("Halbzugzähler '%@' ist zu groß (höchstens %lld)."), {field, limit}};
        return {USER_TEXT("Halbzugzähler '%@' ist keine gültige nicht-negative Zahl."), {field}};
    case K::invalidFullmoveNumber:
        if (!reason.text.empty())
            return {USER_TEXT("Vollzugnummer '%@' ist zu groß (höchstens %lld)."), {field, limit}};
        return {USER_TEXT("Vollzugnummer '%@' ist keine gültige Zahl >= 1."), {field}};
    case K::kingsAdjacent:
        return USER_TEXT("Die Könige stehen direkt nebeneinander.");
    case K::tooManyPawns:
        return {white ? USER_TEXT("Zu viele weiße Bauern (%lld, höchstens 8).")
                      : USER_TEXT("Zu viele schwarze Bauern (%lld, höchstens 8)."),
                {number}};
    case K::tooManyMen:
        return {white ? USER_TEXT("Zu viele weiße Figuren und Bauern (%lld, höchstens 16).")
                      : USER_TEXT("Zu viele schwarze Figuren und Bauern (%lld, höchstens 16)."),
                {number}};
    case K::tooManyPromotedPieces:
        return {white ? USER_TEXT("Weiß hat mehr umgewandelte Figuren (%lld) als fehlende "
                                  "Bauern (%lld).")
                      : USER_TEXT("Schwarz hat mehr umgewandelte Figuren (%lld) als fehlende "
                                  "Bauern (%lld)."),
                {number, UserText::number(secondCount)}};
    case K::tooManyCheckers:
        return {white ? USER_TEXT("Weißer König steht %lld-fach im Schach; mehr als ein "
                                  "Doppelschach kann kein Zug geben.")
                      : USER_TEXT("Schwarzer König steht %lld-fach im Schach; mehr als ein "
                                  "Doppelschach kann kein Zug geben."),
                {number}};
    case K::unreachableCheck:
        return white ? USER_TEXT("Weißer König steht in einem Schach, das kein letzter Zug "
                                 "geben konnte.")
                     : USER_TEXT("Schwarzer König steht in einem Schach, das kein letzter Zug "
                                 "geben konnte.");
    }
    // Reached only for a kind value outside the enumerators; it returns a default UserText.
    return {};
}

// MARK: reader

namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// One character of the board field: its UTF-8 text and code point (U+FFFD for a broken
// sequence, which is what the text would show).
struct CodePoint {
    std::string text;
    char32_t value;
};

CodePoint nextCodePoint(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte decides the length: 0xxxxxxx is one byte, 110xxxxx two, 1110xxxx three,
    // 11110xxx four. A continuation byte or any other lead gives 0.
    int length = c < 0x80           ? 1
                 : (c >> 5) == 0x6  ? 2
                 : (c >> 4) == 0xE  ? 3
                 : (c >> 3) == 0x1E ? 4
                                    : 0;
    // A bad lead, or a sequence cut off by the end of the rank text, consumes only one byte.
    // Parsing resumes at the next byte, and U+FFFD is reported.
    if (length == 0 || i + static_cast<std::size_t>(length) > s.size()) {
        ++i;
        return {std::string(replacementCharacter), 0xFFFD};
    }
    // Masks off the length marker. For a two-byte lead, 0x7F >> 2 = 0x1F keeps its five payload
    // bits; for a four-byte lead, 0x07 keeps three.
    char32_t value = length == 1 ? c : c & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        // A non-continuation byte inside the sequence also consumes only the lead byte, leaving
        // that byte to start the next code point.
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return {std::string(replacementCharacter), 0xFFFD};
        }
        value = (value << 6) | (cc & 0x3F);
    }
    CodePoint cp{std::string(s.substr(i, static_cast<std::size_t>(length))), value};
    i += static_cast<std::size_t>(length);
    return cp;
}

// The decimal value of a digit of any common script ("3", Arabic-Indic, full-width, ...).
std::optional<int> digitValue(char32_t c) {
    static constexpr std::array<char32_t, 22> zeros{
        0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66,
        0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0xFF10};
    for (char32_t zero : zeros)
        if (c >= zero && c <= zero + 9) return static_cast<int>(c - zero);
    return std::nullopt;
}

std::string lowercasedASCII(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// A decimal integer with an optional leading sign; absent for anything else or out of range.
std::optional<long long> parseInteger(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // A lone sign is rejected. So are a second sign, spaces or any other character, since
    // everything after the first sign must be a digit.
    if (s.empty()) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    long long value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars fails for values beyond long long, which yields nullopt here. isTooLargeCounter
    // then tells that case apart from plain garbage.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    // Negative values come back as parsed; the callers reject them.
    return negative ? -value : value;
}

// A counter written as a plain positive number beyond what a position holds, also one too long
// for a 64-bit integer.
bool isTooLargeCounter(std::string_view field, const std::optional<long long>& value) {
    // A parsed value is compared with maxMoveCounter. An unparsed field counts as too large only
    // when it is all digits after an optional '+', such as twenty nines; "-" followed by many
    // digits, "5x" or an empty field stays merely invalid.
    if (value) return *value > Position::maxMoveCounter;
    if (!field.empty() && field[0] == '+') field.remove_prefix(1);
    return !field.empty() &&
           std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string_view> splitFields(std::string_view s) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    // Spaces and tabs separate fields, and runs of them produce no empty fields, so "w  KQ" gives
    // two fields.
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
        std::size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t')
            ++i;
        if (i > start) fields.push_back(s.substr(start, i - start));
    }
    return fields;
}

std::optional<PieceType> pieceTypeForLetter(char32_t lower) {
    switch (lower) {
    case 'p':
        return PieceType::pawn;
    case 'n':
        return PieceType::knight;
    case 'b':
        return PieceType::bishop;
    case 'r':
        return PieceType::rook;
    case 'q':
        return PieceType::queen;
    case 'k':
        return PieceType::king;
    default:
        return std::nullopt;
    }
}

bool kingsAreAdjacent(const Position& p) {
    const Bitboard whiteKings = p.bitboard(Color::white, PieceType::king);
    const Bitboard blackKings = p.bitboard(Color::black, PieceType::king);
    // With either king missing there is nothing to compare; both callers run checkKingCounts first
    // anyway.
    if (!whiteKings || !blackKings) return false;
    const Square w = lsbUnchecked(whiteKings), b = lsbUnchecked(blackKings);
    // Kings are adjacent when both file and rank differ by at most 1. e1 (file 4, rank 0) and f2
    // (5, 1) are adjacent; e1 and g1 are not.
    return std::abs(w.file() - b.file()) <= 1 && std::abs(w.rank() - b.rank()) <= 1;
}

std::optional<FENValidationError> checkKingCounts(const Position& p) {
    for (Color color : allColors) {
        // White is checked first, so a board with no kings at all reports the white king as
        // missing.
        const int kings = bitCount(p.bitboard(color, PieceType::king));
        if (kings == 0) return FENValidationError::missingKing(color);
        if (kings > 1) return FENValidationError::tooManyKings(color, kings);
    }
    return std::nullopt;
}

bool inactiveKingAttacked(const Position& p) {
    const Color inactive = opposite(p.sideToMove);
    // Asks whether the side to move attacks the other king. If it does, the side not on move left
    // its own king in check.
    return MoveGenerator().isSquareAttacked(p.kingSquare(inactive), p.sideToMove, p);
}

// One row per castling letter: the right it grants, the king and rook home squares as raw indices,
// the owning colour, and the reason shown when those pieces are not there.
struct CastlingRequirement {
    char letter;
    CastlingRights right;
    int king;
    int rook;
    Color color;
    const char* reason;
};

// Indices follow a1 = 0: 4 is e1, 7 is h1, 0 is a1, 60 is e8, 63 is h8 and 56 is a8.
constexpr std::array<CastlingRequirement, 4> castlingRequirements{{
    {'K', CastlingRights::whiteKingside, 4, 7, Color::white,
     USER_TEXT("Weißer König nicht auf e1 oder Turm nicht auf h1")},
    {'Q', CastlingRights::whiteQueenside, 4, 0, Color::white,
     USER_TEXT("Weißer König nicht auf e1 oder Turm nicht auf a1")},
    {'k', CastlingRights::blackKingside, 60, 63, Color::black,
     USER_TEXT("Schwarzer König nicht auf e8 oder Turm nicht auf h8")},
    {'q', CastlingRights::blackQueenside, 60, 56, Color::black,
     USER_TEXT("Schwarzer König nicht auf e8 oder Turm nicht auf a8")},
}};

} // namespace

Result<Position, FENValidationError> FENValidator::validate(std::string_view fen) {
    using E = FENValidationError;
    const std::string_view trimmed = trimWhitespace(fen);
    // Empty or whitespace-only input is reported as zero fields.
    if (trimmed.empty()) return Failure{E::invalidFieldCount(0)};

    std::vector<std::string_view> fields = splitFields(trimmed);
    // Four fields get halfmove clock 0 and fullmove number 1 appended, and five fields get
    // fullmove number 1, so only inputs of 4 to 6 fields can pass.
    if (fields.size() == 4) {
        fields.push_back("0");
        fields.push_back("1");
    } else if (fields.size() == 5) {
        fields.push_back("1");
    }
    if (fields.size() != 6) return Failure{E::invalidFieldCount(static_cast<int>(fields.size()))};

    std::vector<std::string_view> ranks;
    {
        std::string_view board = fields[0];
        std::size_t start = 0;
        for (;;) {
            // Splits on every slash without dropping empty parts, so a trailing slash adds an
            // empty ninth rank and fails the count of 8.
            const std::size_t slash = board.find('/', start);
            ranks.push_back(board.substr(
                start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
            if (slash == std::string_view::npos) break;
            start = slash + 1;
        }
    }
    if (ranks.size() != 8) return Failure{E::invalidRanksCount(static_cast<int>(ranks.size()))};

    Position::PieceBitboards boards{};
    std::array<Bitboard, 2> colors{};
    for (int r = 0; r < 8; ++r) {
        // FEN lists rank 8 first: r = 0 is rank number 8, which is bit row 7.
        const int rankNumber = 8 - r;
        const int rankIndex = 7 - r;
        const std::string_view text = ranks[static_cast<std::size_t>(r)];
        int file = 0;
        std::size_t i = 0;
        while (i < text.size()) {
            const CodePoint cp = nextCodePoint(text, i);
            if (auto digit = digitValue(cp.value)) {
                // The digits 0 and 9 are reported as invalid characters rather than counted as
                // squares.
                if (*digit < 1 || *digit > 8)
                    return Failure{E::invalidCharacter(cp.text, rankNumber)};
                // Digits may overshoot. "5" then "4" gives 9, which is caught after the loop, or
                // by the next piece letter.
                file += *digit;
                continue;
            }
            // The reported count includes the piece that does not fit, so "8p" reports 9 squares.
            if (file >= 8) return Failure{E::invalidRankSquareCount(rankNumber, file + 1)};
            // Only ASCII A to Z mean white. Every other code point is taken as it is and must be
            // one of the lowercase piece letters, so accented or non-Latin letters fail.
            const bool upper = cp.value >= 'A' && cp.value <= 'Z';
            const char32_t lower = upper ? cp.value - 'A' + 'a' : cp.value;
            const auto type = pieceTypeForLetter(lower);
            if (!type) return Failure{E::invalidCharacter(cp.text, rankNumber)};
            const Color color = upper ? Color::white : Color::black;
            // Pawns on rank 1 or 8 are rejected while reading, so the error names the first such
            // pawn met from the top of the board.
            if (*type == PieceType::pawn && (rankNumber == 8 || rankNumber == 1))
                return Failure{E::pawnOnEndRank(color, rankNumber)};
            // Example: a piece on the file-a square of the third text rank (rank 6) lands on bit 5
            // * 8 + 0 = 40.
            const Bitboard bit = Bitboard{1} << (rankIndex * 8 + file);
            boards[static_cast<std::size_t>(rawValue(color))]
                  [static_cast<std::size_t>(rawValue(*type))] |= bit;
            colors[static_cast<std::size_t>(rawValue(color))] |= bit;
            ++file;
        }
        // A short rank such as "7" or "4p" reports its real square count, here 7 or 5.
        if (file != 8) return Failure{E::invalidRankSquareCount(rankNumber, file)};
    }

    // Case-insensitive, so "W" and "B" are accepted too.
    const std::string side = lowercasedASCII(fields[1]);
    if (side != "w" && side != "b") return Failure{E::invalidActiveColor(std::string(fields[1]))};
    const Color sideToMove = side == "w" ? Color::white : Color::black;

    // Build early (without rights and en passant) so the checks below can use the queries.
    Position position(boards, colors, sideToMove, CastlingRights::none, std::nullopt, 0, 1);
    // The king counts are checked before adjacency and before any query that needs kingSquare,
    // because both take the lowest king bit as the only king.
    if (auto error = checkKingCounts(position)) return Failure{*error};
    if (kingsAreAdjacent(position)) return Failure{E::kingsAdjacent()};

    CastlingRights rights;
    const std::string_view castlingField = fields[2];
    if (castlingField != "-") {
        // Letters may repeat or come in any order, since "KK" just sets the same bit twice. Any
        // other letter fails with the whole field quoted.
        for (char c : castlingField) {
            bool known = false;
            for (const auto& req : castlingRequirements) {
                if (c == req.letter) {
                    rights.insert(req.right);
                    known = true;
                }
            }
            if (!known) return Failure{E::invalidCastlingRights(std::string(castlingField))};
        }
        // Each granted right needs its king and rook on their home squares. The first failing
        // right is reported, in K, Q, k, q order.
        for (const auto& req : castlingRequirements) {
            if (!rights.contains(req.right)) continue;
            const bool kingHome =
                position.bitboard(req.color, PieceType::king) & Square(req.king).bitboard();
            const bool rookHome =
                position.bitboard(req.color, PieceType::rook) & Square(req.rook).bitboard();
            if (!kingHome || !rookHome)
                return Failure{E::castlingRightImpossible(std::string(1, req.letter), req.reason)};
        }
    }

    std::optional<Square> enPassant;
    const std::string_view epField = fields[3];
    if (epField != "-") {
        const auto square = Square::fromName(epField);
        if (!square) return Failure{E::invalidEnPassantSquare(std::string(epField))};
        const std::string field(epField);
        if (position.occupied & square->bitboard())
            return Failure{
                E::enPassantSquareInvalidTarget(field, USER_TEXT("Zielfeld ist besetzt"))};
        // With white to move, the target must be on rank 6 (rank index 5), an opposing pawn one
        // rank below, and the double-step origin one rank above must be empty; black mirrors this
        // on rank 3. Example for d6 (43): the black pawn is on d5 (35) and the origin d7 (51) must
        // be free.
        const bool whiteToMove = sideToMove == Color::white;
        if (whiteToMove && square->rank() != 5)
            return Failure{E::enPassantSquareInvalidTarget(
                field, USER_TEXT("Wenn Weiß am Zug ist, muss En passant auf Reihe 6 liegen"))};
        if (!whiteToMove && square->rank() != 2)
            return Failure{E::enPassantSquareInvalidTarget(
                field, USER_TEXT("Wenn Schwarz am Zug ist, muss En passant auf Reihe 3 liegen"))};
        const Square pawnSquare(square->index() + (whiteToMove ? -8 : 8));
        const Color opponent = opposite(sideToMove);
        if (!(position.bitboard(opponent, PieceType::pawn) & pawnSquare.bitboard())) {
            const UserText reason(whiteToMove ? USER_TEXT("Kein schwarzer Bauer auf Feld %@")
                                              : USER_TEXT("Kein weißer Bauer auf Feld %@"),
                                  {UserText::data(pawnSquare.name())});
            return Failure{E::enPassantSquareInvalidTarget(field, reason)};
        }
        const Square origin(square->index() + (whiteToMove ? 8 : -8));
        if (position.occupied & origin.bitboard())
            return Failure{E::enPassantSquareInvalidTarget(
                field, UserText(USER_TEXT("Das Ausgangsfeld %@ des Doppelschritts ist besetzt"),
                                {UserText::data(origin.name())}))};
        enPassant = square;
    }

    // Too-large is tested before validity, so a huge all-digit field gets the limit message rather
    // than the not-a-number one.
    const auto halfmove = parseInteger(fields[4]);
    if (isTooLargeCounter(fields[4], halfmove))
        return Failure{E::halfmoveClockTooLarge(std::string(fields[4]))};
    if (!halfmove || *halfmove < 0)
        return Failure{E::invalidHalfmoveClock(std::string(fields[4]))};
    const auto fullmove = parseInteger(fields[5]);
    if (isTooLargeCounter(fields[5], fullmove))
        return Failure{E::fullmoveNumberTooLarge(std::string(fields[5]))};
    // Fullmove numbers start at 1, so 0 fails as well as negatives.
    if (!fullmove || *fullmove < 1)
        return Failure{E::invalidFullmoveNumber(std::string(fields[5]))};

    Position result(boards, colors, sideToMove, rights, enPassant, static_cast<int>(*halfmove),
                    static_cast<int>(*fullmove));
    // Checked only on the final position, after rights and en passant have been set.
    if (inactiveKingAttacked(result)) return Failure{E::inactiveKingInCheck(opposite(sideToMove))};
    return result;
}

// Checks a position that is already built. It repeats the king checks, scans both end ranks for
// pawns, and compares castling and en passant against what the position itself reports as
// possible; it returns an empty success when all pass.
Result<void, FENValidationError> FENValidator::validate(const Position& position) {
    using E = FENValidationError;
    if (auto error = checkKingCounts(position)) return Failure{*error};
    if (kingsAreAdjacent(position)) return Failure{E::kingsAdjacent()};
    const Bitboard whitePawns = position.bitboard(Color::white, PieceType::pawn);
    const Bitboard blackPawns = position.bitboard(Color::black, PieceType::pawn);
    // The order fixes which error is reported: on each file, white comes before black and rank 1
    // before rank 8.
    for (int file = 0; file < 8; ++file) {
        const Bitboard first = Square(file).bitboard(), last = Square(56 + file).bitboard();
        if (whitePawns & first) return Failure{E::pawnOnEndRank(Color::white, 1)};
        if (blackPawns & first) return Failure{E::pawnOnEndRank(Color::black, 1)};
        if (whitePawns & last) return Failure{E::pawnOnEndRank(Color::white, 8)};
        if (blackPawns & last) return Failure{E::pawnOnEndRank(Color::black, 8)};
    }
    // Rights that are held but not possible. If only the white kingside right is unfit, the
    // message names "K".
    const CastlingRights unfit = position.castlingRights - position.possibleCastlingRights();
    if (!unfit.isEmpty())
        return Failure{E::castlingRightImpossible(
            unfit.fenString(), USER_TEXT("König oder Turm steht nicht mehr auf dem Ausgangsfeld"))};
    if (position.enPassantSquare && !position.isPlausibleEnPassantSquare(*position.enPassantSquare))
        return Failure{E::enPassantSquareInvalidTarget(
            position.enPassantSquare->name(),
            USER_TEXT("Kein passender Bauer hat gerade einen Doppelschritt gemacht"))};
    if (inactiveKingAttacked(position))
        return Failure{E::inactiveKingInCheck(opposite(position.sideToMove))};
    return {};
}

namespace {

// Material is tested before check, so a position failing both reports the material error.
std::optional<FENValidationError> unreachable(const Position& position) {
    if (auto error = reachability::materialError(position)) return error;
    return reachability::checkError(position);
}

} // namespace

Result<Position, FENValidationError> FENValidator::validateReachable(std::string_view fen) {
    auto result = validate(fen);
    // A format error is returned unchanged; reachability runs only on a position that passed
    // validate.
    if (!result) return result;
    if (auto error = unreachable(result.value())) return Failure{*error};
    return result;
}

Result<void, FENValidationError> FENValidator::validateReachable(const Position& position) {
    if (auto result = validate(position); !result) return result;
    if (auto error = unreachable(position)) return Failure{*error};
    return {};
}

// MARK: writer

std::string Position::fen() const {
    std::string s;
    s.reserve(90);
    for (int rank = 7; rank >= 0; --rank) {
        // Counts consecutive empty squares. The count is written as one digit before the next
        // piece or at the end of the rank, and it never exceeds 8.
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            const auto p = piece(Square(rank * 8 + file));
            if (!p) {
                ++empty;
                continue;
            }
            if (empty) s += static_cast<char>('0' + empty);
            empty = 0;
            s += p->fenChar();
        }
        if (empty) s += static_cast<char>('0' + empty);
        // Slashes go between ranks only, with none after rank 1.
        if (rank > 0) s += '/';
    }
    s += sideToMove == Color::white ? " w " : " b ";
    s += castlingRights.fenString();
    s += ' ';
    // Writes "-" when there is no en passant square, matching what the reader accepts.
    s += enPassantSquare ? enPassantSquare->name() : "-";
    s += ' ';
    s += std::to_string(halfmoveClock);
    s += ' ';
    s += std::to_string(fullmoveNumber);
    return s;
}

} // namespace sendrovi
