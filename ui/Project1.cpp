// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Desktop.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ChoosePlatform();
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
    Application.style(); // the desktop's style, which may be a plugin

    PluginsAside Building;
    TForm1 MainForm; // the first window created is the main window
    TAboutBox About; // hidden until "&О программе"
    Building.Restore();

    CloseOnTerminate(&MainForm);
    MainForm.show();
    return Application.exec();
}
