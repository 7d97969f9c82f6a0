#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# A person starts the game where no desktop can be reached: no display named,
# a display that no server answers, one that answers and refuses the game, a
# Wayland compositor with Qt's Wayland plugin not installed, a windowing
# system of their own choice that cannot start. Each time the game says why
# in a line of its own, below the X library's own line where that one holds
# the server's reason, and ends with status 1: no abort, no core file. With
# Qt's diagnostics asked for, they show above the game's line. A start that
# dies while the game holds Qt's lines shows them all the same.
#
# Arguments: the game, the crashing platform plugin (CrashPlatform.cpp),
# and the folder of Qt's platform plugins.
source "$(dirname "$0")/lib.sh"
CRASH_PLUGIN=${2:?usage: $0 zelmarki crashing-plugin qt-platform-plugins}
QT_PLATFORMS=${3:?usage: $0 zelmarki crashing-plugin qt-platform-plugins}

# A display number from $1 on that no server answers: no socket and no
# lock file for it, nor a socket in the abstract namespace, which servers
# in other /tmp folders share.
free_display() {
    local number=$1
    while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] ||
        grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix; do
        number=$((number + 1))
    done
    echo "$number"
}
dead=$(free_display $$)

# An X server that lets in only the clients with its cookie, as a desktop's
# does; the game is given another authority file, as for another user. It
# listens on its socket file alone, as a server outside a container does
# for a client inside one that shares only the X11 folder.
printf 'add :0 MIT-MAGIC-COOKIE-1 %s\n' "$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')" | xauth -q -f "$WORK/cookie" source -
refusing=:$(free_display $((dead + 1)))
"${DIES_WITH_TEST[@]}" Xvfb "$refusing" -auth "$WORK/cookie" -nolisten tcp -nolisten local -noreset 2>"$WORK/xvfb.log" &
XVFB_PID=$!
eventually test -S "/tmp/.X11-unix/X${refusing#:}" || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"

# A Wayland compositor that answers, in a runtime folder of its own.
start_weston nodesktop

# The game as where qt6-wayland is not installed: a copy beside a qt.conf
# whose plugins are X11's alone. (QT_QPA_PLATFORM_PLUGIN_PATH adds a folder
# to Qt's own, it hides none.)
mkdir -p "$WORK/nowayland/plugins/platforms"
cp "$GAME" "$WORK/nowayland/zelmarki"
ln -s "$QT_PLATFORMS/libqxcb.so" "$WORK/nowayland/plugins/platforms/"
printf '[Paths]\nPlugins=%s\n' "$WORK/nowayland/plugins" >"$WORK/nowayland/qt.conf"

# Each case: its name, what the game's line must say, what stderr holds
# (one: the game's line alone; below: the libraries' lines above it, one of
# them naming authorization; many: Qt's diagnostics above it; dies: the
# plugin's held line, no line of the game's), then the environment and
# arguments of the start. GAME= in the environment starts another copy.
# Without XDG_RUNTIME_DIR, no Wayland compositor can be found.
cases=(
    "no display|no X display is named (DISPLAY is not set)|one|"
    "no runtime folder|no Wayland compositor can be found (XDG_RUNTIME_DIR|one|DISPLAY=:$dead"
    "a dead display|the X display :$dead named by DISPLAY does not answer|one|DISPLAY=:$dead"
    "X11 chosen, dead display|with QT_QPA_PLATFORM=xcb: the X display :$dead|one|DISPLAY=:$dead QT_QPA_PLATFORM=xcb"
    "Wayland chosen, none runs|with QT_QPA_PLATFORM=wayland: no Wayland compositor answers at wayland-0|one|DISPLAY=:$dead XDG_RUNTIME_DIR=$WORK/runtime QT_QPA_PLATFORM=wayland"
    "a display that refuses|the X display $refusing named by DISPLAY refuses the game (an X server lets in only the clients it authorizes|below|DISPLAY=$refusing XAUTHORITY=$WORK/nowhere"
    "Wayland's plugin missing|Qt's Wayland platform plugin is not installed, and no X display is named (DISPLAY is not set). Install the package qt6-wayland|one|GAME=$WORK/nowayland/zelmarki XDG_RUNTIME_DIR=$WORK/runtime WAYLAND_DISPLAY=nodesktop"
    "no such platform|with QT_QPA_PLATFORM=nonesuch: Qt has no platform plugin \"nonesuch\"|one|QT_QPA_PLATFORM=nonesuch"
    "no such platform argument|with -platform nonesuch:|one|DISPLAY=:$dead -platform nonesuch"
    "plugin diagnostics asked for|no X display is named|many|QT_DEBUG_PLUGINS=1"
    "logging rules given|no X display is named|many|QT_LOGGING_RULES=qt.core.plugin.factoryloader.debug=true"
    "a plugin crashes|crashplatform: a line on stderr|dies|QT_QPA_PLATFORM=crashplatform QT_QPA_PLATFORM_PLUGIN_PATH=$(dirname "$(realpath "$CRASH_PLUGIN")")"
)

GAME=$(realpath "$GAME")
for case in "${cases[@]}"; do
    IFS='|' read -r name says holds start <<<"$case"
    program=$GAME settings=() arguments=()
    for word in $start; do
        if [[ $word == GAME=* ]]; then
            program=${word#GAME=}
        elif [[ $word == *=* && ${#arguments[@]} == 0 ]]; then
            settings+=("$word")
        else
            arguments+=("$word")
        fi
    done
    rm -rf "$WORK/run" && mkdir "$WORK/run"
    # Core files enabled and written to the current folder, where a person
    # would find one, but for the start that crashes on purpose. Caches go
    # elsewhere: fontconfig writes one for a system font folder whose own
    # cache is out of date. Stderr is read through a pipe, so that all is
    # read that any process of the game's wrote there, also after its end.
    cores=unlimited
    [[ $holds == dies ]] && cores=0
    status=0
    (cd "$WORK/run" && ulimit -c $cores &&
        exec env -i PATH="$PATH" HOME="$WORK/run" XDG_CACHE_HOME="$WORK/cache" "${settings[@]}" "$program" "${arguments[@]}") \
        2>&1 >"$WORK/out" | cat >"$WORK/err" || status=$?
    [[ ! -s $WORK/out ]] || fail "$name: wrote to stdout: $(cat "$WORK/out")"
    [[ -z $(ls -A "$WORK/run") ]] || fail "$name: left $(ls -A "$WORK/run")"
    ! grep -q 'einstall' "$WORK/err" || fail "$name: passes on Qt's advice to reinstall: $(cat "$WORK/err")"
    if [[ $holds == dies ]]; then
        # Killed by the signal; or, built with AddressSanitizer, its report
        # of the signal, which must show too, and its exit.
        ((status > 128)) || { ((status == 1)) && grep -q 'Sanitizer' "$WORK/err"; } ||
            fail "$name: status $status, not a death by a signal: $(cat "$WORK/err")"
        grep -qF -- "$says" "$WORK/err" || fail "$name: what was held is lost: $(cat "$WORK/err")"
        ! grep -q '^zelmarki: ' "$WORK/err" || fail "$name: the game claims no desktop: $(cat "$WORK/err")"
        continue
    fi
    ((status == 1)) || fail "$name: status $status, not 1: $(cat "$WORK/err")"
    lines=$(wc -l <"$WORK/err")
    line=$(tail -n 1 "$WORK/err")
    [[ $line == "zelmarki: "* ]] || fail "$name: does not end with the game's own line: $(cat "$WORK/err")"
    [[ $line == *"$says"* ]] || fail "$name: does not say '$says': $line"
    [[ $line == *"set DISPLAY"* || $line == *"Choose xcb"* ]] || fail "$name: says not how to reach a desktop: $line"
    above=$(head -n -1 "$WORK/err")
    case $holds in
    one) ((lines == 1)) || fail "$name: not one line on stderr: $(cat "$WORK/err")" ;;
    below)
        # The X library's line with the server's reason, and no other:
        # not Qt's, nor Wayland's library's from the platform tried next.
        ((lines > 1)) || fail "$name: the X library's line is lost: $(cat "$WORK/err")"
        ! grep -viqE 'authoriz|cookie' <<<"$above" || fail "$name: more than the X library's line above: $(cat "$WORK/err")"
        ;;
    many) ((lines > 5)) || fail "$name: Qt's diagnostics are not shown: $(cat "$WORK/err")" ;;
    esac
done
echo "e2e no desktop: passed"
