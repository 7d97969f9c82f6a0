// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Fonts.h"

// The layout was drawn for "MS Sans Serif" and, in the time field, "@SimSun".
// Neither exists on Linux. Liberation Sans is the narrow sans Debian ships
// that keeps every caption inside its control; AR PL UMing is a Ming face
// whose half-width digits are as narrow as SimSun's, so "999c." still fits
// the 41-pixel field. The set-up installs both.

QFont SansFont(int PixelHeight)
{
    QFont Font(QStringLiteral("Liberation Sans"));
    Font.setPixelSize(PixelHeight);
    return Font;
}

QFont TimeFieldFont()
{
    QFont Font(QStringLiteral("AR PL UMing CN"));
    Font.setPixelSize(13);
    Font.setBold(true);
    return Font;
}
