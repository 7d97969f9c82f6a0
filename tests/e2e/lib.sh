# Shared steps of the end-to-end tests: a display of their own, the game on
# it, and a person's clicks and eyes (xdotool and screenshots).
# Sourced by the test scripts; the game's path is their first argument.
set -euo pipefail

GAME=${1:?usage: $0 path/to/zelmarki}
TITLE='Vel_Зельмарки 1.1'
WORK=$(mktemp -d)
XVFB_PID= GAME_PID=

finish() {
    [[ -n $GAME_PID ]] && kill "$GAME_PID" 2>/dev/null || true
    [[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap finish EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on the first free display; no window manager, so the game's
# window stands exactly where it places itself.
start_display() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
    XVFB_PID=$!
    for _ in $(seq 50); do
        [[ -s $WORK/display ]] && break
        sleep 0.1
    done
    [[ -s $WORK/display ]] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    export DISPLAY=:$(cat "$WORK/display")
}

# Starts the game and waits for its main window; sets WINDOW. The window is
# found by the game's process, not by its title: under a locale that is not
# UTF-8, or none, xdotool cannot match the Cyrillic title.
start_game() {
    QT_QPA_PLATFORM=xcb "$GAME" >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    WINDOW=$(timeout 10 xdotool search --sync --all --onlyvisible --pid "$GAME_PID" --class '^zelmarki$' | head -n 1) ||
        fail "no window of the game: $(cat "$WORK/game.log")"
    [[ $(title_bytes "$WINDOW") == "$(printf %s "$TITLE" | od -An -v -tx1 | tr -s ' \n' ' ')" ]] ||
        fail "the main window is titled $(title_bytes "$WINDOW") (bytes), not $TITLE"
}

# The bytes of a window's UTF-8 title in hex, as " 56 65 ... ", whatever the locale.
title_bytes() {
    local byte bytes=" "
    for byte in $(xprop -id "$1" -notype -f _NET_WM_NAME 8x ' $0+\n' _NET_WM_NAME | cut -d' ' -f2- | tr -d ,); do
        bytes+=$(printf '%02x ' "$byte")
    done
    echo "$bytes"
}

# The game's visible About windows, one id a line.
about_windows() {
    xdotool search --all --onlyvisible --pid "$GAME_PID" --name '^About$' || true
}

# Waits for the game to end; prints its exit status.
wait_game_end() {
    local status=0
    for _ in $(seq 50); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end"
    wait "$GAME_PID" || status=$?
    GAME_PID=
    echo "$status"
}

# Runs a check until it passes, for up to 5 s: the game answers within
# milliseconds, but a loaded machine may take longer to show it.
eventually() {
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# Clicks at X,Y within the main window.
click_at() {
    xdotool mousemove --window "$WINDOW" "$1" "$2" click 1
    sleep 0.3
}

# The menu bar's commands, at the middle of each as the window's font lays
# them out: "&СТАРТ", "&О программе", "&Выход".
MENU_BAR_HEIGHT=18
choose_start() { click_at 27 9; }
choose_about() { click_at 93 9; }
choose_exit() { click_at 158 9; }

# Cell n's tile, in window coordinates.
tile_x() { echo $((8 + 48 * (($1 - 1) % 4) + 24)); }
tile_y() { echo $((MENU_BAR_HEIGHT + 80 + 48 * (($1 - 1) / 4) + 24)); }
click_tile() { click_at "$(tile_x "$1")" "$(tile_y "$1")"; }

# Saves a screenshot of the main window as $WORK/$1.png.
shot() {
    import -window "$WINDOW" "$WORK/$1.png"
}

# The darkest pixel inside cell n's tile in a screenshot, 0 (black) to 100:
# a caption shows as a low value, the empty place as a high one.
tile_darkest() {
    local x=$((8 + 48 * (($2 - 1) % 4) + 8)) y=$((MENU_BAR_HEIGHT + 80 + 48 * (($2 - 1) / 4) + 8))
    convert "$WORK/$1.png" -crop "33x33+$x+$y" +repage -colorspace Gray -format '%[fx:int(100*minima)]' info:
}

# The cells in screenshot $1 that show no caption: the empty place, and any
# disabled tile, whose grey caption has no dark pixel.
captionless_cells() {
    local cell
    for cell in $(seq 16); do
        (($(tile_darkest "$1" "$cell") > 50)) && echo "$cell"
    done
    return 0
}

# A fingerprint of the time field's pixels in a screenshot.
time_field() {
    convert "$WORK/$1.png" -crop "41x21+8+$((MENU_BAR_HEIGHT + 48))" +repage rgb:- | md5sum
}
