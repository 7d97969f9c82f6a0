# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# Shared steps of the end-to-end tests: a display of their own, the game on
# it, and a person's clicks and eyes (xdotool and screenshots).
# Sourced by the test scripts; the game's path is their first argument.
set -euo pipefail

GAME=${1:?usage: $0 path/to/zelmarki}

# Microseconds since the epoch, whatever the locale's decimal point.
now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }

# CTest ends a test at its limit (given as ZELMARKI_TEST_LIMIT seconds) and
# shows what it had printed: every wait here ends a few seconds before that,
# so that a test that runs out of time says what it was waiting for.
TEST_DEADLINE=
if [[ ${ZELMARKI_TEST_LIMIT:-} =~ ^[0-9]+$ ]]; then
    TEST_DEADLINE=$(($(now_us) + (ZELMARKI_TEST_LIMIT - 5) * 1000000))
fi

# The whole seconds, at most $1, that a wait may still take before the
# test's deadline, and 1 once it has passed (timeout reads 0 as no limit).
within() {
    local left=$1
    [[ -z $TEST_DEADLINE ]] || left=$(((TEST_DEADLINE - $(now_us)) / 1000000))
    ((left < $1)) || left=$1
    echo $((left > 1 ? left : 1))
}
TITLE='Vel_Зельмарки 1.1'
WORK=$(mktemp -d)
XVFB_PID= GAME_PID= WM_PID=

finish() {
    [[ -n $GAME_PID ]] && kill "$GAME_PID" 2>/dev/null || true
    [[ -n $WM_PID ]] && kill "$WM_PID" 2>/dev/null || true
    [[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap finish EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on the first free display; no window manager, so the game's
# window stands exactly where it places itself. Every Xvfb of the suite is
# told not to reset: one that resets when its last client leaves refuses a
# client that comes meanwhile, as a window manager started right after a
# probe's connection (1 to 10 starts in 100 on a busy machine).
start_display() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$WORK/display" 2>"$WORK/xvfb.log" &
    XVFB_PID=$!
    eventually test -s "$WORK/display" || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    export DISPLAY=:$(cat "$WORK/display")
}

# Starts the game and waits for its main window; sets WINDOW. The window is
# found by the game's process, not by its title: under a locale that is not
# UTF-8, or none, xdotool cannot match the Cyrillic title.
start_game() {
    QT_QPA_PLATFORM=xcb "$GAME" >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    WINDOW=$(timeout "$(within 10)" xdotool search --sync --all --onlyvisible --pid "$GAME_PID" --class '^zelmarki$' | head -n 1) ||
        fail "no window of the game: $(cat "$WORK/game.log")"
    [[ $(title_bytes "$WINDOW") == "$(printf %s "$TITLE" | od -An -v -tx1 | tr -s ' \n' ' ')" ]] ||
        fail "the main window is titled $(title_bytes "$WINDOW") (bytes), not $TITLE"
    watch_reports
}

# The bytes of a window's UTF-8 title in hex, as " 56 65 ... ", whatever the locale.
title_bytes() {
    local byte bytes=" "
    for byte in $(xprop -id "$1" -notype -f _NET_WM_NAME 8x ' $0+\n' _NET_WM_NAME | cut -d' ' -f2- | tr -d ,); do
        bytes+=$(printf '%02x ' "$byte")
    done
    echo "$bytes"
}

# The game's visible windows titled exactly $1, one id a line. xdotool's
# --name ignores case, so it only narrows the search.
titled() {
    local window wanted
    wanted=$(printf %s "$1" | od -An -v -tx1 | tr -s ' \n' ' ')
    for window in $(xdotool search --all --onlyvisible --pid "$GAME_PID" --name "^$1\$" 2>/dev/null); do
        [[ $(title_bytes "$window") != "$wanted" ]] || echo "$window"
    done
}

# The game's visible About windows, one id a line.
about_windows() { titled About; }

# Waits for the game to end; sets GAME_STATUS to its exit status. Call it
# as a command, not inside $(...): a subshell cannot wait for the game, and
# reads a status of -1 when the game ends while the subshell runs.
wait_game_end() {
    eventually game_ended || fail "the game did not end"
    GAME_STATUS=0
    wait "$GAME_PID" || GAME_STATUS=$?
    GAME_PID=
}

# Whether the game's process is gone or only waits to be reaped.
game_ended() { ended "$GAME_PID"; }
ended() { [[ ! -e /proc/$1 || $(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null) == Z ]]; }


# Runs a check until it passes or its time is up, and says which:
#   eventually [SECONDS] CHECK [ARGUMENTS...]     10 s unless given
# The game answers within milliseconds, but a loaded machine may take
# seconds to show it. A try that starts before the deadline counts, however
# long it takes; none starts after it.
eventually() {
    local seconds=10
    if [[ $1 =~ ^[0-9]+$ ]]; then
        seconds=$1
        shift
    fi
    local deadline=$(($(now_us) + seconds * 1000000))
    [[ -z $TEST_DEADLINE ]] || ((deadline < TEST_DEADLINE)) || deadline=$TEST_DEADLINE
    until "$@"; do
        (($(now_us) < deadline)) || return 1
        sleep 0.1
    done
}

# Clicks at X,Y within the main window. It does not wait for the game to
# answer: a check that waits for what the click must do does.
click_at() {
    xdotool mousemove --window "$WINDOW" "$1" "$2" click 1
}

# The window's geometry, shared with the start-up bench.
source "$(dirname "${BASH_SOURCE[0]}")/../support/window-geometry.sh"
choose_start() { click_at "$START_X" "$COMMAND_Y"; }
choose_about() { click_at "$ABOUT_X" "$COMMAND_Y"; }
choose_exit() { click_at "$EXIT_X" "$COMMAND_Y"; }

# Cell n's tile, in window coordinates.
tile_x() { echo $((BOARD_LEFT + TILE_PITCH * (($1 - 1) % 4) + TILE_PITCH / 2)); }
tile_y() { echo $((MENU_BAR_HEIGHT + BOARD_TOP + TILE_PITCH * (($1 - 1) / 4) + TILE_PITCH / 2)); }
click_tile() { click_at "$(tile_x "$1")" "$(tile_y "$1")"; }

# The image of the main window that shot reads: on X11 the window itself. A
# test on a compositor redefines it to save the compositor's pixels.
window_image() { echo "x:$WINDOW"; }

# Saves a screenshot of the main window as $WORK/$1.png and, in the same
# ImageMagick call, what the checks read from it into $WORK/$1.seen: on the
# first line a fingerprint of the time field's pixels, then for each cell
# the darkest pixel inside its tile, 0 (black) to 100. Sets SHOT_DONE to the
# time (now_us) by which it was taken.
shot() {
    local cell crops=(\( -clone 0 -crop "41x21+8+$((MENU_BAR_HEIGHT + 48))" +repage \))
    for cell in $(seq 16); do
        crops+=(\( -clone 0 -crop "33x33+$((BOARD_LEFT + TILE_PITCH * ((cell - 1) % 4) + 8))+$((MENU_BAR_HEIGHT + BOARD_TOP + TILE_PITCH * ((cell - 1) / 4) + 8))"
            +repage -colorspace Gray \))
    done
    local image
    image=$(window_image "$1") || return
    convert "$image" -write "$WORK/$1.png" "${crops[@]}" -delete 0 \
        -format '%# %[fx:int(100*minima)]\n' info: >"$WORK/$1.seen" || return
    SHOT_DONE=$(now_us)
}

# The darkest pixel inside cell n's tile in screenshot $1: a caption shows
# as a low value, the empty place as a high one.
tile_darkest() { awk -v Line=$(($2 + 1)) 'NR == Line { print $2 }' "$WORK/$1.seen"; }

# The cells in screenshot $1 that show no caption: the empty place, and any
# disabled tile, whose grey caption is lighter than a caption's.
captionless_cells() { awk -v Caption="$CAPTION_LIGHTNESS" 'NR > 1 && $2 > Caption { print NR - 1 }' "$WORK/$1.seen"; }

# A fingerprint of the time field's pixels in screenshot $1.
time_field() { awk 'NR == 1 { print $1 }' "$WORK/$1.seen"; }

# Takes screenshot $1; true when it shows a shuffled board: exactly one cell
# without a caption, so the other fifteen are enabled, and not the last one.
# Sets EMPTY to the captionless cells.
shows_shuffle() {
    shot "$1"
    EMPTY=$(captionless_cells "$1")
    [[ $EMPTY =~ ^[0-9]+$ && $EMPTY != 16 ]]
}

# Takes screenshot $1; true when it shows the empty place at cell $2.
shows_empty_at() {
    shot "$1"
    [[ $(captionless_cells "$1") == "$2" ]]
}

# The error report watch. A handler that fails shows a modal report titled
# with the application title, and the game then waits for a click no check
# would give. The watch notices the report within a fraction of a second and
# ends the test with its title and a screenshot kept outside the test's
# folder. (The report's text cannot be read back: a message box copies it on
# Ctrl+C only on Windows, and the game writes it nowhere else.)
# The application title, formed from the program's file name as the game
# forms it: cut at the first full stop, all but the first character in
# lower case.
REPORT_TITLE=$(basename "$GAME")
REPORT_TITLE=${REPORT_TITLE%%.*}
REPORT_TAIL=${REPORT_TITLE:1}
REPORT_TITLE=${REPORT_TITLE:0:1}${REPORT_TAIL,,}

report_found() {
    fail "an error report titled $REPORT_TITLE opened; screenshot $(cat "$WORK/report.path" 2>/dev/null)"
}

# The open report's window, empty while none is open, and a screenshot of
# report $1 saved as $2. A test on a compositor redefines both.
open_report() { titled "$REPORT_TITLE" | head -n 1; }
report_shot() { import -window "$1" "$2" 2>/dev/null; }

# Runs in the background until the test or the game ends.
watch_reports() {
    local shell=$$
    trap report_found USR1
    (
        while kill -0 "$shell" 2>/dev/null && kill -0 "$GAME_PID" 2>/dev/null; do
            report=$(open_report) || true
            if [[ -n $report ]]; then
                shot=$(mktemp --tmpdir zelmarki-report-XXXXXX.png)
                report_shot "$report" "$shot" || true
                echo "$shot" >"$WORK/report.path"
                kill -USR1 "$shell"
                exit
            fi
            sleep 0.2
        done
    ) </dev/null >/dev/null 2>&1 &
}

# Starts a window manager that frames windows, metacity, openbox or fluxbox,
# and waits until it manages the screen. Openbox and fluxbox get key bindings
# that also maximize (Alt+F10; vertically alone Alt+F8, horizontally alone
# Alt+F9) and put a window full screen (Alt+F11), as metacity's Alt+F10
# maximizes; fluxbox no toolbar, whose strut would change the usable area, and
# settings of its own, not the caller's.
start_wm() {
    case $1 in
    metacity) metacity --replace >"$WORK/wm.log" 2>&1 & ;;
    fluxbox)
        # Its settings in the home folder it is given: settings anywhere else
        # it would overwrite with Debian's at the first start.
        mkdir "$WORK/.fluxbox"
        cat >"$WORK/.fluxbox/keys" <<'KEYS'
Mod1 F4 :Close
Mod1 F8 :MaximizeVertical
Mod1 F9 :MaximizeHorizontal
Mod1 F10 :Maximize
Mod1 F11 :Fullscreen
KEYS
        echo 'background: none' >"$WORK/.fluxbox/overlay" # no helper left setting the background
        cat >"$WORK/.fluxbox/init" <<INIT
session.configVersion: 13
session.keyFile: $WORK/.fluxbox/keys
session.styleOverlay: $WORK/.fluxbox/overlay
session.screen0.toolbar.visible: false
INIT
        # Ended outright with the test: fluxbox may hang in its own handler
        # of the signal that asks it to end, and stay behind.
        (
            trap 'kill -KILL "$fluxbox" 2>/dev/null' TERM
            HOME=$WORK fluxbox >"$WORK/wm.log" 2>&1 &
            fluxbox=$!
            wait "$fluxbox"
        ) &
        ;;
    openbox)
        cat >"$WORK/rc.xml" <<'XML'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
    <keybind key="A-F8"><action name="ToggleMaximize"><direction>vertical</direction></action></keybind>
    <keybind key="A-F9"><action name="ToggleMaximize"><direction>horizontal</direction></action></keybind>
    <keybind key="A-F10"><action name="ToggleMaximize"/></keybind>
    <keybind key="A-F11"><action name="ToggleFullscreen"/></keybind>
  </keyboard>
</openbox_config>
XML
        openbox --sm-disable --config-file "$WORK/rc.xml" >"$WORK/wm.log" 2>&1 &
        ;;
    *) fail "unknown window manager $1" ;;
    esac
    WM_PID=$!
    wait_for_wm "$1"
}

# Waits until the window manager started as WM_PID, writing to
# $WORK/wm.log, manages the screen: it says so on the root window. One that
# exits first fails the test at once, and one that never says so at the
# deadline, each with what it printed: a manager that is not there shows
# otherwise only later, as a window without a frame or focus.
wait_for_wm() {
    eventually wm_announced "$1" || fail "$1 did not announce itself within the time: $(cat "$WORK/wm.log")"
}
wm_announced() {
    ! ended "$WM_PID" || fail "$1 exited at start: $(cat "$WORK/wm.log")"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# A window's client area on the root window as "X Y WIDTH HEIGHT".
client_geometry() {
    [[ -n $1 ]] || return 1 # without an id xwininfo would wait for a click
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width/{w=$NF} /Height/{h=$NF} END{print x, y, w, h}'
}
# The top-left corner of a window's frame as "X Y": its client area less the
# frame's left and top extents.
frame_place() {
    local x y left top
    read -r x y _ < <(client_geometry "$1")
    read -r left _ top _ < <(xprop -id "$1" -notype _NET_FRAME_EXTENTS | grep -o '[0-9].*' | tr -d , || echo 0 0 0 0)
    echo "$((x - ${left:-0})) $((y - ${top:-0}))"
}
net_wm_state() { xprop -id "$1" -notype _NET_WM_STATE; }
# Normal, Iconic or Withdrawn, as the window manager says.
wm_state() { xprop -id "$1" WM_STATE | awk '/window state:/{print $NF}'; }
viewable() { [[ -n $1 ]] && xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
hidden() { ! viewable "$1"; }
active_window() { printf '%d\n' "$(xprop -root -notype _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*' | head -n 1)"; }
topmost_window() { printf '%d\n' "$(xprop -root -notype _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | tail -n 1)"; }

# Waits until the window manager has handled every request sent to it so
# far: it handles them in order, and this one shows on the root window. A
# desktop more and again one less: a request about the window's own state
# may be undone meanwhile (fluxbox drops "above" that came while the window
# was full screen, when it leaves full screen).
wm_fence() {
    local desktops
    desktops=$(desktop_count)
    wmctrl -n $((desktops + 1))
    eventually eval '[[ $(desktop_count) == $((desktops + 1)) ]]' || fail "the window manager does not answer"
    wmctrl -n "$desktops"
    eventually eval '[[ $(desktop_count) == "$desktops" ]]' || fail "the window manager does not answer"
}
desktop_count() { xprop -root -notype _NET_NUMBER_OF_DESKTOPS | grep -o '[0-9]*$'; }
