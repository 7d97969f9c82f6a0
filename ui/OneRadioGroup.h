// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

class QGroupBox;

// Reads Box's title once, as the label of the radio buttons in it. Qt shows
// a group box both as a named panel around its buttons and as their label,
// so a screen reader entering the group said the title twice.
void ShowAsOneRadioGroup(QGroupBox *Box);
