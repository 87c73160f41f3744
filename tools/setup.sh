#!/usr/bin/env bash
# Installs what the tools need, only what is missing: the trainer's numerical libraries and
# the outside engines the strength matches play against. The application does not need them.
set -euo pipefail

exec "$(dirname "$0")/../scripts/install-missing.sh" python3 python3-numpy python3-torch glaurung toga2 stockfish
