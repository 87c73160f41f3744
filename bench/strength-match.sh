#!/usr/bin/env bash
# Strength matches with the match runner: pairs of games from book openings, colours swapped,
# every engine on one thread. Prints the last line of the match
# (wins=W draws=D losses=L elo=E margin=M sprt=…), counted for Halvmark.
#
#   bench/strength-match.sh network   [BUILD_DIR] [GAMES] [MOVETIME_MS]
#       the built-in network against the classic evaluation (UseNNUE false), both the
#       built-in search; SPRT H0 = 0, H1 = 50 Elo; 4 random plies after each 8-ply opening.
#   bench/strength-match.sh glaurung  [BUILD_DIR] [GAMES] [MOVETIME_MS]
#       halvmark-uci against Glaurung 2.2 from Debian (/usr/games/glaurung), no SPRT.
#   bench/strength-match.sh stockfish [BUILD_DIR] [GAMES] [MOVETIME_MS] [STOCKFISH_ELO]
#       the built-in search against Stockfish from Debian held to an Elo.
#
# The outside engines come from tools/setup.sh.
#
# Measured with the first built-in network (8 cores, 2026-12-14):
#   network  400 games, 100 ms: wins=212 draws=57 losses=131 elo=71.3 margin=32.2
#            (with the SPRT, H1 accepted after 18 games: 13-2-3)
#   glaurung 100 games, 100 ms: wins=36 draws=10 losses=54 elo=-63.2 margin=66.4
#            (the classic evaluation before: 1 win, 5 draws, 18 losses in 24 games)
set -euo pipefail
mode=${1:-stockfish}
build=${2:-build}
bench="$build/bench/halvmark-bench"
concurrency=$(nproc)

case "$mode" in
network)
    games=${3:-400}
    movetime=${4:-100}
    "$bench" match --opponent classic --games "$games" --movetime "$movetime" \
        --concurrency "$concurrency" --random-plies 4 --elo0 0 --elo1 50 | tail -n 1
    ;;
glaurung)
    games=${3:-100}
    movetime=${4:-100}
    glaurung=/usr/games/glaurung
    [ -x "$glaurung" ] || { echo "glaurung not found at $glaurung (tools/setup.sh)" >&2; exit 2; }
    "$bench" match --first-engine "$build/halvmark-uci/halvmark-uci" --engine "$glaurung" --games "$games" \
        --movetime "$movetime" --concurrency "$concurrency" \
        --random-plies 4 --option "Threads=1" --no-sprt | tail -n 1
    ;;
stockfish)
    games=${3:-20}
    movetime=${4:-1000}
    elo=${5:-1800}
    stockfish=/usr/games/stockfish
    [ -x "$stockfish" ] || { echo "stockfish not found at $stockfish (tools/setup.sh)" >&2; exit 2; }
    "$bench" match --engine "$stockfish" --games "$games" --movetime "$movetime" \
        --option "UCI_LimitStrength=true" --option "UCI_Elo=$elo" | tail -n 1
    ;;
*)
    echo "usage: bench/strength-match.sh network|glaurung|stockfish [BUILD_DIR] [GAMES] [MOVETIME_MS]" >&2
    exit 2
    ;;
esac
