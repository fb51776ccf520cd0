#!/usr/bin/env bash
# Traffic benchmark: five simulated minutes of a busy mission (mission 14: 80 pedestrians,
# 4 traffic cars) for five seeds, then the cost with the credits' 100 pedestrians (3 cars).
# Prints the stuck share, AI-car collisions per minute and the simulation time per frame.
# KESTRANY_BUILD picks the build directory (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
bench="${KESTRANY_BUILD:-build}/bench/traffic-bench"
if [ ! -x "$bench" ]; then
    echo "traffic: $bench not found; build the traffic-bench target first" >&2
    exit 1
fi
for seed in 1 2 3 4 5; do
    "$bench" --humans 80 --cars 4 --minutes 5 --seed "$seed" "$@"
done
"$bench" --humans 100 --cars 3 --minutes 5 --seed 1 "$@"
