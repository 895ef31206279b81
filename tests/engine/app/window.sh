#!/bin/bash
# Starts the real executable, given as the argument, in a window of a virtual X display, as a player would: the main
# menu must be drawn into the window, a click on Credits must bring the credits, and Escape the menu again.
game=$1
folder=$(mktemp -d)
log=$folder/log
export XDG_DATA_HOME=$folder SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

fail() {
    echo "$1; the game said:"
    cat "$log"
    exit 1
}

exec 3>"$folder/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp >"$folder/xvfb.log" 2>&1 &
server=$!
game_process=
trap 'kill $game_process $server 2>/dev/null; wait; rm -rf "$folder"' EXIT
for _ in $(seq 100); do
    [ -s "$folder/display" ] && break
    sleep 0.1
done
[ -s "$folder/display" ] || fail "The virtual display did not start"
DISPLAY=:$(cat "$folder/display")
export DISPLAY

"$game" -novideo >"$log" 2>&1 &
game_process=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zelk$' | head -n 1)
[ -n "$window" ] || fail "No window came up"

# menu_panel FILE: a picture of the left of the window, where the menu's buttons stand, away from the moving scene.
menu_panel() {
    xdotool mousemove --window "$window" 900 650
    import -window "$window" -crop 360x720+0+0 +repage "$1"
}
differing() { compare -metric AE -fuzz 5% "$1" "$2" null: 2>&1; }

# await WHAT CONDITION...: takes pictures of the menu's side into $folder/now.png, for a minute at most, until the
# condition holds.
await() {
    local what=$1
    shift
    for _ in $(seq 120); do
        menu_panel "$folder/now.png"
        "$@" && return 0
        sleep 0.5
    done
    fail "$what"
}
drawn() { [ "$(identify -format '%k' "$folder/now.png")" -gt 50 ]; }
changed() { [ "$(differing "$folder/menu.png" "$folder/now.png")" -gt 50000 ]; }
unchanged() { [ "$(differing "$folder/menu.png" "$folder/now.png")" -lt 5000 ]; }

await "The menu was never drawn into the window" drawn
sleep 2
menu_panel "$folder/menu.png"

xdotool mousemove --window "$window" 182 560 click 1
await "A click on Credits changed nothing" changed

xdotool key --window "$window" Escape
await "Escape did not bring the menu back" unchanged

kill -TERM $game_process
wait $game_process || fail "Asked to end, the game ended with status $?"
game_process=
grep -q " error: " "$log" && fail "The game logged an error"
exit 0
