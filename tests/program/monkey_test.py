#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
"""A monkey of real X events against the real program under a window manager, as an impatient pupil would use it.

For a given time it sends, through the X server's test extension (xdotool) and the window manager's own requests (as
a pager sends them), random left, right and middle clicks and double clicks in and around the windows, drags (on the
controls, the title bar, the frame's edges, with Alt held), the wheel, keys, Alt+F4, the frame's buttons (minimise,
maximise, close), minimising and restoring. Each legitimate end of the program (status 0) is followed by a new start;
about half the starts begin patiently, leaving out the known ways to end the program for half a minute or so, so
that faults that take time can show. Every few seconds a check brings the window on show back to its design size
and asks it to work: it must look as it did at the first check, a variant window must count its seconds on the
screen, the menu must open a variant.

It fails on an end with any status but 0, a sanitizer's report on the program's error output, two windows of the
program on show for longer than a moment, none on show while the program runs, and a window that stops repainting
or answering. A minimised window counts as on show.

KORNYAVKA_SEED sets the seed of the events (printed either way, so that a failure can be replayed, as far as the
timing of a real desktop allows); KORNYAVKA_MONKEY_SECONDS the length of the run (150 s unless set);
KORNYAVKA_MONKEY_PICTURES a folder for pictures of the screen when a look is wrong.

Usage: monkey_test.py <kornyavka executable>; run under xvfb-run, dbus-run-session and with_openbox.sh, with
KORNYAVKA_CONTROL_PLACES naming the build's file of the controls' places.
"""

import collections
import os
import random
import subprocess
import sys
import tempfile
import time

from process_support import TITLE_MENU, Places, alive, end_by_pid, program_under_test, start_time
from x_screen import Screen

DEFAULT_SECONDS = 150
MENU_TITLE = TITLE_MENU
# How long two windows may be seen on show together, and none while the program runs: the moment between hiding one
# window and showing the next, stretched by a busy machine and by the window manager's own pace.
MOMENT = 2.0
WITHOUT_WINDOW = 5.0
# How long a new process may take to show its first window (the sanitizer build starts slowly).
FIRST_WINDOW = 30.0
# How long a window may take to answer a press, and its seconds to change on the screen.
ANSWER = 10.0
TICKS = 6.0
# How long a look must stay the same to count as painted.
SETTLED_LOOK = 1.0
# How many times a check begins again where a window it checks is replaced under it.
CHECK_TRIES = 3
# Qt's double-click interval is 400 ms unless the desktop says otherwise; the checks' presses keep clear of it.
CLEAR_OF_DOUBLE_CLICK = 0.8
# Texts on the program's error output that only a sanitizer writes.
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: AddressSanitizer",
                   "SUMMARY: UndefinedBehaviorSanitizer", "AddressSanitizer:DEADLYSIGNAL")

# Places in pixels of the client area, as the windows have them: (left, top, width, height).
PLACES = Places()
MENU_OPTIONS = [PLACES.box(f"Menu_Option{n}") for n in range(1, 7)]
MENU_SPOTS = MENU_OPTIONS + [PLACES.box(f"Menu_{name}") for name in ("Label2", "Label1", "Image1", "Label3")]
# The bottom row is the same in every variant window.
REPEAT_BUTTON = PLACES.box("Variant1_Command4")  # "Повторить"
EXIT_BUTTON = PLACES.box("Variant1_Command3")  # "Выход"
SECONDS_LABEL = PLACES.box("Variant1_Label3")


def still_part_of_the_time_label():
    """«Время -», kept 8 px clear of the seconds, whose box begins where the label's ends."""
    left, top, _, height = PLACES.box("Variant1_Label4")
    return left, top, SECONDS_LABEL[0] - left - 8, height


def variant_spots(number):
    """Where the monkey presses in a variant window: the answer buttons most, which move between the variants."""
    window = f"Variant{number}"
    buttons = [PLACES.box(f"{window}_Command{n}") for n in (6, 2, 1, 5)]
    first, last = PLACES.box(f"{window}_Shape1_0"), PLACES.box(f"{window}_Shape1_19")
    strip = (first[0], first[1], last[0] + last[2] - first[0], first[3])
    return buttons * 3 + [REPEAT_BUTTON, REPEAT_BUTTON, EXIT_BUTTON, PLACES.box(f"{window}_Label1"), strip,
                          PLACES.box(f"{window}_Label2"), SECONDS_LABEL]


# Parts of each window that never change while it runs: the menu's heading, a variant's «Время -».
STILL_PART = {"menu": PLACES.box("Menu_Label2"), "variant": still_part_of_the_time_label()}
VARIANT_SPOTS = {f"Вариант {number}": variant_spots(number) for number in range(1, 7)}
DESIGN_SIZE = PLACES.size("Menu")

# Keys a pupil may press; the window manager's own bindings that leave the desktop (other desktops, the desktop
# shown, programs started) are left out, its window menu (Alt+Space) and window switching are in.
KEYS = (["space"] * 8 + ["Tab"] * 4 + ["shift+Tab"] * 2 +
        ["Return", "KP_Enter", "Escape", "Left", "Right", "Up", "Down", "Home", "End", "Page_Up", "Page_Down",
         "BackSpace", "Delete", "Insert", "F1", "F10", "Menu", "ctrl+q", "ctrl+w", "alt+Tab", "alt+Escape",
         "alt+space", "shift+space", "ctrl+space", "alt+space", "Cyrillic_i", "Cyrillic_ie", "Cyrillic_a",
         "Cyrillic_YA", "1", "2", "3", "4", "5", "6", "a", "e", "alt+1", "alt+a", "KP_Divide", "KP_Multiply"])
# Without the keys that press the focused button, which may be «Выход», and the window menu, which holds Close.
PATIENT_KEYS = [key for key in KEYS if key not in ("space", "shift+space", "ctrl+space", "alt+space")]


class Failure(Exception):
    pass


class Gone(Exception):
    """The window checked went away during the check."""


class Replaced(Exception):
    """Another of the program's windows came on show in place of the one checked: an event sent before the check
    and still queued took effect during it, which a busy machine may delay by a second."""


def tool(*command, seconds=10):
    """Runs one of the X tools; one that fails or hangs costs an event, not the test."""
    try:
        return subprocess.run([str(part) for part in command], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, timeout=seconds).returncode == 0
    except subprocess.TimeoutExpired:
        return False


def inside(box, rng=None, margin=0):
    left, top, width, height = box
    if rng is None:
        return left + width // 2, top + height // 2
    return (rng.randint(left - margin, left + width + margin), rng.randint(top - margin, top + height + margin))


class Program:
    """One run of the program, its error output kept in a file of its own."""

    def __init__(self, executable, folder, number):
        self.number = number
        self.errors_path = os.path.join(folder, f"errors-{number}.txt")
        with open(self.errors_path, "wb") as errors:
            self.process = subprocess.Popen([executable], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                            stderr=errors)
        self.pid = self.process.pid
        self.started = start_time(self.pid)
        self.began = time.monotonic()
        self.windows_seen = False
        self.patient_until = 0

    def running(self):
        return alive(self.pid, self.started)

    def status(self):
        return self.process.poll()

    def errors(self):
        with open(self.errors_path, encoding="utf-8", errors="replace") as errors:
            return errors.read()

    def sanitizer_report(self):
        text = self.errors()
        return text if any(mark in text for mark in SANITIZER_MARKS) else None

    def end(self):
        end_by_pid(self.pid, self.started)
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            pass


class Watch:
    """What is on show, seen between any two events: two windows for longer than a moment, or none while the
    program runs, is a failure."""

    def __init__(self, screen, note):
        self.screen = screen
        self.note = note
        self.program = None
        self.two_since = None
        self.none_since = None
        self.last_seen = None

    def follow(self, program):
        self.program = program
        self.two_since = None
        self.none_since = None

    def windows(self):
        """The program's windows on show now, after checking what they say about the program."""
        program = self.program
        windows = self.screen.windows_of(program.pid)
        if not program.running():
            return []
        now = time.monotonic()
        seen = repr(windows)
        if seen != self.last_seen:
            self.note(f"on show: {seen}")
            self.last_seen = seen
        if windows:
            program.windows_seen = True
            self.none_since = None
        else:
            self.none_since = self.none_since or now
            waited = now - (self.none_since if program.windows_seen else program.began)
            if waited > (WITHOUT_WINDOW if program.windows_seen else FIRST_WINDOW):
                raise Failure(f"no window on show for {waited:.1f} s while the program runs"
                              + ("" if program.windows_seen else " (none since its start)"))
        if len(windows) > 1:
            self.two_since = self.two_since or now
            if now - self.two_since > MOMENT:
                raise Failure(f"{len(windows)} windows on show together for {now - self.two_since:.1f} s: {windows}")
        else:
            self.two_since = None
        return windows

    def wait_for(self, condition, seconds):
        """Watches until condition(windows) holds, up to the given time; the windows then, or None."""
        deadline = time.monotonic() + seconds
        while True:
            windows = self.windows()
            if condition(windows):
                return windows
            if time.monotonic() > deadline or not self.program.running():
                return None
            time.sleep(0.05)


class Monkey:
    """Random events of a pupil's kind, each at a place drawn around the window on show."""

    def __init__(self, rng, screen):
        self.rng = rng
        self.screen = screen
        self.width, self.height = screen.size()
        self.log = collections.deque(maxlen=100)
        self.counts = collections.Counter()
        # While patient, the monkey leaves out the ways to end the program it knows, so that a start lives long
        # enough to show faults that take time.
        self.patient = False

    def note(self, what):
        self.log.append(f"{time.monotonic():10.2f} {what}")

    def clamp(self, point):
        return (min(max(point[0], 0), self.width - 1), min(max(point[1], 0), self.height - 1))

    def place(self, window, where):
        """A point on the screen: on a control of the window, anywhere in its client area, on its title bar, on one
        of its frame's buttons or edges, or around the window."""
        rng = self.rng
        x, y, width, height = self.geometry
        left, right, top, bottom = self.screen.frame_extents(window.id)
        if where == "control":
            spots = MENU_SPOTS if window.title == MENU_TITLE else \
                VARIANT_SPOTS.get(window.title, VARIANT_SPOTS["Вариант 1"])
            if self.patient:
                spots = [spot for spot in spots if spot != EXIT_BUTTON]
            dx, dy = inside(rng.choice(spots), rng, margin=4)
            return self.clamp((x + dx, y + dy))
        if where == "client":
            return self.clamp((x + rng.randrange(width), y + rng.randrange(height)))
        if where == "title":
            return self.clamp((x + rng.randint(0, max(width - 60, 1)), y - top + rng.randint(3, max(top - 3, 3))))
        if where in ("minimise", "maximise", "close"):
            # The buttons at the right end of the title bar, from the right: close, maximise, minimise.
            offset = {"close": 11, "maximise": 27, "minimise": 43}[where]
            return self.clamp((x + width + right - offset + rng.randint(-2, 2), y - top // 2 + rng.randint(-2, 2)))
        if where == "edge":
            edge = rng.choice(("left", "right", "bottom", "bottom-left", "bottom-right", "top"))
            ex = {"left": x - 1, "right": x + width, "bottom-left": x + 5, "bottom-right": x + width - 5}.get(
                edge, x + rng.randrange(width))
            ey = {"bottom": y + height + bottom // 2, "bottom-left": y + height + bottom // 2,
                  "bottom-right": y + height + bottom // 2, "top": y - top}.get(edge, y + rng.randrange(height))
            return self.clamp((ex, ey))
        return self.clamp((rng.randint(x - left - 80, x + width + right + 80),
                           rng.randint(y - top - 80, y + height + bottom + 80)))

    def anywhere(self, window, buttons_off_the_window=False):
        """A place for a press: right and middle presses stay on the window and its frame, since on the desktop's
        background they open the window manager's own menus, whose entries end the desktop."""
        where = self.rng.choices(("control", "client", "title", "around"), (45, 30, 10, 15))[0]
        if where == "around" and not buttons_off_the_window:
            where = "client"
        return where, self.place(window, where)

    def act(self, window):
        """One event on or around the window on show."""
        self.geometry = self.screen.geometry(window.id)
        if not self.geometry:
            return
        rng = self.rng
        if window.minimised or "_NET_WM_STATE_SHADED" in window.states:
            if rng.random() < 0.5:
                self.restore(window)
                return
        kind = rng.choices(("click", "double", "drag", "wheel", "key", "alt+F4", "frame", "minimise", "maximise",
                            "hover", "pause"), (26, 12, 10, 6, 22, 0 if self.patient else 1.5, 6, 2, 2, 4, 3))[0]
        self.counts[kind] += 1
        getattr(self, "do_" + kind.replace("+", "_"))(window)
        time.sleep(rng.choice((0, 0, 0.02, 0.05, 0.1, 0.2)))

    def do_click(self, window):
        button = self.rng.choices((1, 3, 2), (70, 20, 10))[0]
        where, (px, py) = self.anywhere(window, buttons_off_the_window=button == 1)
        self.note(f"click {button} at {where} {px},{py}")
        tool("xdotool", "mousemove", px, py, "click", button)

    def do_double(self, window):
        button = self.rng.choices((1, 3, 2), (80, 10, 10))[0]
        where = self.rng.choices(("control", "title", "client"), (50, 25, 25))[0]
        px, py = self.place(window, where)
        delay = self.rng.randint(30, 350)
        self.note(f"double click {button} at {where} {px},{py}, {delay} ms apart")
        tool("xdotool", "mousemove", px, py, "click", "--repeat", 2, "--delay", delay, button)

    def do_drag(self, window):
        rng = self.rng
        where = rng.choices(("title", "edge", "control", "client", "alt"), (25, 20, 20, 15, 20))[0]
        start = self.place(window, "client" if where == "alt" else where)
        end = self.clamp((start[0] + rng.randint(-300, 300), start[1] + rng.randint(-250, 250)))
        button = rng.choice((1, 1, 3)) if where == "alt" else rng.choice((1, 1, 1, 3, 2))
        steps = rng.randint(1, 6)
        self.note(f"drag {button}{' with Alt' if where == 'alt' else ''} from {where} {start} to {end}")
        command = ["xdotool"] + (["keydown", "alt"] if where == "alt" else [])
        command += ["mousemove", *start, "mousedown", button]
        for step in range(1, steps + 1):
            command += ["sleep", 0.03, "mousemove", start[0] + (end[0] - start[0]) * step // steps,
                        start[1] + (end[1] - start[1]) * step // steps]
        command += ["mouseup", button] + (["keyup", "alt"] if where == "alt" else [])
        tool(*command)

    def do_wheel(self, window):
        rng = self.rng
        where = rng.choice(("control", "client", "title", "around"))
        px, py = self.place(window, where)
        button = rng.choices((4, 5, 6, 7), (40, 40, 10, 10))[0]
        times = rng.randint(1, 5)
        self.note(f"wheel {button} ×{times} at {where} {px},{py}")
        tool("xdotool", "mousemove", px, py, "click", "--repeat", times, "--delay", 20, button)

    def do_key(self, window):
        key = self.rng.choice(PATIENT_KEYS if self.patient else KEYS)
        if self.rng.random() < 0.1:
            hold = self.rng.uniform(0.1, 0.8)
            self.note(f"key {key} held {hold:.1f} s")
            tool("xdotool", "keydown", key, "sleep", round(hold, 2), "keyup", key)
        else:
            times = self.rng.choice((1, 1, 1, 2, 3))
            self.note(f"key {key} ×{times}")
            tool("xdotool", "key", "--repeat", times, "--delay", 30, key)

    def do_alt_F4(self, window):
        self.note("Alt+F4")
        tool("xdotool", "key", "alt+F4")

    def do_frame(self, window):
        which = self.rng.choices(("minimise", "maximise", "close"), (3, 4, 0 if self.patient else 1))[0]
        button = 1 if which != "maximise" else self.rng.choice((1, 1, 2, 3))
        px, py = self.place(window, which)
        self.note(f"frame's {which} button, mouse button {button}, at {px},{py}")
        tool("xdotool", "mousemove", px, py, "click", button)

    def do_minimise(self, window):
        self.note(f"minimise {window}")
        tool("xdotool", "windowminimize", window.id)

    def do_maximise(self, window):
        self.note(f"toggle maximised {window}")
        self.screen.change_state(window.id, "toggle", "maximized_vert", "maximized_horz")

    def do_hover(self, window):
        px, py = self.place(window, self.rng.choice(("control", "client", "around")))
        self.note(f"pointer to {px},{py}")
        tool("xdotool", "mousemove", px, py)

    def do_pause(self, window):
        pause = round(self.rng.uniform(0.3, 1.5), 2)
        self.note(f"pause {pause} s")
        time.sleep(pause)

    def restore(self, window):
        how = self.rng.choice(("xdotool", "pager"))
        self.note(f"restore {window} with {how}")
        self.counts["restore"] += 1
        if "_NET_WM_STATE_SHADED" in window.states:
            self.screen.change_state(window.id, "remove", "shaded")
        if how == "xdotool":
            tool("xdotool", "windowactivate", window.id)
        else:
            self.screen.activate(window.id)


class Check:
    """Brings the window on show to a known place and state, as a teacher would, and asks it to work."""

    def __init__(self, rng, screen, watch, monkey):
        self.rng = rng
        self.screen = screen
        self.watch = watch
        self.monkey = monkey
        self.passed = 0
        self.first_looks = {}

    def one_window(self, what):
        windows = self.watch.wait_for(lambda found: len(found) == 1, ANSWER)
        if windows is None:
            if not self.watch.program.running():
                return None
            raise Failure(f"{what}: not exactly one window on show: {self.watch.windows()}")
        return windows[0]

    def settle(self, window):
        """Ends whatever the window manager was doing, and brings the window to its design size, wholly on the
        screen, normal and in front."""
        tool("xdotool", "key", "Escape")
        if window.minimised or "_NET_WM_STATE_SHADED" in window.states:
            self.screen.change_state(window.id, "remove", "shaded")
            self.screen.activate(window.id)
        self.screen.change_state(window.id, "remove", "maximized_vert", "maximized_horz")
        self.screen.change_state(window.id, "remove", "fullscreen")
        x, y = self.rng.randint(40, 500), self.rng.randint(60, 450)
        self.screen.move_resize(window.id, x, y, *DESIGN_SIZE)
        self.screen.activate(window.id)
        deadline = time.monotonic() + ANSWER
        while time.monotonic() < deadline:
            found = self.still_on_show(window)
            geometry = self.screen.geometry(window.id)
            if found and not found[0].minimised and geometry and geometry[2:] == DESIGN_SIZE and \
                    self.screen.pixels(*geometry) is not None:
                time.sleep(0.3)
                if not self.looks_as_before(window):
                    part = "heading" if window.title == MENU_TITLE else "«Время -»"
                    raise Failure(f"{window} is not repainted: its {part} does not look as it did at the first check")
                return geometry
            if not self.watch.program.running():
                return None
            time.sleep(0.1)
        raise Failure(f"{window} did not come back to its design size on the screen: {self.screen.geometry(window.id)}")

    def looks_as_before(self, window):
        """Whether the part of the window that never changes is painted as it was the first time the window was
        checked in this run (in any start), once the window manager has settled it: a window that is not repainted
        after a resize or an unmaximise shows what lay there before."""
        kind, box = self.still_part_of(window)
        key = (kind, window.title)
        if key not in self.first_looks:
            self.learn_look(window)
        deadline = time.monotonic() + ANSWER
        while True:
            now = self.look_of(window, box)
            if now is not None and now == self.first_looks.get(key):
                return True
            if time.monotonic() > deadline:
                save_pictures(f"{kind}-first", self.first_looks.get(key), *box[2:])
                save_pictures(f"{kind}-now", now, *box[2:])
                save_pictures("screen", self.screen.pixels(0, 0, *self.screen.size()), *self.screen.size())
                return False
            time.sleep(0.2)
            self.still_on_show(window)

    def learn_look(self, window):
        """Takes the still part's look the first time, once the window has painted it. A window just mapped or moved
        shows for a moment what lay there before it (another of the program's windows, which comes up at the same
        place, or the bare screen): the look counts once it has more than one colour, as the part's text has, and
        stays the same for a whole second. Where it never settles, the comparison after fails and shows why."""
        kind, box = self.still_part_of(window)
        deadline = time.monotonic() + ANSWER
        before = None
        while time.monotonic() < deadline:
            now = self.look_of(window, box)
            if now is not None and now == before and len(set(now)) > 1:
                self.first_looks[(kind, window.title)] = now
                return
            before = now
            time.sleep(SETTLED_LOOK)
            self.still_on_show(window)

    def still_on_show(self, window):
        """The window as now on show, in a list of one, or an empty list while the program shows no window."""
        windows = self.watch.windows()
        found = [w for w in windows if w.id == window.id]
        if windows and not found:
            raise Replaced(f"{windows} in place of {window}")
        return found

    def still_part_of(self, window):
        kind = "menu" if window.title == MENU_TITLE else "variant"
        return kind, STILL_PART[kind]

    def look_of(self, window, box):
        left, top, width, height = box
        geometry = self.place_of(window)
        return self.screen.pixels(geometry[0] + left, geometry[1] + top, width, height)

    def place_of(self, window):
        geometry = self.screen.geometry(window.id)
        if not geometry:
            raise Gone()
        return geometry

    def press(self, window, box):
        time.sleep(CLEAR_OF_DOUBLE_CLICK)
        x, y, _, _ = self.place_of(window)
        px, py = inside(box)
        tool("xdotool", "mousemove", x + px, y + py, "click", 1)
        tool("xdotool", "mousemove", x - 20, y - 40)  # off the client area, so that no hover look stays

    def seconds_move(self, window):
        """Whether the seconds counted on the screen change within a few ticks."""
        x, y, _, _ = self.place_of(window)
        first = self.screen.pixels(x + SECONDS_LABEL[0], y + SECONDS_LABEL[1], *SECONDS_LABEL[2:])
        deadline = time.monotonic() + TICKS
        while time.monotonic() < deadline:
            time.sleep(0.2)
            self.watch.windows()
            now = self.screen.pixels(x + SECONDS_LABEL[0], y + SECONDS_LABEL[1], *SECONDS_LABEL[2:])
            if first is not None and now is not None and now != first:
                return True
        return False

    def run(self):
        """True once the program showed it works; False if it ended on the way (its status is judged elsewhere)."""
        try:
            for _ in range(CHECK_TRIES - 1):
                try:
                    return self.run_steps()
                except Replaced as replaced:
                    self.monkey.note(f"the check begins again: {replaced}")
            return self.run_steps()
        except Replaced as replaced:
            raise Failure(f"{CHECK_TRIES} checks in a row saw the window they checked replaced by another: {replaced}")
        except Gone:
            # An end asked for before the check (a close the program had not yet seen) may come during it.
            program = self.watch.program
            deadline = time.monotonic() + ANSWER
            while program.running() and time.monotonic() < deadline:
                time.sleep(0.1)
            if program.running():
                raise Failure(f"a window went away during a check while the program runs: {self.watch.windows()}")
            return False

    def run_steps(self):
        program = self.watch.program
        window = self.one_window("before the check")
        if not window or not self.settle(window):
            return False
        option = self.rng.randrange(6)
        if window.title != MENU_TITLE:
            if self.seconds_move(window):
                self.passed += 1
                return True
            # The run may be over, which stops the clock: back to the menu and into the same variant again, whose
            # new run must count its seconds in the same window.
            option = int(window.title.split()[-1]) - 1
            self.press(window, REPEAT_BUTTON)
            if not self.watch.wait_for(lambda found: [w.title for w in found] == [MENU_TITLE], ANSWER):
                if not program.running():
                    return False
                raise Failure(f"{window}: a press on «Повторить» did not bring the menu back: "
                              f"{self.watch.windows()}")
            window = self.one_window("after «Повторить»")
            if not window or not self.settle(window):
                return False
        geometry = self.place_of(window)
        colours = len(set(self.screen.pixels(*geometry) or []))
        if colours < 20:
            raise Failure(f"{window} is not painted: {colours} colours in its client area")
        title = f"Вариант {option + 1}"
        self.press(window, MENU_OPTIONS[option])
        if not self.watch.wait_for(lambda found: [w.title for w in found] == [title], ANSWER):
            if not program.running():
                return False
            raise Failure(f"a press on option {option + 1} did not bring «{title}» alone: {self.watch.windows()}")
        window = self.one_window(f"after option {option + 1}")
        if not window or not self.settle(window):
            return False
        if not self.seconds_move(window):
            raise Failure(f"{window} stopped repainting: its seconds did not change on the screen in {TICKS:.0f} s")
        self.passed += 1
        return True


def save_pictures(name, pixels, width, height):
    """Into the folder KORNYAVKA_MONKEY_PICTURES, if set: what the screen showed when a check failed."""
    folder = os.environ.get("KORNYAVKA_MONKEY_PICTURES")
    if not folder or pixels is None:
        return
    from PIL import Image
    image = Image.frombytes("RGBX", (width, height), pixels.tobytes(), "raw", "BGRX").convert("RGB")
    path = os.path.join(folder, f"{name}.png")
    image.save(path)
    print(f"monkey: saved {path}")


def seed_of_run():
    given = os.environ.get("KORNYAVKA_SEED", "").strip()
    return int(given) if given else int.from_bytes(os.urandom(4), "little")


def main():
    executable = program_under_test("monkey_test.py")
    seed = seed_of_run()
    seconds = float(os.environ.get("KORNYAVKA_MONKEY_SECONDS", DEFAULT_SECONDS))
    print(f"monkey: seed {seed}, {seconds:.0f} s; replay with KORNYAVKA_SEED={seed}", flush=True)
    rng = random.Random(seed)
    screen = Screen()
    # One desktop, so that no event takes the pupil to another one, where the window would be out of reach.
    screen.set_desktops(1)
    monkey = Monkey(rng, screen)
    watch = Watch(screen, monkey.note)
    check = Check(rng, screen, watch, monkey)
    folder = tempfile.mkdtemp(prefix="kornyavka-monkey-")
    programs = []
    program = None
    began = time.monotonic()
    next_check = began + rng.uniform(4, 8)
    try:
        while time.monotonic() - began < seconds:
            if program is None or not program.running():
                if program is not None:
                    judge(program, monkey)
                program = Program(executable, folder, len(programs) + 1)
                programs.append(program)
                if rng.random() < 0.5:
                    program.patient_until = program.began + rng.uniform(25, 45)
                watch.follow(program)
                shown = watch.wait_for(lambda found: len(found) == 1, FIRST_WINDOW)
                if not shown:
                    continue
                if len(programs) == 1:
                    # The menu's look, taken before any event, while nothing but the bare screen lay where it comes up.
                    try:
                        check.learn_look(shown[0])
                    except (Gone, Replaced):
                        pass  # the program's end is judged at the next turn, and the look taken at the first check
            windows = watch.windows()
            monkey.patient = time.monotonic() < program.patient_until
            if time.monotonic() > next_check:
                if check.run():
                    monkey.note("check passed")
                next_check = time.monotonic() + rng.uniform(8, 16)
                continue
            if windows:
                monkey.act(rng.choice(windows))
        if program.running():
            # The end of the run: a last check, then the frame's close request, which ends the program with 0.
            if check.run():
                windows = watch.windows()
                for window in windows:
                    screen.close_window(window.id)
                deadline = time.monotonic() + ANSWER
                while program.running() and time.monotonic() < deadline:
                    time.sleep(0.1)
                if program.running():
                    raise Failure("the close request of the window manager did not end the program")
        judge(program, monkey)
    except Failure as failure:
        report(failure, seed, program, monkey, screen)
        return 1
    finally:
        for started in programs:
            started.end()
        screen.close()
        for name in os.listdir(folder):
            os.remove(os.path.join(folder, name))
        os.rmdir(folder)
    ended = len(programs) - (1 if program.status() is None else 0)
    events = sum(monkey.counts.values())
    print(f"monkey: {events} events in {time.monotonic() - began:.0f} s ({dict(monkey.counts)}), {len(programs)} "
          f"starts, {ended} ends with status 0, {check.passed} checks passed; seed {seed}")
    print("1 passed, 0 failed")
    return 0


def judge(program, monkey):
    """A program that has ended: status 0 and no sanitizer report, or a failure."""
    try:
        status = program.process.wait(ANSWER)
    except subprocess.TimeoutExpired:
        raise Failure(f"start {program.number} did not end")
    report = program.sanitizer_report()
    if report:
        raise Failure(f"a sanitizer report from start {program.number}")
    if status != 0:
        raise Failure(f"start {program.number} ended with status {status}")
    monkey.note(f"start {program.number} ended with status 0 after {time.monotonic() - program.began:.1f} s")


def report(failure, seed, program, monkey, screen):
    print(f"FAIL: {failure}")
    save_pictures("screen-at-the-failure", screen.pixels(0, 0, *screen.size()), *screen.size())
    print(f"replay with KORNYAVKA_SEED={seed}; the last events, oldest first:")
    for line in monkey.log:
        print("  " + line)
    if program is not None:
        text = program.errors()
        if text:
            print(f"error output of start {program.number}:")
            print(text)
    print("0 passed, 1 failed")


if __name__ == "__main__":
    sys.exit(main())
