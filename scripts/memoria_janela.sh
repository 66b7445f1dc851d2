#!/bin/sh
# Peak memory of the match in a real window: runs the match scene under a virtual
# X display (Xvfb) for SECONDS of play and prints the process's peak resident size.
#   scripts/memoria_janela.sh [SECONDS]     (default 120; needs xvfb: apt-get install -y xvfb)
set -e
SECS=${1:-120}
BIN=${PENALTI_BIN:-build/app/penalti}
DATA=$(mktemp -d)
command -v xvfb-run >/dev/null || { echo "xvfb-run not found: apt-get install -y xvfb" >&2; exit 1; }
xvfb-run -a -s "-screen 0 1280x1024x24" "$BIN" --data-dir "$DATA" --scene Amistoso_Gameplay --seconds "$SECS" >/dev/null 2>&1 &
sleep 2
PID=$(pgrep -n -f "^$BIN --data-dir $DATA" || true)
PEAK=0
while [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; do
    KB=$(awk '/VmHWM/ {print $2}' "/proc/$PID/status" 2>/dev/null || echo 0)
    [ "${KB:-0}" -gt "$PEAK" ] && PEAK=$KB
    sleep 1
done
wait || true
rm -rf "$DATA"
echo "peak resident memory of a windowed match over ${SECS} s: $((PEAK / 1024)) MB"
