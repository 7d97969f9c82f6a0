#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT

# The game under a window manager that puts frames around windows (metacity,
# openbox), as on a player's desktop: the window stands by its frame at its
# place, refuses to be maximized or put full screen, minimizes with its About
# window, and About keeps its place to the pixel, whatever is done to it.
# Second argument: the window manager.
source "$(dirname "$0")/lib.sh"
WM=${2:?usage: $0 path/to/zelmarki metacity|openbox}

start_display
start_wm "$WM"
start_game

# Normal: no maximized or full-screen state, the fixed size, the frame at its place.
main_normal() {
    ! net_wm_state "$WINDOW" | grep -Eq 'MAXIMIZED|FULLSCREEN' &&
        [[ $(client_geometry "$WINDOW") == *" 205 $((278 + MENU_BAR_HEIGHT))" && $(frame_place "$WINDOW") == "74 183" ]]
}
main_looks() { echo "state: $(net_wm_state "$WINDOW"); client area: $(client_geometry "$WINDOW"); frame at $(frame_place "$WINDOW")"; }
eventually main_normal || fail "$WM: the main window does not stand by its frame at 74,183 ($(main_looks))"

# Asks with the rest of the arguments; the window must not stay that way.
refuses() {
    local what=$1
    shift
    "$@"
    wm_fence
    eventually main_normal || fail "$WM: the main window stays $what ($(main_looks))"
}
refuses maximized wmctrl -i -r "$WINDOW" -b add,maximized_vert,maximized_horz
refuses "full screen" wmctrl -i -r "$WINDOW" -b add,fullscreen
xdotool windowactivate --sync "$WINDOW"
refuses "maximized by Alt+F10" xdotool key alt+F10
if [[ $WM == openbox ]]; then
    refuses "full screen by Alt+F11" xdotool key alt+F11
fi

# About, first shown centred: its frame in the middle of the 1024 x 768 screen.
# Sets ABOUT to the shown About window; keeps the last one while none is shown.
find_about() {
    local shown
    shown=$(about_windows | head -n 1)
    [[ -n $shown ]] && ABOUT=$shown
}
choose_about
eventually find_about || fail "$WM: no About window"
about_frame="362 329"
eventually eval '[[ $(frame_place "$ABOUT") == "$about_frame" ]]' ||
    fail "$WM: About's frame at $(frame_place "$ABOUT"), not centred at $about_frame"
about_client=$(client_geometry "$ABOUT")
about_in_place() {
    find_about && [[ $(client_geometry "$ABOUT") == "$about_client" && $(frame_place "$ABOUT") == "$about_frame" ]]
}
about_looks() { echo "client area $(client_geometry "$ABOUT"), frame at $(frame_place "$ABOUT"); first $about_client, frame at $about_frame"; }

# Closed and shown again, minimized and restored with the game: still there.
for cycle in 1 2 3; do
    wmctrl -i -c "$ABOUT" # the close box
    eventually hidden "$ABOUT" || fail "$WM: About did not close"
    choose_about
    eventually about_in_place || fail "$WM, cycle $cycle: About shown again elsewhere: $(about_looks)"

    xdotool windowminimize "$WINDOW"
    eventually eval '[[ $(wm_state "$WINDOW") == Iconic ]] && hidden "$ABOUT"' ||
        fail "$WM, cycle $cycle: minimizing the game left $(wm_state "$WINDOW") main window, About $(viewable "$ABOUT" && echo shown || echo hidden)"
    wmctrl -i -a "$WINDOW"
    eventually eval 'viewable "$WINDOW" && about_in_place' ||
        fail "$WM, cycle $cycle: after restoring the game: main window $(wm_state "$WINDOW"), About $(about_looks)"
done

# About minimized on its own comes back through the menu: restored, in front, active.
xdotool windowminimize "$ABOUT"
eventually eval '[[ $(wm_state "$ABOUT") == Iconic ]]' || fail "$WM: About was not minimized"
choose_about
eventually eval 'about_in_place && [[ $(wm_state "$ABOUT") == Normal && $(active_window) == "$ABOUT" && $(topmost_window) == "$ABOUT" ]]' ||
    fail "$WM: \"О программе\" left About $(wm_state "$ABOUT"), active window $(active_window), in front $(topmost_window), About is $ABOUT; $(about_looks)"

# Alt+F4 on the game, About still open, ends the program.
xdotool windowactivate --sync "$WINDOW"
viewable "$ABOUT" || fail "$WM: About closed with the game's activation"
xdotool key alt+F4
wait_game_end
[[ $GAME_STATUS == 0 ]] || fail "$WM: the game ended with status $GAME_STATUS"
echo "e2e $WM: passed"
