#!/usr/bin/env bash
# Builds the application and renders every window and mode on a virtual display: in German into
# build/screenshots/*.png (or the folder given), and once more with the English table into its
# subfolder en/.
#   scripts/screenshots.sh [OUTPUT_DIR]
set -euo pipefail
output=${1:+$(realpath -m "$1")}
cd "$(dirname "$0")/.."
output=${output:-$PWD/build/screenshots}
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target halvmark-screenshots Sendrovi
export HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
HOME="$(mktemp -d)"
XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
trap 'rm -rf "$HOME"' EXIT
xvfb-run -a build/tests/Sendrovi/halvmark-screenshots "$output" de
xvfb-run -a build/tests/Sendrovi/halvmark-screenshots "$output/en" en
