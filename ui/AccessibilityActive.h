// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QObject;

// Runs Build once, when a screen reader (or any assistive technology) first
// listens: at once if one does already, otherwise when Qt says its
// accessibility has become active, however late in the game; never if none
// does. What only a screen reader uses is built there, so that a start
// with no screen reader pays nothing for it. Nothing runs once Owner is
// gone.
void OnceAccessibilityActive(QObject *Owner, std::function<void()> Build);
