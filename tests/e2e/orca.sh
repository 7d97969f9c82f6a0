#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# A whole game played by ear: the screen reader Orca, as Debian ships it,
# reads the real game under openbox, and a blind player's keys come through
# the X server. The checks read what Orca hands to speech (its debug log), at
# each step: the levels, START, the board walked with the arrows, a move, the
# time, a won game, About opened and closed. The board is read through the
# accessibility tree only to know the answer and to find the winning moves.
#
# Everything is the test's own: a home, a session bus (on which Orca starts
# the accessibility bus), speech-dispatcher with its silent module, and Orca
# in a pid namespace of its own. Orca starts only one of itself a user and
# would end another if asked to replace it; in its own namespace it sees no
# other, and the test ends no process it did not start.
# ZELMARKI_ORCA_LOG=FILE keeps Orca's whole debug log there.
if [[ -z ${ZELMARKI_ORCA_BUS:-} ]]; then
    command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is missing (scripts/setup-debian installs dbus)" >&2; exit 1; }
    ZELMARKI_ORCA_BUS=1 exec dbus-run-session -- bash ${ZELMARKI_ORCA_TRACE:+-x} "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
BOARD=$(dirname "$0")/atspi-board.py

for tool in orca speech-dispatcher; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup-debian installs it)"
done
# On unstable bsdutils, which holds it, is no longer essential.
command -v script >/dev/null || fail "script is missing (scripts/setup-debian installs bsdutils)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (scripts/setup-debian installs it)"

# Orca's own namespace, where its check for another Orca of this user sees
# only itself. Where none can be made, the test runs only if no other Orca
# of this user runs: it would refuse to start, and replacing it would end it.
ORCA_NS=(unshare --pid --fork --mount-proc --kill-child)
((EUID == 0)) || ORCA_NS=(unshare --map-current-user --pid --fork --mount-proc --kill-child)
if ! "${ORCA_NS[@]}" true 2>/dev/null; then
    ORCA_NS=()
    if other=$(pgrep -u "$EUID" -x orca); then
        echo "SKIP: another Orca of this user runs (pid $(echo $other)), and no pid namespace can be made here to start one beside it"
        exit 77
    fi
fi

SPEECH_PID= ORCA_PID=
# The processes under $1, one pid a line.
descendants() {
    { cat /proc/[0-9]*/stat 2>/dev/null || true; } | awk -v Root="$1" '
        { pid = $1; sub(/.*\) /, ""); parent[pid] = $2 }
        END { under[Root] = 1; do { more = 0; for (p in parent) if (!(p in under) && (parent[p] in under)) { under[p] = 1; more = 1 } } while (more)
              for (p in under) if (p != Root) print p }'
}
# Orca ended, then its script, which ends once its child has; all of them
# gone before their folder is removed, as they write there until they end.
# (script itself lets SIGTERM wait for its child's end.)
end_orca() {
    local tree=()
    if [[ -n $ORCA_PID ]]; then
        tree=($(descendants "$ORCA_PID"))
        ((${#tree[@]} == 0)) || kill "${tree[@]}" 2>/dev/null || true
        eventually 10 ended "$ORCA_PID" "${tree[@]}" || {
            echo "Orca's processes outlived their end; killed" >&2
            kill -KILL "$ORCA_PID" "${tree[@]}" 2>/dev/null || true
        }
    fi
    if [[ -n $SPEECH_PID ]]; then
        kill "$SPEECH_PID" 2>/dev/null || true
        eventually 10 ended "$SPEECH_PID" || kill -KILL "$SPEECH_PID" 2>/dev/null || true
    fi
    [[ -z ${ZELMARKI_ORCA_LOG:-} ]] || cp "$LOG" "$ZELMARKI_ORCA_LOG" || true
}
on_exit end_orca

# A home of the test's own: Orca's settings, speech-dispatcher's socket.
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_DATA_HOME=$WORK/home/.local/share \
    XDG_CACHE_HOME=$WORK/home/.cache XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/orca" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# speech-dispatcher with its dummy module, which plays through libao: it
# starts only where libao has a device, here its null one.
echo default_driver=null >"$HOME/.libao"
mkdir "$WORK/speechd"
cat >"$WORK/speechd/speechd.conf" <<CONF
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
LogDir "$WORK/speechd"
CONF
speech-dispatcher --run-single --timeout 0 --config-dir "$WORK/speechd" >"$WORK/speechd.out" 2>&1 &
SPEECH_PID=$!
eventually 20 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
    fail "speech-dispatcher did not start: $(cat "$WORK/speechd.out" "$WORK"/speechd/*.log 2>/dev/null | tail -n 5)"

# Orca's settings as a set-up leaves them, so that it asks nothing; speech
# on, no key echo (the checks hear the game, not the keys' names).
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'JSON'
{"general": {"enableSpeech": true, "enableBraille": false, "enableSound": false, "enableKeyEcho": false,
             "speechServerFactory": "orca.speechdispatcherfactory"},
 "profiles": {"default": {"profile": ["Default", "default"]}},
 "pronunciations": {}, "keybindings": {}}
JSON
# Orca 51 keeps them in GSettings instead: here in a file of the test's own
# (the keyfile backend), not in the user's dconf. There flat review follows
# the focus unless told not to, and goes back to it whenever the text it
# reviews changes, as the time does every second: a player who reviews the
# time turns that off, as the README says.
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
cat >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<'KEYFILE'
[org/gnome/orca/default/typing-echo]
key-echo=false
[org/gnome/orca/default/flat-review]
focus-tracking='off'
KEYFILE

start_display
start_wm openbox
# A Russian keyboard, as the player's: Alt+С is then a key of its own, not
# one xdotool maps for the moment.
setxkbmap -layout ru

# Orca writes its debug file line by line only to a terminal: it gets
# script's pty, which script copies to the log as it comes.
LOG=$WORK/orca.log
script -qfec "$(printf '%q ' "${ORCA_NS[@]}" env GSETTINGS_BACKEND=keyfile orca --debug-file /dev/stdout)" "$LOG" >/dev/null 2>&1 </dev/null &
ORCA_PID=$!
# Ready once it enters its event loop, its listeners registered: "Starting
# ATSPI registry" (Orca 43), "Starting Atspi main event loop" (48 and on).
orca_ready() { grep -aiqs 'ORCA: Starting ATSPI' "$LOG"; }
eventually 60 orca_ready || fail "Orca did not start: $(tail -c 2000 "$LOG" | tr -d '\r')"

# What Orca handed to speech, one utterance a line, without its voice (a
# dict, nested from Orca 48 on, after the quoted text).
spoken() {
    { grep -a 'SPEECH OUTPUT: ' "$LOG" || true; } | tr -d '\r' |
        sed -E -e "s/^.*SPEECH OUTPUT: '//" -e "s/'( ?voice=[a-z]+)? ?\[?\{.*\$//" -e "s/'\$//"
}
HEARD_FROM=0
heard_since() { spoken | tail -n +$((HEARD_FROM + 1)); }
heard_matches() { heard_since | grep -Eq -- "$1"; }
said() { heard_since | sed "s/.*/'&'/" | paste -sd ' '; }
# From now on: what Orca says next.
listen() { HEARD_FROM=$(spoken | wc -l); }
# Plays keys, then waits for Orca to say a line matching a pattern; without
# keys, a line said since the last keys or listen:
#   [KEY_HOLD=MS] hear WHAT PATTERN [KEY...]
# KEY_HOLD holds each key that long, as a hand does, where xdotool's
# instant press and release would be read otherwise.
hear() {
    local what=$1 pattern=$2
    shift 2
    if (($#)); then
        listen
        xdotool key ${KEY_HOLD:+--delay "$KEY_HOLD"} "$@"
    fi
    eventually 20 heard_matches "$pattern" || fail "$what: Orca said $(said), nothing like /$pattern/"
    if (($#)); then echo "$what: $(said)"; else echo "$what: '$(heard_since | grep -Em1 -- "$pattern")'"; fi
}

# The board as the accessibility tree has it; sets LABELS (cell 1 at index
# 1, 0 for the empty place), FOCUS and, with --solve, MOVES.
read_board() {
    local labels moves
    read -r labels FOCUS moves < <(/usr/bin/python3 "$BOARD" "$GAME_PID" "$@") || return 1
    IFS=, read -r -a LABELS <<<"0,$labels"
    IFS=, read -r -a MOVES <<<"$moves"
}
# How a tile's name begins when heard: its number, or "пусто".
spoken_label() { if (($1 == 0)); then echo 'пусто'; else echo "$1"; fi; }
# The arrow keys from cell $1 to cell $2.
arrows() {
    local from=$(($1 - 1)) to=$(($2 - 1)) keys=()
    while ((from % 4 < to % 4)); do keys+=(Right); from=$((from + 1)); done
    while ((from % 4 > to % 4)); do keys+=(Left); from=$((from - 1)); done
    while ((from < to)); do keys+=(Down); from=$((from + 4)); done
    while ((from > to)); do keys+=(Up); from=$((from - 4)); done
    echo "${keys[@]}"
}

# Where cell $1 stands, as the game says it.
place() { echo "ряд $((($1 - 1) / 4 + 1)), столбец $((($1 - 1) % 4 + 1))"; }

listen
start_game
hear "the game's window" "Vel_Зельмарки 1\.1"
hear "how a game begins" 'СТАРТ.*начинает игру'
# The number begins what is said, alone (Orca 43) or with its state (48).
hear "level 2" "^2([^0-9]|\$)" Right
hear "level 1" "^1([^0-9]|\$)" Left

# START by its access key. The menu bar stays on it until Escape.
hear "START" '^Новая игра, уровень 1\.?$' alt+Cyrillic_es
xdotool key Escape
eventually read_board || fail "the board cannot be read on the accessibility bus"
eventually eval 'read_board && ((LABELS[16] != 0 || LABELS[1] != 1))' || fail "START did not shuffle the board: ${LABELS[*]}"

# Tab reaches the board at its first cell.
hear "Tab to the board" "^$(spoken_label "${LABELS[1]}")([^0-9]|\$)" Tab
hear "Tab to the board, its place" "^$(place 1)"
cell=1

# The time, without leaving the board: flat review's line above the first
# row holds the field, read as it shows, then in words.
# The review keys are held as a hand holds them: Orca 51 handles a key only
# after it has queued the key's release, and with xdotool's instant release
# it takes the next review key for a new command, starting again at the focus.
KEY_HOLD=150 hear "the time field's line in flat review" '^[0-9]+c\.' KP_Home
KEY_HOLD=150 hear "the time in words" '^[0-9]+ секунд(а|ы)?\.?$' Insert+KP_Begin

# The arrows walk all of the board, each tile heard with its place, and an
# arrow past the edge says so.
walk=(2 3 4 8 7 6 5 9 10 11 12 16 15 14 13)
for next in "${walk[@]}"; do
    hear "arrow to cell $next" "^$(spoken_label "${LABELS[next]}")([^0-9]|\$)" $(arrows "$cell" "$next")
    hear "arrow to cell $next, its place" "^$(place "$next")"
    cell=$next
done
hear "an arrow past the edge" '^край' Left

# A move by Space: the tile above or below the empty place, heard where it
# went; Space again on the place it left has no move to make.
for empty in {1..16}; do ((LABELS[empty] != 0)) || break; done
tile=$(beside "$empty")
moved=${LABELS[tile]}
[[ $(arrows "$cell" "$tile") ]] && xdotool key $(arrows "$cell" "$tile")
cell=$tile
hear "a move" "^$moved — $(place "$empty")" space
eventually eval 'read_board && ((LABELS[empty] == moved))' || fail "Space on cell $tile did not move tile $moved"
hear "no move" '^нет хода' space

# The game won: the winning moves found on the tree, played by the keys at
# a player's pace, each move heard before the next key. (Keys sent without
# a pause flood Orca, which then drops events, the win's among them.)
read_board --solve || fail "the board cannot be read"
# The last move may be heard as the win itself, when the tick that finds
# the board solved comes before Orca reads the move's notice.
moves=${#MOVES[@]}
for target in "${MOVES[@]}"; do
    tile=${LABELS[target]}
    heard="^$tile — $(place "$cell")"
    ((--moves)) || heard+="|^Победа за"
    hear "the move of $tile" "$heard" $(arrows "$cell" "$target") space
    LABELS[cell]=$tile LABELS[target]=0 cell=$target
done
hear "the game won" '^Победа за [0-9]+ секунд(у|ы)?\.?$'
read_board && [[ ${LABELS[*]:1} == "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 0" ]] ||
    fail "the game was heard won, but the board stands ${LABELS[*]:1}"

# About, through the menu bar that F10 opens, heard whole, and back to the
# game. (Alt+О would leave the main window's menu bar at its keys too, and it
# may take the focus back from About.)
# F10 by its key: xdotool (3.20160805) finds the keysym F10 on a level of
# the Russian layout of xkb-data 2.48 (unstable) that it reaches with Alt,
# and would press Alt with it.
# (awk reads all of xmodmap's list: leaving early would end xmodmap by SIGPIPE.)
f10=$(xmodmap -pke | awk '$3 == "=" && $4 == "F10" && !key { key = $2 } END { print key }')
[[ -n $f10 ]] || fail "no key gives F10: $(xmodmap -pke | grep -w F10)"
hear "F10" 'СТАРТ' "$f10"
hear "О программе" 'О программе' Right
# Its title begins what is said, or follows the product's name (Orca 51).
about='(^|[[:space:]])About[[:space:]]'
hear "About" "$about" Return
for part in 'Vel "Зельмарки"' 'Version: 1\.1' '09\.02\.2004' 'Vel soft' 'Programmer: A\. N\. Other'; do
    hear "About, in it: $part" "$about.*$part"
done
hear "About closed" "Vel_Зельмарки 1\.1" Escape

# Closed as by its close box. A key (Alt+В, or Alt+F4, whose Alt reaches
# the game) ends it while Qt 6.4's bridge still holds copies of the keys
# that came after for Orca's answer, which it never frees at the end: a leak
# in the sanitized build, none of the game's.
wmctrl -i -c "$WINDOW"
game_ends_cleanly "its close box"
echo "e2e orca: passed"
