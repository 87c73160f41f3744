#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the release build, the engine
# library under AddressSanitizer + UndefinedBehaviorSanitizer, and the threaded parts under
# ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
tools/setup.sh # the trainer's test needs python3-torch

jobs=$(nproc)
status=0

configure_and_test() {
    local dir=$1 label=$2
    shift 2
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" ${label:+-L "$label"} || status=1
}

configure_and_test build "" -DCMAKE_BUILD_TYPE=Release
configure_and_test build-asan engine -DCMAKE_BUILD_TYPE=Debug -DHALVMARK_SANITIZE=address,undefined \
    -DHALVMARK_ENGINE_ONLY=ON -DHALVMARK_NATIVE=OFF -DHALVMARK_TEST_LABEL=engine
configure_and_test build-tsan tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHALVMARK_SANITIZE=thread \
    -DHALVMARK_ENGINE_ONLY=ON -DHALVMARK_NATIVE=OFF -DHALVMARK_TEST_LABEL=tsan
exit $status
