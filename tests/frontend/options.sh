#!/bin/bash
# Starts the real game, given as the argument, with the options of its command line, and reads what it says:
# "-novideo" passes over the intro film, "-lang" chooses the language of the texts, and "-ldir" a folder whose tables
# come before the content's.
game=$1
folder=$(mktemp -d)
process=
trap 'kill -TERM $process 2>/dev/null; rm -rf "$folder"' EXIT
export XDG_DATA_HOME=$folder/data SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
log=$folder/log

fail() {
    echo "$1; it said:"
    cat "$log"
    exit 1
}

# run_until TEXT SECONDS ARGUMENT...: starts the game and waits until it says TEXT, then ends it. Fails when it never
# does.
run_until() {
    local text=$1 seconds=$2
    shift 2
    "$game" "$@" >"$log" 2>&1 &
    process=$!
    local tenths
    for ((tenths = 0; tenths < seconds * 10; ++tenths)); do
        grep -qF -- "$text" "$log" && break
        kill -0 $process 2>/dev/null || break
        sleep 0.1
    done
    kill -TERM $process 2>/dev/null
    wait $process 2>/dev/null
    grep -qF -- "$text" "$log" || fail "With $* the game never said \"$text\""
}

expect_said() {
    grep -qF -- "$1" "$log" || fail "The game did not say \"$1\""
}

expect_not_said() {
    grep -qF -- "$1" "$log" && fail "The game said \"$1\""
    return 0
}

missing_table="The file cannot be found:Localization/strings_xx"

# Without options the intro plays, in the language of the content.
run_until "The intro film" 60
expect_not_said "Films are switched off"
expect_not_said "strings_xx"

# "-novideo" goes straight to the main menu, where the game sets up the language of "-lang", which has no tables.
run_until "$missing_table" 60 -novideo -lang xx
expect_said "Films are switched off"
expect_not_said "The intro film"

# "-ldir" names a folder that has them; its broken third table shows that the game read them there.
tables=$folder/tables
mkdir -p "$tables"
echo '{"mainmenu": {"newgame": "Nova ludo"}}' >"$tables/strings_xx.json"
echo '{}' >"$tables/text_xx.json"
echo '{"broken": ' >"$tables/text_override_xx.json"
run_until "text_override_xx.json" 60 -novideo -lang xx -ldir "$tables"
expect_not_said "$missing_table"
exit 0
