// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT
//
// Built into the program and the window tests in the sanitized configuration
// only. The sanitizer runtimes read these at start, so every run of those
// binaries, by scripts/test or by hand, uses the same settings.

// D-Bus, which Qt opens for the desktop's accessibility and theme services,
// keeps a buffer of its own until the process ends; it is none of ours.
// Neither are the protocol objects that Qt's Wayland platform leaves to the
// end of the process.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libwayland-client.so\n";
}

extern "C" const char *__ubsan_default_options()
{
    return "print_stacktrace=1";
}
