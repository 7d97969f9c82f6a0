# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# Where a window manager's frame stands around a window: sourced by the
# end-to-end tests after lib.sh.

# The window a reparenting manager put a window in, or the window itself.
outermost() {
    local window=$1 parent root
    root=$(xwininfo -root | awk '/Window id:/{print $4}')
    while parent=$(xwininfo -children -id "$window" | awk '/Parent window id:/{print $4}') && [[ $parent != "$root" ]]; do
        window=$parent
    done
    echo "$window"
}

# A window's frame as "X Y WIDTH HEIGHT": its client area and the frame's
# extents, where the manager says them; otherwise (i3) the window it
# reparented the client into. The extents first: metacity's outer window
# also holds invisible resize borders.
frame_geometry() {
    local x y w h extents left right top bottom
    read -r x y w h < <(client_geometry "$1")
    extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS | grep -o '[0-9].*' | tr -d ,) || true
    if [[ -n $extents ]]; then
        read -r left right top bottom <<<"$extents"
        echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
    else
        client_geometry "$(outermost "$1")"
    fi
}
