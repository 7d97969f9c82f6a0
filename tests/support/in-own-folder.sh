#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# Runs one test with a home, caches, settings and a runtime folder of its
# own in a temporary folder, removed when it ends, and passes its status on.
# Qt, fontconfig, dconf, dbus-launch and the window managers write there
# (a user's fontconfig cache whenever the system's is out of date), so a
# suite run as a normal user leaves nothing in that user's home or in /tmp.
# TMPDIR stays: a test run as root hands parts of its folder to another user.
#   in-own-folder.sh COMMAND [ARGUMENT...]
set -uo pipefail
folder=$(mktemp -d --tmpdir zelmarki-test-XXXXXX) || exit 1
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/home/.cache" "$folder/home/.config" "$folder/home/.local/share" "$folder/home/.local/state"
# Qt refuses a runtime folder that others may read.
mkdir -m 700 "$folder/runtime"
HOME=$folder/home XDG_CACHE_HOME=$folder/home/.cache XDG_CONFIG_HOME=$folder/home/.config \
    XDG_DATA_HOME=$folder/home/.local/share XDG_STATE_HOME=$folder/home/.local/state \
    XDG_RUNTIME_DIR=$folder/runtime "$@"
