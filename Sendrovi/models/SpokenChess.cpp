/*
 * Builds German phrases for pieces, squares and SAN moves through localized and localizedFormat,
 * so translations can replace them. move peels the SAN text from both ends: the check sign,
 * castling, the promotion and then a leading piece letter. The last two characters are the target,
 * and what precedes them is the disambiguation hint, with an 'x' marking a capture.
 */
#include "models/SpokenChess.h"

#include "models/AppLanguage.h"

namespace sendrovi::app::spokenChess {

namespace {

QString germanPieceName(PieceType type) {
    switch (type) {
    case PieceType::pawn: return localized("Bauer");
    case PieceType::knight: return localized("Springer");
    case PieceType::bishop: return localized("Läufer");
    case PieceType::rook: return localized("Turm");
    case PieceType::queen: return localized("Dame");
    case PieceType::king: return localized("König");
    }
    return {};
}

} // namespace

// Whole phrases per colour instead of an adjective plus noun, since German endings follow the
// noun's gender: "weiße Dame" but "weißer König".
QString pieceDescription(Piece piece) {
    const bool white = piece.color == Color::white;
    switch (piece.type) {
    case PieceType::pawn:
        return white ? localized("weißer Bauer") : localized("schwarzer Bauer");
    case PieceType::knight:
        return white ? localized("weißer Springer") : localized("schwarzer Springer");
    case PieceType::bishop:
        return white ? localized("weißer Läufer") : localized("schwarzer Läufer");
    case PieceType::rook:
        return white ? localized("weißer Turm") : localized("schwarzer Turm");
    case PieceType::queen:
        return white ? localized("weiße Dame") : localized("schwarze Dame");
    case PieceType::king:
        return white ? localized("weißer König") : localized("schwarzer König");
    }
    return {};
}

QString squareDescription(Square square, std::optional<Piece> piece) {
    const QString content = piece ? pieceDescription(*piece) : localized("leer");
    return localizedFormat("%@, %@", {QString::fromStdString(square.name()), content});
}

// Only the five upper-case SAN piece letters are recognised; pawns have no letter, so move falls
// back to Bauer.
std::optional<QString> pieceName(const QString& letter) {
    if (letter == QLatin1String("K")) return germanPieceName(PieceType::king);
    if (letter == QLatin1String("Q")) return germanPieceName(PieceType::queen);
    if (letter == QLatin1String("R")) return germanPieceName(PieceType::rook);
    if (letter == QLatin1String("B")) return germanPieceName(PieceType::bishop);
    if (letter == QLatin1String("N")) return germanPieceName(PieceType::knight);
    return std::nullopt;
}

// Example "Nbxd7+": ", Schach" is split off, N gives Springer, the target is "d7", and the hint
// "b" remains after its 'x' is dropped, giving "Springer von b schlägt d7, Schach".
QString move(const QString& san) {
    QString text = san;
    QString suffix;
    if (text.endsWith(QLatin1Char('#'))) {
        suffix = localized(", Schachmatt");
        text.chop(1);
    } else if (text.endsWith(QLatin1Char('+'))) {
        suffix = localized(", Schach");
        text.chop(1);
    }
    if (text == QLatin1String("O-O-O")) return localized("lange Rochade") + suffix;
    if (text == QLatin1String("O-O")) return localized("kurze Rochade") + suffix;

    QString promotion;
    // Everything after '=' is the promoted piece: "e8=Q" gives " und wird Dame" and leaves "e8";
    // an unknown letter is spoken as it stands.
    if (const qsizetype equals = text.indexOf(QLatin1Char('=')); equals >= 0) {
        const QString promoted = text.mid(equals + 1);
        promotion = localizedFormat(" und wird %@", {pieceName(promoted).value_or(promoted)});
        text = text.left(equals);
    }

    QString piece = germanPieceName(PieceType::pawn);
    if (!text.isEmpty()) {
        if (const auto name = pieceName(text.left(1))) {
            piece = *name;
            text.remove(0, 1);
        }
    }
    // For a pawn capture such as "exd5" the file "e" becomes the hint; text shorter than two
    // characters is taken whole as the target with no hint.
    const QString target = text.right(2);
    QString hint = text.left(text.size() - target.size());
    const bool capture = hint.endsWith(QLatin1Char('x'));
    if (capture) hint.chop(1);

    // QT_TR_NOOP marks the four templates for translation tools although the choice is made at run
    // time.
    QString sentence;
    if (hint.isEmpty())
        sentence = localizedFormat(capture ? QT_TR_NOOP("%@ schlägt %@") : QT_TR_NOOP("%@ nach %@"),
                                   {piece, target});
    else
        sentence = localizedFormat(capture ? QT_TR_NOOP("%@ von %@ schlägt %@")
                                           : QT_TR_NOOP("%@ von %@ nach %@"),
                                   {piece, hint, target});
    return sentence + promotion + suffix;
}

} // namespace sendrovi::app::spokenChess
