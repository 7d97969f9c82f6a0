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
// The least for large text (bold from 14 points) and for the shape that
// shows a control is there.
inline constexpr double LargeTextContrast = 3.0;

// Wanted when it reaches Least on Ground; otherwise the colour nearest to
// it, mixed toward black or toward white, that does with a little to spare.
QColor ReadableOn(const QColor &Ground, const QColor &Wanted, double Least = ReadableContrast);

// Gives Text's Role in Group the readable colour nearest to Wanted on Ground.
void ShowReadable(QWidget *Text, QPalette::ColorGroup Group, QPalette::ColorRole Role, const QColor &Wanted,
                  const QColor &Ground, double Least = ReadableContrast);

// The colour behind Button's caption when it is drawn in Group of Palette,
// as its style paints the face: styles lighten, darken and shade the
// palette's button colour, so the role alone does not say.
QColor ButtonFace(const QWidget *Button, const QPalette &Palette, QPalette::ColorGroup Group);

// Runs Apply now, and again whenever the desktop's palette changes while
// Window lives, so colours taken from the palette follow it.
void FollowPalette(QWidget *Window, std::function<void()> Apply);
