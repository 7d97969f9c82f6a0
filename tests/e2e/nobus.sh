#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# The game and the session bus a screen reader reaches it on. libdbus finds
# the bus by its address, at $XDG_RUNTIME_DIR/bus, or else through its
# helper, dbus-launch: the bus recorded on the X display, or a new one that
# the helper starts and records there and in ~/.dbus/session-bus, which the
# display's later programs share and which ends with the display. The game
# joins whichever bus there is. Where the helper cannot record a new bus (in
# ~/.dbus/session-bus: HOME a file or missing, or unset and the user's home
# missing) and none is on the display, it would hold the start 3 s for a
# dead one: there the game asks no helper at all.
#
# Judged by what is on the buses and on the display, never by the time a
# start takes: the game's process is on a bus or not, and the helper names
# its selection on every X server it asks, which a server that is not reset
# (-noreset) keeps.
source "$(dirname "$0")/lib.sh"

# The game, and every process it starts, carries MARK in its environment;
# the test's own helpers carry HELPER_MARK, so that what the game leaves is
# told from theirs and from what other programs run.
MARK=ZELMARKI_E2E_MARK=$WORK
HELPER_MARK=ZELMARKI_E2E_HELPER=$WORK
chmod 755 "$WORK" # for the game run as nobody
cp "$GAME" "$WORK/zelmarki"
printf '#!/bin/sh\nexec env %q %q "$@"\n' "$MARK" "$WORK/zelmarki" >"$WORK/marked-game"
chmod +x "$WORK/marked-game"
GAME=$WORK/marked-game

BUS_PID=
# Ends the bus and whatever carries either mark. A daemon ends as asked and
# removes its socket; a helper would first wait 3 s for its daemon.
end_buses() {
    [[ -z $BUS_PID ]] || kill "$BUS_PID" 2>/dev/null
    local pid command
    while read -r pid command; do
        if [[ $command == dbus-launch* ]]; then kill -KILL "$pid"; else kill "$pid"; fi 2>/dev/null
    done < <(marked "$MARK"; marked "$HELPER_MARK")
}
on_exit end_buses

# Processes carrying the mark $1, one "pid command" a line.
marked() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        grep -qzx "$1" "$environ" 2>/dev/null && echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
    done
    return 0
}
game_left_nothing() { [[ -z $(marked "$MARK") ]]; }

# Whether libdbus's helper has asked this display for its bus.
helper_asked() { [[ -n $(xlsatoms -name _DBUS_SESSION_BUS_ADDRESS 2>/dev/null) ]]; }

# The bus recorded on the display, as the helper answers a later program
# (starting one where none is); sets DISPLAY_BUS.
display_bus() {
    local answer
    answer=$(env "$HELPER_MARK" HOME="$WORK/helper-home" dbus-launch --autolaunch="$MACHINE" --sh-syntax) ||
        fail "dbus-launch found or started no bus for the display"
    DISPLAY_BUS=$(eval "$answer" && echo "$DBUS_SESSION_BUS_ADDRESS")
    [[ -n $DISPLAY_BUS ]] || fail "dbus-launch named no bus: $answer"
}

# Whether the game's process is on the bus at address $1.
on_bus() {
    local name
    for name in $(DBUS_SESSION_BUS_ADDRESS=$1 dbus-send --session --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
        [[ $(DBUS_SESSION_BUS_ADDRESS=$1 dbus-send --session --print-reply --dest=org.freedesktop.DBus \
            /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
            awk '/uint32/{print $2}') == "$GAME_PID" ]] && return 0
    done
    return 1
}

# Starts the game with HOME $1 ("none": as $GAME leaves it), and says how
# long the window took, for the reader: the checks judge the buses.
start_with_home() {
    local begun
    begun=$(now_us)
    if [[ $1 == none ]]; then start_game; else HOME=$1 start_game; fi
    echo "HOME $1: window after $((($(now_us) - begun) / 1000)) ms"
}

leave() {
    choose_exit
    game_ends_cleanly Exit
}

# No bus in the runtime folder, where libdbus looks first: an empty one of
# the test's own, since without one Qt makes /tmp/runtime-$USER.
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$WORK/helper-home"
# The helper finds buses by the machine's id; libdbus asks none without one.
MACHINE=$(dbus-uuidgen --get 2>/dev/null) || MACHINE=

# The display's server keeps the names clients made on it when they leave,
# as it is not reset.
start_display

# A bus named by its address, as a desktop session names one.
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$WORK/bus.address" 4>"$WORK/bus.pid"
BUS_PID=$(cat "$WORK/bus.pid")
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$WORK/bus.address") start_with_home "$HOME"
eventually on_bus "$(head -n 1 "$WORK/bus.address")" || fail "the game did not join the bus named by its address"
leave
kill "$BUS_PID"
BUS_PID=

# No bus anywhere, and a home where the helper cannot record one: the game
# asks it nothing, and so never waits for it.
echo nothing >"$WORK/a-file"
for home in "$WORK/a-file" "$WORK/missing"; do
    start_with_home "$home"
    leave
    ! helper_asked || fail "with HOME $home and no bus, the game asked libdbus's helper for one"
done
# With HOME unset, the helper takes the home of the user database: as root,
# the game runs as nobody, whose home does not exist.
if ((EUID == 0)); then
    mkdir -m 700 "$WORK/nobody-runtime"
    chown nobody:nogroup "$WORK/nobody-runtime"
    printf '#!/bin/sh\nexec setpriv --reuid=nobody --regid=nogroup --clear-groups env -u HOME XDG_RUNTIME_DIR=%q %q %q "$@"\n' \
        "$WORK/nobody-runtime" "$MARK" "$WORK/zelmarki" >"$WORK/nobody-game"
    chmod +x "$WORK/nobody-game"
    GAME=$WORK/nobody-game start_with_home none
    leave
    ! helper_asked || fail "with HOME unset, run as nobody, and no bus, the game asked libdbus's helper for one"
else
    echo "HOME unset: left out, as it needs root to run the game as a user whose home does not exist"
fi
eventually game_left_nothing || fail "left running after the game ended: $(marked "$MARK")"

if [[ -z $MACHINE ]]; then
    echo "no machine id: libdbus starts no bus for a display here, so those cases are left out"
    echo "e2e no session bus: passed"
    exit 0
fi

# No bus, and a home of the game's own: the helper starts the display's bus,
# and the game is on it. The bus stays for the display's later programs and
# ends with the display.
mkdir "$WORK/home"
start_with_home "$WORK/home"
display_bus
eventually on_bus "$DISPLAY_BUS" || fail "the game did not join the bus its helper started for the display"
game_bus=$DISPLAY_BUS
leave
display_bus
[[ $DISPLAY_BUS == "$game_bus" ]] || fail "a later program finds $DISPLAY_BUS, not the display's bus $game_bus"
end_display
eventually 20 game_left_nothing || fail "left running after the display ended: $(marked "$MARK")"

# A bus started for the display before the game, as in an X session
# without a user bus: the game joins it, whatever its home.
start_display
display_bus
for home in "$WORK/a-file" "$WORK/home"; do
    start_with_home "$home"
    eventually on_bus "$DISPLAY_BUS" || fail "with HOME $home, the game did not join the bus started for the display"
    leave
    game_left_nothing || fail "left running after the game ended: $(marked "$MARK")"
done
echo "e2e no session bus: passed"
