#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# Installs the build into an empty folder, as `cmake --install` does for a
# user, and checks that the desktop finds the game there: the program with no
# run path, its menu entry (which starts it by its installed path) and
# metainfo, both valid, its manual page, and its icon at every size, the
# larger ones whole-factor enlargements of the 32 x 32 board picture.
set -euo pipefail

BUILD=${1:?usage: $0 build-folder app-id board-picture}
APP_ID=${2:?usage: $0 build-folder app-id board-picture}
PICTURE=${3:?usage: $0 build-folder app-id board-picture}
ROOT=$(mktemp -d)
trap 'rm -rf "$ROOT"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$BUILD" --prefix "$ROOT/usr" >/dev/null

game=$ROOT/usr/bin/zelmarki
[[ -x $game ]] || fail "no program in bin/"
! readelf --dynamic "$game" | grep -Eq 'RPATH|RUNPATH' || fail "the installed program has a run path"
entry=$ROOT/usr/share/applications/$APP_ID.desktop
metainfo=$ROOT/usr/share/metainfo/$APP_ID.metainfo.xml
desktop-file-validate "$entry" || fail "invalid desktop entry"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "invalid metainfo"

[[ $(sed -n 's/^Exec=//p' "$entry") == "$game" ]] || fail "the menu entry does not start the installed program"
[[ $(sed -n 's/^Icon=//p' "$entry") == "$APP_ID" ]] || fail "the menu entry names another icon"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" || fail "the metainfo names another menu entry"

[[ $(MANPATH=$ROOT/usr/share/man man -L C -w zelmarki) == "$ROOT/usr/share/man/man6/zelmarki.6" ]] ||
    fail "man does not find the manual page zelmarki(6)"
[[ $(MANPATH=$ROOT/usr/share/man man -L ru -w zelmarki) == "$ROOT/usr/share/man/ru/man6/zelmarki.6" ]] ||
    fail "man in a Russian locale does not find the Russian manual page zelmarki(6)"

icons=$ROOT/usr/share/icons/hicolor
original=$icons/32x32/apps/$APP_ID.png
[[ -f $original ]] || fail "no 32x32 icon"
# compare prints the count of differing pixels first ("0", or "0 (0)" from
# ImageMagick 7.1.2 on); anything else, an error included, is no match.
same_pixels() { compare -metric AE "$1" "$2" null: 2>&1 | awk 'NR == 1 && $1 ~ /^[0-9.e+-]+$/ && $1 == 0 { same = 1 } END { exit !same }'; }
same_pixels "$PICTURE" "$original" || fail "the 32x32 icon is not the board picture"
for size in 64 96 128 256; do
    icon=$icons/${size}x$size/apps/$APP_ID.png
    [[ -f $icon ]] || fail "no ${size}x$size icon"
    [[ $(identify -format '%wx%h' "$icon") == "${size}x$size" ]] || fail "the ${size}x$size icon has another size"
    # Each pixel of the original as a square block: enlarging it pixel by
    # pixel gives exactly the icon.
    convert "$original" -sample "${size}x$size" "$ROOT/sampled.png"
    same_pixels "$ROOT/sampled.png" "$icon" || fail "the ${size}x$size icon is not the board picture enlarged pixel by pixel"
done
echo "install layout: passed"
