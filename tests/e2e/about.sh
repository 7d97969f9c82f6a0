#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# A person opens "&О программе" twice during a game, finds one About window
# in the middle of the screen, and leaves the game while it is still open.
source "$(dirname "$0")/lib.sh"

start_display
start_game
choose_start
choose_about
choose_about

mapfile -t abouts < <(about_windows)
((${#abouts[@]} == 1)) || fail "${#abouts[@]} visible About windows"
geometry=$(xdotool getwindowgeometry --shell "${abouts[0]}" | awk -F= '/^(X|Y|WIDTH|HEIGHT)=/{printf "%s ", $2}')
# Centred on the 1024 x 768 screen; no window manager, so no frame.
[[ $geometry == "362 329 300 110 " ]] || fail "About window at x y width height: $geometry"
import -window "${abouts[0]}" "$WORK/about.png"
[[ $(convert "$WORK/about.png" -format '%[pixel:p{3,3}]' info:) == "srgb(0,0,128)" ]] || fail "the About window is not navy"

choose_exit
wait_game_end
[[ $GAME_STATUS == 0 ]] || fail "the game ended with status $GAME_STATUS"
echo "e2e about: passed"
