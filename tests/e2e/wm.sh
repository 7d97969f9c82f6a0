#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT

# The game under a window manager that puts frames around windows (metacity,
# openbox, fluxbox) or a tiling one that floats it (i3), as on a player's
# desktop: the window stands by its frame at its place, refuses to be
# maximized or put full screen, minimizes with its About window, and About's
# frame first stands centred on the screen and keeps its place to the pixel,
# whatever is done to it. Second argument: the window manager.
#
# Metacity, openbox and i3 refuse to maximize a fixed-size window themselves;
# fluxbox maximizes it, also vertically or horizontally alone, and puts it
# full screen as openbox and i3 do, and the game then leaves the state: there
# the checks are the game's.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/frames.sh"
WM=${2:?usage: $0 path/to/zelmarki metacity|openbox|fluxbox|i3}
SCREEN_WIDTH=1024 SCREEN_HEIGHT=768

# i3 with its own settings only: the window floats by its fixed size, and
# Alt+F4 closes the window in focus.
start_i3() {
    cat >"$WORK/i3.conf" <<'CONF'
font pango:monospace 8
bindsym Mod1+F4 kill
CONF
    i3 -c "$WORK/i3.conf" >"$WORK/wm.log" 2>&1 &
    WM_PID=$!
    wait_for_wm i3
}

# Waits until the window manager has handled every request sent to it so
# far. i3 has no state for the fence of lib.sh; it reads its X events at
# least once between two answers on its socket.
fence() {
    if [[ $WM == i3 ]]; then
        i3-msg -t get_version >/dev/null && i3-msg -t get_version >/dev/null
    else
        wm_fence
    fi
}

start_display
if [[ $WM == i3 ]]; then start_i3; else start_wm "$WM"; fi
start_game

# Normal: no maximized or full-screen state, the fixed size, the frame at its place.
main_normal() {
    local frame
    frame=$(frame_geometry "$WINDOW")
    ! net_wm_state "$WINDOW" | grep -Eq 'MAXIMIZED|FULLSCREEN' &&
        [[ $(client_geometry "$WINDOW") == *" $MAIN_SIZE" && $frame == "74 183 "* ]]
}
main_looks() { echo "state: $(net_wm_state "$WINDOW"); client area: $(client_geometry "$WINDOW"); frame $(frame_geometry "$WINDOW")"; }
eventually main_normal || fail "$WM: the main window does not stand by its frame at 74,183 ($(main_looks))"

# Asks with the rest of the arguments; the window must not stay that way.
refuses() {
    local what=$1
    shift
    "$@"
    fence
    eventually main_normal || fail "$WM: the main window stays $what ($(main_looks))"
}
refuses maximized wmctrl -i -r "$WINDOW" -b add,maximized_vert,maximized_horz
refuses "full screen" wmctrl -i -r "$WINDOW" -b add,fullscreen
refuses "maximized vertically" wmctrl -i -r "$WINDOW" -b add,maximized_vert
refuses "maximized horizontally" wmctrl -i -r "$WINDOW" -b add,maximized_horz
xdotool windowactivate --sync "$WINDOW"
if [[ $WM == i3 ]]; then
    refuses "full screen by i3's command" i3-msg -q "[id=$WINDOW] fullscreen enable"
else
    refuses "maximized by Alt+F10" xdotool key alt+F10
fi
if [[ $WM == openbox || $WM == fluxbox ]]; then
    refuses "full screen by Alt+F11" xdotool key alt+F11
    # Maximized one way alone, by the manager's own commands (fluxbox's
    # maximize button gives them with its middle and right mouse buttons).
    refuses "maximized vertically by Alt+F8" xdotool key alt+F8
    refuses "maximized horizontally by Alt+F9" xdotool key alt+F9
fi

# About, first shown centred: its frame in the middle of the screen, to the
# pixel that div 2 leaves.
about_centred() {
    local x y w h
    read -r x y w h < <(frame_geometry "$ABOUT")
    [[ $x == $(((SCREEN_WIDTH - w) / 2)) && $y == $(((SCREEN_HEIGHT - h) / 2)) && $w -ge 300 && $h -gt 110 ]]
}
choose_about
eventually find_about || fail "$WM: no About window"
eventually about_centred || fail "$WM: About's frame $(frame_geometry "$ABOUT") is not centred on $SCREEN_WIDTH x $SCREEN_HEIGHT"
about_frame=$(frame_geometry "$ABOUT")
about_client=$(client_geometry "$ABOUT")
about_in_place() {
    find_about && [[ $(client_geometry "$ABOUT") == "$about_client" && $(frame_geometry "$ABOUT") == "$about_frame" ]]
}
about_looks() { echo "client area $(client_geometry "$ABOUT"), frame $(frame_geometry "$ABOUT"); first $about_client, frame $about_frame"; }

# Closed and shown again, minimized and restored with the game: still there.
for cycle in 1 2 3; do
    wmctrl -i -c "$ABOUT" # the close box
    eventually hidden "$ABOUT" || fail "$WM: About did not close"
    choose_about
    eventually about_in_place || fail "$WM, cycle $cycle: About shown again elsewhere: $(about_looks)"

    [[ $WM == i3 ]] && continue # i3 does not minimize windows
    xdotool windowminimize "$WINDOW"
    eventually eval '[[ $(wm_state "$WINDOW") == Iconic ]] && hidden "$ABOUT"' ||
        fail "$WM, cycle $cycle: minimizing the game left $(wm_state "$WINDOW") main window, About $(viewable "$ABOUT" && echo shown || echo hidden)"
    wmctrl -i -a "$WINDOW"
    eventually eval 'viewable "$WINDOW" && about_in_place' ||
        fail "$WM, cycle $cycle: after restoring the game: main window $(wm_state "$WINDOW"), About $(about_looks)"
done

# About minimized on its own comes back through the menu: restored, in front,
# active. i3 does not minimize windows.
if [[ $WM != i3 ]]; then
    xdotool windowminimize "$ABOUT"
    eventually eval '[[ $(wm_state "$ABOUT") == Iconic ]]' || fail "$WM: About was not minimized"
    choose_about
    eventually eval 'about_in_place && [[ $(wm_state "$ABOUT") == Normal && $(active_window) == "$ABOUT" && $(topmost_window) == "$ABOUT" ]]' ||
        fail "$WM: \"О программе\" left About $(wm_state "$ABOUT"), active window $(active_window), in front $(topmost_window), About is $ABOUT; $(about_looks)"
fi

# Alt+F4 on the game, About still open, ends the program.
xdotool windowactivate --sync "$WINDOW"
viewable "$ABOUT" || fail "$WM: About closed with the game's activation"
xdotool key alt+F4
game_ends_cleanly "Alt+F4 under $WM"
echo "e2e $WM: passed"
