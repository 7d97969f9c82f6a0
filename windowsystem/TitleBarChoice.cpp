// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "TitleBarChoice.h"

#include <QGuiApplication>
#include <QVersionNumber>
#include <QtGlobal>

// Decides from plain values without reading process state; the overload without parameters gathers
// them from the running process and passes them on.
bool OwnTitleBars(const QByteArray &Platform, const QByteArray &Desktops, const QByteArray &Chosen, bool NoFrames,
                  int QtVersion)
{
    // An empty Chosen counts as no choice, the same as an unset variable.
    if (!Platform.startsWith("wayland") || NoFrames || !Chosen.isEmpty())
        return false;
    // Qt looks for the name among the desktop's names alike.
    const bool Gnome = Desktops.toUpper().split(':').contains("GNOME");
    // "ubuntu:GNOME" matches by its second name; 6.7.3 passes, 6.8.0 does not.
    return Gnome && QtVersion < QT_VERSION_CHECK(6, 8, 0);
}

bool OwnTitleBars()
{
    // qVersion() gives the Qt loaded at run time, which may be newer than the one compiled
    // against.
    const QVersionNumber Running = QVersionNumber::fromString(QString::fromLatin1(qVersion()));
    // Call it once the application object exists: before that the platform name is empty and the
    // answer false.
    return OwnTitleBars(QGuiApplication::platformName().toUtf8(), qgetenv("XDG_CURRENT_DESKTOP"),
                        qgetenv("QT_WAYLAND_DECORATION"), qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"),
                        QT_VERSION_CHECK(Running.majorVersion(), Running.minorVersion(), Running.microVersion()));
}
