# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# The main window in window pixels, as its layout (ui/Unit1.ui) and the
# desktop's 18-pixel menu bar place it: sourced by the shell tests, read by
# the start-up bench. Plain NAME=number lines only.
MENU_BAR_HEIGHT=18
CLIENT_WIDTH=205
CLIENT_HEIGHT=278
# Cell n's tile: left BOARD_LEFT + TILE_PITCH * ((n - 1) mod 4), top
# BOARD_TOP + TILE_PITCH * ((n - 1) div 4) in the client area.
BOARD_LEFT=8
BOARD_TOP=80
TILE_PITCH=48
# The middle of each menu command in the bar, as the window's font lays
# them out: "&СТАРТ", "&О программе", "&Выход".
START_X=27
ABOUT_X=93
EXIT_X=158
COMMAND_Y=9
# A tile's caption shows when the darkest pixel inside the tile is at most
# this light, 0 (black) to 100 (white): an enabled caption is black, a
# disabled one grey at about 51, the empty place lighter still.
CAPTION_LIGHTNESS=25
# The level group and the pitch of its radio buttons, in the client area.
LEVELS_LEFT=56
LEVELS_TOP=8
LEVEL_PITCH=24
