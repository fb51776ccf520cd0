#!/usr/bin/env bash
# Drive benchmark: one minute of scripted driving (bench/drive.txt), hidden and uncapped, by day
# (mission 20's street at 15:00) and by night (mission 11's street at 23:00, street lamps lit),
# in the Golf. Prints the frame statistics of both runs. Extra arguments go to the game, e.g.
# --data DIR; KESTRANY_BUILD picks the build directory as for frame-time.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
extra=("$@")
for run in "day 20" "night 11"; do
    read -r label mission <<<"$run"
    printf '%-6s' "$label"
    bench/frame-time.sh 6000 --mission "$mission" --car 1 --script bench/drive.txt "${extra[@]}" |
        tail -n 1
done
