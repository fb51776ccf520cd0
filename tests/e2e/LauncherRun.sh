#!/usr/bin/env bash
# End-to-end: the launcher window driven like a player would, with xdotool on the X display the
# suite runs under (make test starts one with xvfb-run).
#   1. First start, no profile file: the Add box opens at once; add "Alice" (the file holds her
#      at once), pick the third face, switch the language to Czech, start with Enter. The game
#      runs in a window while the launcher is hidden; an input script ends it (the in-game main
#      menu has no Quit item yet).
#      The profile file and the settings hold what was chosen.
#   2. Second start: Alice is selected again, so Enter alone starts her game (without a
#      selection Enter only asks to choose a player), and the file still holds her as chosen.
#   3. A game that fails (its fonts are missing) shows its message, writes it to stderr, ends
#      with a non-zero status and leaves the profile file as it was.
# Usage: LauncherRun.sh GAME DATA WORK
set -euo pipefail

game=$(realpath "$1")
data=$(realpath "$2")
work=$(realpath -m "$3")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -n "${DISPLAY:-}" ] || fail "no X display (run under xvfb-run, as make test does)"
command -v xdotool > /dev/null || fail "xdotool is missing (scripts/install-deps installs it)"

rm -rf "$work"
mkdir -p "$work"
cd "$work"
export XDG_DATA_HOME=$work/xdg-data XDG_CONFIG_HOME=$work/xdg-config SDL_AUDIODRIVER=dummy
profiles=$XDG_DATA_HOME/kestrany/profiles.dat
settings=$XDG_CONFIG_HOME/Kestrany/Kestrany.conf

launcher_pid=
stop_launcher() {
    # SIGKILL: the sound library takes SIGTERM for itself
    if [ -n "$launcher_pid" ] && kill -0 "$launcher_pid" 2> /dev/null; then
        kill -KILL "$launcher_pid"
    fi
}
trap stop_launcher EXIT

start_launcher() { # arguments go to the game
    "$game" -w -ns --data "$@" > "$work/stdout.txt" 2> "$work/stderr.txt" &
    launcher_pid=$!
}

# The id of the launcher's first visible window whose name matches the extended regular
# expression $1 (and, given $2, narrower than $2 pixels), waiting up to 30 s for it. Names are
# compared here rather than by xdotool, which does not match every non-ASCII title.
wait_window() {
    local id WIDTH
    for _ in $(seq 300); do
        for id in $(xdotool search --onlyvisible --pid "$launcher_pid" 2> /dev/null); do
            xdotool getwindowname "$id" 2> /dev/null | grep -Eq "$1" || continue
            eval "$(xdotool getwindowgeometry --shell "$id" 2> /dev/null)" || continue
            if [ -z "${2:-}" ] || [ "${WIDTH:-0}" -lt "$2" ]; then
                echo "$id"
                return
            fi
        done
        kill -0 "$launcher_pid" 2> /dev/null || fail "the game ended before \"$1\" showed"
        sleep 0.1
    done
    fail "no window \"$1\" within 30 s"
}

# Waits up to 120 s for the launcher process to end; its exit status is in $status. $1 says
# what a timeout most likely means.
wait_exit() {
    for _ in $(seq 1200); do
        if ! kill -0 "$launcher_pid" 2> /dev/null; then
            status=0
            wait "$launcher_pid" || status=$?
            launcher_pid=
            return
        fi
        sleep 0.1
    done
    fail "the game did not end within 120 s: ${1:-} (stderr: $(cat "$work/stderr.txt"))"
}

click() { # window, x, y in the window
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
}

byte_at() { # file, offset: the byte in decimal
    od -A n -t u1 -j "$2" -N 1 "$1" | tr -d ' '
}

nick_of() { # file, record: the nick (ASCII nicks only)
    local start=$(($2 * 52 + 12))
    local length
    length=$(byte_at "$1" "$start")
    dd if="$1" bs=1 skip=$((start + 1)) count="$length" status=none
}

# The game quits by itself once its title is on the screen.
printf '20 shot game.png\n100 quit\n' > quit.txt

# ---- 1. first start: add a player, a face, the language, Enter -----------------------------
start_launcher "$data" --script quit.txt
wait_window "^New Player" > /dev/null
sleep 0.5
xdotool type --delay 20 "Alice"
xdotool key Return
launcher=$(wait_window "^Kestrany 1.0$")
for _ in $(seq 100); do # the file is written as the box closes
    [ "$(stat -c %s "$profiles" 2> /dev/null)" = 52 ] && break
    sleep 0.1
done
[ "$(stat -c %s "$profiles" 2> /dev/null)" = 52 ] ||
    fail "after Add the profile file should hold the new player"
[ "$(nick_of "$profiles" 0)" = Alice ] || fail "the added nick is not Alice"

click "$launcher" 106 324 # ">" twice: the third face
click "$launcher" 106 324
click "$launcher" 348 157 # the language box, then Czech below English
sleep 0.5
xdotool key Down Return
sleep 0.5
xdotool key Return # Enter starts the game
wait_window "^Kestrany$" > /dev/null # the game's window
if xdotool search --all --onlyvisible --pid "$launcher_pid" --name "^Kestrany 1.0$" > /dev/null; then
    fail "the launcher stays on the screen while the game runs"
fi
wait_exit "Enter did not start it, or it did not quit by its script"
[ "$status" = 0 ] || fail "the first run ended with $status: $(cat "$work/stderr.txt")"
[ -f game.png ] || fail "the game did not run (no screenshot from its script)"
[ "$(stat -c %s "$profiles")" = 52 ] || fail "the file should hold one profile"
[ "$(byte_at "$profiles" 0)" = 1 ] || fail "Alice is not marked as selected"
[ "$(byte_at "$profiles" 8)" = 2 ] || fail "Alice's face should be 2, not $(byte_at "$profiles" 8)"
[ "$(byte_at "$profiles" 33)" = 1 ] || fail "a new player's mission should be 1"
grep -qx "Language=1" "$settings" || fail "the settings did not keep Czech: $(cat "$settings")"

# ---- 2. second start: the same player is selected, Enter plays her -------------------------
rm -f game.png
cp "$profiles" first.dat
start_launcher "$data" --script quit.txt
wait_window "^Kestrany 1.0$" > /dev/null
sleep 0.5
xdotool key Return
wait_exit "Enter did not start it: was Alice selected again?"
[ "$status" = 0 ] || fail "the second run ended with $status: $(cat "$work/stderr.txt")"
[ -f game.png ] || fail "Enter did not start Alice's game (was she selected?)"
cmp -s "$profiles" first.dat || fail "a game on the title screen changed Alice's profile"

# ---- 3. a game that fails keeps the saved progress -----------------------------------------
mkdir -p broken-data
for entry in "$data"/*; do
    [ "$(basename "$entry")" = fonts ] || ln -s "$entry" broken-data/
done
cp "$profiles" saved.dat
start_launcher "$work/broken-data" --script quit.txt
wait_window "^Kestrany 1.0$" > /dev/null
sleep 0.5
xdotool key Return
error_box=$(wait_window "^Kestrany$" 600) # the message box, not the game's own window
sleep 0.5
xdotool windowfocus "$error_box" key Return
wait_exit "the error box did not close it"
[ "$status" != 0 ] || fail "a failed game must end with a non-zero status"
grep -q "fonts/menu_item" "$work/stderr.txt" || fail "stderr lacks the game's error: $(cat "$work/stderr.txt")"
cmp -s "$profiles" saved.dat || fail "the failed game changed the profile file"
echo "launcher end-to-end run passed"
