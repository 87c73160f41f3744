/*
 * Gives the engine path fixed at build time, and builds fool's mate by replaying its UCI moves one
 * after another from the start position.
 */
#include "TestEngines.h"

#include "rules/Position.h"

const char* halvmarkUCIPath() {
    return HALVMARK_UCI_PATH;
}

std::vector<sendrovi::Move> foolsMate() {
    std::vector<sendrovi::Move> moves;
    sendrovi::Position position;
    for (const char* text : {"f2f3", "e7e5", "g2g4", "d8h4"}) {
        moves.push_back(*sendrovi::Move::fromUCI(text, position));
        position.makeMove(moves.back());
    }
    return moves;
}
