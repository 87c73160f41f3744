#pragma once

// Answers in the online puzzle service's real form.

#include <QByteArray>

namespace fixtures {

// Puzzle position reached after 1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 (initialPly 5): Qxf7#.
inline const QByteArray kGameAnswer = R"({
  "game": {
    "id": "x2bKp9Qm",
    "perf": {"key": "blitz", "name": "Blitz"},
    "rated": true,
    "players": [
      {"name": "Anna", "id": "anna", "color": "white", "rating": 1712},
      {"name": "Ben", "id": "ben", "color": "black", "rating": 1650, "title": "CM"}
    ],
    "pgn": "e4 e5 Bc4 Nc6 Qh5 Nf6 Qxf7#",
    "clock": "3+2"
  },
  "puzzle": {
    "id": "K69di",
    "rating": 1043,
    "plays": 88210,
    "initialPly": 5,
    "solution": ["h5f7"],
    "themes": ["mateIn1", "short", "opening"]
  }
})";

// The same kind of answer with the position given as FEN (back-rank mate in one).
inline const QByteArray kFenAnswer = R"({
  "game": {"id": "g1", "pgn": "d4 d5"},
  "puzzle": {
    "id": "Ab12C",
    "rating": 1500,
    "fen": "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1",
    "lastMove": "g8h8",
    "initialPly": 999,
    "solution": ["a1a8"],
    "themes": ["backRankMate", "mateIn1"]
  }
})";

} // namespace fixtures
