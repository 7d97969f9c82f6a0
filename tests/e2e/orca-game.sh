# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# A whole game played by ear, for the tests on each desktop; sourced after
# orca-session.sh, whose `hear` checks each step by what Orca says: the
# levels, START, the board walked with the arrows, a move, the time and its
# label, a won game, About opened from the menu bar, heard whole and once,
# reviewed line by line, and closed. The board is read through the
# accessibility tree only to know the answer and to find the winning moves.
#
# `play_by_ear` starts the game with the caller's `start_game`, which returns
# once keys typed reach the main window and sets GAME_PID, and leaves the
# game running, back at its main window.
BOARD=$(dirname "${BASH_SOURCE[0]}")/atspi-board.py
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (scripts/setup-debian installs it)"

# The board as the accessibility tree has it; sets LABELS (cell 1 at index
# 1, 0 for the empty place), FOCUS and, with --solve, MOVES.
read_board() {
    local labels moves
    read -r labels FOCUS moves < <("${SESSION_ENV[@]}" /usr/bin/python3 "$BOARD" "$GAME_PID" "$@") || return 1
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

play_by_ear() {
    local cell next walk empty tile moved moves target heard about part
    listen
    start_game
    hear "the game's window" "Vel_Зельмарки 1\.1"
    hear "how a game begins" 'СТАРТ.*начинает игру'
    # The number begins what is said, alone (Orca 43) or with its state (48).
    hear "level 2" "^2([^0-9]|\$)" Right
    hear "level 1" "^1([^0-9]|\$)" Left

    # START by its access key, with the player's Russian layout. The menu bar
    # stays on it until Escape.
    hear "START" '^Новая игра, уровень 1\.?$' alt+Cyrillic_es
    press Escape
    eventually read_board || fail "the board cannot be read on the accessibility bus"
    eventually eval 'read_board && ((LABELS[16] != 0 || LABELS[1] != 1))' || fail "START did not shuffle the board: ${LABELS[*]}"

    # Tab reaches the board at its first cell.
    hear "Tab to the board" "^$(spoken_label "${LABELS[1]}")([^0-9]|\$)" Tab
    hear "Tab to the board, its place" "^$(place 1)"
    cell=1

    # The time, without leaving the board: flat review's line above the first
    # row holds the field, read as it shows, then in words; the line above that
    # holds its label.
    # The review keys are held as a hand holds them: Orca 51 handles a key only
    # after it has queued the key's release, and with an instant release it
    # takes the next review key for a new command, starting again at the focus.
    KEY_HOLD=150 hear "the time field's line in flat review" '^[0-9]+c\.' KP_Home
    KEY_HOLD=150 hear "the time in words" '^[0-9]+ секунд(а|ы)?\.?$' Insert+KP_Begin
    KEY_HOLD=150 hear "the time's label, the line above" '^Время:\.?$' KP_Home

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
    [[ $(arrows "$cell" "$tile") ]] && press $(arrows "$cell" "$tile")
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
    hear "F10" 'СТАРТ' F10
    hear "О программе" 'О программе' Right
    # Heard as it opens: its title, then all it shows, line by line.
    about='^About[[:space:]]'
    hear "About" "$about" Return
    local opened_at=$HEARD_FROM line names
    hear "About, whole" "$about.*Vel \"Зельмарки\" Vel soft.*Version: 1\.1 09\.02\.2004.*Programmer: A\. N\. Other.*www\.example\.org e-mail: vs@example\.org"
    # Flat review reads it line by line, as it stands; the window's title and
    # its picture's name may stand on lines of their own above its text.
    KEY_HOLD=150 hear "About in flat review" '.' KP_Up
    for line in 'Vel "Зельмарки" Vel soft' 'Version: 1\.1 09\.02\.2004' 'Programmer: A\. N\. Other' 'www\.example\.org e-mail: vs@example\.org'; do
        for _ in 1 2 3; do
            KEY_HOLD=150 hear "the next line of About" '.' KP_Prior
            heard_since | tail -n 1 | grep -Eq -- "^$line\.?\$" && continue 2
            heard_since | tail -n 1 | grep -Eq -- '^(About|Vel soft)\.?$' || break
        done
        fail "About's line /$line/ not heard in flat review: $(said)"
    done
    # Its text was said once as it opened: the product's name heard twice in
    # all, then and on its line in the review.
    HEARD_FROM=$opened_at
    names=$(heard_since | grep -o 'Vel "Зельмарки"' | wc -l)
    ((names == 2)) || fail "About's product name heard $names times, as it opened and in flat review: $(said)"
    hear "About closed" "Vel_Зельмарки 1\.1" Escape
}
