#!/usr/bin/env bash
# Fails when a file includes a header of a folder its library does not link: each library
# folder's CMakeLists names the libraries it links (DEPS of penalti_library; for app/, the
# scenes library), and a file there may include only its own folder's headers and theirs.
# Usage: scripts/check_includes.sh [source dir]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"
falhas=0
for cm in */CMakeLists.txt; do
  pasta=${cm%/CMakeLists.txt}
  # The link list: the penalti_library call, or the scenes library's link line in app/.
  ligadas=$(awk -v p="$pasta" '
    /penalti_library\(/ || /target_link_libraries\(penalti_scenes / { em = 1 }
    em { linha = linha " " $0; if ($0 ~ /\)/) em = 0 }
    END { print linha }' "$cm" | grep -oE 'penalti_[a-z_]+' | sed 's/^penalti_//' | sort -u) || true
  [ -n "$ligadas" ] || continue
  permitidas=" $pasta $(echo $ligadas) "
  while IFS= read -r achado; do
    arquivo=${achado%%:*}
    resto=${achado#*:}
    linha=${resto%%:*}
    alvo=$(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([a-z_]+)\/.*/\1/p' <<<"${resto#*:}")
    [ -n "$alvo" ] && [ -f "$alvo/CMakeLists.txt" ] || continue
    case "$permitidas" in *" $alvo "*) continue ;; esac
    echo "$arquivo:$linha: includes $alvo/, which $pasta/CMakeLists.txt does not link" >&2
    falhas=$((falhas + 1))
  done < <(grep -rnE --include='*.cpp' --include='*.hpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' "$pasta" || true)
done
if [ "$falhas" -gt 0 ]; then
  echo "$falhas include(s) outside what their library links" >&2
  exit 1
fi
echo "includes: every library links what it includes"
