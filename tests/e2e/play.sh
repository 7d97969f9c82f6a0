#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# A person starts the game, checks its window, plays a move of a new game,
# watches the clock tick and leaves through "&Выход".
source "$(dirname "$0")/lib.sh"

start_display
start_game

read -r width height < <(xdotool getwindowgeometry --shell "$WINDOW" | awk -F= '/WIDTH/{w=$2} /HEIGHT/{h=$2} END{print w, h}')
[[ $width == 205 && $height == $((278 + MENU_BAR_HEIGHT)) ]] || fail "window is ${width}x$height"

shot before
[[ $(captionless_cells before | wc -l) == 16 ]] || fail "tiles are enabled before START"

# After START exactly one cell shows no caption, so the other fifteen are
# enabled; it is not the last cell, so the board was shuffled.
started() {
    shot started
    empty=$(captionless_cells started)
    [[ $empty =~ ^[0-9]+$ && $empty != 16 ]]
}
choose_start
eventually started || fail "START did not enable and shuffle the tiles (captionless: $(echo $empty))"
[[ $(time_field started) == "$(time_field before)" ]] || fail "the time field changed before the first tick"

# A tile beside the empty place: the one above or below it is always on the board.
neighbour=$((empty > 4 ? empty - 4 : empty + 4))
moved() {
    shot moved
    [[ $(captionless_cells moved) == "$neighbour" ]]
}
click_tile "$neighbour"
eventually moved || fail "tile $neighbour did not move into the empty place $empty"

ticked() {
    shot ticked
    [[ $(time_field ticked) != "$(time_field before)" ]]
}
sleep 1
eventually ticked || fail "the time field still shows 0c. seconds after START"

choose_exit
wait_game_end
[[ $GAME_STATUS == 0 ]] || fail "the game ended with status $GAME_STATUS"
echo "e2e play: passed"
