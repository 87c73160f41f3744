// halvmark-bench nnue-eval --network FILE: the network's value of each FEN read from stdin,
// one line "eval=N" per FEN (centipawns, side to move's view), or "error=…" for a FEN that
// does not read. The trainer compares these with its own quantised arithmetic.

#include "BenchCommand.h"

#include "evaluation/NNUENetwork.h"
#include "rules/FEN.h"
#include "rules/Position.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace halvmark::bench {
namespace {

using namespace sendrovi;

int runNetworkEval(const std::vector<std::string>& args) {
    if (args.size() != 2 || args[0] != "--network") {
        std::fprintf(stderr, "nnue-eval: --network FILE is required\n");
        return 2;
    }
    const auto loaded = NNUENetwork::fromFile(args[1]);
    if (!loaded.network) {
        std::fprintf(stderr, "nnue-eval: %s\n", loaded.error->germanDescription().c_str());
        return 1;
    }
    std::string fen;
    while (std::getline(std::cin, fen)) {
        auto position = FENValidator::validate(fen);
        if (!position) {
            std::printf("error=%s\n", position.error().errorDescription().c_str());
            continue;
        }
        std::printf("eval=%d\n", loaded.network->evaluate(*position));
    }
    return 0;
}

const BenchRegistration networkEvalRegistration{{"nnue-eval", "--network FILE < fens.txt", runNetworkEval}};

} // namespace
} // namespace halvmark::bench
