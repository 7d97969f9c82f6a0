// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Window.h"

#include <stdexcept>

namespace {
// Not owned: the window must stay alive until another, or nullptr, is bound in its place.
GameWindow *Bound = nullptr;
}

void BindWindow(GameWindow *Window)
{
    Bound = Window;
}

GameWindow &Form()
{
    if (!Bound)
        throw std::logic_error("no game window is bound");
    return *Bound;
}
