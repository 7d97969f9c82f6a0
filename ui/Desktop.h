// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

// What the game has to know of the desktop it runs on, kept out of the
// forms: which windowing system to use, how its colours read, where its
// windows may stand and which window states it refuses.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Platform and look.

// Window states and placement.
