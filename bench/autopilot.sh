#!/usr/bin/env bash
# In-game frame-time and memory benchmark: the autopilot drives mission 14 (09:00, rain,
# 80 pedestrians, 4 traffic cars once traffic runs) and mission 11 (23:00, snow, street lamps
# lit) towards their targets, hidden and uncapped, for a number of frames (default 3000). Prints
# for each mission the frame statistics (median, 95th and 99th percentile, maximum in ms), the
# autopilot's last word and the process's peak memory (maximum resident set). Extra arguments go
# to the game, e.g. --data DIR; KESTRANY_BUILD picks the build directory.
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-3000}"
shift || true
game="${KESTRANY_BUILD:-build}/kestrany"
if [ ! -x "$game" ]; then
    echo "autopilot bench: $game not found; run 'make' first (or set KESTRANY_BUILD)" >&2
    exit 1
fi
xvfb=()
if [ -z "${DISPLAY:-}" ]; then
    xvfb=(xvfb-run -a -s "-screen 0 1024x768x24")
fi
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for mission in 14 11; do
    log=$(mktemp)
    SDL_AUDIODRIVER=dummy "${xvfb[@]}" /usr/bin/time -f "peak memory %M kB" -o "$log" \
        "$game" --play Bench --hidden --uncapped -ns --seed 1 --mission "$mission" --autopilot \
        --frames "$frames" --stats "$@" | sed "s/^/mission $mission: /"
    sed "s/^/mission $mission: /" "$log"
    rm -f "$log"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
