#!/usr/bin/env bash
# Installs what is missing, builds the game (its executable and what it links, not the
# tests or benchmarks: ./test.sh builds those), and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/configure.sh penalti
exec "${PENALTI_BUILD_DIR:-build}/app/penalti" "$@"
