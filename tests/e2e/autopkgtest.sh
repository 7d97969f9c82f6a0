#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# The package's own test (debian/tests/play, which Debian's CI runs on the
# installed game) on this build's program, on a display of its own: nothing
# is installed. Second argument: the test script.
source "$(dirname "$0")/lib.sh"
SCRIPT=${2:?usage: $0 path/to/zelmarki path/to/debian/tests/play}

start_display
bash "$SCRIPT" "$GAME" || fail "the package's test failed on $GAME"
echo "e2e autopkgtest: passed"
