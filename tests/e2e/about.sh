#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# A person opens "&О программе" twice during a game, finds one About window
# in the middle of the screen, and leaves the game while it is still open.
source "$(dirname "$0")/lib.sh"

start_display
start_game
shuffle
choose_about
eventually find_about || fail "no About window"
choose_about

# The game handles input in order and draws after it: once the tile clicked
# after the second command has moved on the screen, that command has been
# handled, and any second About window it opened is on the screen too.
move_beside_empty

mapfile -t abouts < <(about_windows)
((${#abouts[@]} == 1)) || fail "${#abouts[@]} visible About windows"
geometry=$(xdotool getwindowgeometry --shell "${abouts[0]}" | awk -F= '/^(X|Y|WIDTH|HEIGHT)=/{printf "%s ", $2}')
# Centred on the 1024 x 768 screen; no window manager, so no frame.
[[ $geometry == "362 329 300 110 " ]] || fail "About window at x y width height: $geometry"
[[ $(convert "x:${abouts[0]}" -format '%[pixel:p{3,3}]' info:) == "srgb(0,0,128)" ]] || fail "the About window is not navy"

choose_exit
game_ends_cleanly Exit
echo "e2e about: passed"
