#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the release build, the engine
# library under AddressSanitizer + UndefinedBehaviorSanitizer and its threaded parts under
# ThreadSanitizer, and in both the application's suites that need no widgets (models, view
# model, self-update). The sanitizer builds leave out the tests labelled "long" (a search or an
# installation repeated many times over), which the release build runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
tools/setup.sh # the trainer's test needs python3-torch; the strength matches' engines

jobs=$(nproc)
status=0

# DIR "LABEL;…" CMAKE_ARGUMENTS…: builds the suites carrying one of the labels (all without)
# and runs them; with labels, the tests labelled "long" stay out.
configure_and_test() {
    local dir=$1 labels=$2
    shift 2
    cmake -S . -B "$dir" -G Ninja -DHALVMARK_TEST_LABEL="$labels" "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" ${labels:+-L "^(${labels//;/|})\$" -LE "^long\$"} ||
        status=1
}

configure_and_test build "" -DCMAKE_BUILD_TYPE=Release -DHALVMARK_ENGINE_ONLY=OFF
# The application's suites drive the release build's halvmark-uci as their outside engine.
peer=-DHALVMARK_TEST_UCI_ENGINE=$PWD/build/halvmark-uci/halvmark-uci
configure_and_test build-asan "engine;headless" -DCMAKE_BUILD_TYPE=Debug \
    -DHALVMARK_SANITIZE=address,undefined -DHALVMARK_ENGINE_ONLY=OFF -DHALVMARK_NATIVE=OFF "$peer"
configure_and_test build-tsan "tsan;headless" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHALVMARK_SANITIZE=thread -DHALVMARK_ENGINE_ONLY=OFF -DHALVMARK_NATIVE=OFF "$peer"
exit $status
