# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# Shared steps of the end-to-end tests: a display of their own, the game on
# it, and a person's clicks and eyes (xdotool and screenshots).
#
# A new test: copy play.sh, or sway-seat.sh for one on a compositor, and
# register the copy in CMakeLists.txt beside this file with
#   add_e2e_test(e2e_NAME LIMIT bash ${CMAKE_CURRENT_SOURCE_DIR}/NAME.sh $<TARGET_FILE:zelmarki> ...)
# It sources this file first; the game's path is its first argument. What it
# starts itself it hands its end to right away, `on_exit 'COMMAND'`: on any
# exit the clean-ups run, the last registered first, then this file ends the
# game, the window manager and the display and removes $WORK. It sets no
# EXIT trap (one set anyway is taken as on_exit). A test on a compositor
# sources sway-session.sh, starts it in place of start_display, and redefines
# start_game, click_at, window_image, open_report and report_shot.
# Waits are conditions with deadlines, never fixed sleeps: `eventually
# CHECK`, and `timeout "$(within SECONDS)" COMMAND` for one that blocks.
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

# Registers a clean-up: a command, evaluated when the test ends however it
# ends (passed, failed, ended by a signal), so that it sees the variables as
# they are then. The last registered runs first.
CLEAN_UPS=()
on_exit() { CLEAN_UPS+=("$1"); }
# The test's one EXIT trap: its clean-ups, then what this file started, the
# display last, then its folder. A clean-up that fails or exits stops none
# of the others, and the test's status stays.
clean_up() {
    set +eu
    exit() { return "${1:-0}"; }
    local i
    for ((i = ${#CLEAN_UPS[@]} - 1; i >= 0; i--)); do
        eval "${CLEAN_UPS[i]}"
    done
    [[ -z $GAME_PID ]] || kill "$GAME_PID" 2>/dev/null
    [[ -z $WM_PID ]] || kill "$WM_PID" 2>/dev/null
    end_display
    rm -rf "$WORK"
}
builtin trap clean_up EXIT
# An EXIT trap set by a test would replace the one above and leave its
# display and folder behind: it is registered as one more clean-up instead.
# Other signals, and traps set in a subshell, are the builtin's.
trap() {
    local args=("$@") others=() signal
    [[ ${args[0]-} != -- ]] || args=("${args[@]:1}")
    if [[ $BASHPID != "$$" || ${args[0]-} == -[lp] ]] || ((${#args[@]} == 0)); then
        builtin trap "$@"
        return
    fi
    # One word alone is a signal to reset; more, an action and its signals.
    local action=-
    ((${#args[@]} == 1)) || { action=${args[0]}; args=("${args[@]:1}"); }
    for signal in "${args[@]}"; do
        case ${signal^^} in
        EXIT | SIGEXIT | 0) [[ $action == - || -z $action ]] || on_exit "$action" ;;
        *) others+=("$signal") ;;
        esac
    done
    ((${#others[@]} == 0)) || builtin trap -- "$action" "${others[@]}"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A display or compositor started through this is sent SIGTERM should the
# test's shell die without its clean-ups (killed outright): it would run on.
DIES_WITH_TEST=(setpriv --pdeathsig TERM)

# Starts Xvfb on the first free display, its screen WIDTHxHEIGHT (1024x768
# unless given); no window manager, so the game's window stands exactly
# where it places itself. Every Xvfb of the suite is told not to reset: one
# that resets when its last client leaves refuses a client that comes
# meanwhile, as a window manager started right after a probe's connection (1
# to 10 starts in 100 on a busy machine), and forgets what clients left on it.
start_display() {
    rm -f "$WORK/display" # a display started before wrote its number there
    "${DIES_WITH_TEST[@]}" Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset \
        3>"$WORK/display" 2>"$WORK/xvfb.log" &
    XVFB_PID=$!
    eventually test -s "$WORK/display" || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    export DISPLAY=:$(cat "$WORK/display")
}
# Ends the display and waits until it has gone. Told to end, Xvfb first
# removes its socket and lock file.
end_display() {
    [[ -n $XVFB_PID ]] || return 0
    kill "$XVFB_PID" 2>/dev/null || true
    eventually 5 ended "$XVFB_PID" || kill -KILL "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
}

# A headless Weston of the test's own, 1024 x 768, with no input and no
# settings of the user's, on socket $1 in $WORK/runtime, which it makes: the
# runtime folder for its clients.
WESTON_PID=
start_weston() {
    mkdir -m 700 "$WORK/runtime"
    XDG_RUNTIME_DIR=$WORK/runtime "${DIES_WITH_TEST[@]}" weston --backend=headless-backend.so --use-pixman \
        --no-config --idle-time=0 --width=1024 --height=768 --socket="$1" >"$WORK/weston.log" 2>&1 &
    WESTON_PID=$!
    on_exit 'kill "$WESTON_PID" 2>/dev/null && wait "$WESTON_PID" 2>/dev/null'
    eventually test -S "$WORK/runtime/$1" || fail "Weston did not start: $(cat "$WORK/weston.log")"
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
# Sets ABOUT to the shown About window; keeps the last one while none is shown.
find_about() {
    local shown
    shown=$(about_windows | head -n 1)
    [[ -n $shown ]] && ABOUT=$shown
}

# Waits for the game to end; sets GAME_STATUS to its exit status. Call it
# as a command, not inside $(...): a subshell cannot wait for the game, and
# reads a status of -1 when the game ends while the subshell runs.
wait_game_end() {
    # The sanitized game's leak check at its end alone may take seconds on a
    # busy machine.
    eventually 60 game_ended || fail "the game did not end: $(tail -n 20 "$WORK/game.log" 2>/dev/null)"
    GAME_STATUS=0
    wait "$GAME_PID" || GAME_STATUS=$?
    GAME_PID=
}
# Waits for the game to end, and fails unless it ended with status 0; $1,
# if given, says after what.
game_ends_cleanly() {
    wait_game_end
    [[ $GAME_STATUS == 0 ]] ||
        fail "the game ended with status $GAME_STATUS${1:+ after $1}: $(tail -n 40 "$WORK/game.log" 2>/dev/null)"
}

# Lines of awk that find, in a Wayland protocol log (WAYLAND_DEBUG=1), the
# toplevel titled Title (the last, where there were several): its xdg
# surface as Role and its wl_surface as Surface. Objects are named
# interface@id up to libwayland 1.22, interface#id from 1.23 on.
TOPLEVEL_AWK='
    function Id(Text, Kind) { return match(Text, Kind "[@#][0-9]+") ? substr(Text, RSTART, RLENGTH) : "" }
    function After(Text, Mark) { return substr(Text, index(Text, Mark) + length(Mark)) }
    / -> xdg_wm_base[@#][0-9]+\.get_xdg_surface\(/ { SurfaceOf[Id($0, "xdg_surface")] = Id($0, "wl_surface") }
    / -> xdg_surface[@#][0-9]+\.get_toplevel\(/ { RoleOf[Id(After($0, "new id"), "xdg_toplevel")] = Id($0, "xdg_surface") }
    / -> xdg_toplevel[@#]/ && index($0, "set_title(\"" Title "\")") { Role = RoleOf[Id($0, "xdg_toplevel")]; Surface = SurfaceOf[Role] }'

# What the game's protocol log ($WORK/game.log, with WAYLAND_DEBUG=1) shows
# of the main window: nothing unless a toplevel is titled with the game's
# title, "unshown" until it commits a
# buffer, then "drawn at N": the buffer's pixels to each logical pixel at
# the last commit. Qt sets that as the surface's buffer scale, or, where
# the compositor offers fractional scales (Qt 6.5 on), as a viewport that
# shows the buffer at a smaller size.
main_window_drawn() {
    awk -v Title="$TITLE" "$TOPLEVEL_AWK"'
        function Numbers(Text, Into) { sub(/^[^(]*\(/, "", Text); gsub(/[^0-9,-]/, "", Text); return split(Text, Into, ",") }
        / -> wl_shm_pool[@#][0-9]+\.create_buffer\(/ { Numbers($0, Field); Width[Id($0, "wl_buffer")] = Field[3] }
        / -> wl_surface[@#][0-9]+\.set_buffer_scale\(/ { Numbers($0, Field); Scale[Id($0, "wl_surface")] = Field[1] }
        / -> wp_viewporter[@#][0-9]+\.get_viewport\(/ { ViewOf[Id($0, "wp_viewport")] = Id(After($0, "wp_viewport"), "wl_surface") }
        / -> wp_viewport[@#][0-9]+\.set_destination\(/ { Numbers($0, Field); Destination[ViewOf[Id($0, "wp_viewport")]] = Field[1] }
        / -> wl_surface[@#][0-9]+\.attach\(/ { Attached[Id($0, "wl_surface")] = Id($0, "wl_buffer") }
        Surface != "" && index($0, " -> " Surface ".commit()") && Attached[Surface] != "" {
            Buffer = Attached[Surface]; Attached[Surface] = ""
            if (Destination[Surface] > 0)
                Drawn = Width[Buffer] / Destination[Surface]
            else
                Drawn = Scale[Surface] == "" ? 1 : Scale[Surface]
        }
        END { if (Surface != "") print Drawn == "" ? "unshown" : "drawn at " Drawn }' "$WORK/game.log"
}

# Whether the game's window titled $1 has taken the keyboard. Qt makes a
# window active only when a round trip comes back that it has going, or
# starts, once it hears the window has the keyboard; a key that comes
# before finds no active window, and F10 then does nothing. So: the
# keyboard entered that window, and since then a round trip of the game's
# (wl_display.sync, not a frame callback) has come back.
has_keyboard() {
    awk -v Title="$1" "$TOPLEVEL_AWK"'
        / -> .*new id wl_callback[@#]/ { IsSync[Id(After($0, "new id"), "wl_callback")] = /wl_display[@#][0-9]+\.sync\(/ }
        / wl_keyboard[@#][0-9]+\.enter\(/ { Entered = Surface != "" && index($0, Surface ","); Taken = 0 }
        / wl_keyboard[@#][0-9]+\.leave\(/ { Entered = 0; Taken = 0 }
        Entered && !index($0, " -> ") && / wl_callback[@#][0-9]+\.done\(/ && IsSync[Id($0, "wl_callback")] { Taken = 1 }
        END { exit !Taken }' "$WORK/game.log"
}

# Whether the processes given have ended: gone, or only waiting to be reaped.
ended() {
    local pid
    for pid; do
        [[ ! -e /proc/$pid || $(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null) == Z ]] || return 1
    done
}
game_ended() { ended "$GAME_PID"; }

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

# The main window's client area, its menu bar included, as "WIDTH HEIGHT".
MAIN_SIZE="$CLIENT_WIDTH $((CLIENT_HEIGHT + MENU_BAR_HEIGHT))"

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

# Chooses START and waits until the board shows shuffled; sets EMPTY.
shuffle() {
    choose_start
    eventually shows_shuffle started || fail "START did not enable and shuffle the tiles (captionless: $(echo $EMPTY))"
}
# A cell beside cell $1: the one above or below it is always on the board.
beside() { echo $(($1 > 4 ? $1 - 4 : $1 + 4)); }
# Clicks the tile beside the empty place and waits until it has moved there;
# sets EMPTY to the place it left.
move_beside_empty() {
    local tile
    tile=$(beside "$EMPTY")
    click_tile "$tile"
    eventually shows_empty_at moved "$tile" ||
        fail "tile $tile did not move into the empty place $EMPTY (captionless: $(echo $(captionless_cells moved)))"
    EMPTY=$tile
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
