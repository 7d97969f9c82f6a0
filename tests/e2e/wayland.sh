#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# The real program on a Wayland desktop that has no X display: a headless
# Weston of its own. Its protocol log shows the main window created, titled
# and drawn as an xdg toplevel; SIGTERM, as a session sends at logout, ends it
# with status 0. Then, with an X display beside the Wayland one, as in a
# Wayland desktop's session with Xwayland, it still takes Wayland: the
# desktop would enlarge an X11 window and blur it. Last, the Qt Test program
# given second plays a game there.
source "$(dirname "$0")/lib.sh"
PLAY=${2:?usage: $0 path/to/zelmarki path/to/tst_WaylandPlay}

# Sends SIGTERM, as a session does at logout, and waits for the game to
# end with status 0; $1 says where it runs.
terminate_game() {
    kill -TERM "$GAME_PID"
    game_ends_cleanly "SIGTERM on $1"
}

# Whether the protocol log $1 shows the main window as a toplevel: titled,
# configured by the compositor, then given a buffer and committed.
toplevel_shown() {
    awk -v Title="$TITLE" "$TOPLEVEL_AWK"'
        Role != "" && / -> xdg_surface[@#][0-9]+\.ack_configure\(/ && Id($0, "xdg_surface") == Role { Configured = 1 }
        Configured && index($0, " -> " Surface ".attach(") && Id($0, "wl_buffer") != "" { Attached = 1 }
        Attached && index($0, " -> " Surface ".commit()") { Shown = 1 }
        END { exit !Shown }' "$1"
}

WAYLAND_SOCKET_NAME=zelmarki-e2e-$$
start_weston "$WAYLAND_SOCKET_NAME"
export XDG_RUNTIME_DIR=$WORK/runtime

# Nothing chosen, no X display: native Wayland.
env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$WAYLAND_SOCKET_NAME" WAYLAND_DEBUG=1 \
    "$GAME" >"$WORK/game.log" 2>&1 &
GAME_PID=$!
eventually toplevel_shown "$WORK/game.log" ||
    fail "no toplevel titled $TITLE was shown: $(grep -v '^\[' "$WORK/game.log" | head -n 20)"
terminate_game Wayland

# Nothing chosen, both displays at hand: Wayland.
start_display
WAYLAND_DISPLAY="$WAYLAND_SOCKET_NAME" WAYLAND_DEBUG=1 env -u QT_QPA_PLATFORM "$GAME" >"$WORK/game.log" 2>&1 &
GAME_PID=$!
eventually toplevel_shown "$WORK/game.log" ||
    fail "with an X display beside Wayland no toplevel titled $TITLE was shown: $(grep -v '^\[' "$WORK/game.log" | head -n 20)"
terminate_game "Wayland beside X11"

# A game played to its end, About chosen twice, the title bar's maximize:
# on Wayland, by Qt Test.
env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$WAYLAND_SOCKET_NAME" timeout "$(within 60)" "$PLAY" \
    >"$WORK/play.log" 2>&1 ||
    fail "playing on Wayland: $(cat "$WORK/play.log")"
echo "e2e wayland: passed"
