// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Every window test program watches for the application's error report. One
// that no test waits for means a handler failed: the watch fails the running
// test with the report's text and closes the report, so the program goes on
// at once instead of waiting for a click that never comes.
namespace ReportWatch {
// Reports a ReportCatcher waits for; while there are any, the watch leaves
// the report to the catcher.
inline int Awaited = 0;

// The text of the last report no test waited for; empty while none came.
// Long loops stop on it rather than run into one report after another.
QString Unexpected();
}
