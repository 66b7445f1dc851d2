#!/usr/bin/env bash
# Configures and builds into build/ (or $PENALTI_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PENALTI_BUILD_DIR:-build}
extra=()
if command -v clang++ >/dev/null 2>&1 && [ "${PENALTI_FUZZ:-1}" = 1 ]; then extra+=(-DPENALTI_FUZZ=ON); fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${PENALTI_BUILD_TYPE:-RelWithDebInfo} "${extra[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
