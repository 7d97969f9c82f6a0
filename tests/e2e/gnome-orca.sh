#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# A whole game played by ear (orca-game.sh) in a GNOME session on Wayland: a
# headless GNOME Shell with Xwayland (gnome-session.sh), Orca started in it
# (orca-session.sh), a blind player's keys typed on the shell's seat. The
# game starts as the session starts a program, both displays named and no
# platform chosen, and so runs as a native Wayland client; given x11, as an
# X11 client on Xwayland (QT_QPA_PLATFORM=xcb), as some players force it.
# Skipped (77), saying why, where gnome-shell is not installed or cannot
# start headless.
#   gnome-orca.sh path/to/zelmarki [wayland|x11]
source "$(dirname "$0")/lib.sh"
PLATFORM=${2:-wayland}
[[ $PLATFORM == wayland || $PLATFORM == x11 ]] || fail "unknown platform $PLATFORM: wayland or x11"
source "$(dirname "$0")/gnome-session.sh"
source "$(dirname "$0")/orca-session.sh"
source "$(dirname "$0")/orca-game.sh"

start_gnome_shell 1024x768
# The test's own X tools on Xwayland.
XAUTHORITY=$(printf '%s\n' "${AS_PLAYER[@]}" | sed -n 's/^XAUTHORITY=//p')
export DISPLAY=$XWAYLAND_DISPLAY XAUTHORITY
# The seat's keyboard, there before the game, which finds it at start.
gnome keyboard
# The desktop's keyboard layout Russian, as a player of the game's Russian
# menu has it: Alt+С is then Alt and the key C. The shell hands a layout to
# its clients as it takes it, Xwayland among them.
"${AS_PLAYER[@]}" gsettings set org.gnome.desktop.input-sources sources "[('xkb', 'ru')]" ||
    fail "the desktop's keyboard layout could not be set"
eventually eval '[[ $(xmodmap -pke) == *Cyrillic_es* ]]' || fail "the shell did not take the Russian keyboard layout"
# Keys on the shell's seat, each pressed and let go at once; Alt+С where the
# Russian layout has С.
press() {
    local key keys=()
    for key; do
        if [[ $key == alt+Cyrillic_es ]]; then keys+=(Alt+C); else keys+=("$key"); fi
    done
    gnome keys "${keys[@]}"
}

# Orca, as the session starts it: on the session's bus, where it starts the
# accessibility bus. Orca 43 takes its modifier keys from an X display:
# Xwayland's, named in the session as for every program.
SESSION_ENV=("${AS_PLAYER[@]}")
start_orca {GNOME_IN}>&-

# As the session starts a program, or with the platform forced to X11.
start_game() {
    local platform=(WAYLAND_DEBUG=1) type=0
    [[ $PLATFORM == wayland ]] || platform=(QT_QPA_PLATFORM=xcb) type=1
    "${AS_PLAYER[@]}" "${platform[@]}" "$GAME" >"$WORK/game.log" 2>&1 {GNOME_IN}>&- &
    GAME_PID=$!
    eventually 60 main_window_focused ||
        fail "the shell shows no main window of the game with the focus: $(windows_seen); the game: $(game_said)"
    [[ $TYPE == "$type" ]] || fail "the game runs as client type $TYPE (0 Wayland, 1 X11), not $PLATFORM"
    if [[ $PLATFORM == wayland ]]; then
        eventually has_keyboard "$TITLE" || fail "the main window did not take the keyboard the shell gave it"
    else
        eventually x_focus_on_game ||
            fail "Xwayland gives the keyboard to window $(xdotool getwindowfocus -f), none of the game's"
    fi
}
# Whether Xwayland gives the keyboard to the game's window, at start its only
# one. Keys typed from then on come after the focus event that makes Qt
# activate the window.
x_focus_on_game() {
    local focus
    focus=$(xdotool getwindowfocus -f 2>/dev/null) &&
        xdotool search --all --onlyvisible --pid "$GAME_PID" --class '^zelmarki$' | grep -x "$focus" >/dev/null
}

play_by_ear

# The session's end.
kill -TERM "$GAME_PID"
game_ends_cleanly SIGTERM
echo "e2e gnome orca ($PLATFORM): passed"
