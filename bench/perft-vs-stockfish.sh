#!/usr/bin/env bash
# Compares perft speed with Stockfish on the same machine in the same run.
# Usage: bench/perft-vs-stockfish.sh [BUILD_DIR] [DEPTH] [RUNS]
# Prints one line per engine and then halvmark_nps=, stockfish_nps= and ratio= (Halvmark over
# Stockfish; the goal is >= 1.0). Each engine's best of RUNS runs counts, because the machine may
# be shared. Stockfish is timed from "go perft" to its "Nodes searched" line inside one running
# process, so its start-up (network loading) is not counted.
set -euo pipefail
build=${1:-build}
depth=${2:-6}
runs=${3:-3}
stockfish=${STOCKFISH:-/usr/games/stockfish}
fen="rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"

best_halvmark=0
nodes=0
for ((i = 0; i < runs; i++)); do
    line=$("$build/bench/halvmark-bench" perft "$depth" "$fen")
    nps=$(sed -n 's/.*nps=\([0-9]*\).*/\1/p' <<<"$line")
    nodes=$(sed -n 's/^nodes=\([0-9]*\).*/\1/p' <<<"$line")
    ((nps > best_halvmark)) && best_halvmark=$nps
done
echo "halvmark nodes=$nodes nps=$best_halvmark"

coproc SF { "$stockfish" 2>/dev/null; }
wait_for() {
    local line
    while IFS= read -r line <&"${SF[0]}"; do
        [[ $line == "$1"* ]] && { echo "$line"; return 0; }
    done
    return 1
}
echo uci >&"${SF[1]}"
wait_for uciok >/dev/null
best_stockfish=0
for ((i = 0; i < runs; i++)); do
    echo isready >&"${SF[1]}"
    wait_for readyok >/dev/null
    start=$(date +%s%N)
    printf 'position fen %s\ngo perft %s\n' "$fen" "$depth" >&"${SF[1]}"
    result=$(wait_for "Nodes searched")
    end=$(date +%s%N)
    sf_nodes=${result##*: }
    nps=$((sf_nodes * 1000000000 / (end - start)))
    ((nps > best_stockfish)) && best_stockfish=$nps
done
echo quit >&"${SF[1]}"
wait "$SF_PID" 2>/dev/null || true
echo "stockfish nodes=$sf_nodes nps=$best_stockfish"
echo "halvmark_nps=$best_halvmark stockfish_nps=$best_stockfish ratio=$(echo "scale=2; $best_halvmark / $best_stockfish" | bc -l)"
