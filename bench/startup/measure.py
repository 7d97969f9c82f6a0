#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT

"""Start-up, memory and idle cost of the game, side by side with the peer
(sgt-puzzles' Fifteen) and a bare Qt window with the same widgets and faces.

Each run starts every program once, in an order that rotates from run to
run, on a private Xvfb with no window manager. For each start it records:
  - the time from exec to the main window's MapNotify, and to the first
    damage on it (its first paint), seen by this script as an X client;
  - peak RSS (VmHWM), PSS and private dirty memory (Private_Dirty of
    smaps_rollup) once the window has been idle for a while;
  - CPU time (schedstat) and context switches of all threads over an idle
    stretch before a game, during one and after it has ended.
It prints medians, min-max and the ratio of medians to the peer.

Only public pieces: Xvfb, xdotool for clicks, libX11/libXdamage through
ctypes, and /proc.
"""

import argparse
import ctypes
import ctypes.util
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# The source tree stays as checked out: no bytecode cache beside the module.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support"))
from fifteen_solver import solve  # noqa: E402

# --- X client ---------------------------------------------------------------

X11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
XDAMAGE = ctypes.CDLL(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")

X11.XOpenDisplay.restype = ctypes.c_void_p
X11.XOpenDisplay.argtypes = [ctypes.c_char_p]
X11.XDefaultRootWindow.restype = ctypes.c_ulong
X11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
X11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
X11.XConnectionNumber.argtypes = [ctypes.c_void_p]
X11.XPending.argtypes = [ctypes.c_void_p]
X11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
X11.XFlush.argtypes = [ctypes.c_void_p]
X11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
X11.XCloseDisplay.argtypes = [ctypes.c_void_p]
X11.XGetImage.restype = ctypes.c_void_p
X11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
X11.XFree.argtypes = [ctypes.c_void_p]
XDAMAGE.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ctypes.c_int)]
XDAMAGE.XDamageCreate.restype = ctypes.c_ulong
XDAMAGE.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]

# Some new windows cannot be watched (input-only ones): their errors are
# expected and harmless.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda Display, Event: 0)
X11.XSetErrorHandler.argtypes = [ERROR_HANDLER.__class__]
X11.XSetErrorHandler(ERROR_HANDLER)

SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
CREATE_NOTIFY, MAP_NOTIFY = 16, 19
DAMAGE_REPORT_NON_EMPTY = 3
Z_PIXMAP = 2


class Display:
    """One connection that watches the root for new top-level windows and
    reports each one's map and first damage."""

    def __init__(self, name):
        self.Handle = X11.XOpenDisplay(name.encode())
        if not self.Handle:
            raise SystemExit(f"cannot open display {name}")
        EventBase, ErrorBase = ctypes.c_int(), ctypes.c_int()
        if not XDAMAGE.XDamageQueryExtension(self.Handle, ctypes.byref(EventBase), ctypes.byref(ErrorBase)):
            raise SystemExit("the X server has no DAMAGE extension")
        self.DamageNotify = EventBase.value
        self.Root = X11.XDefaultRootWindow(self.Handle)
        X11.XSelectInput(self.Handle, self.Root, SUBSTRUCTURE_NOTIFY_MASK)
        X11.XSync(self.Handle, 0)
        self.Event = ctypes.create_string_buffer(192)

    def Drain(self):
        while X11.XPending(self.Handle):
            X11.XNextEvent(self.Handle, self.Event)

    def WaitForFirstPaint(self, Timeout=20.0):
        """Returns (window, mapped at, first painted at) on the monotonic
        clock, for the first top-level window mapped with a real size."""
        Sizes, Mapped, Deadline = {}, None, time.monotonic() + Timeout
        Fd = X11.XConnectionNumber(self.Handle)
        while True:
            while X11.XPending(self.Handle):
                X11.XNextEvent(self.Handle, self.Event)
                Now = time.monotonic()
                Raw = self.Event.raw
                Type = int.from_bytes(Raw[0:4], "little") & 0x7F
                if Type == CREATE_NOTIFY:
                    Window = int.from_bytes(Raw[40:48], "little")
                    Width = int.from_bytes(Raw[56:60], "little")
                    Height = int.from_bytes(Raw[60:64], "little")
                    Override = int.from_bytes(Raw[68:72], "little")
                    # Watched from birth, so a paint right after the map
                    # cannot slip by before the watch is set.
                    if not Override and Width > 1 and Height > 1:
                        Sizes[Window] = (Width, Height)
                        XDAMAGE.XDamageCreate(self.Handle, Window, DAMAGE_REPORT_NON_EMPTY)
                        X11.XFlush(self.Handle)
                elif Type == MAP_NOTIFY:
                    Window = int.from_bytes(Raw[40:48], "little")
                    if Mapped is None and Window in Sizes:
                        Mapped = (Window, Now)
                elif Type == self.DamageNotify:
                    Window = int.from_bytes(Raw[32:40], "little")
                    if Mapped and Window == Mapped[0]:
                        return Window, Mapped[1], Now
            Left = Deadline - time.monotonic()
            if Left <= 0:
                raise RuntimeError("no window was mapped and painted in time")
            select.select([Fd], [], [], Left)

    def Grab(self, Window, Width, Height):
        """The window's pixels as rows of (r, g, b)."""
        Image = X11.XGetImage(self.Handle, Window, 0, 0, Width, Height, 0xFFFFFFFF, Z_PIXMAP)
        if not Image:
            raise RuntimeError("XGetImage failed")
        Data = ctypes.c_void_p.from_address(Image + 16).value
        BytesPerLine = ctypes.c_int.from_address(Image + 44).value
        BitsPerPixel = ctypes.c_int.from_address(Image + 48).value
        if BitsPerPixel != 32:
            raise RuntimeError("expected a 32-bit visual")
        Bytes = ctypes.string_at(Data, BytesPerLine * Height)
        X11.XFree(Data)
        X11.XFree(Image)
        return [[(Bytes[Y * BytesPerLine + 4 * X + 2], Bytes[Y * BytesPerLine + 4 * X + 1],
                  Bytes[Y * BytesPerLine + 4 * X]) for X in range(Width)] for Y in range(Height)]

# --- /proc --------------------------------------------------------------------


def Threads(Pid):
    return os.listdir(f"/proc/{Pid}/task")


def CpuAndSwitches(Pid):
    """On-CPU nanoseconds and context switches summed over all threads."""
    Cpu = Switches = 0
    for Tid in Threads(Pid):
        try:
            with open(f"/proc/{Pid}/task/{Tid}/schedstat") as File:
                Cpu += int(File.read().split()[0])
            with open(f"/proc/{Pid}/task/{Tid}/status") as File:
                for Line in File:
                    if Line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        Switches += int(Line.split()[1])
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return Cpu, Switches


def Memory(Pid):
    """Peak RSS, PSS and private dirty memory in kB. Private dirty pages
    (heap, stacks, written pages) are what the program alone costs, whatever
    else runs; the others also count shared library pages."""
    Peak = Pss = Dirty = None
    with open(f"/proc/{Pid}/status") as File:
        for Line in File:
            if Line.startswith("VmHWM:"):
                Peak = int(Line.split()[1])
    with open(f"/proc/{Pid}/smaps_rollup") as File:
        for Line in File:
            if Line.startswith("Pss:"):
                Pss = int(Line.split()[1])
            elif Line.startswith("Private_Dirty:"):
                Dirty = int(Line.split()[1])
    return Peak, Pss, Dirty


def Idle(Pid, Seconds):
    """CPU milliseconds and context switches over an idle stretch."""
    Cpu0, Switches0 = CpuAndSwitches(Pid)
    time.sleep(Seconds)
    Cpu1, Switches1 = CpuAndSwitches(Pid)
    return (Cpu1 - Cpu0) / 1e6, Switches1 - Switches0

# --- input ----------------------------------------------------------------------


def Click(Window, X, Y):
    subprocess.run(["xdotool", "mousemove", "--window", str(Window), str(X), str(Y), "click", "1"], check=True)


def ParkPointer():
    # Off every window, so no hover effect repaints during a measurement.
    subprocess.run(["xdotool", "mousemove", "1000", "760"], check=True)

# --- the game: read the board from the screen and solve it --------------------

def WindowGeometry():
    """The main window's geometry, from the file the shell tests source too."""
    Path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support",
                        "window-geometry.sh")
    Values = {}
    with open(Path) as File:
        for Line in File:
            Name, Equals, Value = Line.strip().partition("=")
            if Equals and not Name.startswith("#"):
                Values[Name] = int(Value)
    return Values


GEOMETRY = WindowGeometry()
MENU_BAR = GEOMETRY["MENU_BAR_HEIGHT"]
TILE = GEOMETRY["TILE_PITCH"]
LEFT, TOP = GEOMETRY["BOARD_LEFT"], GEOMETRY["BOARD_TOP"]


def TileCrop(Pixels, Cell):
    Left, Top = LEFT + TILE * ((Cell - 1) % 4) + 6, MENU_BAR + TOP + TILE * ((Cell - 1) // 4) + 6
    Lum = [[sum(P) // 3 for P in Row[Left:Left + TILE - 12]] for Row in Pixels[Top:Top + TILE - 12]]
    Flat = [V for Row in Lum for V in Row]
    Face, Ink = statistics.median(Flat), min(Flat)
    if Face - Ink < 30:
        return None  # the empty place: nothing drawn on it
    Cut = (Face + Ink) / 2
    return tuple(V < Cut for V in Flat)


def ReadBoard(Pixels, Templates):
    Board = []
    for Cell in range(1, 17):
        Crop = TileCrop(Pixels, Cell)
        if Crop is None:
            Board.append(0)
            continue
        Board.append(min(Templates, key=lambda Label: sum(A != B for A, B in zip(Templates[Label], Crop))))
    if sorted(Board) != list(range(16)):
        raise RuntimeError(f"could not read the board: {Board}")
    return Board


class Game:
    def __init__(self, Path, Name="zelmarki"):
        self.Name = Name
        self.Argv = [Path]
        self.Phases = ("before a game", "during a game", "after a game")

    def Started(self, Display, Window, Pid):
        self.Display, self.Window = Display, Window
        # Before START the tiles show "1" ... "15" in order: they are the
        # templates for reading the board later.
        Pixels = self.Grab()
        self.Templates = {Cell: TileCrop(Pixels, Cell) for Cell in range(1, 16)}

    def Grab(self):
        return self.Display.Grab(self.Window, GEOMETRY["CLIENT_WIDTH"], GEOMETRY["CLIENT_HEIGHT"] + MENU_BAR)

    def Enter(self, Phase):
        if Phase == "during a game":
            Click(self.Window, GEOMETRY["START_X"], GEOMETRY["COMMAND_Y"])  # START, at level 1
        elif Phase == "after a game":
            for Cell in solve(ReadBoard(self.Grab(), self.Templates)):
                Click(self.Window, LEFT + TILE * ((Cell - 1) % 4) + TILE // 2, MENU_BAR + TOP + TILE * ((Cell - 1) // 4) + TILE // 2)
            # The next tick notices the order and disables the tiles.
            Deadline = time.monotonic() + 3
            while self.Enabled(1):
                if time.monotonic() > Deadline:
                    raise RuntimeError("the game did not end after the board was put in order")
                time.sleep(0.2)

    def Enabled(self, Cell):
        # An enabled tile's caption is drawn dark, a disabled one's light.
        Left, Top = LEFT + TILE * ((Cell - 1) % 4) + 6, MENU_BAR + TOP + TILE * ((Cell - 1) // 4) + 6
        Rows = self.Grab()[Top:Top + TILE - 12]
        return min(sum(P) // 3 for Row in Rows for P in Row[Left:Left + TILE - 12]) < 100


class Peer:
    """sgt-puzzles' Fifteen has no state before a game and no clock. It starts
    on a board two moves from the end, so that a game can be played and ended
    by two clicks: 'before' is the untouched window, 'during' follows the
    first move and 'after' the last one (and the short flash that marks it)."""
    Name = "sgt-fifteen"
    GameId = "4x4:1,2,3,4,5,6,7,8,9,10,11,12,13,0,14,15"

    def __init__(self, Path):
        self.Argv = [Path, self.GameId]
        self.Phases = ("before a game", "during a game", "after a game")

    def Started(self, Display, Window, Pid):
        self.Window = Window

    def Enter(self, Phase):
        # Its board starts 24 pixels in, under a 24-pixel menu bar; 48-pixel tiles.
        if Phase == "during a game":
            Click(self.Window, 24 + 48 * 2 + 24, 48 + 48 * 3 + 24)  # "14" into the gap
        elif Phase == "after a game":
            Click(self.Window, 24 + 48 * 3 + 24, 48 + 48 * 3 + 24)  # "15" into the gap


class Bare:
    Name = "bare Qt 6"

    def __init__(self, Path):
        self.Argv = [Path]
        self.Phases = ("before a game",)

    def Started(self, Display, Window, Pid):
        pass

    def Enter(self, Phase):
        pass

# --- one start, many runs ---------------------------------------------------------


def Measure(Subject, Display, Env, IdleSeconds, Settle):
    Env = dict(Env, **getattr(Subject, "Env", {}))
    Display.Drain()
    Start = time.monotonic()
    Process = subprocess.Popen(Subject.Argv, env=Env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        Window, MappedAt, PaintedAt = Display.WaitForFirstPaint()
        Result = {"mapped ms": (MappedAt - Start) * 1e3, "painted ms": (PaintedAt - Start) * 1e3}
        time.sleep(Settle)
        Subject.Started(Display, Window, Process.pid)
        ParkPointer()
        time.sleep(Settle)
        Peak, Pss, Dirty = Memory(Process.pid)
        Result["peak RSS MB"], Result["PSS MB"], Result["private dirty MB"] = Peak / 1024, Pss / 1024, Dirty / 1024
        for Phase in Subject.Phases:
            Subject.Enter(Phase)
            ParkPointer()
            time.sleep(Settle)
            Cpu, Switches = Idle(Process.pid, IdleSeconds)
            Result[f"CPU ms {Phase}"], Result[f"switches {Phase}"] = Cpu, Switches
        return Result
    finally:
        Process.terminate()
        Process.wait()


def StartXvfb(Work):
    Read, Write = os.pipe()
    # -noreset: a server that resets as its last client leaves refuses the next one meanwhile.
    Server = subprocess.Popen(["Xvfb", "-displayfd", str(Write), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                               "-noreset"],
                              pass_fds=(Write,), stderr=subprocess.DEVNULL)
    os.close(Write)
    Number = b""
    while not Number.endswith(b"\n"):
        Chunk = os.read(Read, 16)
        if not Chunk:
            raise SystemExit("Xvfb did not start")
        Number += Chunk
    os.close(Read)
    return Server, f":{Number.decode().strip()}"


def StartAccessibilityBus(Work):
    """A session bus of its own with the accessibility bus started on it, as
    on a desktop where no screen reader listens. Returns the bus daemon and
    its address."""
    Bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                            f"--address=unix:path={Work}/bus"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                           text=True)
    Address = Bus.stdout.readline().strip()
    if not Address:
        raise SystemExit("dbus-daemon did not start")
    # Asking for its address starts the accessibility bus, as Qt's bridge would.
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.a11y.Bus.GetAddress"], env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=Address),
                   check=True, stdout=subprocess.DEVNULL, timeout=30)
    return Bus, Address


def Report(Results, Subjects, Runs):
    """A Markdown table: median and min-max of each program, then the game's
    and the bare window's ratios of medians to the peer, and the game's to
    the bare window."""
    Keys = []
    for Subject in Subjects:
        Keys += [K for K in Results[Subject.Name][0] if K not in Keys]
    Names = [S.Name for S in Subjects]
    Ratios = [(A, B) for A, B in (("zelmarki", "sgt-fifteen"), ("bare Qt 6", "sgt-fifteen"), ("zelmarki", "bare Qt 6"),
                                  ("zelmarki", "zelmarki before"))
              if A in Names and B in Names]
    print("| measure | " + " | ".join(f"{N} median | {N} min–max" for N in Names)
          + "".join(f" | {A} ÷ {B}" for A, B in Ratios) + " |")
    print("|---" * (1 + 2 * len(Names) + len(Ratios)) + "|")
    for Key in Keys:
        Digits = 0 if Key.startswith("switches") else 1
        Medians, Cells = {}, []
        for Name in Names:
            Values = [R[Key] for R in Results[Name] if Key in R]
            if Values:
                Medians[Name] = statistics.median(Values)
                Cells += [f"{Medians[Name]:.{Digits}f}", f"{min(Values):.{Digits}f}–{max(Values):.{Digits}f}"]
            else:
                Cells += ["—", "—"]
        for A, B in Ratios:
            Cells.append(f"{Medians[A] / Medians[B]:.2f}" if Medians.get(B) and A in Medians else "—")
        print(f"| {Key} | " + " | ".join(Cells) + " |")
    print(f"\n{Runs} interleaved runs; medians, min–max and ratios of medians.")


def main():
    Root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    Parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    Parser.add_argument("--runs", type=int, default=10)
    Parser.add_argument("--idle", type=float, default=10, help="seconds of each idle stretch")
    Parser.add_argument("--settle", type=float, default=1.5, help="seconds to let a window settle")
    Parser.add_argument("--game", default=os.path.join(Root, "build", "zelmarki"))
    Parser.add_argument("--bare", default=os.path.join(Root, "build", "bench", "startup", "bare_window"))
    Parser.add_argument("--peer", default="/usr/games/sgt-fifteen")
    Parser.add_argument("--game-env", action="append", default=[], metavar="NAME=VALUE",
                        help="an environment setting for the game alone, to try a change without a build")
    Parser.add_argument("--before", metavar="PATH",
                        help="an earlier build of the game, measured beside this one to show what a change did")
    Parser.add_argument("--without", action="append", default=[], choices=["peer", "bare"],
                        help="leave a program out, for a quick look")
    Parser.add_argument("--a11y-bus", action="store_true",
                        help="every program on a session bus with the accessibility bus up and no screen reader")
    Args = Parser.parse_args()

    Subjects = [Game(Args.game)]
    Subjects[0].Env = dict(Setting.split("=", 1) for Setting in Args.game_env)
    if Args.before:
        Subjects.append(Game(Args.before, "zelmarki before"))
    if "peer" not in Args.without:
        Subjects.append(Peer(Args.peer))
    if "bare" not in Args.without:
        Subjects.append(Bare(Args.bare))
    for Subject in Subjects:
        if not os.access(Subject.Argv[0], os.X_OK):
            raise SystemExit(f"missing {Subject.Argv[0]}")
    if not shutil.which("xdotool"):
        raise SystemExit("missing xdotool")

    # A program built a moment ago has its pages in the page cache not yet
    # written back, and smaps counts those as the process's private dirty
    # memory (240 kB of the game's, seen here): written out first.
    os.sync()
    Work = tempfile.mkdtemp()
    os.chmod(Work, 0o700)
    Server, DisplayName = StartXvfb(Work)
    Bus = None
    try:
        Env = {K: V for K, V in os.environ.items() if not K.startswith(("QT_", "DBUS_", "WAYLAND_"))}
        Env.update(DISPLAY=DisplayName, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=Work)
        if Args.a11y_bus:
            Bus, Env["DBUS_SESSION_BUS_ADDRESS"] = StartAccessibilityBus(Work)
        os.environ["DISPLAY"] = DisplayName
        Display_ = Display(DisplayName)
        # One start of each first, unmeasured: the first start after boot or
        # after a build reads cold files and fills caches (fontconfig, GTK's).
        for Subject in Subjects:
            Measure(Subject, Display_, Env, 0, 0.2)
        Results = {S.Name: [] for S in Subjects}
        for Run in range(Args.runs):
            Order = Subjects[Run % len(Subjects):] + Subjects[:Run % len(Subjects)]
            for Subject in Order:
                Result = Measure(Subject, Display_, Env, Args.idle, Args.settle)
                Results[Subject.Name].append(Result)
                print(f"run {Run + 1} {Subject.Name}: "
                      + ", ".join(f"{K} {V:.1f}" for K, V in Result.items()), file=sys.stderr, flush=True)
        Report(Results, Subjects, Args.runs)
    finally:
        if Bus:
            Bus.terminate()
            Bus.wait()
        Server.terminate()
        Server.wait()
        shutil.rmtree(Work, ignore_errors=True)


if __name__ == "__main__":
    main()
