#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
"""The real program as a screen reader meets it: through the accessibility bus, with pyatspi as the client.

Starts the accessibility bus and the program, finds the windows by title, opens variant 3, reads the prompt, answers
through the buttons' accessible action, reads the squares' spoken states, finishes the run, reads the result and the
grade, and leaves through "Выход". Every wait is bounded; everything the test started is ended, and checked to be.

Usage: accessibility_test.py <kornyavka executable>; run under xvfb-run and dbus-run-session, with Debian's
/usr/bin/python3 (the one that has python3-pyatspi), and with KORNYAVKA_CONTROL_PLACES naming the build's file of the
controls' places.
"""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib

import process_support
from process_support import (LAUNCHERS, LETTERS, QUESTIONS, TITLE_MENU, Abort, Checks, Places,
                             accessibility_bus_daemons, alive, command_of, descendants, end_by_pid, end_process,
                             grade_of, is_prompt, program_under_test, start_time, variant_title)

TITLE_VARIANT = variant_title(3)
PLACES = Places()


checks = Checks()
events = []  # (type, source, detail1, time it arrived)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(predicate, seconds):
    """Delivers bus events until the predicate holds or the time is up; gives the predicate's last value."""
    return process_support.wait_for(predicate, seconds, step=0.02, pump=pump)


def name_owned(bus, name):
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                          GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, 2000, None)
    return reply.unpack()[0]


def showing(accessible):
    import pyatspi
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def name_of(accessible):
    accessible.clearCache()
    return accessible.name


def children(accessible):
    return [child for child in accessible if child is not None]


def window_titled(application, title):
    """The shown top-level window of the program with this title, or None."""
    for window in children(application):
        if name_of(window) == title and showing(window):
            return window
    return None


def action_index(accessible, name):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return None, []
    names = [action.getName(i) for i in range(action.nActions)]
    return (names.index(name) if name in names else None), names


def press(accessible):
    """The screen reader's "activate": the button's own accessible action, no mouse and no keyboard."""
    index, names = action_index(accessible, "Press")
    if index is None:
        checks.require(False, f"\"{name_of(accessible)}\" offers the action Press", f"it offers {names}")
    accessible.queryAction().doAction(index)


def events_from(source, kind, since, detail1=None):
    return [e for e in events if e[1] == source and e[0] == kind and e[3] >= since and (detail1 is None or e[2] == detail1)]


def control_at(window, name):
    """The control a screen reader finds at the centre of a control's place in the window: what is under the pointer
    there."""
    import pyatspi
    origin = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    centre = PLACES.centre(name)
    x, y = origin.x + centre[0], origin.y + centre[1]
    return window.queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)


def check_names(window, title):
    unnamed = [f"{c.getRoleName()} #{c.getIndexInParent()}" for c in children(window) if showing(c) and not name_of(c)]
    checks.check(not unnamed, f"every control on show in {title} has an accessible name", f"unnamed: {unnamed}")


def run(program, log):
    import pyatspi

    for kind in ("object:property-change:accessible-name", "object:state-changed:showing"):
        pyatspi.Registry.registerEventListener(lambda e: events.append((e.type, e.source, e.detail1, time.monotonic())), kind)
    pump()

    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    kornyavka = subprocess.Popen([program], env=environment, stdout=log, stderr=log, stdin=subprocess.DEVNULL)
    started.append(kornyavka)

    def application():
        for app in children(pyatspi.Registry.getDesktop(0)):
            if app.get_process_id() == kornyavka.pid:
                return app
        return None

    app = wait_for(application, 20)
    checks.require(app is not None, "the program appears on the accessibility bus")
    # Named as the pupil knows it, in Cyrillic, while the executable and the window class stay Latin.
    checks.check(app.name == TITLE_MENU, f"the program is named {TITLE_MENU} on the bus", app.name)
    shown = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{TITLE_MENU}$"],
                           capture_output=True, text=True, timeout=20).stdout.split()
    window_class = subprocess.run(["xprop", "-id", shown[0], "WM_CLASS"], capture_output=True, text=True,
                                  timeout=10).stdout if shown else ""
    checks.check('"kornyavka"' in window_class, "the window class the desktop entry matches stays kornyavka",
                 window_class.strip())
    menu = wait_for(lambda: window_titled(app, TITLE_MENU), 10)
    checks.require(menu is not None, f"the window titled {TITLE_MENU} is found")
    checks.check(menu.getRole() == pyatspi.ROLE_FRAME, f"{TITLE_MENU} is announced as a window", menu.getRoleName())
    check_names(menu, TITLE_MENU)
    options = {name_of(c): c for c in children(menu) if c.getRole() == pyatspi.ROLE_RADIO_BUTTON}
    expected = [f"Вариант {n}" for n in range(1, 7)]
    checks.check(sorted(options) == expected, "the six option buttons read Вариант 1 to Вариант 6", f"{sorted(options)}")
    option3 = options.get("Вариант 3")
    checks.require(option3 is not None, "Вариант 3 is found")

    # Only a left-button press chooses a variant; a completed click or the keyboard only selects. The toolkit's
    # accessible action on an option button is such a click (on Qt 6.4 it is Toggle), so it must open nothing, and
    # the press that chooses comes from xdotool, as a real left button at the place the bus gives for the button.
    offered = action_index(option3, "")[1]
    print(f"Вариант 3 offers the accessible actions {offered}", flush=True)
    action = next((name for name in ("Press", "Toggle") if name in offered), None)
    if action is not None:
        option3.queryAction().doAction(offered.index(action))
        checked = wait_for(lambda: option3.getState().contains(pyatspi.STATE_CHECKED), 5)
        checks.check(checked, f"the action {action} selects Вариант 3")
        checks.check(window_titled(app, TITLE_VARIANT) is None and showing(menu), f"the action {action} opens nothing")

    box = option3.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1"],
                   check=True, timeout=10)
    variant = wait_for(lambda: window_titled(app, TITLE_VARIANT), 10)
    checks.require(variant is not None, f"a left press on Вариант 3 brings up the window titled {TITLE_VARIANT}")
    checks.check(wait_for(lambda: not showing(menu), 5), f"{TITLE_MENU} is no longer on show")
    checks.check(variant.getRole() == pyatspi.ROLE_FRAME, f"{TITLE_VARIANT} is announced as a window", variant.getRoleName())
    check_names(variant, TITLE_VARIANT)

    controls = children(variant)
    buttons = {name_of(c): c for c in controls if c.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    checks.require(all(letter in buttons for letter in LETTERS), "the answer buttons read и, е, а and Я", f"{sorted(buttons)}")
    lacking = [name for name, button in buttons.items() if name != "Повторить" and action_index(button, "Press")[0] is None]
    checks.check(not lacking, "every push button but Повторить offers the action Press", f"not: {lacking}")
    # Повторить acts at a left press alone: a Press it offered would do nothing, and a screen reader that prefers the
    # action to a click of the mouse (Orca 48) would then never reset.
    reset_actions = action_index(buttons["Повторить"], "")[1] if "Повторить" in buttons else None
    checks.check(reset_actions is not None and not {"Press", "Click", "Toggle"} & set(reset_actions),
                 "Повторить offers no press of its own", f"it offers {reset_actions}")
    squares = [c for c in controls if name_of(c).startswith("Ответ ")]
    checks.require(len(squares) == QUESTIONS, "twenty progress squares are found", f"{len(squares)}")
    names = [name_of(s) for s in squares]
    checks.check(names == [f"Ответ {k} из 20, нет ответа" for k in range(1, QUESTIONS + 1)],
                 "each square reads Ответ k из 20, нет ответа before the first answer", f"{names[:3]}...")
    checks.check(all(s.getRole() == pyatspi.ROLE_LABEL for s in squares), "the squares are announced as texts",
                 squares[0].getRoleName())
    prompts = [c for c in controls if c.getRole() == pyatspi.ROLE_LABEL and showing(c) and is_prompt(name_of(c), 3)]
    checks.require(len(prompts) == 1, "one label on show reads a prompt", f"{[name_of(c) for c in controls]}")
    label1 = prompts[0]
    print(f"prompt: {name_of(label1)}", flush=True)

    def answer(k, letter):
        """Presses the letter as the k-th answer (from 0) and waits for square k to say how it went."""
        since = time.monotonic()
        press(buttons[letter])
        square = squares[k]
        if not wait_for(lambda: not name_of(square).endswith(", нет ответа"), 5):
            checks.require(False, f"square {k + 1} changes after answer {k + 1}", name_of(square))
        return since

    since = answer(0, "и")
    first = name_of(squares[0])
    checks.check(first in ("Ответ 1 из 20, верно", "Ответ 1 из 20, неверно"), "square 1 reads верно or неверно", first)
    checks.check(wait_for(lambda: events_from(squares[0], "object:property-change:accessible-name", since), 5),
                 "the change of square 1 is announced on the bus")
    rest = [name_of(s) for s in squares[1:]]
    checks.check(rest == [f"Ответ {k} из 20, нет ответа" for k in range(2, QUESTIONS + 1)],
                 "the other squares still read нет ответа")
    checks.check(showing(label1) and is_prompt(name_of(label1), 3), "the next prompt is on show", name_of(label1))

    for k in range(1, QUESTIONS):
        since = answer(k, LETTERS[k % len(LETTERS)])
    names = [name_of(s) for s in squares]
    checks.check(all(re.fullmatch(rf"Ответ {k + 1} из 20, (верно|неверно)", n) for k, n in enumerate(names)),
                 "after twenty answers every square reads верно or неверно", f"{names}")
    correct = sum(n.endswith(", верно") for n in names)

    label5, label6 = control_at(variant, "Variant3_Label5"), control_at(variant, "Variant3_Label6")
    checks.require(label5 is not None and label6 is not None, "the count and the grade are found at their places")
    checks.check(wait_for(lambda: showing(label5) and showing(label6), 5), "the count and the grade are on show")
    checks.check(name_of(label5) == str(correct), "the count reads the number of squares that read верно",
                 f"{name_of(label5)!r}, {correct} верно")
    checks.check(name_of(label6) == grade_of(correct), f"the grade reads {grade_of(correct)}", repr(name_of(label6)))
    for label, what in ((label5, "count"), (label6, "grade")):
        checks.check(wait_for(lambda: events_from(label, "object:state-changed:showing", since, 1), 5),
                     f"the {what} is announced as it comes on show")
        checks.check(wait_for(lambda: events_from(label, "object:property-change:accessible-name", since), 5),
                     f"the {what}'s name is announced when the run ends")
    checks.check(not showing(label1), "the prompt is no longer on show")
    print(f"result: {name_of(label5)} {name_of(label6)}", flush=True)

    exit_button = buttons.get("Выход")
    checks.require(exit_button is not None, "the button Выход is found")
    try:
        press(exit_button)
    except GLib.Error:
        pass  # the program may end before its reply to the action reaches us
    try:
        status = kornyavka.wait(10)
    except subprocess.TimeoutExpired:
        status = None
    checks.check(status == 0, "Выход, pressed through its accessible action, ends the program", f"status {status}")


def main():
    program = program_under_test("accessibility_test.py")

    # Ended by CTest's time-out, the test still ends what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    log = tempfile.TemporaryFile(mode="w+")
    bus = None
    launcher = None
    daemons = []
    try:
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        if not name_owned(bus, "org.a11y.Bus"):
            path = next((p for p in LAUNCHERS if os.access(p, os.X_OK)), None)
            checks.require(path is not None, "at-spi-bus-launcher is installed")
            launcher = subprocess.Popen([path, "--launch-immediately"], stdout=log, stderr=log, stdin=subprocess.DEVNULL)
            checks.require(wait_for(lambda: name_owned(bus, "org.a11y.Bus") or launcher.poll() is not None, 10)
                           and launcher.poll() is None, "the accessibility bus starts")
        run(program, log)
    except Abort:
        pass
    except Exception as error:  # a broken step must still end with the summary and the clean-up
        checks.check(False, "the test runs to its end", f"{type(error).__name__}: {error}")
    finally:
        for process in started:
            end_process(process)
        if launcher is not None:
            daemons = descendants(launcher.pid)
            try:
                # The registry is started by the bus on demand and is no child of the launcher.
                daemons += [(pid, start_time(pid)) for pid in accessibility_bus_daemons(bus) if pid not in dict(daemons)]
            except GLib.Error as error:
                print(f"the accessibility bus could not be asked for its daemons: {error}", file=sys.stderr)
            end_process(launcher)
            for pid, since in daemons:
                end_by_pid(pid, since)
            left = [pid for pid, since in daemons if alive(pid, since)]
            what = ", ".join(command_of(pid) for pid, _ in daemons)
            checks.check(not left, f"the accessibility bus launcher and what it brought ({what}) have ended", f"left: {left}")
    if checks.failed:
        log.seek(0)
        print("--- output of the program and the bus ---\n" + log.read()[-4000:], file=sys.stderr)
    print(f"{checks.passed} passed, {checks.failed} failed")
    return 1 if checks.failed else 0


started = []

if __name__ == "__main__":
    sys.exit(main())
