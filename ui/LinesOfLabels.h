// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>

class QLabel;

// Has a screen reader read labels that stand side by side as the lines they
// make, each line one text: the first label of a line tells the texts of
// all its labels, joined by a space, over the line's width; the others tell
// nothing of their own. Lines are given top to bottom, each left to right.
//
// Orca (43 to 51) reads a dialog that nothing in it focuses by its title
// and its loose labels, but only those of three words or more, which the
// short labels of a line are not, while the line is.
void ShowAsLines(const QList<QList<QLabel *>> &Lines);
