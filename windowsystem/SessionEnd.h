// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// Closes MainWindow, as the Exit command does, each time the session asks
// the program to end (SIGTERM, as sent at logout). Call it once, when the
// main window exists.
void CloseOnTerminate(QWidget *MainWindow);
