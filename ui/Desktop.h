// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

// What the game has to know of the desktop it runs on, kept out of the
// forms: which windowing system to use, how its colours read, where its
// windows may stand and which window states it refuses.

#include <QByteArray>
#include <QColor>
#include <QPalette>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <functional>

class QWidget;

// Platform and look.

// The value for QT_QPA_PLATFORM: the user's own choice when there is one;
// otherwise X11 first, where the window can stand where it was placed and
// the About window can follow a minimize, with native Wayland as the
// fallback. With no X display named, Wayland is tried first, so that a
// Wayland-only desktop starts without a failed X connection.
QByteArray PlatformOrder(const QByteArray &Chosen, const QByteArray &XDisplay);

// Sets QT_QPA_PLATFORM by PlatformOrder from the environment. Call it before
// the application object exists; a -platform argument still wins.
void ChoosePlatform();

// Ends the program as its Exit command does, with status 0, when the
// session asks it to end (SIGTERM). Call it once the main window exists.
void CloseOnTerminate(QWidget *MainWindow);

// From its making to Restore (or its end) Qt finds no plugins. Building the
// windows makes Qt read pictures of its own (the menu bar's icons), and each
// such read would load every image-format plugin installed just to ask
// whether it knows PNG, which Qt reads itself; so would the first paint of
// a group box, whose frame picture is therefore read and kept here. Plugins
// loaded later (Wayland's shell integration and decorations when the first
// window is shown, styles, themes, icon engines) need their folders back:
// restore them before the first window is shown.
class PluginsAside
{
public:
    PluginsAside();
    ~PluginsAside();
    void Restore();
    PluginsAside(const PluginsAside &) = delete;
    PluginsAside &operator=(const PluginsAside &) = delete;

private:
    QStringList Saved;
    QPixmap GroupFrame;
};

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

// Window states and placement.

// Where a window whose frame has the size Frame stands on a screen whose
// usable area is Screen: at Wanted when the whole frame fits there, otherwise
// moved the least that makes it fit. A frame larger than the screen keeps its
// top-left corner, title bar and menu, on the screen.
QPoint FittedPlace(const QRect &Screen, const QSize &Frame, const QPoint &Wanted);

// For a fixed-size window not shown yet, standing at its designed place:
// fits it onto the screen under that place (again once its frame is known),
// and keeps it in its normal state, as a window manager may maximize it or
// put it full screen against its size hints.
void KeepNormalAndOnScreen(QWidget *Window);
