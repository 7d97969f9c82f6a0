// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QtGlobal>

// The child of Window that its layout names Name. A missing control ends the
// test program at once: every check after it would be about nothing.
template <typename T = QWidget>
T *Named(const QObject *Window, const char *Name)
{
    auto *Found = Window->findChild<T *>(QLatin1String(Name));
    if (!Found)
        qFatal("no control %s", Name);
    return Found;
}
