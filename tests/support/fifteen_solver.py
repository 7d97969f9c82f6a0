# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# The moves that put a board of the fifteen puzzle in order, for the tests
# and benchmarks that play a whole game the way a player would.
"""solve(board): the cells (1-16, row by row) whose tile to slide, in turn,
so that the tiles read 1-15 with the empty place (0) last."""


def distance(board):
    return sum(abs(i // 4 - (t - 1) // 4) + abs(i % 4 - (t - 1) % 4) for i, t in enumerate(board) if t)


def solve(board, limit=80):
    """IDA* by Manhattan distance: a game's shuffle is short, and this finds
    its moves (or fewer) within a fraction of a second. Raises ValueError for
    a board it cannot order within `limit` moves."""
    board = list(board)
    if sorted(board) != list(range(16)):
        raise ValueError("not a board: " + ",".join(map(str, board)))
    path = []

    def search(empty, cost, bound, previous):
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
            found = search(cell, cost + 1, bound, empty)
            if found is True:
                return True
            path.pop()
            board[cell], board[empty] = board[empty], 0
            least = found if least is None or found < least else least
        return least

    bound = distance(board)
    while True:
        found = search(board.index(0), 0, bound, -1)
        if found is True:
            return path
        if found is None or found > limit:
            raise ValueError("no order within %d moves for %s" % (limit, ",".join(map(str, board))))
        bound = found
