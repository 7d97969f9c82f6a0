// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

class QLineEdit;

// Has a read-only Field read to a screen reader as text that can be read
// but not edited. Qt's own interface calls every line edit editable,
// read-only or not, so the reader announced both.
void ShowAsReadOnlyText(QLineEdit *Field);
