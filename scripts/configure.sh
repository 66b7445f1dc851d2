#!/usr/bin/env bash
# Configures and builds into build/ (or $PENALTI_BUILD_DIR). With PENALTI_SANITIZE=1
# and clang present it also builds the tests once more with the address and
# undefined-behaviour sanitizers, into <build>-asan. PENALTI_BUILD_TYPE=RelWithDebInfo
# builds with debug info, at more than twice the space on disk. Targets named on the
# command line are built alone (run.sh asks for the game only); with none, everything.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PENALTI_BUILD_DIR:-build}
extra=()
if command -v clang++ >/dev/null 2>&1 && [ "${PENALTI_FUZZ:-1}" = 1 ]; then extra+=(-DPENALTI_FUZZ=ON); fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${PENALTI_BUILD_TYPE:-Release} "${extra[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" ${1:+--target "$@"}
if command -v clang++ >/dev/null 2>&1 && [ "${PENALTI_SANITIZE:-0}" = 1 ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" -DPENALTI_SANITIZE=ON -DPENALTI_BENCH=OFF \
    -DPENALTI_FUZZ=OFF >/dev/null
  cmake --build "$build-asan" -j "$(nproc)"
fi
