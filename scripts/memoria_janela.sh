#!/bin/sh
# Memory of the game in a real window, under a virtual X display (Xvfb; apt-get install -y xvfb).
#   scripts/memoria_janela.sh            menus and five whole friendlies drawn in a window
#                                        (build/bench/bench_memoria_janela_bench): resident size
#                                        after each match and its peak during each, texture,
#                                        picture and sound caches, the mean frame time
#   scripts/memoria_janela.sh SECONDS    the bare match scene for SECONDS of play: its peak
# PENALTI_RENDER=software draws with SDL's software renderer rather than the GL one (and then
# loads no OpenGL at all); PENALTI_RENDER=opengl names the GL one.
set -e
command -v xvfb-run >/dev/null || { echo "xvfb-run not found: apt-get install -y xvfb" >&2; exit 1; }
[ -n "$PENALTI_RENDER" ] && export SDL_RENDER_DRIVER="$PENALTI_RENDER"
if [ -z "$1" ]; then
    BENCH=${PENALTI_BENCH:-build/bench/bench_memoria_janela_bench}
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$BENCH"
fi
SECS=$1
BIN=${PENALTI_BIN:-build/app/penalti}
DATA=$(mktemp -d)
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
