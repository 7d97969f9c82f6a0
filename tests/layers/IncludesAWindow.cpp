// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT
//
// What a file of the window-system integration must not be able to write.

#include "Placement.h"
#include "Unit1.h"
