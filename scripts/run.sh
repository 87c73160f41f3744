#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and opens the application's main
# window (headless: xvfb-run -a scripts/run.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target Sendrovi
exec build/Halvmark.app/Contents/bin/Sendrovi "$@"
