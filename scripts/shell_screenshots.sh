#!/bin/sh
# Screenshots of the shell's scenes in portrait and landscape, into docs/screenshots/.
# A data folder that has been through the first run is made once; the landscape copy
# stores the orientation lock on landscape left, as a player who locked it there would.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
PENALTI_SCREENSHOT_DATA="$tmp/dados" "$build/tests/test_shell" --gtest_also_run_disabled_tests \
    --gtest_filter='*PreparaPastaDeCapturas' >/dev/null
mkdir -p "$root/docs/screenshots"
shot() {  # scene orientation seconds
    rm -rf "$tmp/run" && cp -r "$tmp/dados" "$tmp/run"
    if [ "$2" = L ]; then
        python3 - "$tmp/run/settings.json" <<'PY'
import json, sys
p = sys.argv[1]; s = json.load(open(p))
s["DefaultOrientation"] = {"t": "i", "v": 2}; s["LockOrientation"] = {"t": "i", "v": 1}
json.dump(s, open(p, "w"), indent=1)
PY
        extra=--landscape
    else
        extra=
    fi
    "$build/app/penalti" --data-dir "$tmp/run" --scene "$1" --seconds "$3" $extra \
        --screenshot "$root/docs/screenshots/$1_$2.png" >/dev/null 2>&1
}
for o in P L; do
    shot Cena_Inicial $o 3
    shot Main_Menu $o 7
    shot Controles $o 7
    shot Treino $o 7
done
# The first-run scene with its club chooser open (a language chosen).
PENALTI_SCREENSHOT_OUT="$root/docs/screenshots/ClubePreferido" "$build/tests/test_shell" \
    --gtest_also_run_disabled_tests --gtest_filter='*CapturaEscolhaDeClube' >/dev/null
