#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# Checks what the Debian package would put on a machine: the game in
# /usr/games, hardened and with no run path; a menu entry that starts it and
# metainfo, both valid; its icons and manual page; and dependencies on
# Debian's Qt 6 packages (the X11 platform plugin among them) and the
# window's fonts.
# scripts/install-deb really installs it.
set -euo pipefail

DEBS=${1:?usage: $0 folder-of-debs app-id}
APP_ID=${2:?usage: $0 folder-of-debs app-id}
ROOT=$(mktemp -d)
trap 'rm -rf "$ROOT"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

deb=$(ls "$DEBS"/zelmarki_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
depends_on() { [[ ", $depends," == *", $1"[\ ,]* ]]; }
# The package that holds a library on this machine: its name changes with
# the release (libqt6core6, libqt6core6t64 after the 64-bit time_t change).
package_of() {
    dpkg-query -S "*/$1" 2>/dev/null | cut -d: -f1 | head -n 1
}
for library in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6; do
    package=$(package_of "$library")
    [[ -n $package ]] || fail "no installed package has $library"
    depends_on "$package" || fail "no dependency on $package, which has $library: $depends"
done
for package in fonts-liberation fonts-arphic-uming; do
    depends_on "$package" || fail "no dependency on $package: $depends"
done
# The X11 platform plugin comes with the Qt GUI library; the package of all
# the other plugins would bring VNC, network and Kerberos along for nothing.
! depends_on qt6-qpa-plugins || fail "a dependency on qt6-qpa-plugins: $depends"
xcb_plugin=$(package_of qt6/plugins/platforms/libqxcb.so)
[[ -n $xcb_plugin ]] || fail "no installed package has the X11 platform plugin"
depends_on "$xcb_plugin" || fail "no dependency on $xcb_plugin, which has the X11 platform plugin"
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "not in section games"

dpkg-deb -x "$deb" "$ROOT"
game=$ROOT/usr/games/zelmarki
[[ -x $game ]] || fail "no program in /usr/games"
[[ ! -e $ROOT/usr/bin ]] || fail "the package has a /usr/bin"
dynamic=$(readelf --dynamic "$game")
grep -q 'FLAGS.*BIND_NOW' <<<"$dynamic" || fail "the program is not linked with BIND_NOW"
! grep -Eq 'RPATH|RUNPATH' <<<"$dynamic" || fail "the program has a run path: $(grep -E 'RPATH|RUNPATH' <<<"$dynamic")"
symbols=$(readelf --dyn-syms --wide "$game")
grep -q ' __stack_chk_fail@' <<<"$symbols" || fail "the program has no stack protector"

entry=$ROOT/usr/share/applications/$APP_ID.desktop
metainfo=$ROOT/usr/share/metainfo/$APP_ID.metainfo.xml
desktop-file-validate "$entry" || fail "invalid desktop entry"
appstreamcli validate --pedantic --no-net "$metainfo" >/dev/null || fail "invalid metainfo"
[[ $(sed -n 's/^Exec=//p' "$entry") == /usr/games/zelmarki ]] || fail "the menu entry does not start /usr/games/zelmarki"

for size in 32 64 96 128 256; do
    [[ -f $ROOT/usr/share/icons/hicolor/${size}x$size/apps/$APP_ID.png ]] || fail "no ${size}x$size icon"
done
page=$ROOT/usr/share/man/man6/zelmarki.6.gz
[[ -f $page ]] || fail "no manual page zelmarki(6)"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "the manual page has faults: $warnings"
page_ru=$ROOT/usr/share/man/ru/man6/zelmarki.6.gz
[[ -f $page_ru ]] || fail "no Russian manual page zelmarki(6)"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page_ru" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "the Russian manual page has faults: $warnings"
# mandb indexes a page by its NAME line; lexgrog fails where it finds none.
for manual in "$page" "$page_ru"; do
    lexgrog "$manual" >/dev/null || fail "mandb would find no NAME line in ${manual#"$ROOT"}"
done
echo "deb package: passed"
