#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# The real program in a Plasma session on Wayland: a headless KWin of the
# test's own at scale 2, with Xwayland, its own session bus and home. The
# game starts as a player's does there, both displays at hand and no
# platform chosen, and must come as a native Wayland client drawn at 2: its
# protocol log shows the main window's toplevel and its buffers at twice its
# size (an X11 client would be enlarged by KWin, and blurred). Then, from
# the keyboard through KWin's seat, About is opened from the menu and KWin
# activates it, Escape closes it and KWin activates the main window again,
# and Exit from the menu ends the game with status 0.
# Skipped, and says why, where KWin is missing or cannot run headless here.
#   kwin.sh path/to/zelmarki path/to/fake-input-keys [SCREENSHOT.png]
# A screenshot of the main window as KWin shows it is kept as SCREENSHOT.png
# when given.
source "$(dirname "$0")/lib.sh"
KEYS=${2:?usage: $0 path/to/zelmarki path/to/fake-input-keys [SCREENSHOT.png]}
KEPT_SHOT=${3:-}

skip() {
    echo "SKIP: $*"
    exit 77
}
command -v kwin_wayland >/dev/null || skip "KWin is not installed (scripts/setup-debian installs kwin-wayland)"
command -v Xwayland >/dev/null || skip "Xwayland is not installed (scripts/setup-debian installs xwayland)"
for tool in dbus-daemon dbus-send; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup-debian installs dbus-daemon)"
done

RUNTIME=$WORK/runtime
mkdir -m 700 "$RUNTIME"
mkdir "$WORK/home" "$WORK/kwin"
# Nothing of the caller's: no display, bus, settings or locale. KWin and the
# game write their settings and caches into this home.
SESSION=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$WORK/home" XDG_CACHE_HOME="$WORK/home/.cache" XDG_RUNTIME_DIR="$RUNTIME")

# The session bus, which KWin serves its scripting and screenshots on.
"${DIES_WITH_TEST[@]}" "${SESSION[@]}" dbus-daemon --session --nofork --nopidfile \
    --address="unix:path=$RUNTIME/bus" --print-address=3 3>"$WORK/bus" >"$WORK/dbus.log" 2>&1 &
BUS_PID=$!
on_exit 'kill "$BUS_PID" 2>/dev/null && wait "$BUS_PID" 2>/dev/null'
eventually test -s "$WORK/bus" || fail "the session bus did not start: $(cat "$WORK/dbus.log")"
BUS=$(head -n 1 "$WORK/bus")
SESSION+=(DBUS_SESSION_BUS_ADDRESS="$BUS")

# KWin on its virtual backend: one output of 1280 x 800 logical pixels at
# scale 2. Debian's kwin_wayland carries a file capability, and the kernel
# refuses to run it where that capability cannot be granted, as in a
# container; a plain copy, keeping its name, runs without it. The two switches let a client of the test's own
# take pictures and type keys, as KWin otherwise allows only Plasma's own.
# KWin starts the command after "--" once Xwayland is up, with the
# session's displays in its environment.
cp "$(command -v kwin_wayland)" "$WORK/kwin/kwin_wayland"
# KWin 6 gives a virtual output the scale its own output settings name,
# whatever --scale says, and makes up scale 1 for one it has none for; KWin
# 5 reads no such file.
mkdir -p "$WORK/home/.config"
cat >"$WORK/home/.config/kwinoutputconfig.json" <<'JSON'
[
    {"name": "outputs", "data": [{"connectorName": "Virtual-0", "mode": {"width": 2560, "height": 1600, "refreshRate": 60000}, "scale": 2}]},
    {"name": "setups", "data": [{"lidClosed": false, "outputs": [{"enabled": true, "outputIndex": 0, "position": {"x": 0, "y": 0}, "priority": 0}]}]}
]
JSON
cat >"$WORK/kwin/started" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$WAYLAND_DISPLAY" "\$DISPLAY" "\${XAUTHORITY:-}" >"$WORK/displays.new"
mv "$WORK/displays.new" "$WORK/displays"
SCRIPT
chmod +x "$WORK/kwin/started"
KWIN_VERSION=$("${SESSION[@]}" "$WORK/kwin/kwin_wayland" --version 2>/dev/null | grep -o '[0-9][0-9.]*' | head -n 1) || true
KWIN="KWin${KWIN_VERSION:+ $KWIN_VERSION}"
"${SESSION[@]}" KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 \
    QT_FORCE_STDERR_LOGGING=1 QT_LOGGING_RULES='js.debug=true' "${DIES_WITH_TEST[@]}" \
    "$WORK/kwin/kwin_wayland" --virtual --xwayland --scale 2 --width 1280 --height 800 \
    --socket "zelmarki-e2e-$$" --no-lockscreen --no-global-shortcuts -- "$WORK/kwin/started" \
    >"$WORK/kwin.log" 2>&1 </dev/null &
KWIN_PID=$!
# KWin, told to end, ends Xwayland and the clients it started, and removes
# Xwayland's socket and lock file; one that does not is ended outright.
end_kwin() {
    kill "$KWIN_PID" 2>/dev/null || return 0
    eventually 10 ended "$KWIN_PID" || kill -KILL "$KWIN_PID" 2>/dev/null
    wait "$KWIN_PID" 2>/dev/null
}
on_exit end_kwin
kwin_started() {
    ! ended "$KWIN_PID" || skip "$KWIN cannot run headless here: $(tail -n 20 "$WORK/kwin.log")"
    test -s "$WORK/displays"
}
eventually 30 kwin_started || skip "$KWIN did not start within 30 s: $(tail -n 20 "$WORK/kwin.log")"
{ read -r WAYLAND_NAME; read -r XWAYLAND_DISPLAY; read -r XWAYLAND_AUTHORITY; } <"$WORK/displays"
[[ -n $WAYLAND_NAME ]] || fail "KWin started no Wayland display: $(cat "$WORK/displays")"
[[ -n $XWAYLAND_DISPLAY ]] || skip "$KWIN started no Xwayland: $(tail -n 20 "$WORK/kwin.log")"
SESSION+=(WAYLAND_DISPLAY="$WAYLAND_NAME" DISPLAY="$XWAYLAND_DISPLAY" ${XWAYLAND_AUTHORITY:+XAUTHORITY="$XWAYLAND_AUTHORITY"})

kwin_call() {
    "${SESSION[@]}" dbus-send --bus="$BUS" --print-reply --dest=org.kde.KWin "$@" >/dev/null 2>>"$WORK/dbus-send.log"
}
# KWin says in its log which window it activates, each time it does,
# "zelmarki-active: PID CAPTION" (or "none"), and which it lets go,
# "zelmarki-removed: PID CAPTION". Up to Plasma 5 the workspace names
# windows clients, from Plasma 6 on windows.
cat >"$WORK/active.js" <<'JS'
function says(what, window) { print("zelmarki-" + what + ": " + (window ? window.pid + " " + window.caption : "none")); }
(workspace.windowActivated || workspace.clientActivated).connect(function (window) { says("active", window); });
(workspace.windowRemoved || workspace.clientRemoved).connect(function (window) { says("removed", window); });
says("active", "activeWindow" in workspace ? workspace.activeWindow : workspace.activeClient);
JS
# KWin takes calls on the bus only once its workspace is made.
eventually 20 kwin_call /Scripting org.kde.kwin.Scripting.loadScript string:"$WORK/active.js" string:zelmarki-active ||
    skip "$KWIN loads no script: $(tail -n 5 "$WORK/dbus-send.log")"
kwin_call /Scripting org.kde.kwin.Scripting.start || skip "$KWIN starts no script: $(tail -n 5 "$WORK/dbus-send.log")"
# The last window KWin activated, as "PID CAPTION".
kwin_active() { sed -n 's/.*zelmarki-active: //p' "$WORK/kwin.log" | tail -n 1; }
eventually test -n "$(kwin_active)" || skip "KWin's script prints nothing readable here: $(tail -n 20 "$WORK/kwin.log")"
# Whether KWin's active window is the game's, titled $1.
active_is() { [[ $(kwin_active) == "$GAME_PID $1" ]]; }
# How many of the game's windows titled $1 KWin has let go.
removed() { sed -n 's/.*zelmarki-removed: //p' "$WORK/kwin.log" | grep -cxF "$GAME_PID $1" || true; }

# The keyboard, held from before the game starts, so that the game finds
# it on the seat; one command a line through a pipe, each answered.
mkfifo "$WORK/keys.in"
"${SESSION[@]}" "$KEYS" <"$WORK/keys.in" >"$WORK/keys.out" 2>&1 &
KEYS_PID=$!
on_exit 'kill "$KEYS_PID" 2>/dev/null'
exec {KEYS_IN}>"$WORK/keys.in"
keys_ready() {
    if ended "$KEYS_PID"; then
        wait "$KEYS_PID" && status=0 || status=$?
        ((status != 3)) || skip "$KWIN offers no fake input to type keys: $(cat "$WORK/keys.out")"
        fail "the key client ended at start (status $status): $(cat "$WORK/keys.out")"
    fi
    grep -qx ready "$WORK/keys.out"
}
eventually keys_ready || fail "no keyboard on KWin's seat: $(cat "$WORK/keys.out")"
KEYS_ANSWERED=0
keys_answered() { (($(grep -c '^ok$' "$WORK/keys.out") > KEYS_ANSWERED)); }
# Types a key and waits until KWin has handed it on.
key() {
    echo "key $1" >&"$KEYS_IN"
    eventually keys_answered || fail "KWin did not take the key $1: $(cat "$WORK/keys.out")"
    KEYS_ANSWERED=$((KEYS_ANSWERED + 1))
}

# The error report, a window titled with the application title, as KWin
# activates it; KWin's picture of it.
open_report() { active_is "$REPORT_TITLE" && echo "$REPORT_TITLE"; }
report_shot() { kwin_shot CaptureActiveWindow "$2"; }

# KWin's picture, at the output's pixels, through its ScreenShot2 interface
# (raw pixels written into a pipe): $1 the call, CaptureActiveWindow or
# CaptureWorkspace, $2 the PNG file.
kwin_shot() {
    "${SESSION[@]}" timeout "$(within 20)" python3 - "$@" <<'PY'
import os, subprocess, sys, threading
from gi.repository import Gio, GLib

call, out = sys.argv[1:]
read_end, write_end = os.pipe()
pixels = bytearray()
def drain():
    with os.fdopen(read_end, "rb") as pipe:
        for block in iter(lambda: pipe.read(1 << 20), b""):
            pixels.extend(block)
reader = threading.Thread(target=drain)
reader.start()
fds = Gio.UnixFDList.new()
fds.append(write_end)
os.close(write_end)
try:
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    reply, _ = bus.call_with_unix_fd_list_sync(
        "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", call,
        GLib.Variant("(a{sv}h)", ({"native-resolution": GLib.Variant("b", True)}, 0)),
        GLib.VariantType("(a{sv})"), Gio.DBusCallFlags.NONE, 15000, fds, None)
finally:
    fds = None  # the only other copy of the pipe's writing end: the reader sees its end
    reader.join()
meta = reply.unpack()[0]
width, height, stride = int(meta["width"]), int(meta["height"]), int(meta["stride"])
# QImage's 32-bit formats are BGRA in memory on this byte order.
rows = b"".join(bytes(pixels[y * stride:y * stride + width * 4]) for y in range(height))
sys.exit(subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8", "bgra:-", "-alpha", "off", out],
                        input=rows).returncode)
PY
}

# The game as a player's desktop starts it in a Plasma session on Wayland:
# both displays named, no platform chosen.
echo "e2e kwin: $KWIN, Wayland $WAYLAND_NAME, Xwayland $XWAYLAND_DISPLAY, scale 2"
"${SESSION[@]}" XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true \
    ${KWIN_VERSION:+KDE_SESSION_VERSION=${KWIN_VERSION%%.*}} WAYLAND_DEBUG=1 "$GAME" >"$WORK/game.log" 2>&1 {KEYS_IN}>&- &
GAME_PID=$!
watch_reports {KEYS_IN}>&-
eventually 20 active_is "$TITLE" ||
    fail "KWin did not activate the main window: it says $(kwin_active); $(grep -v '^\[' "$WORK/game.log" | head -n 20)"
# A Wayland client's window is shown, and so activated, only once it has
# committed a buffer: what it drew is in its log by now.
drawn=$(main_window_drawn)
[[ -n $drawn ]] || fail "the game is not a native Wayland client: no toplevel titled $TITLE in its protocol log"
[[ $drawn == "drawn at 2" ]] || fail "the main window is $drawn, not drawn at 2"

# For the record, not checked: a picture says no more than the log.
if [[ -n $KEPT_SHOT ]]; then
    if kwin_shot CaptureActiveWindow "$KEPT_SHOT" >"$WORK/shot.log" 2>&1; then
        echo "e2e kwin: the main window as KWin shows it: $KEPT_SHOT"
    else
        echo "e2e kwin: no screenshot from KWin: $(tail -n 5 "$WORK/shot.log")"
    fi
fi

# About from the menu bar, and back.
eventually has_keyboard "$TITLE" || fail "the main window did not take the keyboard KWin gave it"
key F10
key Right
key Return
eventually active_is About || fail "KWin did not activate About after F10, Right, Return: it says $(kwin_active)"
eventually has_keyboard About || fail "About did not take the keyboard KWin gave it"
# Escape reaches About only if it kept the keyboard: had the main window
# taken it back at once, About would stay open behind it.
closed=$(removed About)
key Escape
eventually eval '(($(removed About) > closed))' || fail "Escape did not close About: KWin says $(kwin_active) is active"
eventually active_is "$TITLE" || fail "KWin did not activate the main window after About closed: it says $(kwin_active)"
eventually has_keyboard "$TITLE" || fail "the main window did not take the keyboard back after About"

# Exit from the menu bar.
key F10
key Right
key Right
key Return
game_ends_cleanly "Exit from the menu bar"
echo "e2e kwin: passed"
