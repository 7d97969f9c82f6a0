# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# A headless GNOME Shell of the test's own, on Wayland with Xwayland, for the
# tests on GNOME; sourced after lib.sh. All of it is the test's: a home, a
# runtime folder, a session bus, and a system bus with nothing on it (the
# shell ends at start without one that answers). It runs as the caller, as a
# player's does. Where gnome-shell is not installed, or cannot start here,
# the test is skipped (77) and says why.
#
# gnome-shell.py drives it over its session bus, `gnome COMMAND` (its
# header lists the commands): the monitor's scale, a keyboard on its seat,
# its windows as it sees them, its overview, screenshots; `shows` and
# `main_window_focused` read its windows.

if ! command -v gnome-shell >/dev/null; then
    echo "SKIP: gnome-shell is not installed (scripts/setup-debian installs it)"
    exit 77
fi
command -v Xwayland >/dev/null || fail "Xwayland is missing (scripts/setup-debian installs xwayland)"
command -v dbus-daemon >/dev/null || fail "dbus-daemon is missing (scripts/setup-debian installs it)"
/usr/bin/python3 -c 'import gi; gi.require_version("Gio", "2.0")' 2>/dev/null ||
    fail "python3-gi is missing (scripts/setup-debian installs it)"
command -v jq >/dev/null || fail "jq is missing (scripts/setup-debian installs it)"

RUNTIME=$WORK/runtime
mkdir -m 700 "$RUNTIME"
mkdir -p "$WORK/home"
# Runs the rest in the session, with nothing else of the caller's
# environment: "${AS_PLAYER[@]}" command. An array, not a function, so that
# $! of a command started in the background is the command's own.
AS_PLAYER=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$WORK/home" XDG_CACHE_HOME="$WORK/home/.cache" XDG_RUNTIME_DIR="$RUNTIME"
    DBUS_SESSION_BUS_ADDRESS="unix:path=$RUNTIME/bus" XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME)

GNOME_SHELL_PID= SESSION_BUS_PID= SYSTEM_BUS_PID= GNOME_HELPER_PID=
# The processes of the session still running, one pid a line: all that
# carry its runtime folder, which the buses hand on to what they start (and
# which outlives its starter, a child of init).
session_processes() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/} pid=${pid%/environ}
        grep -qzxF "XDG_RUNTIME_DIR=$RUNTIME" "$environ" 2>/dev/null && ! ended "$pid" && echo "$pid"
    done
    return 0
}
session_ended() { [[ -z $(session_processes) ]]; }
# The shell first: it ends Xwayland and its X clients; then the buses, whose
# services then end too; all gone before the runtime folder and home are
# removed, as they write there until they end.
end_gnome_session() {
    local pid number
    for pid in "$GNOME_HELPER_PID" "$GNOME_SHELL_PID"; do
        [[ -z $pid ]] || kill "$pid" 2>/dev/null || true
    done
    if [[ -n $GNOME_SHELL_PID ]]; then
        eventually 20 ended "$GNOME_SHELL_PID" || {
            echo "gnome-shell did not end when told; killed" >&2
            kill -KILL "$GNOME_SHELL_PID" 2>/dev/null
            eventually 5 ended "$GNOME_SHELL_PID"
        }
        # Its X displays' locks and sockets, which only a shell that ends
        # when told removes itself.
        for number in $(shell_x_displays); do
            rm -f "/tmp/.X$number-lock" "/tmp/.X11-unix/X$number"
        done
    fi
    for pid in "$SESSION_BUS_PID" "$SYSTEM_BUS_PID"; do
        [[ -z $pid ]] || kill "$pid" 2>/dev/null || true
    done
    eventually 10 session_ended || {
        echo "processes of the GNOME session outlived it; killed: $(session_processes | xargs)" >&2
        session_processes | xargs -r kill -KILL 2>/dev/null
    }
}
on_exit end_gnome_session

# The numbers of the X displays whose locks the shell holds, lowest first.
shell_x_displays() {
    local number
    for number in $(find /tmp -maxdepth 1 -name '.X*-lock' -printf '%f\n' | tr -dc '0-9\n' | sort -n); do
        [[ ! $(cat "/tmp/.X$number-lock" 2>/dev/null) =~ ^\ *$GNOME_SHELL_PID$ ]] || echo "$number"
    done
}
# The public X display the shell started Xwayland on: the first of its
# displays (the next serves its own helpers).
xwayland_display() {
    local number
    number=$(shell_x_displays | head -n 1)
    [[ -n $number && -S /tmp/.X11-unix/X$number ]] && echo ":$number"
}

# Sends a command to gnome-shell.py and waits for its answer; sets ANSWER to
# the answer after its first word, true when that word is "ok", false when
# "no", and fails the test on an error.
GNOME_ANSWERS=0
gnome() {
    echo "$*" >&"$GNOME_IN"
    GNOME_ANSWERS=$((GNOME_ANSWERS + 1))
    # Longer than its calls may take: it answers each, if only with an
    # error, and a busy shell may take seconds.
    eventually 60 eval '(($(wc -l <"$WORK/gnome.out") >= GNOME_ANSWERS))' ||
        fail "gnome-shell.py did not answer \"$*\": $(cat "$WORK/gnome.err")"
    local word
    read -r word ANSWER < <(sed -n "${GNOME_ANSWERS}p" "$WORK/gnome.out")
    case $word in
    ok) return 0 ;;
    no) return 1 ;;
    *) fail "gnome-shell.py, asked \"$*\": $word $ANSWER $(cat "$WORK/gnome.err")" ;;
    esac
}

# Reads the shell's windows into WINDOWS, one a line: "TYPE FOCUSED TITLE",
# TYPE 0 for a native Wayland client and 1 for an X11 one, FOCUSED true or
# false.
read_windows() {
    gnome windows
    WINDOWS=$(jq -r '.[] | "\(."client-type") \(."has-focus") \(.title)"' <<<"$ANSWER")
}
# Whether the shell shows a window titled $1, with the focus or without it
# when $2 says which; sets TYPE to its client type.
shows() {
    local type focused title
    read_windows
    while read -r type focused title; do
        if [[ $title == "$1" && ( -z ${2:-} || $focused == "$2" ) ]]; then
            TYPE=$type
            return 0
        fi
    done <<<"$WINDOWS"
    return 1
}
# Whether the main window has the focus, and the shell's overview is gone.
# The shell opens its overview as it starts, and takes the focus from a
# window shown before that opening ends, and the keyboard until its closing
# ends; a player then leaves the overview, as this does.
main_window_focused() {
    gnome overview off
    [[ $ANSWER == false ]] && shows "$TITLE" true
}
windows_seen() { echo "windows (type, focus, title): ${WINDOWS//$'\n'/; }"; }

# What the game printed (its protocol log left out), and whether it still runs.
game_said() {
    if game_ended; then echo -n "it has ended; "; else echo -n "it runs; "; fi
    grep -v '^\[' "$WORK/game.log" | tail -n 40
}

# Whether the shell serves its Wayland and X displays and the bus; skips the
# test if it ended.
gnome_ready() {
    if ended "$GNOME_SHELL_PID"; then
        echo "SKIP: gnome-shell cannot run headless here; it ended at start: $(tail -n 20 "$WORK/gnome-shell.log")"
        exit 77
    fi
    [[ -S $RUNTIME/wayland-0 ]] && XWAYLAND_DISPLAY=$(xwayland_display) && gnome ready
}

# GNOME Shell 43 starts an input method daemon with script code of its own
# run in the forked child before the exec. That child at times waits there
# for good on a lock another thread of the shell held at the fork (one
# start in seven or so on a busy machine), and the shell waits for it,
# frozen. A child still running the shell's own program two seconds
# after it was first seen is such a one: ended, it frees the shell, which
# goes on as if the daemon had started. Runs in the background until the
# shell ends.
free_stuck_spawns() {
    local shell=$GNOME_SHELL_PID
    (
        declare -A first_seen=()
        while ! ended "$shell"; do
            for child in $(pgrep -P "$shell"); do
                [[ $(readlink "/proc/$child/exe" 2>/dev/null) == "$(readlink "/proc/$shell/exe")" ]] || continue
                first_seen[$child]=${first_seen[$child]:-$(now_us)}
                if (($(now_us) - first_seen[$child] > 2000000)); then
                    kill -KILL "$child" 2>/dev/null && echo "gnome-shell: ended its child $child, stuck before its exec" >&2
                fi
            done
            sleep 0.2
        done
    ) </dev/null &
}

# Starts the session with one virtual monitor of WIDTHxHEIGHT device pixels
# and gnome-shell.py, and waits until the shell serves them; adds the
# displays to AS_PLAYER, as the session hands them to its programs. The
# shell starts in its overview.
start_gnome_shell() {
    sed "s|@SOCKET@|$WORK/system-bus|" >"$WORK/system-bus.conf" <<'CONF'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=@SOCKET@</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_type="method_call"/>
    <allow send_type="signal"/>
    <allow send_type="method_return"/>
    <allow send_type="error"/>
    <allow receive_type="method_call"/>
    <allow receive_type="signal"/>
    <allow receive_type="method_return"/>
    <allow receive_type="error"/>
  </policy>
</busconfig>
CONF
    "${AS_PLAYER[@]}" "${DIES_WITH_TEST[@]}" dbus-daemon --config-file="$WORK/system-bus.conf" --nofork --nopidfile \
        >"$WORK/system-bus.log" 2>&1 &
    SYSTEM_BUS_PID=$!
    "${AS_PLAYER[@]}" "${DIES_WITH_TEST[@]}" dbus-daemon --session --address="unix:path=$RUNTIME/bus" --nofork --nopidfile \
        >"$WORK/session-bus.log" 2>&1 &
    SESSION_BUS_PID=$!
    eventually eval 'test -S "$WORK/system-bus" && test -S "$RUNTIME/bus"' ||
        fail "the buses did not start: $(cat "$WORK/system-bus.log" "$WORK/session-bus.log")"

    "${AS_PLAYER[@]}" DBUS_SYSTEM_BUS_ADDRESS="unix:path=$WORK/system-bus" "${DIES_WITH_TEST[@]}" \
        gnome-shell --headless --wayland --virtual-monitor "$1" >"$WORK/gnome-shell.log" 2>&1 &
    GNOME_SHELL_PID=$!
    free_stuck_spawns

    mkfifo "$WORK/gnome.in"
    "${AS_PLAYER[@]}" "${DIES_WITH_TEST[@]}" /usr/bin/python3 -B "$(dirname "${BASH_SOURCE[0]}")/gnome-shell.py" \
        <"$WORK/gnome.in" >"$WORK/gnome.out" 2>"$WORK/gnome.err" &
    GNOME_HELPER_PID=$!
    exec {GNOME_IN}>"$WORK/gnome.in"
    eventually 30 gnome_ready ||
        fail "gnome-shell did not get ready within the time: ${ANSWER:-}; $(tail -n 20 "$WORK/gnome-shell.log")"
    # Keys typed as taps, which a busy machine may stretch past the repeat's
    # delay between press and release (each is a call of its own): Qt then
    # repeats them on Wayland itself, and a doubled F10 leaves the menu bar
    # it entered.
    "${AS_PLAYER[@]}" gsettings set org.gnome.desktop.peripherals.keyboard repeat false ||
        fail "the desktop's key repeat could not be turned off"
    AS_PLAYER+=(WAYLAND_DISPLAY=wayland-0 DISPLAY="$XWAYLAND_DISPLAY")
    local auth=("$RUNTIME"/.mutter-Xwaylandauth.*)
    [[ -f ${auth[0]} ]] || fail "gnome-shell made no X authority file for Xwayland in $RUNTIME"
    AS_PLAYER+=(XAUTHORITY="${auth[0]}")
}
