#!/usr/bin/env bash
# Fails when a C++ source differs from the tree's .clang-format layout, naming each such
# file. Usage: scripts/check_format.sh [source dir] [--fix]; --fix rewrites them in place.
# In a git checkout it reads the tracked sources; elsewhere (a fixture tree) every source.
set -euo pipefail
root=$(dirname "$0")/..
fix=0
for a in "$@"; do
  case "$a" in --fix) fix=1 ;; *) root=$a ;; esac
done
cd "$root"
if ! command -v clang-format >/dev/null 2>&1; then
  echo "format: clang-format is missing (scripts/deps.sh installs it)" >&2
  exit 1
fi
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
  # tests/scripts/ holds the checks' own fixtures, unformatted on purpose.
  mapfile -t files < <(git ls-files '*.cpp' '*.hpp' '*.h' ':!tests/scripts/')
else
  mapfile -t files < <(find . \( -name 'build*' -o -path ./tests/scripts \) -prune -o \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -print | sort)
fi
if [ "$fix" = 1 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" clang-format -i
  exit 0
fi
# One clang-format per batch of files, on every core; a batch that differs is re-checked
# file by file so the message names the files.
bad=$(printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" sh -c \
  'clang-format --dry-run --Werror "$@" >/dev/null 2>&1 || for f; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh | sort)
if [ -n "$bad" ]; then
  echo "format: $(wc -l <<<"$bad") file(s) differ from .clang-format (scripts/check_format.sh --fix mends them):" >&2
  sed 's/^/  /' <<<"$bad" >&2
  exit 1
fi
echo "format: ${#files[@]} files follow .clang-format"
