#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# The real program as a native Wayland client of sway (headless, no
# XWayland), played as a person plays it: every click and key comes through
# the compositor's seat, every check reads the compositor's pixels (grim) or
# its tree. A START shuffles the board, a click moves a tile, About opens
# and Escape closes it, Exit ends the game. Then each way out, Exit clicked,
# Alt+В, Alt+F4 (bound as desktops bind it), the compositor's close and
# SIGTERM, ends the game with status 0 within seconds, ROUNDS times each (5
# in the suite: with the first, 26 exits, which an exit that hangs one time
# in seven passes in 2 runs of 100).
#   sway-seat.sh path/to/zelmarki path/to/virtual-seat ROUNDS
source "$(dirname "$0")/lib.sh"
SEAT=${2:?usage: $0 path/to/zelmarki path/to/virtual-seat ROUNDS}
ROUNDS=${3:?usage: $0 path/to/zelmarki path/to/virtual-seat ROUNDS}
source "$(dirname "$0")/sway-session.sh"
GAME=$(player_copy "$GAME") SEAT=$(player_copy "$SEAT")

start_sway 'xwayland disable' 'bindsym Mod1+F4 kill'
AS_PLAYER+=(WAYLAND_DISPLAY="$WAYLAND_NAME")

# The seat's pointer and keyboard, held from before the game starts; it
# takes one command a line through a pipe and answers each with a line.
mkfifo -m 644 "$WORK/seat.in"
"${AS_PLAYER[@]}" "${NOBODY[@]}" "$SEAT" <"$WORK/seat.in" >"$WORK/seat.out" 2>&1 &
SEAT_PID=$!
on_exit 'kill "$SEAT_PID" 2>/dev/null'
exec {SEAT_IN}>"$WORK/seat.in"
SEAT_ANSWERS=0
seat_answered() { (($(grep -c '^ok$' "$WORK/seat.out") > SEAT_ANSWERS)); }
# Sends a command to the seat and waits until the compositor has handled it.
seat() {
    echo "$*" >&"$SEAT_IN"
    eventually seat_answered || fail "the seat did not answer \"$*\": $(cat "$WORK/seat.out")"
    SEAT_ANSWERS=$((SEAT_ANSWERS + 1))
}
eventually grep -qx ready "$WORK/seat.out" || fail "no pointer and keyboard on sway's seat: $(cat "$WORK/seat.out")"
# Commands that reach it in one read, as a pipe may deliver them, are each answered.
printf 'sync\nsync\n' >&"$SEAT_IN"
eventually eval '(($(grep -c "^ok$" "$WORK/seat.out") == 2))' ||
    fail "the seat answered $(grep -c '^ok$' "$WORK/seat.out") of two commands written at once"
SEAT_ANSWERS=2

# The game's toplevels in sway's tree, one a line: "FOCUSED FRAMED X Y WIDTH
# HEIGHT TITLE", X and Y the top-left corner of its client area on the
# output, FRAMED whether sway has laid out its title bar.
game_windows() {
    sway_msg -t get_tree | jq -r --argjson Pid "$GAME_PID" '.. | select(.pid? == $Pid and .type? != "workspace")
        | "\(.focused) \(.deco_rect.height > 0) \(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y)"
          + " \(.window_rect.width) \(.window_rect.height) \(.name)"'
}
# Whether the game shows a window titled $1, focused when $2 says so; sets X
# and Y to its client area's corner, PLACED to whether it stands where it
# stays: at its size and in its frame.
shows() {
    local focused framed x y width height title
    while read -r focused framed x y width height title; do
        if [[ $title == "$1" && ( -z ${2:-} || $focused == "$2" ) ]]; then
            X=$x Y=$y
            PLACED=$([[ $framed == true && "$width $height" == "$MAIN_SIZE" ]] &&
                echo true)
            return 0
        fi
    done < <(game_windows)
    return 1
}
# Whether the main window stands where it stays; sets X and Y. sway shows a
# new floating window for a moment without its title bar, 25 pixels higher,
# and centres it again when its size changes.
main_window_placed() { shows "$TITLE" && [[ $PLACED == true ]]; }

# The error report, a window titled with the application title, and all
# of sway's output as its screenshot.
open_report() { shows "$REPORT_TITLE" && echo "$X,$Y"; }
report_shot() { "${AS_PLAYER[@]}" "${NOBODY[@]}" grim - >"$2" 2>/dev/null; }

# Starts the game as a Wayland client and waits until sway shows its main
# window focused where it stays; sets X and Y to the window's corner.
start_game() {
    "${AS_PLAYER[@]}" QT_QPA_PLATFORM=wayland "${NOBODY[@]}" "$GAME" >"$WORK/game.log" 2>&1 {SEAT_IN}>&- &
    GAME_PID=$!
    watch_reports {SEAT_IN}>&-
    eventually eval 'shows "$TITLE" true && [[ $PLACED == true ]]' ||
        fail "sway shows no focused window of the game where it stays: $(game_windows); $(cat "$WORK/game.log")"
    # Keys typed from here reach the window: the seat has told it its focus.
    seat sync
}

# The compositor's pixels of the main window's client area.
window_image() {
    main_window_placed || return
    "${AS_PLAYER[@]}" "${NOBODY[@]}" grim -g "$X,$Y ${CLIENT_WIDTH}x$((CLIENT_HEIGHT + MENU_BAR_HEIGHT))" - >"$WORK/$1.grab.png" &&
        echo "$WORK/$1.grab.png"
}
# A click of the seat's pointer at X,Y within the main window. The pointer
# then leaves the window: the headless output draws it into its pixels.
click_at() {
    main_window_placed || fail "the main window is not where it stays: $(game_windows)"
    sway_msg seat - cursor set $((X + $1)) $((Y + $2)) >/dev/null &&
        sway_msg seat - cursor press button1 >/dev/null &&
        sway_msg seat - cursor release button1 >/dev/null &&
        sway_msg seat - cursor set 0 0 >/dev/null
}

# The game ends with status 0 within seconds of the way out $1. One that
# hangs is ended outright: it would not heed SIGTERM any more.
ends_cleanly() {
    if ! eventually 8 game_ended; then
        kill -KILL "$GAME_PID"
        fail "the game has not ended 8 s after $1: $(game_windows); $(cat "$WORK/game.log")"
    fi
    game_ends_cleanly "$1"
}

start_game
shuffle
move_beside_empty
choose_about
eventually shows About true || fail "About did not open focused: $(game_windows)"
seat sync
seat key Escape
eventually eval '! shows About' || fail "Escape left About open: $(game_windows)"
choose_exit
ends_cleanly "Exit after a game"

for round in $(seq "$ROUNDS"); do
    for way in Exit Alt+В Alt+F4 close SIGTERM; do
        start_game
        case $way in
        Exit) choose_exit ;;
        Alt+В) seat key Alt+Cyrillic_ve ;;
        Alt+F4) seat key Alt+F4 ;;
        close) sway_msg "[pid=$GAME_PID] kill" >/dev/null ;;
        SIGTERM) kill -TERM "$GAME_PID" ;;
        esac
        ends_cleanly "$way (round $round)"
    done
done
echo "e2e sway seat: passed"
