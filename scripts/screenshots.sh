#!/usr/bin/env bash
# Builds the application and renders every window and mode into build/screenshots/<size>/*.png
# (or the folder given), at the window's first size (1040x720) and at its minimum (920x640), on
# a virtual display; then once more in each other interface language into en/, fr/ and nl/<size>/.
# Further arguments go to the program (for example --size=1280x800 renders that size only).
#   scripts/screenshots.sh [OUTPUT_DIR] [--size=WIDTHxHEIGHT]...
set -euo pipefail
output=
if [ $# -gt 0 ] && [[ $1 != --* ]]; then
    output=$(realpath -m "$1")
    shift
fi
cd "$(dirname "$0")/.."
output=${output:-$PWD/build/screenshots}
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target halvmark-screenshots Sendrovi
export HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
HOME="$(mktemp -d)"
XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
trap 'rm -rf "$HOME"' EXIT
xvfb-run -a build/tests/Sendrovi/halvmark-screenshots "$output" "$@"
for language in en fr nl; do
    xvfb-run -a build/tests/Sendrovi/halvmark-screenshots "$output/$language" "$@" \
        --language="$language"
done
