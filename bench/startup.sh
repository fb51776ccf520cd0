#!/usr/bin/env bash
# Start-up benchmark, from outside the game: the wall time of a run that quits at its first
# frame on the title screen (start to the title's first picture, the notice included), the
# same straight into mission 14 (start, city load and the first driving picture: the difference
# is the play world's load), the peak memory of each, and the data generator's whole run.
# Each figure is the median of five runs. Needs the build (KESTRANY_BUILD, default build).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${KESTRANY_BUILD:-build}"
game="$build/kestrany"
xvfb=()
if [ -z "${DISPLAY:-}" ]; then
    xvfb=(xvfb-run -a -s "-screen 0 1024x768x24")
fi
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
measure() { # label, then the command; prints the median seconds and peak memory
    local label="$1" times=() mems=()
    shift
    for _ in 1 2 3 4 5; do
        local log
        log=$(mktemp)
        /usr/bin/time -f "%e %M" -o "$log" "$@" >/dev/null 2>&1
        read -r t m <"$log"
        rm -f "$log"
        times+=("$t")
        mems+=("$m")
    done
    printf '%-28s %6s s  peak memory %s kB\n' "$label" \
        "$(printf '%s\n' "${times[@]}" | median)" "$(printf '%s\n' "${mems[@]}" | median)"
}
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
run=("$game" --play Bench --hidden --uncapped -ns --seed 1 --frames 1)
export SDL_AUDIODRIVER=dummy
measure "start to title picture" "${xvfb[@]}" "${run[@]}"
measure "start to mission 14 driving" "${xvfb[@]}" "${run[@]}" --mission 14
measure "xvfb alone (subtract)" "${xvfb[@]}" true
out=$(mktemp -d)
measure "data generation" "$build/tools/datagen/kestrany-datagen" --out "$out"
rm -rf "$out"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
