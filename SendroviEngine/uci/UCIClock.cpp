/*
 * Formats the clock as the argument tail of a UCI "go" command, using one increment string for
 * both sides.
 */
#include "uci/UCIClock.h"

#include "uci/UCIText.h"

namespace sendrovi {

std::string UCIClock::goArguments() const {
    const std::string inc = ucitext::wholeMilliseconds(increment);
    return "wtime " + ucitext::wholeMilliseconds(white) + " btime " +
           ucitext::wholeMilliseconds(black) + " winc " + inc + " binc " + inc;
}

} // namespace sendrovi
