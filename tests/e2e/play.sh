#!/usr/bin/env bash
# A person starts the game, checks its window, plays a move of a new game,
# watches the clock tick and leaves through "&Выход".
source "$(dirname "$0")/lib.sh"

start_display
start_game

read -r width height < <(xdotool getwindowgeometry --shell "$WINDOW" | awk -F= '/WIDTH/{w=$2} /HEIGHT/{h=$2} END{print w, h}')
[[ $width == 205 && $height == $((278 + MENU_BAR_HEIGHT)) ]] || fail "window is ${width}x$height"

shot before
for cell in $(seq 15); do
    (($(tile_darkest before "$cell") > 50)) || fail "tile $cell is not disabled before START"
done

choose_start
shot started
empty=
for cell in $(seq 16); do
    darkest=$(tile_darkest started "$cell")
    if ((darkest > 50)); then
        [[ -z $empty ]] || fail "two empty places: $empty and $cell"
        empty=$cell
    fi
done
[[ -n $empty && $empty != 16 ]] || fail "START did not shuffle (empty place: ${empty:-none})"
[[ $(time_field started) == "$(time_field before)" ]] || fail "the time field changed before the first tick"

# A tile beside the empty place: the one above or below it is always on the board.
neighbour=$((empty > 4 ? empty - 4 : empty + 4))
click_tile "$neighbour"
shot moved
(($(tile_darkest moved "$neighbour") > 50)) || fail "tile $neighbour did not move into the empty place $empty"
(($(tile_darkest moved "$empty") < 50)) || fail "the empty place $empty was not filled"

sleep 1.3
shot ticked
[[ $(time_field ticked) != "$(time_field before)" ]] || fail "the time field still shows 0c. after a second"

choose_exit
status=$(wait_game_end)
[[ $status == 0 ]] || fail "the game ended with status $status"
echo "e2e play: passed"
