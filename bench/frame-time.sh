#!/usr/bin/env bash
# Frame-time benchmark: runs the game hidden and uncapped for a number of frames and prints its
# frame statistics (count, median, 95th percentile, maximum in ms). Extra arguments go to the
# game, e.g. a script that drives somewhere:  bench/frame-time.sh 2000 --script drive.txt
# Needs a display; without one it starts a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-1000}"
shift || true
game="${KESTRANY_BUILD:-build}/kestrany"
if [ ! -x "$game" ]; then
    echo "frame-time: $game not found; run 'make' first (or set KESTRANY_BUILD)" >&2
    exit 1
fi
run=("$game" --play Bench --hidden --uncapped -ns --seed 1 --frames "$frames" --stats "$@")
if [ -z "${DISPLAY:-}" ]; then
    run=(xvfb-run -a -s "-screen 0 1024x768x24" "${run[@]}")
fi
SDL_AUDIODRIVER=dummy "${run[@]}"
