// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>

// The one failure the rules raise. Its message is the text the user reads in
// the error report, so it is written for the user.
class EFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
