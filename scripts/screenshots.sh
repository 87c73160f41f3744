#!/usr/bin/env bash
# Builds the application and renders every window and mode on a virtual display, in German
# into build/screenshots/de/*.png and with the English table into build/screenshots/en/*.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target halvmark-screenshots Sendrovi
export HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
HOME="$(mktemp -d)"
XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
trap 'rm -rf "$HOME"' EXIT
for language in de en; do
    xvfb-run -a build/tests/Sendrovi/halvmark-screenshots "build/screenshots/$language" "$language"
done
