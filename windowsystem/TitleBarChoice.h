// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

// Whether the game draws its windows' title bars itself. On GNOME's Wayland
// session the compositor draws no frames, so Qt draws them; Qt before 6.8
// (Debian 12 ships 6.4) has one frame only, which shows a maximize button on
// a fixed-size window whatever its flags say, centres the title on the whole
// width and cuts it at the buttons ("Vel_Зельмарк"). From 6.8 on, Qt draws
// GNOME's own kind of frame there, which follows the desktop's buttons.
// Elsewhere the compositor draws the frames (KDE Plasma, sway) or nothing
// better is known. The player's own choice of Qt's frame
// (QT_WAYLAND_DECORATION, QT_WAYLAND_DISABLE_WINDOWDECORATION) is left alone.
//   Platform   Qt's platform name
//   Desktops   XDG_CURRENT_DESKTOP, names separated by colons
//   Chosen     QT_WAYLAND_DECORATION
//   NoFrames   whether QT_WAYLAND_DISABLE_WINDOWDECORATION is set
//   QtVersion  the Qt the game runs with, as QT_VERSION_CHECK gives it
bool OwnTitleBars(const QByteArray &Platform, const QByteArray &Desktops, const QByteArray &Chosen, bool NoFrames,
                  int QtVersion);

// The same for this process: its platform, environment and Qt.
bool OwnTitleBars();
