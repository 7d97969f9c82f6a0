#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# Lintian, at its strictest, finds nothing at all to say about the packages.
set -euo pipefail
DEBS=${1:?usage: $0 folder-of-debs}

shopt -s nullglob
debs=("$DEBS"/*.deb)
((${#debs[@]})) || { echo "FAIL: no package in $DEBS" >&2; exit 1; }
# Lintian leaves its ELF database in TMPDIR when it ends: a folder of ours.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Every tag is printed, the informational ones too, and the exit status tells
# only whether lintian ran.
tags=$(TMPDIR=$tmp lintian --allow-root --pedantic --display-info --display-experimental --fail-on none "${debs[@]}") ||
    { echo "FAIL: lintian did not run" >&2; exit 1; }
if [[ -n $tags ]]; then
    echo "FAIL: lintian:" >&2
    echo "$tags" >&2
    exit 1
fi
echo "lintian on ${debs[*]##*/}: nothing"
