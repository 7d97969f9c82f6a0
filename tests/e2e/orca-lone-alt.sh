# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# Lone Alts while Orca listens, the key a blind player uses most to reach
# the menu bar; sourced after orca-session.sh. `lone_alts_heard ROUNDS`
# starts the game with the caller's `start_game` and presses a lone Alt
# ROUNDS times, each key held as a hand holds it. Each Alt must enter the
# menu bar and stay there: Right is then heard as its next command, not as
# the next level. Escape leaves it for the level it left: every other time
# followed at once by the next Alt, as a quick hand types them, while Orca
# is still busy with the level, so that its answer for the Alt comes late.

lone_alts_heard() {
    local rounds=$1 round keys=(alt)
    listen
    start_game
    hear "the game's window" "Vel_Зельмарки 1\.1"
    hear "how a game begins" 'СТАРТ.*начинает игру'
    for ((round = 1; round <= rounds; round++)); do
        listen
        KEY_HOLD=200 press "${keys[@]}"
        eventually 20 heard_matches 'СТАРТ' || fail "lone Alt $round of $rounds: Orca said $(said), no СТАРТ"
        KEY_HOLD=200 hear "lone Alt $round of $rounds, then Right in the menu bar" '^О программе' Right
        if ((round % 2 == 1 && round < rounds)); then
            keys=(Escape alt)
        else
            KEY_HOLD=200 hear "lone Alt $round of $rounds, then Escape" '^(Сложность: )?1([^0-9]|$)' Escape
            keys=(alt)
        fi
    done
    echo "lone Alts: $rounds of $rounds entered the menu bar and left it"
}
