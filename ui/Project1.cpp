// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "NoDesktopWatch.h"
#include "SessionEnd.h"
#include "StartUpEnvironment.h"
#include "TeardownBound.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    NoDesktopWatch NoDesktop(argc, argv);
    SetStartUpDefaults();
    // Declared before the application object so that it outlives it
    // (objects go in reverse order): declared after, it would be lifted
    // before the teardown it bounds, and nothing would say so.
    TeardownBound QtTeardown;
    QApplication Application(argc, argv);
    NoDesktop.Started();
    // Lets the desktop match the windows with the installed menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZELMARKI_APP_ID));

    int Status = 0;
    {
        TForm1 MainForm; // the first window created is the main window
        TAboutBox About; // hidden until "&О программе"

        CloseOnTerminate(&MainForm);
        MainForm.show();
        Status = Application.exec();
    }
    // The game's own teardown is done; Qt's may hang on Wayland.
    QtTeardown.Arm(QGuiApplication::platformName().toUtf8(), QCoreApplication::applicationName().toUtf8(), Status);
    return Status;
}
