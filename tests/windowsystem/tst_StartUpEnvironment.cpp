// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "StartUpEnvironment.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The session bus address the start-up leaves for libdbus. Where none is
// named and none runs in the runtime folder, libdbus asks its helper for the
// X display's bus; the helper records a bus it starts in
// ~/.dbus/session-bus, and where it cannot, it holds the start 3 s for a
// dead bus. Only there may the game name a failing address. (A bus started
// for the display is found over X: the end-to-end test e2e_nobus.)
class TestStartUpEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void sessionBusAddress_data();
    void sessionBusAddress();
    void platformOrder_data();
    void platformOrder();

private:
    QTemporaryDir Folder;
    QList<QPair<const char *, QByteArray>> Saved;
};

namespace {

const char *const Names[] = {"HOME", "DISPLAY", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"};
// No X server answers there: the homes decide alone.
const QByteArray NoServer = ":9999";
const QByteArray Unset = QByteArrayLiteral("(unset)");

void Set(const char *Name, const QByteArray &Value)
{
    if (Value == Unset)
        qunsetenv(Name);
    else
        qputenv(Name, Value);
}

QByteArray Get(const char *Name)
{
    return qEnvironmentVariableIsSet(Name) ? qgetenv(Name) : Unset;
}

void MakeFile(const QString &Path)
{
    QFile File(Path);
    QVERIFY2(File.open(QIODevice::WriteOnly), qPrintable(Path));
}

} // namespace

void TestStartUpEnvironment::initTestCase()
{
    QVERIFY(Folder.isValid());
    const QDir Root(Folder.path());
    for (const char *Made : {"home", "prepared/.dbus/session-bus", "dbus-file", "session-bus-file/.dbus", "locked",
                             "runtime", "runtime-bus-file"})
        QVERIFY(Root.mkpath(QLatin1String(Made)));
    MakeFile(Root.filePath("file"));
    MakeFile(Root.filePath("dbus-file/.dbus"));
    MakeFile(Root.filePath("session-bus-file/.dbus/session-bus"));
    MakeFile(Root.filePath("runtime-bus-file/bus"));
    QVERIFY(chmod(QFile::encodeName(Root.filePath("locked")).constData(), 0500) == 0);

    // A listening socket of the user's own, as a user bus is.
    const QByteArray Bus = QFile::encodeName(Root.filePath("runtime/bus"));
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    QVERIFY(size_t(Bus.size()) < sizeof Address.sun_path);
    qstrcpy(Address.sun_path, Bus.constData());
    const int Socket = socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(Socket >= 0);
    QVERIFY(bind(Socket, reinterpret_cast<sockaddr *>(&Address), sizeof Address) == 0);

    for (const char *Name : Names)
        Saved.append({Name, Get(Name)});
}

void TestStartUpEnvironment::cleanup()
{
    for (const auto &[Name, Value] : Saved)
        Set(Name, Value);
}

void TestStartUpEnvironment::sessionBusAddress_data()
{
    QTest::addColumn<QString>("home"); // in the test's folder
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QString>("runtime"); // in the test's folder
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("left");

    const QByteArray Disabled = "disabled:";
    // The helper records a bus it starts: libdbus is left alone.
    QTest::newRow("home a folder") << "home" << NoServer << "runtime-bus-file" << Unset << Unset;
    QTest::newRow("home with the helper's folders") << "prepared" << NoServer << "runtime-bus-file" << Unset << Unset;
    // It cannot: 3 s for a dead bus.
    QTest::newRow("home a file") << "file" << NoServer << "runtime-bus-file" << Unset << Disabled;
    QTest::newRow("home missing") << "missing" << NoServer << "runtime-bus-file" << Unset << Disabled;
    QTest::newRow(".dbus a file") << "dbus-file" << NoServer << "runtime-bus-file" << Unset << Disabled;
    QTest::newRow("session-bus a file") << "session-bus-file" << NoServer << "runtime-bus-file" << Unset
                                        << Disabled;
    if (geteuid() != 0) // root writes in any folder
        QTest::newRow("home a folder the user may not write")
            << "locked" << NoServer << "runtime-bus-file" << Unset << Disabled;
    // A bus is named or runs at $XDG_RUNTIME_DIR/bus, or libdbus asks no
    // helper without a display: whatever the home, nothing waits.
    QTest::newRow("address named") << "file" << NoServer << "runtime-bus-file" << QByteArray("unix:path=/nowhere")
                                   << QByteArray("unix:path=/nowhere");
    QTest::newRow("user bus runs") << "file" << NoServer << "runtime" << Unset << Unset;
    QTest::newRow("no display") << "file" << Unset << "runtime-bus-file" << Unset << Unset;
    QTest::newRow("empty display") << "file" << QByteArray() << "runtime-bus-file" << Unset << Unset;
}

void TestStartUpEnvironment::sessionBusAddress()
{
    QFETCH(QString, home);
    QFETCH(QByteArray, display);
    QFETCH(QString, runtime);
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, left);
    const QDir Root(Folder.path());
    Set("HOME", QFile::encodeName(Root.filePath(home)));
    Set("DISPLAY", display);
    Set("XDG_RUNTIME_DIR", QFile::encodeName(Root.filePath(runtime)));
    Set("DBUS_SESSION_BUS_ADDRESS", given);

    SetStartUpDefaults();

    QCOMPARE(Get("DBUS_SESSION_BUS_ADDRESS"), left);
}

// Which windowing system Qt is asked for first. In a Wayland session an X11
// window is enlarged by the desktop and blurred, so Wayland comes first
// there, however the session is told; the user's choice always wins.
void TestStartUpEnvironment::platformOrder_data()
{
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("order");

    const QByteArray WaylandFirst = "wayland;xcb", XFirst = "xcb;wayland";
    QTest::newRow("X11 session") << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray("x11") << XFirst;
    QTest::newRow("X display, no session type") << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray()
                                                << XFirst;
    QTest::newRow("Wayland session with Xwayland")
        << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland") << WaylandFirst;
    QTest::newRow("Wayland display named, no session type")
        << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << QByteArray() << WaylandFirst;
    QTest::newRow("session says Wayland, default display")
        << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray("wayland") << WaylandFirst;
    QTest::newRow("no display at all") << QByteArray() << QByteArray() << QByteArray() << QByteArray() << WaylandFirst;
    QTest::newRow("user's choice in a Wayland session")
        << QByteArray("xcb") << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray("xcb");
    QTest::newRow("user's choice in an X11 session")
        << QByteArray("wayland") << QByteArray(":0") << QByteArray() << QByteArray("x11") << QByteArray("wayland");
}

void TestStartUpEnvironment::platformOrder()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, order);
    QCOMPARE(PlatformOrder(chosen, display, waylandDisplay, sessionType), order);
}

QTEST_MAIN(TestStartUpEnvironment)
#include "tst_StartUpEnvironment.moc"
