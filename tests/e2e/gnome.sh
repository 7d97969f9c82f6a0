#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# The real program as a player starts it in a GNOME Wayland session: under a
# headless GNOME Shell at scale 2, with Xwayland's display named beside the
# Wayland one and no platform chosen. From outside the process: the shell
# lists the main window as a native Wayland client with the focus, its
# protocol log shows it drawn at scale 2 (a screenshot of the screen is kept
# for the record as SCREENSHOT, when given). Then from the keyboard, through
# the shell's seat: About chosen in the menu bar, and again by Alt+О, takes
# the focus, Escape closes it and gives the focus back to the main window,
# and Выход ends the game with status 0; so does SIGTERM.
# Skipped (77), saying why, where gnome-shell is not installed or cannot
# start headless.
#   gnome.sh path/to/zelmarki [SCREENSHOT]
source "$(dirname "$0")/lib.sh"
SHOT=${2:-}
source "$(dirname "$0")/gnome-session.sh"
start_gnome_shell 2560x1600
gnome scale 2
# The seat's keyboard, there before the game, which finds it at start.
gnome keyboard

# As the session starts a program: both displays named, no platform chosen.
"${AS_PLAYER[@]}" WAYLAND_DEBUG=1 "$GAME" >"$WORK/game.log" 2>&1 {GNOME_IN}>&- &
GAME_PID=$!
# A shell beside other builds has taken over ten seconds to close its
# overview and hand the new window the focus (unstable).
eventually 60 main_window_focused ||
    fail "the shell shows no main window of the game with the focus: $(windows_seen); the game: $(game_said)"
[[ $TYPE == 0 ]] || fail "the game is no native Wayland client: client type $TYPE (1 is X11)"
drawn_at_2() { [[ $(main_window_drawn) == "drawn at 2" ]]; }
eventually drawn_at_2 || fail "the main window is $(main_window_drawn), not drawn at 2"
if [[ -n $SHOT ]]; then
    gnome shot "$WORK/shot.png"
    cp "$WORK/shot.png" "$SHOT" || fail "the screenshot could not be kept as $SHOT"
    echo "the screen at scale 2: $SHOT"
fi

# Keys typed from here reach the main window: the client has been told so.
eventually has_keyboard "$TITLE" || fail "the main window did not take the keyboard the shell gave it"
gnome keys F10 Right Return
eventually shows About true || fail "About did not get the focus: $(windows_seen); the game: $(game_said)"
gnome keys Escape
eventually eval '! shows About && shows "$TITLE" true' ||
    fail "after Escape, About is still open or the main window lacks the focus: $(windows_seen); the game: $(game_said)"
# Alt+О with the desktop's keyboard layout Russian, as a player of the
# game's Russian menu has it: О is on the key J.
keymaps=$(grep -c ' wl_keyboard[@#][0-9]*\.keymap(' "$WORK/game.log")
"${AS_PLAYER[@]}" gsettings set org.gnome.desktop.input-sources sources "[('xkb', 'ru')]" ||
    fail "the desktop's keyboard layout could not be set"
eventually eval '(($(grep -c " wl_keyboard[@#][0-9]*\.keymap(" "$WORK/game.log") > keymaps))' ||
    fail "the game was given no new keyboard layout"
eventually has_keyboard "$TITLE" || fail "the main window did not take the keyboard back after About"
gnome keys Alt+J
eventually shows About true || fail "About did not get the focus after Alt+О: $(windows_seen); the game: $(game_said)"
gnome keys Escape
eventually eval '! shows About && shows "$TITLE" true' ||
    fail "after Escape, About is still open or the main window lacks the focus: $(windows_seen); the game: $(game_said)"
eventually has_keyboard "$TITLE" || fail "the main window did not take the keyboard back after About"
gnome keys F10 Right Right Return
game_ends_cleanly "Выход chosen from the menu bar"

# The session's end (SIGTERM), on a game of its own.
"${AS_PLAYER[@]}" WAYLAND_DEBUG=1 "$GAME" >"$WORK/game.log" 2>&1 {GNOME_IN}>&- &
GAME_PID=$!
eventually 60 main_window_focused || fail "the shell shows no main window of the game with the focus: $(windows_seen)"
kill -TERM "$GAME_PID"
game_ends_cleanly SIGTERM
echo "e2e gnome: passed"
