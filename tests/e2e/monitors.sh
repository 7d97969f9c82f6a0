#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT

# The game on a desktop of two monitors side by side, 1024 x 768 on the left
# and 1280 x 1024 on the right, under openbox: the main window, moved to the
# right-hand monitor and active there, opens About with its frame centred on
# that monitor.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/frames.sh"

# One X screen split into two RandR monitors. Xvfb forgets the monitors
# when its last client leaves, unless told not to reset.
start_two_monitors() {
    Xvfb -displayfd 3 -screen 0 2304x1024x24 -nolisten tcp -noreset 3>"$WORK/display" 2>"$WORK/xvfb.log" &
    XVFB_PID=$!
    eventually test -s "$WORK/display" || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    export DISPLAY=:$(cat "$WORK/display")
    xrandr --setmonitor left 1024/271x768/203+0+0 screen >/dev/null
    xrandr --setmonitor right 1280/338x1024/270+1024+0 none >/dev/null
    [[ $(xrandr --listmonitors | head -n 1) == "Monitors: 2" ]] || fail "no two monitors: $(xrandr --listmonitors)"
}

start_two_monitors
start_wm openbox
start_game

on_the_right() {
    local x y w h
    read -r x y w h < <(frame_geometry "$WINDOW")
    ((x >= 1024 && x + w <= 2304 && y + h <= 1024))
}
xdotool windowmove "$WINDOW" 1400 300
eventually on_the_right || fail "the main window did not move to the right-hand monitor: frame $(frame_geometry "$WINDOW")"
xdotool windowactivate --sync "$WINDOW"
eventually eval '[[ $(active_window) == "$WINDOW" ]]' || fail "the main window is not active"

choose_about
eventually eval 'ABOUT=$(about_windows | head -n 1); [[ -n $ABOUT ]]' || fail "no About window"
centred_on_the_right() {
    local x y w h
    read -r x y w h < <(frame_geometry "$ABOUT")
    ((x == 1024 + (1280 - w) / 2 && y == (1024 - h) / 2 && w >= 300 && h > 110))
}
eventually centred_on_the_right ||
    fail "About's frame $(frame_geometry "$ABOUT") is not centred on the right-hand monitor, 1280 x 1024 at 1024,0"
echo "e2e monitors: passed"
