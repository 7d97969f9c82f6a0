#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT

# The real program under sway, a tiling Wayland compositor, on its headless
# backend. On native Wayland the Qt Test program given second plays there. Through XWayland, sway's default for X11 programs, the game floats,
# and a full-screen request, by sway's own command or by the X11 one, leaves
# it at 205 x 296 where it stood. sway refuses to run as root, so when the
# suite runs as root, sway and the programs it shows run as nobody, from
# copies in a folder nobody can read; otherwise as the caller.
source "$(dirname "$0")/lib.sh"
PLAY=${2:?usage: $0 path/to/zelmarki path/to/tst_WaylandPlay}

SWAY_PID=
stop_sway() {
    # Its X11 and Wayland clients end with it.
    [[ -n $SWAY_PID ]] && kill "$SWAY_PID" 2>/dev/null && { wait "$SWAY_PID" 2>/dev/null || true; }
    return 0
}
trap 'stop_sway; finish' EXIT

RUNTIME=$WORK/runtime
mkdir -m 700 "$RUNTIME"
if ((EUID == 0)); then
    chmod 755 "$WORK"
    cp "$GAME" "$PLAY" "$WORK/"
    GAME=$WORK/$(basename "$GAME") PLAY=$WORK/$(basename "$PLAY")
    chown nobody:nogroup "$RUNTIME"
    NOBODY=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
    NOBODY=()
fi

# Runs the rest as the player (nobody or the caller) in the session of the sway started below, with
# nothing else of the caller's environment: "${AS_PLAYER[@]}" command. An
# array, not a function, so that $! of a command started in the background
# is the command's own.
AS_PLAYER=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$WORK" XDG_RUNTIME_DIR="$RUNTIME")

# One 1024 x 768 output, no input devices; sets SWAYSOCK, WAYLAND_NAME and
# XWAYLAND_DISPLAY (sway starts XWayland when a program first needs it).
start_sway() {
    cat >"$WORK/sway.conf" <<CONF
output HEADLESS-1 resolution 1024x768 position 0,0
exec sh -c 'echo "\$WAYLAND_DISPLAY \$DISPLAY" >"$RUNTIME/displays"'
CONF
    "${AS_PLAYER[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        "${NOBODY[@]}" sway -c "$WORK/sway.conf" >"$WORK/sway.log" 2>&1 &
    SWAY_PID=$!
    eventually test -s "$RUNTIME/displays" || fail "sway did not start: $(tail -n 20 "$WORK/sway.log")"
    read -r WAYLAND_NAME XWAYLAND_DISPLAY <"$RUNTIME/displays"
    SWAYSOCK=$(find "$RUNTIME" -maxdepth 1 -name 'sway-ipc.*.sock' | head -n 1)
    [[ -n $WAYLAND_NAME && -n $XWAYLAND_DISPLAY && -n $SWAYSOCK ]] || fail "sway: no displays or socket: $(cat "$RUNTIME/displays")"
    AS_PLAYER+=(SWAYSOCK="$SWAYSOCK")
}
sway_msg() { "${AS_PLAYER[@]}" "${NOBODY[@]}" swaymsg "$@"; }

start_sway

# Native Wayland: games played by clicks and by keys, About opened twice,
# Exit, the title bar's maximize.
"${AS_PLAYER[@]}" WAYLAND_DISPLAY="$WAYLAND_NAME" QT_QPA_PLATFORM=wayland "${NOBODY[@]}" timeout "$(within 60)" "$PLAY" \
    >"$WORK/play.log" 2>&1 ||
    fail "playing on sway's Wayland: $(cat "$WORK/play.log")"

# XWayland. The game's X11 window in sway's tree as "FULLSCREEN X Y WIDTH
# HEIGHT": its full-screen mode, the place of its container and the size of
# its client area.
"${AS_PLAYER[@]}" DISPLAY="$XWAYLAND_DISPLAY" QT_QPA_PLATFORM=xcb "${NOBODY[@]}" "$GAME" >"$WORK/game.log" 2>&1 &
GAME_PID=$!
game_in_tree() {
    sway_msg -t get_tree |
        jq -r 'first(.. | select(.window_properties?.class? == "zelmarki")) | "\(.fullscreen_mode) \(.rect.x) \(.rect.y) \(.window_rect.width) \(.window_rect.height)"'
}
normal_at_size() { [[ $(game_in_tree) == "0 "*" $CLIENT_WIDTH $((CLIENT_HEIGHT + MENU_BAR_HEIGHT))" ]]; }
eventually normal_at_size || fail "sway: the game's window is not shown at its size: $(game_in_tree); $(cat "$WORK/game.log")"
placed=$(game_in_tree)
# sway centres a floating window by its frame or by its client area, as the
# window's title reaches it before or after its first layout, and leaving
# full screen it centres it by its client area: the one or the other place,
# whichever the game stood at, is sway's own (seen on sway 1.7 and 1.12, with
# the game's keeper on and off).
read -r _ placed_x _ <<<"$placed"
centred="0 $placed_x $(((768 - CLIENT_HEIGHT - MENU_BAR_HEIGHT) / 2)) $CLIENT_WIDTH $((CLIENT_HEIGHT + MENU_BAR_HEIGHT))"
WINDOW=$(sway_msg -t get_tree | jq -r 'first(.. | select(.window_properties?.class? == "zelmarki")) | .window')

# Asks with the rest of the arguments, and waits until sway has put the
# window full screen or refused: the window must end where it stood.
refuses_full_screen() {
    local how=$1
    shift
    "$@" >/dev/null
    eventually eval '[[ $(game_in_tree) == "$placed" || $(game_in_tree) == "$centred" ]]' ||
        fail "sway: a full-screen request $how left the window $(game_in_tree), not $placed or $centred"
}
refuses_full_screen "by sway's command" sway_msg '[class="zelmarki"] fullscreen enable'
refuses_full_screen "by the X11 request" "${AS_PLAYER[@]}" DISPLAY="$XWAYLAND_DISPLAY" "${NOBODY[@]}" \
    wmctrl -i -r "$WINDOW" -b add,fullscreen
echo "e2e sway: passed"
