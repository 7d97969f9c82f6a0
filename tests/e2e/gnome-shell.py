#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# A test's keys and eyes on a headless GNOME Shell, over its session bus.
# Takes one command a line on its input and answers each with one line on
# its output: "ok" and what was asked, "no" and why for a question whose
# answer is no, or "error" and the bus's reason.
#   ready          whether the shell serves all of the below yet
#   overview [off] whether the shell shows its overview; told "off", it
#                  leaves it first
#   scale N        the one monitor at integer scale N, for this run of the
#                  shell only; answered once the shell reports it
#   keyboard       a keyboard on the shell's seat, held until this ends
#   keys NAME...   each key pressed and released in turn on that keyboard;
#                  a chord, "Alt+J", held down together and let go in turn
#   windows        the windows as JSON: [{"title", "client-type" (0 Wayland,
#                  1 X11), "has-focus"}, ...]
#   shot FILE      the whole screen as a PNG
# One connection serves them all, for as long as this runs: the shell lists
# windows and takes screenshots only for the desktop portal's name, which
# this owns on it, and takes the remote-desktop session away, keyboard and
# all, when its caller leaves.
import json
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

BUS = Gio.bus_get_sync(Gio.BusType.SESSION, None)
PORTAL = "org.freedesktop.impl.portal.desktop.gnome"
SHELL = ("org.gnome.Shell", "/org/gnome/Shell/Introspect", "org.gnome.Shell.Introspect")
SHELL_PROPERTIES = ("org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Properties")
SCREENSHOT = ("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot")
DISPLAY_CONFIG = ("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig", "org.gnome.Mutter.DisplayConfig")
REMOTE_DESKTOP = ("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop")
# Linux input event codes, as the remote-desktop keyboard takes them.
KEYS = {"Escape": 1, "Tab": 15, "Return": 28, "Shift": 42, "Alt": 56, "space": 57, "F10": 68,
        "Up": 103, "Left": 105, "Right": 106, "Down": 108, "Insert": 110, "J": 36, "C": 46,
        "KP_Home": 71, "KP_Up": 72, "KP_Prior": 73, "KP_Begin": 76}
# A shell beside other builds on two cores has taken over 15 s to answer.
TIMEOUT_MS = 45000


def call(target, method, args=None):
    name, path, interface = target
    return BUS.call_sync(name, path, interface, method, args, None, Gio.DBusCallFlags.NONE, TIMEOUT_MS, None).unpack()


def ready():
    # Each service is asked something harmless: a name can be owned before
    # its objects are exported.
    for target, method, args in ((SHELL, "GetWindows", None), (DISPLAY_CONFIG, "GetCurrentState", None),
                                 (SHELL_PROPERTIES, "Get", GLib.Variant("(ss)", ("org.gnome.Shell", "OverviewActive")))):
        try:
            call(target, method, args)
        except GLib.Error as error:
            return "no " + error.message
    for name in (REMOTE_DESKTOP[0], SCREENSHOT[0]):
        (owned,) = call(("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus"), "NameHasOwner",
                        GLib.Variant("(s)", (name,)))
        if not owned:
            return "no " + name + " has no owner"
    return "ok"


def current_scales():
    _, _, logical, _ = call(DISPLAY_CONFIG, "GetCurrentState")
    return [monitor[2] for monitor in logical]


def scale(value):
    serial, monitors, _, _ = call(DISPLAY_CONFIG, "GetCurrentState")
    if len(monitors) != 1:
        raise RuntimeError("%d monitors, not one" % len(monitors))
    (connector, _, _, _), modes, _ = monitors[0]
    mode = next(mode for mode in modes if mode[6].get("is-current"))
    if value not in mode[5]:
        raise RuntimeError("scale %g not offered; offered: %s" % (value, mode[5]))
    # Method 1: for now, not stored in the home's monitors.xml.
    config = [(0, 0, value, 0, True, [(connector, mode[0], {})])]
    call(DISPLAY_CONFIG, "ApplyMonitorsConfig", GLib.Variant("(uua(iiduba(ssa{sv}))a{sv})", (serial, 1, config, {})))
    return "ok" if current_scales() == [value] else "error the monitor reports scale %s" % current_scales()


class Keyboard:
    def __init__(self):
        (path,) = call(REMOTE_DESKTOP, "CreateSession")
        self.session = (REMOTE_DESKTOP[0], path, "org.gnome.Mutter.RemoteDesktop.Session")
        call(self.session, "Start")
        # The shell adds the keyboard to its seat at the first key, which
        # gets lost on the way: Shift, which types nothing.
        self.type(["Shift"])

    def type(self, names):
        # All known before any is typed.
        chords = [[KEYS[name] for name in chord.split("+")] for chord in names]
        for codes in chords:
            for code, pressed in [(code, True) for code in codes] + [(code, False) for code in reversed(codes)]:
                call(self.session, "NotifyKeyboardKeycode", GLib.Variant("(ub)", (code, pressed)))


def windows():
    (found,) = call(SHELL, "GetWindows")
    return json.dumps([{key: window.get(key) for key in ("title", "client-type", "has-focus")}
                       for _, window in sorted(found.items())])


def shot(path):
    done, _ = call(SCREENSHOT, "Screenshot", GLib.Variant("(bbs)", (False, False, path)))
    return "ok" if done else "error the shell took no screenshot"


def overview(leave):
    if leave:
        call(SHELL_PROPERTIES, "Set", GLib.Variant("(ssv)", ("org.gnome.Shell", "OverviewActive", GLib.Variant("b", False))))
    (shown,) = call(SHELL_PROPERTIES, "Get", GLib.Variant("(ss)", ("org.gnome.Shell", "OverviewActive")))
    return "ok " + ("true" if shown else "false")


def main():
    # 4: do not queue; the test's bus has no other owner.
    call(("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus"), "RequestName",
         GLib.Variant("(su)", (PORTAL, 4)))
    keyboard = None
    for line in sys.stdin:
        command, *args = line.split()
        try:
            if command == "ready":
                answer = ready()
            elif command == "overview":
                answer = overview(args == ["off"])
            elif command == "scale":
                answer = scale(float(args[0]))
            elif command == "keyboard":
                keyboard = Keyboard()
                answer = "ok"
            elif command == "keys":
                keyboard.type(args)
                answer = "ok"
            elif command == "windows":
                answer = "ok " + windows()
            elif command == "shot":
                answer = shot(args[0])
            else:
                answer = "error unknown command " + command
        except (GLib.Error, RuntimeError, KeyError, AttributeError, IndexError, ValueError) as error:
            answer = "error %s: %s" % (type(error).__name__, error)
        print(answer, flush=True)


main()
