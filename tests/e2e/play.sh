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
[[ "$width $height" == "$MAIN_SIZE" ]] || fail "window is ${width}x$height"

# Before START every tile is disabled, so none shows a dark caption. (Until
# its first paint reaches the screen the window shows no tiles at all.)
all_disabled() {
    shot before
    [[ $(captionless_cells before | wc -l) == 16 ]]
}
eventually all_disabled || fail "tiles are enabled before START (captionless: $(echo $(captionless_cells before)))"

# START. The first tick comes a second after it, so the screenshot that first
# shows the shuffle must show the time field as it was before START; that
# screenshot says so only if it was taken within the second after the
# click. One taken later proves nothing either way: the game then starts
# afresh and tries again, for as long as the deadline allows.
start_judged() {
    local clicked
    clicked=$(now_us)
    shuffle
    ((SHOT_DONE - clicked < 1000000))
}
restart_game() {
    choose_exit
    game_ends_cleanly Exit
    start_game
    eventually all_disabled || fail "tiles are enabled before START"
}
eventually 60 eval 'start_judged || { restart_game; false; }' ||
    fail "in a minute of tries no screenshot after START came within a second of the click"
[[ $(time_field started) == "$(time_field before)" ]] || fail "the time field changed before the first tick"

move_beside_empty

ticked() {
    shot ticked
    [[ $(time_field ticked) != "$(time_field before)" ]]
}
eventually ticked || fail "the time field still shows 0c. seconds after START"

choose_exit
game_ends_cleanly Exit
echo "e2e play: passed"
