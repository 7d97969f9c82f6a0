// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BoardText.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QTest>

// What a player does with the main window, for tests that drive it as one.

// The menu bar of Window, and where in it a click chooses the command its
// layout names Command ("N5" START, "N4" About, "N2" Exit).
inline QMenuBar *CommandBar(const QWidget *Window)
{
    return Window->findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
}
inline QPoint CommandPlace(const QWidget *Window, const char *Command)
{
    return CommandBar(Window)->actionGeometry(Window->findChild<QAction *>(QLatin1String(Command))).center();
}

// Chooses Command by a click on the menu bar.
inline void ChooseCommand(const QWidget *Window, const char *Command)
{
    QTest::mouseClick(CommandBar(Window), Qt::LeftButton, {}, CommandPlace(Window, Command));
}

// The board as the tiles T1 to T16 of Window show it, written as BoardText
// writes it.
inline QString ShownBoard(const QWidget *Window)
{
    Snapshot Board;
    for (int Cell = 1; Cell <= CellCount; ++Cell)
        Board[Cell - 1] = Window->findChild<QAbstractButton *>(QStringLiteral("T%1").arg(Cell))->text().toStdString();
    return QString::fromStdString(BoardText(Board));
}
