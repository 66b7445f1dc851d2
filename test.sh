#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. PENALTI_SANITIZE=1 (with
# clang present) runs every test again under the address and undefined-behaviour
# sanitizers: a second whole build and tests that run about twice as slow, which more
# than doubles the time, so it is asked for rather than run by default.
set -euo pipefail
cd "$(dirname "$0")"
# A full disk shows up as scattered compiler errors; say how much room there is first.
df -h . | awk 'NR==2 {print "disk: " $4 " free of " $2 " at " $6}'
scripts/deps.sh
scripts/configure.sh
build=${PENALTI_BUILD_DIR:-build}
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600
if command -v clang++ >/dev/null 2>&1 && [ "${PENALTI_SANITIZE:-0}" = 1 ]; then
  ctest --test-dir "$build-asan" --output-on-failure -j "$(nproc)" --timeout 600
fi
