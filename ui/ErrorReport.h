// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <functional>

// The application title: the program file's name without its folder, cut at
// its first full stop, every character after the first in lower case
// ("/opt/GAME.EXE" gives "Game").
QString ApplicationTitle(const QString &ProgramPath);

// The report's text: the message with a full stop added unless it is empty
// or ends in a character coded at or below the full stop (".", " ", ",", "-",
// ")", "!").
QString ReportText(const QString &Message);

// The application's one error report: a modal box with the critical icon, the
// application title, the text and one OK button.
void ShowErrorReport(const QString &Message);

// Runs an event handler. A failure it raises ends the handler where it
// stood and is shown in the error report; it never reaches Qt's event loop,
// which cannot carry exceptions. Any other exception is a fault of the
// program: reported alike, and logged as critical. Every handler goes
// through here.
void RunHandler(const std::function<void()> &Handler);
