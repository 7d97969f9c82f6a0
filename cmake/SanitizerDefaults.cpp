// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT
//
// Built into the program and the window tests in the sanitized configuration
// only. The sanitizer runtimes read these at start, so every run of those
// binaries, by scripts/test or by hand, uses the same settings.

#include <cstdlib>

// D-Bus, which Qt opens for the desktop's accessibility and theme services,
// keeps a buffer of its own until the process ends; it is none of ours.
// Neither are the protocol objects that Qt's Wayland platform leaves to the
// end of the process.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libwayland-client.so\n";
}

// A library unloaded before the leak check at exit takes its globals with
// it, and what only they pointed to shows as a leak of "<unknown module>"
// that no suppression can match: Mesa's DRI driver, which Qt's Wayland
// client loads with EGL and unloads as it ends, seen on Debian 12. In the
// sanitized builds nothing is unloaded.
extern "C" int dlclose(void *)
{
    return 0;
}

// Qt 6.8 asks the desktop portal for the accent colour as it starts and
// leaks the call's watcher when the program ends before the answer. Its
// stack stops in Qt's frames, too short for a suppression to match, so the
// sanitized builds leave the question out; the game sets its own colours.
[[maybe_unused]] static const bool NoPortalQuestion = setenv("QT_NO_XDG_DESKTOP_PORTAL", "1", 0) == 0;

extern "C" const char *__ubsan_default_options()
{
    return "print_stacktrace=1";
}
