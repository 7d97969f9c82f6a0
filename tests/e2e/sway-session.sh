# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# A headless sway of the test's own, for the tests on sway; sourced after
# lib.sh. sway refuses to run as root, so when the suite runs as root, sway
# and the programs it shows run as nobody, from copies in a folder nobody can
# read (player_copy); otherwise as the caller.

RUNTIME=$WORK/runtime
mkdir -m 700 "$RUNTIME"
if ((EUID == 0)); then
    chmod 755 "$WORK"
    chown nobody:nogroup "$RUNTIME"
    AS_NOBODY=(--reuid=nobody --regid=nogroup --clear-groups)
    NOBODY=(setpriv "${AS_NOBODY[@]}")
else
    AS_NOBODY=() NOBODY=()
fi
# The path the player runs program $1 by.
player_copy() {
    if ((EUID == 0)); then
        cp "$1" "$WORK/"
        echo "$WORK/$(basename "$1")"
    else
        echo "$1"
    fi
}

# Runs the rest as the player (nobody or the caller) in the session of the sway started below, with
# nothing else of the caller's environment: "${AS_PLAYER[@]}" command. An
# array, not a function, so that $! of a command started in the background
# is the command's own.
AS_PLAYER=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$WORK" XDG_RUNTIME_DIR="$RUNTIME")

# One 1024 x 768 output, no input devices, and the configuration lines given;
# sets SWAYSOCK, WAYLAND_NAME and, unless a line disables XWayland,
# XWAYLAND_DISPLAY (sway starts XWayland when a program first needs it).
# Its X11 and Wayland clients end with it.
SWAY_PID=
start_sway() {
    {
        echo 'output HEADLESS-1 resolution 1024x768 position 0,0'
        printf '%s\n' "$@"
        echo "exec sh -c 'echo \"\$WAYLAND_DISPLAY \$DISPLAY\" >\"$RUNTIME/displays\"'"
    } >"$WORK/sway.conf"
    "${AS_PLAYER[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        "${DIES_WITH_TEST[@]}" "${AS_NOBODY[@]}" sway -c "$WORK/sway.conf" >"$WORK/sway.log" 2>&1 &
    SWAY_PID=$!
    on_exit 'kill "$SWAY_PID" 2>/dev/null && wait "$SWAY_PID" 2>/dev/null'
    eventually test -s "$RUNTIME/displays" || fail "sway did not start: $(tail -n 20 "$WORK/sway.log")"
    read -r WAYLAND_NAME XWAYLAND_DISPLAY <"$RUNTIME/displays"
    SWAYSOCK=$(find "$RUNTIME" -maxdepth 1 -name 'sway-ipc.*.sock' | head -n 1)
    [[ -n $WAYLAND_NAME && -n $SWAYSOCK ]] || fail "sway: no display or socket: $(cat "$RUNTIME/displays")"
    [[ -n $XWAYLAND_DISPLAY || " $* " == *" xwayland disable "* ]] || fail "sway: no XWayland display"
    AS_PLAYER+=(SWAYSOCK="$SWAYSOCK")
}
sway_msg() { "${AS_PLAYER[@]}" "${NOBODY[@]}" swaymsg "$@"; }
