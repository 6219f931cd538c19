#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
"""The real program as a Wayland client, with no X display to fall back to.

Under a headless weston: the program starts with Qt's Wayland platform and its menu is on the compositor's screen.
Under weston's X11 backend inside a private Xvfb, where xdotool gives the compositor a mouse: a left press on Option3
brings up "Вариант 3", an answer colours the first square, "Повторить" brings the menu back, "Выход" ends the program
with status 0, and so does the close button of the window's frame, on the menu and on a variant window; on a taller
output, the menu maximised with its frame's button comes back maximised and is restored to its size. Under a nested
mutter (GNOME's compositor), Alt+F4 closes the menu from the compositor's side (xdg_toplevel.close): status 0 as well.

What is on show is read twice: from the program's own protocol trace (WAYLAND_DEBUG=1: which toplevel, with which
title, has a buffer committed after its configure) and from the compositor's screenshots (weston-screenshooter).
Every wait is bounded; every process the test started is ended, also on SIGTERM, and checked to be gone.

Usage: wayland_test.py <kornyavka executable> [--no-mutter]; run under dbus-run-session, with
KORNYAVKA_CONTROL_PLACES naming the build's file of the controls' places, and with python3-pil for the screenshots.
"""

import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from PIL import Image

from process_support import TITLE_MENU, Abort, Checks, Places, Processes, variant_title, wait_for

TITLE_VARIANT = variant_title(3)
PLACES = Places()
CLIENT = PLACES.size("Menu")  # the client area of every window, in pixels
# Qt 6.4's own frame on a compositor without server-side decorations: 3 px at the sides and bottom, a 30 px title bar.
FRAME_LEFT, FRAME_TOP, FRAME_RIGHT, FRAME_BOTTOM = 3, 30, 3, 3
SURFACE = (CLIENT[0] + FRAME_LEFT + FRAME_RIGHT, CLIENT[1] + FRAME_TOP + FRAME_BOTTOM)
CLOSE_BUTTON = (SURFACE[0] - 8 - 9, 15)  # the centre of the frame's 18 px close button, 8 px from the right
# Places in the client area, in pixels, as the windows have them.
OPTION3 = PLACES.centre("Menu_Option3")
COMMAND1 = PLACES.centre("Variant3_Command1")  # "и"
COMMAND4 = PLACES.centre("Variant3_Command4")  # "Повторить"
COMMAND3 = PLACES.centre("Variant3_Command3")  # "Выход"
IMAGE1 = PLACES.box("Menu_Image1")  # the menu picture
SHAPE1_0 = PLACES.centre("Variant3_Shape1_0")  # the first square
BLANK = (20, 150)  # a spot of bare window background in both windows
RESTING = (300, 455)  # where the pointer waits: bare background, away from every spot that is read
DESKTOP = (0x20, 0x20, 0x40)  # weston's background, set below; nothing of the program has this colour
WHITE, GREEN, RED = (255, 255, 255), (0, 255, 0), (255, 0, 0)
SOCKET = "kornyavka-test"


class Stopped(Exception):
    """SIGTERM came: the test ends what it started and reports."""


def stop(*_):
    raise Stopped()


checks = Checks()


processes = Processes()


# The client's side of the protocol, as libwayland writes it with WAYLAND_DEBUG=1.
# libwayland's WAYLAND_DEBUG lines: "[time] -> wl_surface@13.commit()" up to 1.22, and from 1.23 (Debian 13) with the
# queue's name first and objects written wl_surface#13.
MESSAGE = re.compile(r"^\[\s*[\d.]+\]\s+(?:\{[^}]*\}\s+)?(-> )?\s*(\w+)[@#](\d+)\.(\w+)\((.*)\)\s*$")
NEW_ID = re.compile(r"new id (\w+)[@#](\d+)")
OBJECT = re.compile(r"(\w+)[@#](\d+)")


class Toplevel:
    def __init__(self, surface, xdg_surface):
        self.surface = surface
        self.xdg_surface = xdg_surface
        self.title = None
        self.configured = False
        self.mapped = False
        self.focused = False
        self.closes = 0


class Trace:
    """Which toplevels the program has on show, by title, read from its protocol trace."""

    def __init__(self, path):
        self.path = path

    def read(self):
        with open(self.path, encoding="utf-8", errors="replace") as file:
            return file.read().splitlines()

    def toplevels(self):
        """Every toplevel the program made, in order; those destroyed are kept with mapped False."""
        surfaces = {}  # xdg_surface id -> wl_surface id
        live = {}  # xdg_toplevel id -> Toplevel
        made = []
        buffer_after_commit = {}  # wl_surface id -> True (a buffer), False (none) since its last commit
        keyboard_surface = None
        for line in self.read():
            match = MESSAGE.match(line)
            if not match:
                continue
            request, interface, number, method, arguments = match.groups()
            key = int(number)
            if request and method == "get_xdg_surface":
                new = NEW_ID.search(arguments)
                objects = OBJECT.findall(arguments.replace(new.group(0), "")) if new else []
                if new and objects:
                    surfaces[int(new.group(2))] = int(objects[0][1])
            elif request and interface == "xdg_surface" and method == "get_toplevel":
                new = NEW_ID.search(arguments)
                if new and key in surfaces:
                    live[int(new.group(2))] = Toplevel(surfaces[key], key)
                    made.append(live[int(new.group(2))])
            elif interface == "xdg_toplevel" and key in live:
                toplevel = live[key]
                if request and method == "set_title":
                    toplevel.title = arguments.strip('"')
                elif request and method == "destroy":
                    toplevel.mapped = False
                    del live[key]
                elif not request and method == "close":
                    toplevel.closes += 1
            elif request and interface == "xdg_surface" and method == "ack_configure":
                for toplevel in live.values():
                    if toplevel.xdg_surface == key:
                        toplevel.configured = True
            elif not request and interface == "wl_keyboard" and method in ("enter", "leave"):
                surface = OBJECT.search(arguments)
                keyboard_surface = int(surface.group(2)) if method == "enter" and surface else None
            elif request and interface == "wl_surface" and method == "attach":
                buffer_after_commit[key] = not arguments.startswith("nil")
            elif request and interface == "wl_surface" and method == "commit" and key in buffer_after_commit:
                for toplevel in live.values():
                    if toplevel.surface == key and toplevel.configured:
                        toplevel.mapped = buffer_after_commit[key]
                del buffer_after_commit[key]
        for toplevel in live.values():
            toplevel.focused = toplevel.surface == keyboard_surface
        return made

    def on_show(self):
        return sorted(toplevel.title for toplevel in self.toplevels() if toplevel.mapped)

    def has_keyboard(self, title):
        return any(toplevel.focused and toplevel.mapped for toplevel in self.toplevels() if toplevel.title == title)

    def closes(self, title):
        return sum(toplevel.closes for toplevel in self.toplevels() if toplevel.title == title)


class Screen:
    """The compositor's output, through weston-screenshooter; the window's client area starts at origin."""

    def __init__(self, environment, folder, origin):
        self.environment = environment
        self.folder = folder
        self.origin = origin

    def shoot(self):
        shots = os.path.join(self.folder, "shots")
        shutil.rmtree(shots, ignore_errors=True)
        os.mkdir(shots)
        try:
            subprocess.run(["weston-screenshooter"], cwd=shots, env=self.environment, timeout=10, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
        except (subprocess.SubprocessError, OSError):
            return None
        files = [name for name in os.listdir(shots) if name.endswith(".png")]
        if len(files) != 1:
            return None
        with Image.open(os.path.join(shots, files[0])) as shot:
            return shot.convert("RGB")

    def pixel(self, shot, place):
        return shot.getpixel((self.origin[0] + place[0], self.origin[1] + place[1]))

    def shows_menu(self, shot):
        """The menu's picture (the owl's yellow eyes) in its place, on the window's background."""
        left, top, width, height = IMAGE1
        x, y = self.origin[0] + left, self.origin[1] + top
        box = shot.crop((x, y, x + width, y + height)).getdata()
        yellow = sum(1 for red, green, blue in box if red > 200 and green > 150 and blue < 90)
        return yellow > 100 and self.pixel(shot, BLANK) != DESKTOP

    def wait_until(self, predicate, seconds=10):
        """The first screenshot within the time that satisfies the predicate, else None."""
        found = []

        def look():
            shot = self.shoot()
            if shot is not None and predicate(shot):
                found.append(shot)
                return True
            return False

        wait_for(look, seconds, step=0.2)
        return found[0] if found else None


def weston_ini(folder):
    """No panel and no animations, so that a mapped window is on the screen at once. desktop-shell puts a new window at
    random in the room its output leaves; an output of the window's own size leaves none: the frame is at the corner."""
    path = os.path.join(folder, "weston.ini")
    with open(path, "w", encoding="utf-8") as file:
        file.write("[core]\nidle-time=0\n[shell]\npanel-position=none\nbackground-color=0xff%02x%02x%02x\n" % DESKTOP)
        file.write("animation=none\nclose-animation=none\nstartup-animation=none\nfocus-animation=none\n")
    return path


def start_weston(folder, log, backend, environment, extra=()):
    """weston on its own socket in the private runtime folder; returns once clients can connect."""
    command = ["weston", f"--backend={backend}", f"--socket={SOCKET}", "--use-pixman", "--debug",
               f"--config={weston_ini(folder)}", "--shell=desktop-shell.so", *extra]
    weston = processes.start(command, log, env=environment)
    socket = os.path.join(environment["XDG_RUNTIME_DIR"], SOCKET)
    ready = wait_for(lambda: os.path.exists(socket) and shoots(dict(environment, WAYLAND_DISPLAY=SOCKET), folder), 15, step=0.1)
    checks.require(weston.poll() is None and ready, f"weston ({backend}) is up and takes screenshots")
    return weston


def shoots(environment, folder):
    return Screen(environment, folder, (0, 0)).shoot() is not None


def client_environment(base, runtime, display):
    environment = {name: value for name, value in base.items() if name not in ("DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM")}
    environment.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=display, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="1")
    # Qt's own shell integration, frame and scale, not those of the desktop the test happens to be started from.
    for name in ("QT_WAYLAND_SHELL_INTEGRATION", "QT_WAYLAND_DISABLE_WINDOWDECORATION", "QT_WAYLAND_DECORATION",
                 "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"):
        environment.pop(name, None)
    return environment


def desktop_session_environment(base, runtime, display, x_display):
    """As a Wayland desktop such as GNOME starts a program: XWayland's DISPLAY beside WAYLAND_DISPLAY, the session type
    said, and no platform asked for; Qt then picks its Wayland plugin if it is installed, else xcb on XWayland."""
    environment = client_environment(base, runtime, display)
    del environment["QT_QPA_PLATFORM"]
    environment.update(DISPLAY=x_display, XDG_SESSION_TYPE="wayland")
    return environment


class Program:
    """One run of the program under the compositor, with its protocol trace."""

    def __init__(self, executable, environment, folder, name):
        self.trace_path = os.path.join(folder, f"{name}.trace")
        self.log = open(self.trace_path, "w", encoding="utf-8")
        self.process = processes.start([executable], self.log, env=environment, cwd=folder)
        self.trace = Trace(self.trace_path)

    def on_show(self):
        return self.trace.on_show()

    def wait_on_show(self, titles, seconds=10):
        return wait_for(lambda: self.on_show() == sorted(titles), seconds) or self.on_show() == sorted(titles)

    def platform_plugins(self):
        try:
            with open(f"/proc/{self.process.pid}/maps", encoding="utf-8") as maps:
                return sorted({os.path.basename(line.split()[-1]) for line in maps if "/platforms/" in line})
        except OSError:
            return []

    def status(self, seconds=5):
        try:
            return self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            return None

    def end(self):
        processes.end(self.process)
        self.log.close()

    def tail(self):
        lines = [line for line in self.trace.read() if not MESSAGE.match(line)]
        return " | ".join(lines[-5:])


def check_started_natively(program):
    checks.require(program.wait_on_show([TITLE_MENU]), "the menu Корнявка is mapped on the compositor after its configure",
                   f"on show: {program.on_show()}; program says: {program.tail()}")
    plugins = program.platform_plugins()
    checks.check(plugins == ["libqwayland-generic.so"], "Qt runs on its Wayland platform plugin, not xcb", f"{plugins}")


def headless_menu(executable, base, folder, log):
    """The must: a compositor with no screen and no input at all."""
    runtime = tempfile.mkdtemp(prefix="runtime-", dir=folder)
    environment = dict(base, XDG_RUNTIME_DIR=runtime)
    environment.pop("DISPLAY", None)
    weston = start_weston(folder, log, "headless-backend.so", environment, [f"--width={SURFACE[0]}", f"--height={SURFACE[1]}"])
    program = Program(executable, client_environment(base, runtime, SOCKET), folder, "headless")
    try:
        check_started_natively(program)
        screen = Screen(dict(environment, WAYLAND_DISPLAY=SOCKET), folder, (FRAME_LEFT, FRAME_TOP))
        checks.check(screen.wait_until(screen.shows_menu) is not None, "the headless compositor's screen shows the menu")
        checks.check(program.process.poll() is None, "the program runs on with its menu on show")
    finally:
        program.end()
        processes.end(weston)


class Pointer:
    """xdotool's mouse, in the client area of the window at weston's output corner."""

    def __init__(self, display, window):
        self.environment = dict(os.environ, DISPLAY=display)
        self.window = window

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.environment, timeout=10, check=True, stdin=subprocess.DEVNULL)

    def rest(self):
        self.xdotool("mousemove", "--window", self.window, str(FRAME_LEFT + RESTING[0]), str(FRAME_TOP + RESTING[1]))

    def press(self, place, in_client=True):
        x, y = (FRAME_LEFT + place[0], FRAME_TOP + place[1]) if in_client else place
        # Away first, so that the compositor sees the pointer enter the window that is on show now.
        self.rest()
        self.xdotool("mousemove", "--window", self.window, str(x), str(y))
        time.sleep(0.1)
        self.xdotool("click", "1")
        time.sleep(0.1)
        self.rest()


def start_xvfb(log):
    """A private X server on a free display; returns (process, ":N")."""
    reader, writer = os.pipe()
    command = ["Xvfb", "-displayfd", str(writer), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"]
    xvfb = processes.start(command, log, pass_fds=(writer,))
    os.close(writer)
    # Xvfb writes the number and the newline apart, and dies if the pipe is closed in between.
    received = b""
    deadline = time.monotonic() + 15
    while not received.endswith(b"\n") and time.monotonic() < deadline:
        ready, _, _ = select.select([reader], [], [], max(0, deadline - time.monotonic()))
        chunk = os.read(reader, 64) if ready else b""
        if not chunk:
            break
        received += chunk
    os.close(reader)
    number = received.decode().strip()
    checks.require(number.isdigit(), "a private Xvfb is up", f"display {number!r}")
    return xvfb, f":{number}"


def weston_window(display):
    # weston names its window only in _NET_WM_NAME, which xdotool's --name does not read; its class is weston-N.
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--classname", "^weston-[0-9]+$"],
                           env=dict(os.environ, DISPLAY=display), capture_output=True, text=True, timeout=15)
    windows = found.stdout.split()
    checks.require(found.returncode == 0 and len(windows) == 1, "weston's output window is on the X server", found.stderr)
    return windows[0]


def driven(executable, base, folder, log, display):
    """weston's X11 backend inside the private Xvfb: a compositor with a seat that xdotool drives."""
    runtime = tempfile.mkdtemp(prefix="runtime-", dir=folder)
    environment = dict(base, XDG_RUNTIME_DIR=runtime, DISPLAY=display)
    # With the X pointer inside its window at start-up, weston's x11 backend takes later moves for relative ones.
    subprocess.run(["xdotool", "mousemove", "1279", "1023"], env=environment, timeout=10, check=True)
    weston = start_weston(folder, log, "x11-backend.so", environment,
                          [f"--width={SURFACE[0]}", f"--height={SURFACE[1]}", "--output-count=1"])
    pointer = Pointer(display, weston_window(display))
    screen = Screen(dict(environment, WAYLAND_DISPLAY=SOCKET), folder, (FRAME_LEFT, FRAME_TOP))
    client = client_environment(base, runtime, SOCKET)
    session = desktop_session_environment(base, runtime, SOCKET, display)
    try:
        navigation(Program(executable, client, folder, "navigation"), pointer, screen)
        # The menu's close as started by a desktop, with an X display to fall back to; Вариант 3's as in CI.
        close_button(Program(executable, session, folder, "close-menu"), pointer, TITLE_MENU)
        close_button(Program(executable, client, folder, "close-variant"), pointer, TITLE_VARIANT)
    finally:
        processes.end(weston)


def frame_has_its_size(program):
    """The frame's size, from the buffers the program gives the compositor, is the one the clicks are aimed for."""
    sizes = set(re.findall(r"create_buffer\(new id wl_buffer[@#]\d+, \d+, (\d+), (\d+),", "\n".join(program.trace.read())))
    return (str(SURFACE[0]), str(SURFACE[1])) in sizes


def navigation(program, pointer, screen):
    try:
        check_started_natively(program)
        checks.require(frame_has_its_size(program), f"the menu's surface with its frame is {SURFACE[0]} × {SURFACE[1]}")
        pointer.rest()
        checks.require(screen.wait_until(screen.shows_menu) is not None, "the screen shows the menu")

        pointer.press(OPTION3)
        checks.require(program.wait_on_show([TITLE_VARIANT]), "a left press on Option3 brings up Вариант 3 alone",
                       f"on show: {program.on_show()}")
        fresh = screen.wait_until(lambda shot: screen.pixel(shot, SHAPE1_0) == WHITE and not screen.shows_menu(shot))
        checks.require(fresh is not None, "the screen shows Вариант 3 with its first square white")

        pointer.press(COMMAND1)
        answered = screen.wait_until(lambda shot: screen.pixel(shot, SHAPE1_0) in (GREEN, RED))
        checks.check(answered is not None, "an answer with the button и turns the first square green or red")

        pointer.press(COMMAND4)
        checks.require(program.wait_on_show([TITLE_MENU]), "Повторить brings the menu back alone", f"on show: {program.on_show()}")
        checks.check(screen.wait_until(screen.shows_menu) is not None, "the screen shows the menu again")

        pointer.press(OPTION3)
        checks.require(program.wait_on_show([TITLE_VARIANT]), "Option3 brings up Вариант 3 again", f"on show: {program.on_show()}")
        again = screen.wait_until(lambda shot: screen.pixel(shot, SHAPE1_0) == WHITE and not screen.shows_menu(shot))
        checks.check(again is not None, "Вариант 3 comes back with its squares reset to white")

        pointer.press(COMMAND3)
        status = program.status()
        checks.check(status == 0, "Выход ends the program with status 0", f"status {status}")
    finally:
        program.end()


def close_button(program, pointer, title):
    try:
        check_started_natively(program)
        if title == TITLE_VARIANT:
            pointer.press(OPTION3)
            checks.require(program.wait_on_show([TITLE_VARIANT]), "Option3 brings up Вариант 3", f"on show: {program.on_show()}")
        pointer.press(CLOSE_BUTTON, in_client=False)
        status = program.status()
        checks.check(status == 0, f"the close button of {title}'s frame ends the program with status 0", f"status {status}")
    finally:
        program.end()


def maximised(executable, base, folder, log, display):
    """A window maximised with its frame's button, sent away and brought back, comes back maximised, and the button
    then restores it to its design size. weston's output is taller than the window here, so the sizes differ."""
    runtime = tempfile.mkdtemp(prefix="runtime-", dir=folder)
    environment = dict(base, XDG_RUNTIME_DIR=runtime, DISPLAY=display)
    subprocess.run(["xdotool", "mousemove", "1279", "1023"], env=environment, timeout=10, check=True)
    height = SURFACE[1] + 200
    weston = start_weston(folder, log, "x11-backend.so", environment,
                          [f"--width={SURFACE[0]}", f"--height={height}", "--output-count=1"])
    pointer = Pointer(display, weston_window(display))
    screen = Screen(dict(environment, WAYLAND_DISPLAY=SOCKET), folder, (0, 0))
    program = Program(executable, client_environment(base, runtime, SOCKET), folder, "maximised")
    maximise_button = (SURFACE[0] - 8 - 18 - 5 - 9, 15)  # left of the close button, 5 px apart

    def rows_of_window(shot):
        """The first row and the number of rows of the window on show, down the output at x = 300."""
        inside = [y for y in range(height) if shot.getpixel((300, y)) != DESKTOP]
        return (inside[0], len(inside)) if inside else None

    def window_rows(wanted):
        shot = screen.wait_until(lambda shot: rows_of_window(shot) is not None and wanted(*rows_of_window(shot)))
        return rows_of_window(shot) if shot is not None else None

    try:
        check_started_natively(program)
        top, _ = window_rows(lambda top, size: size == SURFACE[1]) or (None, None)
        checks.require(top is not None, "the menu is on the taller screen at its design size")
        pointer.press((maximise_button[0], top + maximise_button[1]), in_client=False)
        checks.require(window_rows(lambda top, size: top == 0 and size == height), "the frame's button maximises the menu")

        pointer.press((FRAME_LEFT + OPTION3[0], FRAME_TOP + OPTION3[1]), in_client=False)
        checks.require(program.wait_on_show([TITLE_VARIANT]), "Option3 of the maximised menu brings up Вариант 3",
                       f"on show: {program.on_show()}")
        top, _ = window_rows(lambda top, size: size == SURFACE[1]) or (None, None)
        checks.require(top is not None, "Вариант 3 is on show at its design size")
        pointer.press((FRAME_LEFT + COMMAND4[0], top + FRAME_TOP + COMMAND4[1]), in_client=False)
        checks.require(program.wait_on_show([TITLE_MENU]), "Повторить brings the menu back", f"on show: {program.on_show()}")
        checks.check(window_rows(lambda top, size: top == 0 and size == height) is not None,
                     "the menu comes back maximised")

        pointer.press(maximise_button, in_client=False)
        restored = window_rows(lambda top, size: size != height)
        checks.check(restored is not None and restored[1] == SURFACE[1],
                     f"the frame's button restores the menu to its design size, {SURFACE[1]} rows with its frame",
                     f"{restored[1] if restored else height} rows")
    finally:
        program.end()
        processes.end(weston)


def alt_f4(executable, base, folder, log, display):
    """GNOME's compositor, nested in the private Xvfb: Alt+F4 asks the window to close from the compositor's side."""
    runtime = tempfile.mkdtemp(prefix="runtime-", dir=folder)
    environment = dict(base, XDG_RUNTIME_DIR=runtime, DISPLAY=display)
    mutter = processes.start(["mutter", "--nested", "--wayland", "--no-x11", f"--wayland-display={SOCKET}"], log, env=environment)
    socket = os.path.join(runtime, SOCKET)
    checks.require(wait_for(lambda: os.path.exists(socket), 15) and mutter.poll() is None, "mutter (nested) is up")
    program = Program(executable, client_environment(base, runtime, SOCKET), folder, "mutter")
    try:
        check_started_natively(program)
        keyboard = dict(os.environ, DISPLAY=display)
        # The keys go to the X window under the pointer, mutter's own; mutter hands them to the window it focused.
        subprocess.run(["xdotool", "mousemove", "400", "300"], env=keyboard, timeout=10, check=True)
        checks.require(wait_for(lambda: program.trace.has_keyboard(TITLE_MENU), 10), "mutter gives the menu the keyboard")
        subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+F4"], env=keyboard, timeout=10, check=True)
        status = program.status()
        checks.check(program.trace.closes(TITLE_MENU) >= 1, "mutter sends the menu xdg_toplevel.close on Alt+F4")
        checks.check(status == 0, "the compositor's close ends the program with status 0", f"status {status}")
    finally:
        program.end()
        processes.end(mutter)


def main():
    executable = os.path.realpath(sys.argv[1])
    with_mutter = "--no-mutter" not in sys.argv[2:]
    signal.signal(signal.SIGTERM, stop)
    folder = tempfile.mkdtemp(prefix="wayland-test-")
    os.chmod(folder, 0o700)
    base = {name: value for name, value in os.environ.items() if not name.startswith("WAYLAND_")}
    log = open(os.path.join(folder, "servers.log"), "w", encoding="utf-8")
    try:
        headless_menu(executable, base, folder, log)
        xvfb, display = start_xvfb(log)
        try:
            driven(executable, base, folder, log, display)
            maximised(executable, base, folder, log, display)
            if with_mutter:
                alt_f4(executable, base, folder, log, display)
        finally:
            processes.end(xvfb)
    except Abort:
        pass
    except Stopped:
        checks.check(False, "the test ran to its end", "stopped by SIGTERM")
    except Exception as error:  # an unexpected failure still ends everything and counts
        checks.check(False, "the test ran to its end", repr(error))
    finally:
        signal.signal(signal.SIGTERM, signal.SIG_IGN)  # the ending itself is not cut short
        left = processes.end_all()
        checks.check(not left, "every process the test started has ended", f"left: {left}")
        log.close()
        if checks.failed:
            print(f"logs and protocol traces kept in {folder}", flush=True)
        else:
            shutil.rmtree(folder, ignore_errors=True)
    print(f"{checks.passed} passed, {checks.failed} failed", flush=True)
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
