#!/usr/bin/env bash
# A short strength match of the engine against Stockfish from Debian, with the match runner:
# pairs of games from book openings, colours swapped, stopped early by the SPRT.
#   bench/strength-match.sh [BUILD_DIR] [GAMES] [MOVETIME_MS] [STOCKFISH_ELO]
set -euo pipefail
build=${1:-build}
games=${2:-20}
movetime=${3:-1000}
elo=${4:-1800}
stockfish=/usr/games/stockfish
[ -x "$stockfish" ] || { echo "stockfish not found at $stockfish (apt install stockfish)" >&2; exit 2; }
"$build/bench/halvmark-bench" match --engine "$stockfish" --games "$games" --movetime "$movetime" \
    --option "UCI_LimitStrength=true" --option "UCI_Elo=$elo" | tail -n 1
