# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# Lone Alts while Orca listens, the key a blind player uses most to reach
# the menu bar; sourced after orca-session.sh. `lone_alts_heard ROUNDS`
# starts the game with the caller's `start_game` and presses a lone Alt
# ROUNDS times, each held as a hand holds it. Each must enter the menu bar
# and stay there: Right is then heard as its next command, not as the next
# level, and Escape leaves it for the level it left. Every other round Orca
# is kept busy over the press, as while it still speaks, so that its answer
# for the Alt comes only after the release.

# Orca itself, not its starters: a stopped child stops script, which then
# stops reading Orca's log, and Orca with it.
orca_process() {
    local pid
    for pid in $(descendants "$ORCA_PID"); do
        [[ $(cat "/proc/$pid/comm" 2>/dev/null) != orca ]] || echo "$pid"
    done
}

lone_alts_heard() {
    local rounds=$1 round orca
    listen
    start_game
    hear "the game's window" "Vel_Зельмарки 1\.1"
    hear "how a game begins" 'СТАРТ.*начинает игру'
    for ((round = 1; round <= rounds; round++)); do
        listen
        if ((round % 2 == 0)); then
            orca=$(orca_process)
            [[ -n $orca ]] || fail "Orca's process is gone"
            kill -STOP $orca
            KEY_HOLD=200 press alt
            kill -CONT $orca
        else
            KEY_HOLD=200 press alt
        fi
        eventually 20 heard_matches 'СТАРТ' || fail "lone Alt $round of $rounds: Orca said $(said), no СТАРТ"
        KEY_HOLD=200 hear "lone Alt $round of $rounds, then Right in the menu bar" '^О программе' Right
        KEY_HOLD=200 hear "lone Alt $round of $rounds, then Escape" '^(Сложность: )?1([^0-9]|$)' Escape
    done
    echo "lone Alts: $rounds of $rounds entered the menu bar and left it"
}
