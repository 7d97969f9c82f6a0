// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Platform.h"

#include <QtGlobal>

namespace {

void SetUnlessSet(const char *Name, const QByteArray &Value)
{
    if (!qEnvironmentVariableIsSet(Name))
        qputenv(Name, Value);
}

} // namespace

QByteArray PlatformOrder(const QByteArray &Chosen, const QByteArray &XDisplay)
{
    if (!Chosen.isEmpty())
        return Chosen;
    // Qt tries the names in turn and takes the first that connects.
    return XDisplay.isEmpty() ? QByteArrayLiteral("wayland;xcb") : QByteArrayLiteral("xcb;wayland");
}

void SetStartUpDefaults()
{
    qputenv("QT_QPA_PLATFORM", PlatformOrder(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY")));
    // Nothing in the game takes typed text (the time field is read-only):
    // an input method would be loaded and kept connected for nothing.
    SetUnlessSet("QT_IM_MODULE", "none");
    // Repaints over the X socket instead of shared memory: this spares the
    // round trip after every paint that woke two threads at each tick.
    SetUnlessSet("QT_XCB_NO_MITSHM", "1");
}
