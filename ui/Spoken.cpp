// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Spoken.h"

#include <QRegularExpression>

// Builds the Russian phrases for times, moves, cells and new games from the arguments alone. Both
// phrases that count seconds choose their noun through RussianPlural, each passing its own case
// forms, and a move's phrase ends with the cell's place.
QString RussianPlural(long long Count, const QString &One, const QString &Few, const QString &Many)
{
    const long long Last2 = (Count < 0 ? -Count : Count) % 100;
    const long long Last = Last2 % 10;
    // Must come before the last-digit tests: 112 leaves 12 here and takes Many, though its final 2
    // alone would give Few.
    if (Last2 >= 11 && Last2 <= 14)
        return Many;
    if (Last == 1)
        return One;
    if (Last >= 2 && Last <= 4)
        return Few;
    return Many;
}

QString SecondsSpoken(long long Seconds)
{
    return QStringLiteral("%1 %2").arg(Seconds).arg(
        RussianPlural(Seconds, QStringLiteral("секунда"), QStringLiteral("секунды"), QStringLiteral("секунд")));
}

QString TimeTextSpoken(const QString &TimeText)
{
    static const QRegularExpression Shape(QStringLiteral("^(\\d+)c\\.$"));
    const QRegularExpressionMatch Match = Shape.match(TimeText);
    bool Fits = false;
    // Fits stays false without a match and turns false when the digits overflow long long; either
    // way the text comes back unchanged.
    const long long Seconds = Match.hasMatch() ? Match.captured(1).toLongLong(&Fits) : 0;
    return Fits ? SecondsSpoken(Seconds) : TimeText;
}

QString CellPlaceSpoken(int Cell)
{
    // Cells count from 1, row by row, hence the shift to 0 and back: 7 gives 6 / 4 + 1 = 2 and 6 %
    // 4 + 1 = 3.
    return QStringLiteral("ряд %1, столбец %2").arg((Cell - 1) / BoardSide + 1).arg((Cell - 1) % BoardSide + 1);
}

QString MoveSpoken(const QString &Tile, int Cell)
{
    return QStringLiteral("%1 — %2").arg(Tile, CellPlaceSpoken(Cell));
}

QString MoveSpoken(const TileMove &Made)
{
    return Made.Moved() ? MoveSpoken(QString::fromStdString(Made.Tile), Made.To) : QStringLiteral("нет хода");
}

QString NewGameSpoken(int Level)
{
    return QStringLiteral("Новая игра, уровень %1").arg(Level);
}

QString WinSpoken(long long Seconds)
{
    // "за" asks for the accusative: одну секунду, not секунда.
    return QStringLiteral("Победа за %1 %2").arg(Seconds).arg(
        RussianPlural(Seconds, QStringLiteral("секунду"), QStringLiteral("секунды"), QStringLiteral("секунд")));
}
