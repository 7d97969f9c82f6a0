// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Desktop.h"

// Platform and look.

// Window states and placement.
