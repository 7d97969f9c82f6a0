// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Board.h"

#include <QString>

// What a screen reader says of the game, in words: the window shows
// figures ("77c.") that a reader would spell out as letters.

// The Russian form of a noun after Count: One for 1, 21, 101 ...; Few for
// 2 to 4, 22 to 24 ...; Many for 0, 5 to 20, 25 to 30 ... (11 to 14 take
// Many whatever their last digit).
QString RussianPlural(long long Count, const QString &One, const QString &Few, const QString &Many);

// "1 секунда", "2 секунды", "5 секунд": a count of seconds on its own.
QString SecondsSpoken(long long Seconds);

// The time field's text ("77c.") in words ("77 секунд"); a text of
// another shape is returned as it stands.
QString TimeTextSpoken(const QString &TimeText);

// Where a cell stands on the board: "ряд 2, столбец 3" for cell 7.
QString CellPlaceSpoken(int Cell);

// A tile slid into Cell: "7 — ряд 3, столбец 2".
QString MoveSpoken(const QString &Tile, int Cell);

// What a move did: the tile and where it went, or "нет хода" when nothing
// moved.
QString MoveSpoken(const TileMove &Made);

// A new game at Level: "Новая игра, уровень 3".
QString NewGameSpoken(int Level);

// The game won after Seconds: "Победа за 77 секунд", "… за 1 секунду".
QString WinSpoken(long long Seconds);
