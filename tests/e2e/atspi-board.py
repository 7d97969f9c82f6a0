#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# The board as a screen reader finds it on the AT-SPI bus: the game's sixteen
# push buttons, in their places on the screen. Prints one line,
#   LABELS FOCUS [MOVES]
# LABELS: the sixteen tiles row by row, comma-separated, the empty place as 0
# (a tile's number is the first number in its accessible name); FOCUS: the
# cell (1-16) of the focused tile, 0 if none; with --solve, MOVES: the cells
# whose tile to slide, in turn, to put the board in order (comma-separated).
#   atspi-board.py GAME_PID [--solve]
import re
import sys

import pyatspi


def tiles(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            found = pyatspi.findAllDescendants(app, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON)
            break
    else:
        sys.exit("the game is not on the AT-SPI bus")
    placed = []
    for button in found:
        box = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        number = re.search(r"\d+", button.name or "")
        focused = button.getState().contains(pyatspi.STATE_FOCUSED)
        placed.append(((box.y, box.x), int(number.group()) if number else 0, focused))
    if len(placed) != 16:
        sys.exit("%d push buttons, not the 16 tiles" % len(placed))
    placed.sort()
    return [label for _, label, _ in placed], next((i + 1 for i, p in enumerate(placed) if p[2]), 0)


def distance(board):
    return sum(abs(i // 4 - (t - 1) // 4) + abs(i % 4 - (t - 1) % 4) for i, t in enumerate(board) if t)


def solve(board):
    """IDA* by Manhattan distance: a level's shuffle is short, and this finds
    its moves (or fewer) within a fraction of a second."""
    path = []

    def search(board, empty, cost, bound, previous):
        estimate = distance(board)
        if estimate == 0:
            return True
        if cost + estimate > bound:
            return cost + estimate
        least = None
        row, column = divmod(empty, 4)
        for r, c in ((row - 1, column), (row + 1, column), (row, column - 1), (row, column + 1)):
            cell = r * 4 + c
            if not (0 <= r < 4 and 0 <= c < 4) or cell == previous:
                continue
            board[empty], board[cell] = board[cell], 0
            path.append(cell + 1)
            found = search(board, cell, cost + 1, bound, empty)
            if found is True:
                return True
            path.pop()
            board[cell], board[empty] = board[empty], 0
            least = found if least is None or found < least else least
        return least

    bound = distance(board)
    while True:
        found = search(list(board), board.index(0), 0, bound, -1)
        if found is True:
            return path
        if found is None or found > 80:
            sys.exit("no solution found for " + ",".join(map(str, board)))
        bound = found


board, focus = tiles(int(sys.argv[1]))
line = [",".join(map(str, board)), str(focus)]
if "--solve" in sys.argv[2:]:
    line.append(",".join(map(str, solve(board))))
print(" ".join(line))
