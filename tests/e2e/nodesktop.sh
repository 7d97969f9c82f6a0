#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# A person starts the game where no desktop can be reached: no display named,
# a display that no server answers, a windowing system of their own choice
# that cannot start. Each time the game says so in one line of its own,
# names what it tried, and ends with status 1: no abort, no core file.
source "$(dirname "$0")/lib.sh"

# A display number no server answers: no socket and no lock file for it.
dead=$$
while [[ -e /tmp/.X11-unix/X$dead || -e /tmp/.X$dead-lock ]]; do
    dead=$((dead + 1))
done

# Each case: its name, what the line must say, then the environment and
# arguments of the start. No Wayland compositor either: no runtime folder.
cases=(
    "no display|no X display is named (DISPLAY is not set)|"
    "a dead display|the X display :$dead named by DISPLAY does not answer|DISPLAY=:$dead"
    "X11 chosen, dead display|with QT_QPA_PLATFORM=xcb: the X display :$dead|DISPLAY=:$dead QT_QPA_PLATFORM=xcb"
    "Wayland chosen, none runs|with QT_QPA_PLATFORM=wayland: no Wayland compositor answers at wayland-0|DISPLAY=:$dead QT_QPA_PLATFORM=wayland"
    "no such platform|with QT_QPA_PLATFORM=nonesuch: the window system \"nonesuch\" does not start|QT_QPA_PLATFORM=nonesuch"
    "no such platform argument|with -platform nonesuch:|DISPLAY=:$dead -platform nonesuch"
)

GAME=$(realpath "$GAME")
for case in "${cases[@]}"; do
    IFS='|' read -r name says start <<<"$case"
    settings=() arguments=()
    for word in $start; do
        [[ $word == *=* && ${#arguments[@]} == 0 ]] && settings+=("$word") || arguments+=("$word")
    done
    rm -rf "$WORK/run" && mkdir "$WORK/run"
    # Core files enabled and written to the current folder, where a person
    # would find one. Caches go elsewhere: fontconfig writes one for a
    # system font folder whose own cache is out of date.
    status=0
    (cd "$WORK/run" && ulimit -c unlimited &&
        exec env -i PATH="$PATH" HOME="$WORK/run" XDG_CACHE_HOME="$WORK/cache" "${settings[@]}" "$GAME" "${arguments[@]}") \
        >"$WORK/out" 2>"$WORK/err" || status=$?
    ((status == 1)) || fail "$name: status $status, not 1: $(cat "$WORK/err")"
    [[ ! -s $WORK/out ]] || fail "$name: wrote to stdout: $(cat "$WORK/out")"
    (($(wc -l <"$WORK/err") == 1)) || fail "$name: not one line on stderr: $(cat "$WORK/err")"
    line=$(cat "$WORK/err")
    [[ $line == "zelmarki: "* ]] || fail "$name: not the game's own line: $line"
    [[ $line == *"$says"* ]] || fail "$name: does not say '$says': $line"
    [[ $line == *"set DISPLAY"* || $line == *"Choose xcb"* ]] || fail "$name: says not how to reach a desktop: $line"
    [[ -z $(ls -A "$WORK/run") ]] || fail "$name: left $(ls -A "$WORK/run")"
done
echo "e2e no desktop: passed"
