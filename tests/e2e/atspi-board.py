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
import os
import re
import sys

import pyatspi

# The source tree stays as checked out: no bytecode cache beside the module.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from fifteen_solver import solve  # noqa: E402


def tiles(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            # The window's own title bar, where the game draws one, holds
            # push buttons too, which never take the focus.
            found = pyatspi.findAllDescendants(app, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                               and o.getState().contains(pyatspi.STATE_FOCUSABLE))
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


board, focus = tiles(int(sys.argv[1]))
line = [",".join(map(str, board)), str(focus)]
if "--solve" in sys.argv[2:]:
    try:
        line.append(",".join(map(str, solve(board))))
    except ValueError as error:
        sys.exit(str(error))
print(" ".join(line))
