#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# A whole game played by ear (orca-game.sh) under openbox: the screen
# reader Orca reads the real game, and a blind player's keys come through the
# X server. Everything is the test's own: a home, a session bus (on which
# Orca starts the accessibility bus), speech-dispatcher and Orca
# (orca-session.sh). Given "lone-alts N", N lone Alts instead
# (orca-lone-alt.sh).
#   orca.sh path/to/zelmarki [lone-alts N]
if [[ -z ${ZELMARKI_ORCA_BUS:-} ]]; then
    command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is missing (scripts/setup-debian installs dbus)" >&2; exit 1; }
    ZELMARKI_ORCA_BUS=1 exec dbus-run-session -- bash ${ZELMARKI_ORCA_TRACE:+-x} "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/orca-session.sh"
source "$(dirname "$0")/orca-game.sh"
source "$(dirname "$0")/orca-lone-alt.sh"

# A home of the test's own: Orca's settings, speech-dispatcher's socket.
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_DATA_HOME=$WORK/home/.local/share \
    XDG_CACHE_HOME=$WORK/home/.cache XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

start_display
start_wm openbox
# A Russian keyboard, as the player's: Alt+С is then a key of its own, not
# one xdotool maps for the moment.
setxkbmap -layout ru
# F10 by its key: xdotool (3.20160805) finds the keysym F10 on a level of
# the Russian layout of xkb-data 2.48 (unstable) that it reaches with Alt,
# and would press Alt with it.
# (awk reads all of xmodmap's list: leaving early would end xmodmap by SIGPIPE.)
f10=$(xmodmap -pke | awk '$3 == "=" && $4 == "F10" && !key { key = $2 } END { print key }')
[[ -n $f10 ]] || fail "no key gives F10: $(xmodmap -pke | grep -w F10)"
# Keys through the X server; xdotool's delay holds each key for a part of it.
press() {
    local key keys=()
    for key; do
        if [[ $key == F10 ]]; then keys+=("$f10"); else keys+=("$key"); fi
    done
    xdotool key ${KEY_HOLD:+--delay "$KEY_HOLD"} "${keys[@]}"
}
start_orca

if [[ ${2:-} == lone-alts ]]; then
    lone_alts_heard "$3"
else
    play_by_ear
fi

# Closed as by its close box. A key (Alt+В, or Alt+F4, whose Alt reaches
# the game) ends it while Qt 6.4's bridge still holds copies of the keys
# that came after for Orca's answer, which it never frees at the end: a leak
# in the sanitized build, none of the game's.
wmctrl -i -c "$WINDOW"
game_ends_cleanly "its close box"
echo "e2e orca: passed"
