// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

// The window's faces, chosen here alone. Sizes are character heights in
// pixels, as the layout was drawn at 96 dpi.
QFont SansFont(int PixelHeight);
QFont TimeFieldFont();
