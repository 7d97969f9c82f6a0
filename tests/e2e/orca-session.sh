# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# The screen reader Orca, as Debian ships it, listening in a player's
# session, for the tests played by ear; sourced after lib.sh and the
# desktop's own session file. `start_orca` starts speech-dispatcher with its
# silent module and Orca, and `hear` plays keys and waits for what Orca
# hands to speech (its debug log).
#
# The caller gives the session: a home at $WORK/home, with the XDG folders
# at their defaults, and a runtime folder at $WORK/runtime; SESSION_ENV, a
# command prefix that runs a program in it (none: the test's own
# environment is the session's); and `press KEY...`, which types keys and
# chords named as xdotool names them ("Right", "alt+Cyrillic_es"), holding
# each KEY_HOLD milliseconds where that is set and the keyboard allows it.
#
# Orca runs in a pid namespace of its own. It starts only one of itself a
# user and would end another if asked to replace it; in its own namespace it
# sees no other, and the test ends no process it did not start.
# ZELMARKI_ORCA_LOG=FILE keeps Orca's whole debug log there.

for tool in orca speech-dispatcher; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup-debian installs it)"
done
# On unstable bsdutils, which holds it, is no longer essential.
command -v script >/dev/null || fail "script is missing (scripts/setup-debian installs bsdutils)"
[[ -v SESSION_ENV ]] || SESSION_ENV=()

# Orca's own namespace, where its check for another Orca of this user sees
# only itself. Where none can be made, the test runs only if no other Orca
# of this user runs: it would refuse to start, and replacing it would end it.
# (A chroot allows no user namespace.)
ORCA_NS=(unshare --pid --fork --mount-proc --kill-child)
((EUID == 0)) || ORCA_NS=(unshare --map-current-user --pid --fork --mount-proc --kill-child)
"${ORCA_NS[@]}" true 2>/dev/null || ORCA_NS=()
skip_beside_other_orca() {
    local other
    ((${#ORCA_NS[@]} == 0)) && other=$(pgrep -u "$EUID" -x orca) || return 0
    echo "SKIP: another Orca of this user runs (pid $(echo $other)), and no pid namespace can be made here to start one beside it"
    exit 77
}
skip_beside_other_orca

SPEECH_PID= ORCA_PID=
LOG=$WORK/orca.log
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
    [[ -z ${ZELMARKI_ORCA_LOG:-} || ! -f $LOG ]] || cp "$LOG" "$ZELMARKI_ORCA_LOG" || true
}
on_exit end_orca

# Starts speech-dispatcher and Orca in the session, and waits until Orca
# listens.
start_orca() {
    local home=$WORK/home
    mkdir -p "$home/.config" "$home/.local/share/orca" "$home/.cache"

    # speech-dispatcher with its dummy module, which plays through libao: it
    # starts only where libao has a device, here its null one.
    echo default_driver=null >"$home/.libao"
    mkdir "$WORK/speechd"
    cat >"$WORK/speechd/speechd.conf" <<CONF
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
LogDir "$WORK/speechd"
CONF
    "${SESSION_ENV[@]}" speech-dispatcher --run-single --timeout 0 --config-dir "$WORK/speechd" >"$WORK/speechd.out" 2>&1 &
    SPEECH_PID=$!
    eventually 20 test -S "$WORK/runtime/speech-dispatcher/speechd.sock" ||
        fail "speech-dispatcher did not start: $(cat "$WORK/speechd.out" "$WORK"/speechd/*.log 2>/dev/null | tail -n 5)"

    # Orca's settings as a set-up leaves them, so that it asks nothing; speech
    # on, no key echo (the checks hear the game, not the keys' names).
    cat >"$home/.local/share/orca/user-settings.conf" <<'JSON'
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
    mkdir -p "$home/.config/glib-2.0/settings"
    cat >"$home/.config/glib-2.0/settings/keyfile" <<'KEYFILE'
[org/gnome/orca/default/typing-echo]
key-echo=false
[org/gnome/orca/default/flat-review]
focus-tracking='off'
KEYFILE

    # Orca writes its debug file line by line only to a terminal: it gets
    # script's pty, which script copies to the log as it comes.
    "${SESSION_ENV[@]}" script -qfec "$(printf '%q ' "${ORCA_NS[@]}" env GSETTINGS_BACKEND=keyfile orca --debug-file /dev/stdout)" \
        "$LOG" >/dev/null 2>&1 </dev/null &
    ORCA_PID=$!
    eventually 60 orca_ready || fail "Orca did not start: $(tail -c 2000 "$LOG" | tr -d '\r')"
}
# Ready once it enters its event loop, its listeners registered: "Starting
# ATSPI registry" (Orca 43), "Starting Atspi main event loop" (48 and on).
# One that ended first may have found another Orca started meanwhile.
orca_ready() {
    grep -aiqs 'ORCA: Starting ATSPI' "$LOG" && return 0
    if ended "$ORCA_PID"; then
        skip_beside_other_orca
        fail "Orca ended at start: $(tail -c 2000 "$LOG" | tr -d '\r')"
    fi
    return 1
}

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
# KEY_HOLD holds each key that long, as a hand does, where an instant press
# and release would be read otherwise.
hear() {
    local what=$1 pattern=$2
    shift 2
    if (($#)); then
        listen
        press "$@"
    fi
    eventually 20 heard_matches "$pattern" || fail "$what: Orca said $(said), nothing like /$pattern/"
    if (($#)); then echo "$what: $(said)"; else echo "$what: '$(heard_since | grep -Em1 -- "$pattern")'"; fi
}
