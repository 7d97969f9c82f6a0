#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT

# The game on a desktop of two monitors side by side, 1024 x 768 on the left
# and 1280 x 1024 on the right, under openbox: the main window, moved to the
# right-hand monitor and active there, opens About with its frame centred on
# that monitor. When the right-hand monitor goes away while About is closed,
# About comes back whole on the one left: fitted onto it where a part of it
# stood there, otherwise centred on it. The main window, on the right-hand
# monitor when it goes, comes back whole on the left one, and so does About
# when it stands open there.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/frames.sh"

# One X screen split into two RandR monitors, which the display keeps when
# its last client leaves, as it is not reset.
start_two_monitors() {
    start_display 2304x1024
    xrandr --setmonitor left 1024/271x768/203+0+0 screen >/dev/null
    xrandr --setmonitor right 1280/338x1024/270+1024+0 none >/dev/null
    [[ $(xrandr --listmonitors | head -n 1) == "Monitors: 2" ]] || fail "no two monitors: $(xrandr --listmonitors)"
}
# The right-hand monitor unplugged and plugged in again. xrandr waits for the
# server, which tells the game before it handles any later click. The main
# window, which stands on the right-hand monitor, comes back onto the left
# one: a click is given once it stands there, and the manager is done.
remove_right_monitor() {
    xrandr --delmonitor right >/dev/null
    eventually whole_on_the_left "$WINDOW" || fail "the main window is at $(frame_geometry "$WINDOW"), not whole on the left monitor"
    wm_fence
}
whole_on_the_left() {
    local x y w h
    read -r x y w h < <(frame_geometry "$1")
    ((x >= 0 && y >= 0 && x + w <= 1024 && y + h <= 768))
}
add_right_monitor() { xrandr --setmonitor right 1280/338x1024/270+1024+0 none >/dev/null; }

start_two_monitors
start_wm openbox
start_game

on_the_right() {
    local x y w h
    read -r x y w h < <(frame_geometry "$WINDOW")
    ((x >= 1024 && x + w <= 2304 && y + h <= 1024))
}
move_main_to_the_right() {
    xdotool windowmove "$WINDOW" 1400 300
    eventually on_the_right || fail "the main window did not move to the right-hand monitor: frame $(frame_geometry "$WINDOW")"
}
# Activates the main window and waits until the manager says it is active.
activate_main() {
    xdotool windowactivate --sync "$WINDOW"
    eventually eval '[[ $(active_window) == "$WINDOW" ]]' || fail "the main window is not active"
}
# Whether About's frame begins on the right-hand monitor.
about_on_the_right() {
    local x
    read -r x _ < <(frame_geometry "$ABOUT")
    ((x >= 1024))
}
move_main_to_the_right
activate_main

choose_about
eventually find_about || fail "no About window"
centred_on_the_right() {
    local x y w h
    read -r x y w h < <(frame_geometry "$ABOUT")
    ((x == 1024 + (1280 - w) / 2 && y == (1024 - h) / 2 && w >= 300 && h > 110))
}
eventually centred_on_the_right ||
    fail "About's frame $(frame_geometry "$ABOUT") is not centred on the right-hand monitor, 1280 x 1024 at 1024,0"

# Shows About again; sets ABOUT.
show_about() {
    choose_about
    eventually find_about || fail "About did not show again"
}
# Closes About with its close box; sets LAST to where its frame stood, as
# "X Y WIDTH HEIGHT".
close_about() {
    LAST=$(frame_geometry "$ABOUT")
    wmctrl -i -c "$ABOUT"
    eventually hidden "$ABOUT" || fail "About did not close"
}

# Dragged across the monitors' border, 30 pixels of its frame on the left
# one, closed, and the right-hand monitor gone: shown again moved the least
# that puts it whole on the left one.
# (openbox puts the frame a pixel off where it is asked for; any place across
# the border will do.)
across_the_border() {
    local x w
    read -r x _ w _ < <(frame_geometry "$ABOUT")
    ((x < 1024 && x + w > 1024 + w / 2))
}
read -r x _ w _ < <(frame_geometry "$ABOUT")
xdotool windowmove --relative "$ABOUT" $((1024 - 30 - x)) 0
eventually across_the_border || fail "About's frame $(frame_geometry "$ABOUT") was not dragged across the monitors' border"
close_about
read -r x y w h <<<"$LAST"
remove_right_monitor
show_about
eventually eval '[[ $(frame_geometry "$ABOUT") == "$((1024 - w)) $y $w $h" ]]' ||
    fail "About last at $x,$y, $((1024 - x)) of its $w pixels on the left monitor, is at $(frame_geometry "$ABOUT") on that monitor alone, not at $((1024 - w)),$y"

# Wholly on the right-hand monitor when it goes: centred on the left one,
# the screen of the active main window now.
close_about
add_right_monitor
show_about
xdotool windowmove --relative "$ABOUT" 600 100
eventually about_on_the_right || fail "About's frame $(frame_geometry "$ABOUT") was not dragged onto the right-hand monitor"
close_about
remove_right_monitor
activate_main
show_about
eventually eval '[[ $(frame_geometry "$ABOUT") == "$(((1024 - w) / 2)) $(((768 - h) / 2)) $w $h" ]]' ||
    fail "About last at $(cut -d' ' -f1,2 <<<"$LAST" | tr ' ' ,) on the right-hand monitor is at $(frame_geometry "$ABOUT") on the left one alone, not centred at $(((1024 - w) / 2)),$(((768 - h) / 2))"

# Both windows open on the right-hand monitor when it goes: both whole on the
# one left, the main window at its fixed size (openbox alone leaves each a few
# pixels on it).
add_right_monitor
move_main_to_the_right
xdotool windowmove "$ABOUT" 1700 500
eventually about_on_the_right || fail "About's frame $(frame_geometry "$ABOUT") did not move onto the right-hand monitor"
remove_right_monitor
[[ $(client_geometry "$WINDOW") == *" $MAIN_SIZE" ]] ||
    fail "the main window's client area is $(client_geometry "$WINDOW") on the left monitor"
eventually whole_on_the_left "$ABOUT" || fail "About is at $(frame_geometry "$ABOUT"), not whole on the left monitor"
# And both stay there once the manager has done what it does with them.
wm_fence
whole_on_the_left "$WINDOW" && whole_on_the_left "$ABOUT" ||
    fail "after the manager's moves: main window at $(frame_geometry "$WINDOW"), About at $(frame_geometry "$ABOUT")"
echo "e2e monitors: passed"
