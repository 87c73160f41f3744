#!/usr/bin/env bash
# Measures PGN reading speed on a large generated collection.
# Usage: bench/pgn-speed.sh [BUILD_DIR] [GAMES] [RUNS]
# Writes GAMES reproducible random games (with clock comments and NAGs) to a temporary file,
# reads it RUNS times with "halvmark-bench pgn" and prints the best run and megabytes=, mbps=
# (the goal is well over 20). The best run counts because the machine may be shared.
set -euo pipefail
build=${1:-build}
games=${2:-20000}
runs=${3:-3}
bench="$build/bench/halvmark-bench"
file=$(mktemp --suffix=.pgn)
trap 'rm -f "$file"' EXIT

"$bench" pgn-generate "$games" "$file" >/dev/null
bytes=$(stat -c %s "$file")
best=""
for ((i = 0; i < runs; i++)); do
    line=$("$bench" pgn "$file")
    seconds=$(sed -n 's/.*seconds=\([0-9.]*\).*/\1/p' <<<"$line")
    if [[ -z $best ]] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then
        best=$seconds
        bestLine=$line
    fi
done
echo "$bestLine"
awk -v b="$bytes" -v s="$best" 'BEGIN { printf "megabytes=%.1f mbps=%.1f\n", b / 1e6, b / 1e6 / s }'
