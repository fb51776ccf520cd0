#!/usr/bin/env bash
# Processor cost of the 100 frames per second cap: runs the game capped (hidden, no sound,
# mission 20 in the city) and samples its processor time once a second from /proc, for the
# whole process (the renderer's threads included) and for the main thread alone (where the
# cap waits). Prints each second's share of one core and the medians over the frame loop
# (the last two thirds of the samples: loading is over by then).
# Usage: bench/frame-cap.sh [FRAMES] (default 2000, 20 s at the cap).
# KESTRANY_BUILD picks the build folder (default build). Needs a display; without one it
# starts a virtual X server. Profiles and settings go to a temporary home.
set -euo pipefail
self="$(realpath "$0")"

# Runs the game in the background and prints "sample PROCESS MAIN" (% of one core) a second.
sample() {
    "$GAME" --play Bench --hidden -ns --seed 1 --mission 20 --frames "$FRAMES" --stats &
    local pid=$! ticks lastAll lastMain all main
    ticks=$(getconf CLK_TCK)
    cpu() { awk '{ print $14 + $15 }' "$1" 2>/dev/null || echo -1; } # utime + stime
    lastAll=$(cpu /proc/$pid/stat)
    lastMain=$(cpu /proc/$pid/task/$pid/stat)
    while sleep 1; do
        all=$(cpu /proc/$pid/stat)
        main=$(cpu /proc/$pid/task/$pid/stat)
        if [ "$all" = -1 ] || [ "$main" = -1 ]; then
            break
        fi
        echo "sample $(((all - lastAll) * 100 / ticks)) $(((main - lastMain) * 100 / ticks))"
        lastAll=$all
        lastMain=$main
    done
    wait $pid
}

if [ "${1:-}" = --sample ]; then # inside the display
    sample
    exit
fi

cd "$(dirname "$self")/.."
export FRAMES="${1:-2000}"
export GAME="${KESTRANY_BUILD:-build}/kestrany"
if [ ! -x "$GAME" ]; then
    echo "frame-cap: $GAME not found; run 'make' first (or set KESTRANY_BUILD)" >&2
    exit 1
fi
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
export SDL_AUDIODRIVER=dummy

run=(bash "$self" --sample)
if [ -z "${DISPLAY:-}" ]; then
    run=(xvfb-run -a -s "-screen 0 1024x768x24" "${run[@]}")
fi
"${run[@]}" > "$home/samples"
grep -v '^sample' "$home/samples" || true
awk '/^sample/ { n++; all[n] = $2; main[n] = $3 }
     function median(a, from, to,   i, j, t, k, b) {
         k = 0
         for (i = from; i <= to; i++) b[++k] = a[i]
         for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (b[j] < b[i]) { t = b[i]; b[i] = b[j]; b[j] = t }
         return k ? b[int((k + 1) / 2)] : -1
     }
     END {
         line = ""
         for (i = 1; i <= n; i++) line = line " " all[i] "/" main[i]
         print "per second, % of one core (process/main thread):" line
         from = int(n / 3) + 1
         printf "frame loop (seconds %d..%d): process %d %%, main thread %d %% of one core\n",
                from, n, median(all, from, n), median(main, from, n)
     }' "$home/samples"
