#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT

# The real program under sway, a tiling Wayland compositor, on its headless
# backend. On native Wayland the Qt Test program given second plays there.
# Through XWayland, sway's default for X11 programs, the game floats, and a
# full-screen request, by sway's own command or by the X11 one, leaves it at
# 205 x 296 where it stood.
source "$(dirname "$0")/lib.sh"
PLAY=${2:?usage: $0 path/to/zelmarki path/to/tst_WaylandPlay}
source "$(dirname "$0")/sway-session.sh"
GAME=$(player_copy "$GAME") PLAY=$(player_copy "$PLAY")

start_sway

# Native Wayland, by Qt Test: games played to their end by clicks and by
# keys, About chosen twice, the title bar's maximize. (Played through sway's
# seat: sway-seat.sh.)
"${AS_PLAYER[@]}" WAYLAND_DISPLAY="$WAYLAND_NAME" QT_QPA_PLATFORM=wayland "${NOBODY[@]}" timeout "$(within 60)" "$PLAY" \
    >"$WORK/play.log" 2>&1 ||
    fail "playing on sway's Wayland: $(cat "$WORK/play.log")"

# XWayland. The game's X11 window in sway's tree as "FULLSCREEN X Y WIDTH
# HEIGHT": its full-screen mode, the place of its container and the size of
# its client area.
"${AS_PLAYER[@]}" DISPLAY="$XWAYLAND_DISPLAY" QT_QPA_PLATFORM=xcb "${NOBODY[@]}" "$GAME" >"$WORK/game.log" 2>&1 &
GAME_PID=$!
game_in_tree() {
    sway_msg -t get_tree |
        jq -r 'first(.. | select(.window_properties?.class? == "zelmarki")) | "\(.fullscreen_mode) \(.rect.x) \(.rect.y) \(.window_rect.width) \(.window_rect.height)"'
}
normal_at_size() { [[ $(game_in_tree) == "0 "*" $MAIN_SIZE" ]]; }
eventually normal_at_size || fail "sway: the game's window is not shown at its size: $(game_in_tree); $(cat "$WORK/game.log")"
placed=$(game_in_tree)
# sway centres a floating window by its frame or by its client area, as the
# window's title reaches it before or after its first layout, and leaving
# full screen it centres it by its client area: the one or the other place,
# whichever the game stood at, is sway's own (seen on sway 1.7 and 1.12, with
# the game's keeper on and off).
read -r _ placed_x _ <<<"$placed"
centred="0 $placed_x $(((768 - CLIENT_HEIGHT - MENU_BAR_HEIGHT) / 2)) $MAIN_SIZE"
WINDOW=$(sway_msg -t get_tree | jq -r 'first(.. | select(.window_properties?.class? == "zelmarki")) | .window')

# Asks with the rest of the arguments, and waits until sway has put the
# window full screen or refused: the window must end where it stood.
refuses_full_screen() {
    local how=$1
    shift
    "$@" >/dev/null
    eventually eval '[[ $(game_in_tree) == "$placed" || $(game_in_tree) == "$centred" ]]' ||
        fail "sway: a full-screen request $how left the window $(game_in_tree), not $placed or $centred"
}
refuses_full_screen "by sway's command" sway_msg '[class="zelmarki"] fullscreen enable'
refuses_full_screen "by the X11 request" "${AS_PLAYER[@]}" DISPLAY="$XWAYLAND_DISPLAY" "${NOBODY[@]}" \
    wmctrl -i -r "$WINDOW" -b add,fullscreen
echo "e2e sway: passed"
