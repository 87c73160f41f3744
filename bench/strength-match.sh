#!/usr/bin/env bash
# Strength matches with the match runner: pairs of games from book openings, colours swapped,
# every engine on one thread. The openings depend only on the game's number, so every run plays
# the same ones. Each mode prints one line
#   match=NAME movetime_ms=T games=N wins=W draws=D losses=L elo=E margin=M sprt=…
# counted for Halvmark, which a later run can be compared with.
#
#   bench/strength-match.sh generation NEW.tbnn [PREVIOUS.tbnn|builtin] [BUILD_DIR] [GAMES] [MOVETIME_MS]
#       a network against the one before it (default the built-in one), both the built-in
#       search; SPRT H0 = 0, H1 = 10 Elo (stops at the decision or after GAMES, default 2000);
#       4 random plies after each 8-ply opening.
#   bench/strength-match.sh glaurung  [BUILD_DIR] [GAMES] [MOVETIME_MS]
#       halvmark-uci against Glaurung 2.2 from Debian (/usr/games/glaurung), no SPRT.
#   bench/strength-match.sh toga      [BUILD_DIR] [GAMES] [MOVETIME_MS]
#       halvmark-uci against Toga II 3.0 from Debian (/usr/games/toga2), no SPRT; 100 games
#       at 100 ms by default.
#   bench/strength-match.sh dashboard [BUILD_DIR] [NEW.tbnn PREVIOUS.tbnn]
#       the figures tracked per network generation: the SPRT of NEW against PREVIOUS (when
#       given), then halvmark-uci against Glaurung 2.2 at 100 ms (200 games) and at 1 s
#       (100 games), and against Toga II 3.0 at 100 ms (100 games). GLAURUNG_GAMES_100MS,
#       GLAURUNG_GAMES_1S and TOGA_GAMES_100MS change the game counts.
#   bench/strength-match.sh network   [BUILD_DIR] [GAMES] [MOVETIME_MS]
#       the built-in network against the classic evaluation (UseNNUE false); SPRT H0 = 0,
#       H1 = 50 Elo.
#   bench/strength-match.sh stockfish [BUILD_DIR] [GAMES] [MOVETIME_MS] [STOCKFISH_ELO]
#       the built-in search against Stockfish from Debian held to an Elo.
#
# The outside engines come from tools/setup.sh. CONCURRENCY sets the games played at once
# (default: the number of cores). The opening of a pair of games follows from the pair's
# number alone, so runs of the same length replay the same openings: two runs of 200 games are
# the same 100 openings with both colours played twice, not 400 different games.
#
# Against Glaurung and Toga II, halvmark-uci runs with Move Overhead 0 (MOVE_OVERHEAD_MS
# changes it): at a fixed move time the runner never scores a slow answer as lost, and the
# default 30 ms margin only takes thinking time away. With it, "go movetime 100" gave Halvmark
# 71 ms a move and Glaurung, which keeps no margin, 105-112 ms; without it Halvmark takes
# 100-104 ms. The outside engines have no such option and ignore the line. The figures before
# 2026-12-15 below were measured with the default margin.
#
# Measured with the first built-in network (8 cores, 2026-12-14):
#   network  400 games, 100 ms: wins=212 draws=57 losses=131 elo=71.3 margin=32.2
#            (with the SPRT, H1 accepted after 18 games: 13-2-3)
#   glaurung 100 games, 100 ms: wins=36 draws=10 losses=54 elo=-63.2 margin=66.4
#            (the classic evaluation before: 1 win, 5 draws, 18 losses in 24 games)
# Measured 2026-12-14 with the first network on a machine shared with builds (so below the
# idle figures), halvmark-uci against Glaurung 2.2:
#   100 ms, 200 games, concurrency 4: wins=52 draws=21 losses=127 elo=-137.0 margin=49.1
#   1 s, stopped after 51 of 100 games, concurrency 4: 15-6-30, -105 +- 96
# Measured 2026-12-15 with the second network (v2), 6 cores, halvmark-uci against Glaurung 2.2:
#   100 ms, 200 games, concurrency 6: wins=80 draws=27 losses=93 elo=-22.6 margin=45.1
# and v2 against v1 (generation, 100 ms): wins=366 draws=143 losses=274 elo=41.0 margin=22.2 sprt=h1
# Measured 2026-12-15 with the third network (v3), 6 cores, halvmark-uci against Glaurung 2.2:
#   100 ms, 200 games, concurrency 6: wins=71 draws=20 losses=109 elo=-66.8 margin=46.7
#   100 ms, 200 games, concurrency 3 beside v2's match: wins=73 draws=32 losses=95 elo=-38.4 margin=44.6
#     (v2 in the same run: wins=72 draws=28 losses=100 elo=-49.0 margin=45.3)
#   1 s, 100 games, concurrency 6: wins=42 draws=15 losses=43 elo=-3.5 margin=63.5
# and v3 against v2 (generation, 100 ms): wins=355 draws=167 losses=262 elo=41.4 margin=21.7 sprt=h1
# Measured 2026-12-15 with Move Overhead 0 unless said (v4 on 6 cores, concurrency 6):
#   v3, 100 ms, 200 games (2 cores, concurrency 2, beside the data generation):
#     wins=93 draws=24 losses=83 elo=17.4 margin=45.5
#   v4, 100 ms, 200 games: wins=104 draws=29 losses=67 elo=65.0 margin=45.5
#     and again with v4 built in, `glaurung build 200 100`, nothing else running:
#     match=glaurung movetime_ms=100 games=200 wins=111 draws=25 losses=64 elo=83.2 margin=46.5
#   v4, 1 s, 100 games: wins=58 draws=15 losses=27 elo=111.4 margin=66.4
#     and again with v4 built in, `glaurung build 100 1000`:
#     match=glaurung movetime_ms=1000 games=100 wins=57 draws=13 losses=30 elo=96.2 margin=66.6
#   v4, 100 ms, 200 games, with the default Move Overhead 30 (MOVE_OVERHEAD_MS=30):
#     wins=89 draws=29 losses=82 elo=12.2 margin=44.8
#   v4 against Toga II 3.0 (/usr/games/toga2), 100 ms, 100 games:
#     wins=46 draws=9 losses=45 elo=3.5 margin=65.7
# and v4 against v3 (generation, 100 ms): wins=157 draws=70 losses=80 elo=89.0 margin=35.1 sprt=h1
set -euo pipefail
mode=${1:-stockfish}
concurrency=${CONCURRENCY:-$(nproc)}
move_overhead=${MOVE_OVERHEAD_MS:-0}

# NAME MOVETIME GAMES, then the match arguments; prints the match's last line with its name.
run_match() {
    local name=$1 movetime=$2 games=$3
    shift 3
    local last
    last=$("$bench" match --games "$games" --movetime "$movetime" --concurrency "$concurrency" \
        "$@" | tail -n 1)
    local played
    played=$(awk '{ for (i = 1; i <= NF; ++i) { split($i, kv, "="); s[kv[1]] = kv[2] } }
                  END { print s["wins"] + s["draws"] + s["losses"] }' <<<"$last")
    echo "match=$name movetime_ms=$movetime games=$played $last"
}

# NAME PROGRAM GAMES MOVETIME: halvmark-uci against an outside engine from Debian, no SPRT.
outside_match() {
    local name=$1 program=$2 games=$3 movetime=$4
    [ -x "$program" ] || { echo "$name not found at $program (tools/setup.sh)" >&2; exit 2; }
    run_match "$name" "$movetime" "$games" --first-engine "$build/halvmark-uci/halvmark-uci" \
        --engine "$program" --random-plies 4 --option "Threads=1" \
        --option "Move Overhead=$move_overhead" --no-sprt
}

glaurung_match() {
    outside_match glaurung /usr/games/glaurung "$1" "$2"
}

toga_match() {
    outside_match toga /usr/games/toga2 "$1" "$2"
}

generation_match() {
    local new=$1 previous=$2 games=$3 movetime=$4
    [ -f "$new" ] || { echo "no network file $new" >&2; exit 2; }
    run_match generation "$movetime" "$games" --network "$new" --opponent "$previous" \
        --random-plies 4 --elo0 0 --elo1 10
}

case "$mode" in
generation)
    [ $# -ge 2 ] || { echo "usage: bench/strength-match.sh generation NEW.tbnn [PREVIOUS.tbnn|builtin] [BUILD_DIR] [GAMES] [MOVETIME_MS]" >&2; exit 2; }
    build=${4:-build}
    bench="$build/bench/halvmark-bench"
    generation_match "$2" "${3:-builtin}" "${5:-2000}" "${6:-100}"
    ;;
dashboard)
    build=${2:-build}
    bench="$build/bench/halvmark-bench"
    if [ $# -ge 4 ]; then generation_match "$3" "$4" 2000 100; fi
    glaurung_match "${GLAURUNG_GAMES_100MS:-200}" 100
    glaurung_match "${GLAURUNG_GAMES_1S:-100}" 1000
    toga_match "${TOGA_GAMES_100MS:-100}" 100
    ;;
network)
    build=${2:-build}
    bench="$build/bench/halvmark-bench"
    run_match network "${4:-100}" "${3:-400}" --opponent classic --random-plies 4 \
        --elo0 0 --elo1 50
    ;;
glaurung)
    build=${2:-build}
    bench="$build/bench/halvmark-bench"
    glaurung_match "${3:-100}" "${4:-100}"
    ;;
toga)
    build=${2:-build}
    bench="$build/bench/halvmark-bench"
    toga_match "${3:-100}" "${4:-100}"
    ;;
stockfish)
    build=${2:-build}
    bench="$build/bench/halvmark-bench"
    games=${3:-20}
    movetime=${4:-1000}
    elo=${5:-1800}
    stockfish=/usr/games/stockfish
    [ -x "$stockfish" ] || { echo "stockfish not found at $stockfish (tools/setup.sh)" >&2; exit 2; }
    run_match stockfish "$movetime" "$games" --engine "$stockfish" \
        --option "UCI_LimitStrength=true" --option "UCI_Elo=$elo"
    ;;
*)
    echo "usage: bench/strength-match.sh generation|glaurung|toga|dashboard|network|stockfish [...]" >&2
    exit 2
    ;;
esac
