#!/bin/bash
# Installs the build, given as the argument, into a fresh prefix and starts the installed game from a folder of its
# own, with no window or sound, to its main menu; then checks what the desktop needs of it.
build=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
prefix=$folder/prefix
log=$folder/log

fail() {
    echo "$1; it said:"
    cat "$log"
    exit 1
}

# png_size FILE: "WIDTHxHEIGHT" from the picture's header.
png_size() {
    local header
    header=$(od --skip-bytes=16 --read-bytes=8 --format=u1 --address-radix=n "$1" | xargs)
    read -r w1 w2 w3 w4 h1 h2 h3 h4 <<<"$header"
    echo "$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))x$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))"
}

cmake --install "$build" --prefix "$prefix" >"$log" 2>&1 || fail "cmake --install failed"

# Nothing but the prefix tells the game where its content is.
away=$folder/elsewhere
mkdir -p "$away"
cd "$away" || exit 1
unset ZELK_CONTENT
export XDG_DATA_HOME=$folder/data SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
timeout 120 "$prefix/bin/zelk" -novideo -quitatmenu >"$log" 2>&1
status=$?
[ $status = 0 ] || fail "The installed game ended with status $status"
grep -q "The main menu is up, and the game closes" "$log" || fail "The installed game never showed its main menu"
grep -q " error: " "$log" && fail "The installed game logged an error"

entry=$prefix/share/applications/zelk.desktop
[ -f "$entry" ] || fail "There is no desktop entry"
grep -qx "Exec=$prefix/bin/zelk" "$entry" || fail "The desktop entry does not start $prefix/bin/zelk"
grep -qx "Icon=zelk" "$entry" || fail "The desktop entry names another icon"
desktop-file-validate "$entry" >"$log" 2>&1 || fail "The desktop entry is not valid"

icons=$prefix/share/icons/hicolor
[ -f "$icons/scalable/apps/zelk.svg" ] || fail "There is no scalable icon"
for size in 16 32 48 64 128 256; do
    icon=$icons/${size}x$size/apps/zelk.png
    [ -f "$icon" ] || fail "There is no $size pixel icon"
    [ "$(png_size "$icon")" = "${size}x$size" ] || fail "The $size pixel icon is $(png_size "$icon")"
done
exit 0
