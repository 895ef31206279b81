#!/bin/bash
# Starts the real executable, given as the argument, and checks how it ends.
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export XDG_DATA_HOME=$folder SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
log=$folder/log

fail() {
    echo "$1; it said:"
    cat "$log"
    exit 1
}

# expect_refusal MESSAGE VARIABLE=VALUE...
expect_refusal() {
    local message=$1
    shift
    timeout 60 env "$@" "$game" >"$log" 2>&1
    [ $? = 1 ] || fail "With $* the game did not end with status 1"
    grep -q "$message" "$log" || fail "With $* the game did not say \"$message\""
}

expect_refusal "OpenGL ES 3.0" SDL_VIDEO_EGL_DRIVER=/nowhere/libEGL.so
expect_refusal "/nowhere is missing" ZELK_CONTENT=/nowhere
expect_refusal "could not be loaded" ZELK_CONTENT="$folder"

"$game" >"$log" 2>&1 &
process=$!
until grep -q "runs unseen" "$log" || ! kill -0 $process; do sleep 0.1; done
sleep 1
kill -TERM $process
wait $process || fail "Asked to end, the game ended with status $?"
