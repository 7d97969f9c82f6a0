#!/usr/bin/env bash
# Builds the Debian package from the build folder, as `cpack` does, and
# checks what it would put on a machine: the installed layout, and
# dependencies on Debian's Qt 6 packages, the X11 platform plugin and the
# window's fonts. scripts/install-deb really installs it.
set -euo pipefail

BUILD=${1:?usage: $0 build-folder app-id}
APP_ID=${2:?usage: $0 build-folder app-id}
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

(cd "$BUILD" && cpack -G DEB -B "$OUT" >"$OUT/cpack.log") || fail "cpack: $(cat "$OUT/cpack.log")"
deb=$(ls "$OUT"/zelmarki_*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-liberation fonts-arphic-uming; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "no dependency on $package: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/zelmarki \
    "./usr/share/applications/$APP_ID.desktop" \
    "./usr/share/metainfo/$APP_ID.metainfo.xml" \
    "./usr/share/icons/hicolor/32x32/apps/$APP_ID.png" \
    "./usr/share/icons/hicolor/256x256/apps/$APP_ID.png"; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
echo "deb package: passed"
