# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
"""What the tests of the real program share: their checks, ending the processes they started (by pid and start time,
so that a reused pid is never signalled), and the grade a count of right answers earns."""

import os
import signal
import subprocess
import sys
import time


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

    def check(self, condition, what, detail=""):
        if condition:
            self.passed += 1
            print(f"ok: {what}", flush=True)
        else:
            self.failed += 1
            print(f"FAIL: {what}" + (f" ({detail})" if detail else ""), flush=True)
        return condition

    def require(self, condition, what, detail=""):
        if not self.check(condition, what, detail):
            raise Abort(what)


def start_time(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[19]
    except OSError:
        return None


def is_zombie(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


def alive(pid, started):
    return started is not None and start_time(pid) == started and not is_zombie(pid)


def descendants(root):
    """The processes below root, each with its start time, so that a reused pid is never signalled."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parent = int(stat.read().rsplit(")", 1)[1].split()[1])
            except OSError:
                continue
            children.setdefault(parent, []).append(int(entry))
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
        deadline = time.monotonic() + seconds
        while alive(pid, started) and time.monotonic() < deadline:
            time.sleep(0.05)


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


def grade_of(correct):
    return {20: "Оценка 5", 19: "Оценка 4", 18: "Оценка 3"}.get(correct, "Учи правила!")
