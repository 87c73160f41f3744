#pragma once

// German sentences for screen readers: squares, pieces and SAN moves read aloud.

#include "rules/ChessTypes.h"
#include "rules/Square.h"

#include <QString>

#include <optional>

namespace sendrovi::app::spokenChess {

QString pieceDescription(Piece piece);                       // "weiße Dame"
QString squareDescription(Square square, std::optional<Piece> piece); // "e4, leer"
QString move(const QString& san);                            // "Springer schlägt f7, Schach"
std::optional<QString> pieceName(const QString& letter);     // "N" -> "Springer"

} // namespace sendrovi::app::spokenChess
