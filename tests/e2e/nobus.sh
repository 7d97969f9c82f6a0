#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# The game started on an X display with a session bus of its own and then
# without any, as in a plain X session started by hand or a kiosk. Without
# one, libdbus would start a bus for Qt's accessibility bridge: with HOME
# missing it waits 3 s before the window shows, and the bus daemon it starts
# outlives the game. Here the start takes about as long as with a bus, and
# nothing the game started is left when it ends. With a bus, the game joins
# it, as a screen reader needs.
source "$(dirname "$0")/lib.sh"

BUS_PID=
cleanup() {
    [[ -n $BUS_PID ]] && kill "$BUS_PID" 2>/dev/null
    local pid
    for pid in $(marked | cut -d' ' -f1); do
        kill "$pid" 2>/dev/null
    done
    finish
}
trap cleanup EXIT

# The game, and every process it starts, carries this mark in its
# environment, so what it leaves is told from what other programs run.
MARK=ZELMARKI_E2E_MARK=$WORK
printf '#!/bin/sh\nexec env %q %q "$@"\n' "$MARK" "$(realpath "$GAME")" >"$WORK/marked-game"
chmod +x "$WORK/marked-game"
GAME=$WORK/marked-game

# Starts the game and waits for its window; sets STARTED_MS to the time the
# window took to show.
timed_start() {
    local begun
    begun=$(date +%s%N)
    start_game
    STARTED_MS=$((($(date +%s%N) - begun) / 1000000))
}

leave() {
    choose_exit
    wait_game_end
    [[ $GAME_STATUS == 0 ]] || fail "the game ended with status $GAME_STATUS"
}

# Processes with the mark, one "pid command" a line.
marked() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        grep -qzx "$MARK" "$environ" 2>/dev/null && echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
    done
    return 0
}

start_display

# With a private session bus, as a desktop session has one.
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$WORK/bus.address" 4>"$WORK/bus.pid"
BUS_PID=$(cat "$WORK/bus.pid")
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$WORK/bus.address")
timed_start
with_bus=$STARTED_MS
bus_names=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"')
joined=
for name in $bus_names; do
    pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null | awk '/uint32/{print $2}' || true)
    [[ $pid == "$GAME_PID" ]] && joined=$name
done
[[ -n $joined ]] || fail "the game did not join the session bus"
leave
kill "$BUS_PID"
BUS_PID=
unset DBUS_SESSION_BUS_ADDRESS
# No bus in the runtime folder either, where libdbus looks first: an empty
# one of the test's own, since without one Qt makes /tmp/runtime-$USER.
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Without one: with no HOME, where libdbus's helper leaves its daemon
# running, and with HOME a file, where it waits 3 s.
for home in none "$WORK/bus.pid"; do
    if [[ $home == none ]]; then unset HOME; else export HOME=$home; fi
    timed_start
    leave
    echo "window shown after $STARTED_MS ms without a bus (HOME $home), $with_bus ms with one"
    left=$(marked)
    [[ -z $left ]] || fail "left running after the game ended: $left"
    # The 3 s wait would show as a start far slower than the one with a bus;
    # a busy machine slows both alike.
    ((STARTED_MS < with_bus + 2500)) || fail "the window took $STARTED_MS ms without a bus, $with_bus ms with one"
done
echo "e2e no session bus: passed"
