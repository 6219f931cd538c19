# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
"""What the tests of the real program share: their checks, waiting with a deadline, starting and ending the
processes they start (each in a process group of its own, or by pid and start time, so that a reused pid is never
signalled), the places of the controls as the windows themselves have them, the program's titles, and what the
program shows, says and grades as its own functions have it."""

import os
import re
import signal
import subprocess
import sys
import time

TITLE_MENU = "Корнявка"
QUESTIONS = 20
LETTERS = ("и", "е", "а", "Я")
# Where Debian has put the accessibility bus's launcher, newer releases first.
LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")


def variant_title(number):
    return f"Вариант {number}"


def wait_for(predicate, seconds, step=0.05, pump=None):
    """The predicate's first true value within the time, else its last value; the predicate is asked at least once.
    pump, if given, runs before each look (to deliver a main loop's events, say)."""
    deadline = time.monotonic() + seconds
    while True:
        if pump is not None:
            pump()
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(step)


def generated_file(path, variable, what, name):
    """The path of a file the build writes for the tests: the one given, or the one the variable names."""
    path = path or os.environ.get(variable)
    if not path or not os.path.isfile(path):
        raise RuntimeError(f"no file of {what} in {variable} ({path}); CTest sets it to the build's tests/{name}")
    return path


class Places:
    """Where the windows place their controls, as control_places writes it at build time from the windows themselves:
    boxes (left, top, width, height) in device-independent pixels of the client area, named WINDOW_CONTROL (Menu_Option3,
    Variant3_Command1; the windows themselves are Menu and Variant1 to Variant6). CTest names the file in
    KORNYAVKA_CONTROL_PLACES."""

    def __init__(self, path=None):
        path = generated_file(path, "KORNYAVKA_CONTROL_PLACES", "the controls' places", "control_places.txt")
        self.boxes = {}
        with open(path, encoding="utf-8") as file:
            for line in file:
                if line.strip() and not line.startswith("#"):
                    name, _, box = line.strip().partition("=")
                    self.boxes[name] = tuple(int(value) for value in box.split(","))

    def box(self, name):
        if name not in self.boxes:
            raise KeyError(f"no control {name} among the controls' places")
        return self.boxes[name]

    def centre(self, name):
        left, top, width, height = self.box(name)
        return left + width // 2, top + height // 2

    def size(self, window):
        """The client area of a window (Menu, Variant1, ...) as (width, height)."""
        return self.box(window)[2:]


def program_under_test(script):
    """The program named on the command line. Without it, or without an X display and a D-Bus session to run it in,
    the test ends at once."""
    if len(sys.argv) != 2:
        print(f"usage: {script} <kornyavka executable>", file=sys.stderr)
        sys.exit(2)
    if not os.environ.get("DISPLAY") or not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("FAIL: needs an X display and a D-Bus session (xvfb-run ... dbus-run-session --)", file=sys.stderr)
        sys.exit(1)
    return sys.argv[1]


class Abort(Exception):
    """A step failed that the following ones need."""


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0
        self.failures = []  # what failed, to be told again after a long log

    def check(self, condition, what, detail=""):
        if condition:
            self.passed += 1
            print(f"ok: {what}", flush=True)
        else:
            self.failed += 1
            self.failures.append(what)
            print(f"FAIL: {what}" + (f" ({detail})" if detail else ""), flush=True)
        return condition

    def require(self, condition, what, detail=""):
        if not self.check(condition, what, detail):
            raise Abort(what)


def stat_fields(pid):
    """The fields of /proc/PID/stat after the command's name, its state first; None once the process is gone."""
    try:
        with open(f"/proc/{pid}/stat", encoding="utf-8") as stat:
            return stat.read().rsplit(")", 1)[1].split()
    except (OSError, IndexError):
        return None


def start_time(pid):
    fields = stat_fields(pid)
    return fields[19] if fields else None


def is_zombie(pid):
    fields = stat_fields(pid)
    return fields is None or fields[0] == "Z"


def alive(pid, started):
    return started is not None and start_time(pid) == started and not is_zombie(pid)


def descendants(root):
    """The processes below root, each with its start time, so that a reused pid is never signalled."""
    children = {}
    for entry in os.listdir("/proc"):
        fields = stat_fields(entry) if entry.isdigit() else None
        if fields:
            children.setdefault(int(fields[1]), []).append(int(entry))
    found, queue = [], [root]
    while queue:
        for child in children.get(queue.pop(), []):
            found.append((child, start_time(child)))
            queue.append(child)
    return found


def command_of(pid):
    try:
        with open(f"/proc/{pid}/comm") as comm:
            return comm.read().strip()
    except OSError:
        return str(pid)


def end_by_pid(pid, started, seconds=5):
    for sig in (signal.SIGTERM, signal.SIGKILL):
        if not alive(pid, started):
            return
        try:
            os.kill(pid, sig)
        except ProcessLookupError:
            return
        wait_for(lambda: not alive(pid, started), seconds)


def group_alive(leader):
    """Whether a process of the group that leader heads still runs; a zombie whose parent died has ended, though
    nobody reaps it."""
    for entry in filter(str.isdigit, os.listdir("/proc")):
        fields = stat_fields(entry)
        if fields and int(fields[2]) == leader and fields[0] != "Z":
            return True
    return False


class Processes:
    """Everything a test starts, each in a process group of its own, so that the helpers it spawns end with it."""

    def __init__(self):
        self.started = []

    def start(self, args, log=subprocess.DEVNULL, **options):
        """Starts the command with both outputs to log unless the options say otherwise, and no input."""
        options = {"stdout": log, "stderr": log, **options}
        process = subprocess.Popen(args, stdin=subprocess.DEVNULL, start_new_session=True, **options)
        self.started.append(process)
        return process

    @staticmethod
    def end(process, seconds=5):
        """Ends the process and its group: SIGTERM, then SIGKILL for whatever is left after the seconds; reaps it."""
        for sig in (signal.SIGTERM, signal.SIGKILL):
            if process.poll() is None or group_alive(process.pid):
                try:
                    os.killpg(process.pid, sig)
                except ProcessLookupError:
                    pass
            try:
                process.wait(timeout=seconds)
            except subprocess.TimeoutExpired:
                continue
            if wait_for(lambda: not group_alive(process.pid), seconds):
                return

    def end_all(self, seconds=5):
        """Ends everything started, the last first; gives the commands of what is still there."""
        for process in reversed(self.started):
            self.end(process, seconds)
        return [process.args[0] for process in self.started if process.poll() is None or group_alive(process.pid)]


def end_process(process, seconds=5):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(seconds)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(seconds)


def accessibility_bus_daemons(session_bus):
    """The pids of the accessibility bus's own daemon and of its registry, as that bus tells them; those not running
    are left out."""
    from gi.repository import Gio, GLib
    address = session_bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 2000, None).unpack()[0]
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    a11y = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
    pids = []
    for name in ("org.freedesktop.DBus", "org.a11y.atspi.Registry"):
        try:
            pids.append(a11y.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                       "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)),
                                       GLib.VariantType("(u)"), Gio.DBusCallFlags.NO_AUTO_START, 2000, None)
                        .unpack()[0])
        except GLib.Error:
            pass
    a11y.close_sync(None)
    return pids


class Texts:
    """What the program shows, says and grades, as program_texts writes it at build time from the program's own
    functions: the tests expect what the program does, never a copy of their own. CTest names the file in
    KORNYAVKA_PROGRAM_TEXTS."""

    def __init__(self, path=None):
        path = generated_file(path, "KORNYAVKA_PROGRAM_TEXTS", "the program's texts", "program_texts.txt")
        self.prompts = {}  # variant number -> {prompt as shown: as spoken}
        self.grades = {}  # count of right answers -> (grade, the result row as heard)
        self.verdicts = {}  # True, False -> what is heard after an answer, {} standing for what follows
        with open(path, encoding="utf-8") as file:
            for line in file:
                if not line.strip() or line.startswith("#"):
                    continue
                kind, *fields = line.rstrip("\n").split("\t")
                if kind == "prompt":
                    self.prompts.setdefault(int(fields[0]), {})[fields[1]] = fields[2]
                elif kind == "grade":
                    self.grades[int(fields[0])] = (fields[1], fields[2])
                elif kind == "verdict":
                    self.verdicts[fields[0] == "right"] = fields[1]
        self.spoken = {shown: heard for bank in self.prompts.values() for shown, heard in bank.items()}


_texts = None


def texts():
    """The program's texts, read once."""
    global _texts
    if _texts is None:
        _texts = Texts()
    return _texts


def is_prompt(text, variant=None):
    """Whether the text is a prompt of the variant's bank (of any bank without one) as the window shows it."""
    known = texts().prompts.get(variant, {}) if variant is not None else texts().spoken
    return text in known


def spoken_prompt(prompt):
    """A prompt as the program words it for the ear."""
    return texts().spoken[prompt]


def spoken_prompts():
    return set(texts().spoken.values())


def grade_of(correct):
    return texts().grades[correct][0]


def spoken_result(correct):
    """The result row as it is heard: the count and the grade."""
    return texts().grades[correct][1]


def spoken_verdict(right, next_text):
    """What is heard after an answer: the verdict, then what has come on show."""
    return texts().verdicts[right].replace("{}", next_text)
