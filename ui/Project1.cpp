// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Nothing in the game takes typed text (the time field is read-only), so
    // an input method would be loaded and kept connected for nothing.
    qputenv("QT_IM_MODULE", "none");
    // Without shared memory each repaint is sent over the socket: for a
    // window this small that costs less, and it spares the round trip after
    // every paint that woke two threads at each tick of the clock.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");

    QApplication Application(argc, argv);
    // Lets the desktop match the windows with the installed menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZELMARKI_APP_ID));
    // Every picture shown is XPM or one of Qt's own PNGs, both built in, yet
    // Qt loads every image-format plugin to sniff the first one it reads.
    // With the platform and the desktop's style already loaded, no plugin is
    // needed any more; the screen-reader bridge is part of Qt itself.
    Application.style();
    QCoreApplication::setLibraryPaths({});

    TForm1 MainForm; // the first window created is the main window
    TAboutBox About; // hidden until "&О программе"
    MainForm.show();
    return Application.exec();
}
