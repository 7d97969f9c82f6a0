// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT
//
// A platform plugin that crashes as Qt loads it, after a line of its own on
// stderr: the start of a Qt program dying while it is made, as with a
// faulty plugin. Qt reads the plugin's key from its metadata, so it loads
// it only where this platform is asked for.

#include <QObject>

#include <csignal>
#include <unistd.h>

class CrashPlatform : public QObject
{
    Q_OBJECT
    // The interface of Qt's platform plugins, unchanged across Qt 6.
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE "CrashPlatform.json")
};

namespace {

[[maybe_unused]] const bool Crashed = [] {
    static const char Line[] = "crashplatform: a line on stderr, then a segmentation fault\n";
    [[maybe_unused]] const ssize_t Written = write(STDERR_FILENO, Line, sizeof Line - 1);
    return raise(SIGSEGV) == 0;
}();

} // namespace

#include "CrashPlatform.moc"
