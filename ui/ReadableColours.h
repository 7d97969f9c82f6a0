// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

// Colours that stay readable whatever palette the desktop gives: the
// contrast measure and the nearest readable colour are plain functions of
// colours; the two appliers put the result on a widget and keep it there.

#include <QColor>
#include <QPalette>

#include <functional>

class QWidget;

// The contrast of two opaque colours as the web's accessibility guidelines
// measure it, from 1 (the same) to 21 (black on white).
double Contrast(const QColor &One, const QColor &Other);

// The least contrast a text needs to be read comfortably.
inline constexpr double ReadableContrast = 4.5;

// Wanted when it reads on Ground; otherwise the colour nearest to it, mixed
// toward black or toward white, that reads with a little to spare.
QColor ReadableOn(const QColor &Ground, const QColor &Wanted);

// Gives Text's Role in Group the readable colour nearest to Wanted on Ground.
void ShowReadable(QWidget *Text, QPalette::ColorGroup Group, QPalette::ColorRole Role, const QColor &Wanted,
                  const QColor &Ground);

// Runs Apply now, and again whenever the desktop's palette changes while
// Window lives, so colours taken from the palette follow it.
void FollowPalette(QWidget *Window, std::function<void()> Apply);
