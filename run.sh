#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/configure.sh
exec "${PENALTI_BUILD_DIR:-build}/app/penalti" "$@"
