#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
"""A whole run by ear: the real program with the real screen reader, Orca, driven from the keyboard like a blind pupil.

Sets up, privately in a temporary folder: a Russian locale, a speech server with espeak-ng whose sound goes to ALSA's
null device, Orca's settings, the accessibility bus and the window manager openbox. Orca writes every utterance to its
debug file as a "SPEECH OUTPUT" line, every line of its braille display as a "BRAILLE LINE" line, and every cut of its
own speech as "Interrupting presentation"; the file is a pseudo-terminal, so Orca's buffered writer gives each line at
once. The test presses keys with xdotool (Tab, Space, Orca's left-click command on the keypad, its review keys) and
clicks the real mouse, and checks, step by step, what is heard and brailled against what is on show, read through the
accessibility bus, and that nothing cuts the program's announcements short before the pupil's next key. Every wait is
bounded; everything the test started is ended, and checked to be. Braille is on in Orca's settings with no display
attached: Orca logs the lines all the same. The speech server, configured as Debian configures it, logs at its level 5
what it really says, with the symbols it names spelled out: the test reads that log too (speech_server_log.py), checks
that none of the program's words comes out with a colon, hyphen or dash named, and, as a listener would hear it, that
each opening prompt is said whole, and how soon after the key it begins.

Usage: screen_reader_test.py <kornyavka executable>; run under xvfb-run and dbus-run-session, with Debian's
/usr/bin/python3 (the one that has python3-pyatspi). KORNYAVKA_ORCA_LOG names a file to keep what was heard and
brailled in; KORNYAVKA_ORCA_DEBUG one to keep Orca's whole debug log in; KORNYAVKA_SPEECHD_LOG one to keep the speech
server's log in.
"""

import json
import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty
from typing import Callable, NamedTuple

from gi.repository import Gio

import speech_server_log
from process_support import (LAUNCHERS, QUESTIONS, TITLE_MENU, Abort, Checks, accessibility_bus_daemons,
                             alive, command_of, descendants, end_by_pid, end_process, grade_of, is_prompt,
                             program_under_test, spoken_prompt, spoken_result, spoken_verdict, start_time, wait_for)

# The hints name the keys of Orca's left click in both layouts.
LEFT_PRESS_HINT = "косая или капс лок 7"
RESET_HINT = LEFT_PRESS_HINT
# Orca's keys in the keyboard layout that KORNYAVKA_ORCA_LAYOUT names. Desktop (the default): the keypad's slash
# clicks the left button on the object in focus, Enter tells where the pupil is, minus enters and leaves review,
# Page Up and Home step to the next and the previous line, and with the Orca key (Insert) the middle key reads the
# whole object under review. Laptop, for a keyboard with no keypad: the same with the Orca key (Caps Lock) and letters.
LAYOUT = os.environ.get("KORNYAVKA_ORCA_LAYOUT", "desktop")
if LAYOUT == "laptop":
    LEFT_CLICK, WHERE_AM_I, REVIEW, NEXT_LINE, PREVIOUS_LINE, CURRENT_OBJECT = (
        "Caps_Lock+7", "Caps_Lock+Return", "Caps_Lock+p", "Caps_Lock+o", "Caps_Lock+u", "Caps_Lock+ctrl+k")
else:
    LEFT_CLICK, WHERE_AM_I, REVIEW, NEXT_LINE, PREVIOUS_LINE, CURRENT_OBJECT = (
        "KP_Divide", "KP_Enter", "KP_Subtract", "KP_Page_Up", "KP_Home", "Insert+KP_Begin")
# A window that comes up after one of Orca's own commands is named as the context of the control in focus, without
# its role; after a click of the real mouse, as a window ("рамка").
TITLE_HEARD = r"^{}( рамка)?\.?$"
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*[\[{]")

class OrcaWords(NamedTuple):
    """How one release of Orca words its own presentation of the controls (role words, states, what its braille line
    holds); the program's own words (names, hints, announcements) are checked alike on every release."""
    button: str  # a push button in focus, as spoken
    option: str  # an unchecked option button in focus, as spoken
    where_button: Callable[[str, str], list]  # where am I on a push button, with its hint
    # A control in focus as a window comes up, given the window's title, the control's braille line (its name and
    # role) and its hint: the braille lines shown, in this order.
    brailled_focus: Callable[[str, str, str], list]
    review: Callable[[str], str]  # a text on screen as review reads it


def counted_repeats(text):
    """Orca 48's review of a run of four or more of one symbol: its count, as "требов 4 символа .ли"."""
    def said(run):
        n = len(run.group(0))
        word = "символ" if n % 10 == 1 and n % 100 != 11 else \
            "символа" if n % 10 in (2, 3, 4) and n % 100 not in (12, 13, 14) else "символов"
        space = " " if run.start() > 0 and text[run.start() - 1].isalnum() else ""
        return f"{space}{n} {word} {run.group(1)}"

    return re.sub(r"([^a-zA-Z0-9\s])\1{3,}", said, text)


# Orca 43 names a push button "нажимаемая кнопка" and speaks an option's name alone; its braille line holds the
# program and the window as the context of the control. Orca 48 says "кнопка", speaks an option's state and role with
# its name, shows the window on a line of its own and the hint on the control's line, and in review counts a run of
# one symbol.
ORCA_WORDS = {
    # The program's name is sometimes left out of the menu's context.
    43: OrcaWords("{} нажимаемая кнопка", "{}",
                  lambda name, hint: [rf"^{re.escape(name)} нажимаемая кнопка.*{re.escape(hint)}"],
                  lambda title, control, hint: [
                      ("^(Корнявка приложение )?" if title == TITLE_MENU else "^Корнявка приложение ")
                      + re.escape(f"{title} рамка {control}") + "$"],
                  lambda text: text),
    48: OrcaWords("{} кнопка", "{} не выбрано радио-кнопка",
                  lambda name, hint: [exact(f"{name} кнопка"), exact(hint)],
                  lambda title, control, hint: [exact(f"{title} рамка"), exact(f"{control} {hint}".strip())],
                  counted_repeats),
}


def orca_major():
    """Orca's major version, as Orca itself gives it (its --version would start the accessibility bus too early)."""
    try:
        from orca import orca_platform
    except ImportError:
        return None
    found = re.match(r"(\d+)\.", orca_platform.version)
    return int(found.group(1)) if found else None


ORCA_MAJOR = orca_major()
# A release between or after the two known words as the nearer known one below it; a check then shows what it says.
WORDS = ORCA_WORDS[max([v for v in ORCA_WORDS if ORCA_MAJOR is None or v <= ORCA_MAJOR] or [min(ORCA_WORDS)])]


def heard_button(name):
    return exact(WORDS.button.format(name))


def heard_option(name):
    return exact(WORDS.option.format(name))

BRAILLE = re.compile(r"BRAILLE LINE:\s+'(.*)'\s*$")
# Orca's own failure to write its debug file, the test's window on it: Python's writer refuses a reentrant write (seen
# on Orca 48 now and then, in a run of several at once), and Orca drops the presentation it was making. Such a run
# tells nothing of the program, and is run once more.
DEBUG_WRITER_FAILED = "reentrant call inside <_io.BufferedWriter"
orca_faults = []
# Orca cuts its speech only through this one call, which logs the line; a key, a mouse press and a window left call it.
INTERRUPTED = "DEFAULT: Interrupting presentation"
SPEECHD_CONF = "/etc/speech-dispatcher/speechd.conf"


checks = Checks()


class Speech:
    """What Orca says, line by line, read from its debug file as Orca writes it; and, in the order logged, what it
    says, brailles and cuts short."""

    def __init__(self, master, log):
        self.master = master
        self.log = log
        self.utterances = []
        self.events = []  # ("speech" | "braille" | "interrupted", text, when read)
        self.lock = threading.Lock()
        debug = os.environ.get("KORNYAVKA_ORCA_DEBUG")
        self.debug = open(debug, "w") if debug else None
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        pending = b""
        while True:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return  # Orca has closed its end
            if not data:
                return
            pending += data
            *lines, pending = pending.split(b"\n")
            for line in lines:
                self._take(line.decode("utf-8", "replace"))
                if self.debug:
                    print(line.decode("utf-8", "replace"), file=self.debug, flush=True)

    def _take(self, line):
        now = time.monotonic()
        match = SPEECH.search(line)
        if match:
            with self.lock:
                self.utterances.append(match.group(1).strip())
                self.events.append(("speech", match.group(1).strip(), now))
            print(f"    heard: {match.group(1).strip()}", file=self.log, flush=True)
            return
        match = BRAILLE.search(line)
        if match:
            with self.lock:
                self.events.append(("braille", match.group(1).strip(), now))
            print(f"    brailled: {match.group(1).strip()}", file=self.log, flush=True)
        elif DEBUG_WRITER_FAILED in line:
            orca_faults.append(line.strip())
            print(f"    (Orca: {line.strip()})", file=self.log, flush=True)
        elif INTERRUPTED in line:
            with self.lock:
                self.events.append(("interrupted", "", now))
            print("    (cut short)", file=self.log, flush=True)

    def event_mark(self):
        with self.lock:
            return len(self.events)

    def events_since(self, mark):
        with self.lock:
            return self.events[mark:]

    def quiet(self, seconds, patience=10):
        """Waits until Orca has logged nothing for the given seconds, as a pupil listens to the end."""
        def silent():
            with self.lock:
                last = self.events[-1][2] if self.events else 0
            return time.monotonic() - last >= seconds

        return wait_for(silent, patience)

    def brailled(self, patterns, mark, seconds=5):
        """Waits until braille lines matching the patterns have been shown in this order since the event mark."""
        seen = []

        def look():
            lines = [text for kind, text, _ in self.events_since(mark) if kind == "braille"]
            position, missing = 0, []
            for pattern in patterns:
                index = next((i for i in range(position, len(lines)) if re.search(pattern, lines[i])), None)
                if index is None:
                    missing.append(pattern)
                else:
                    position = index + 1
            seen[:] = [missing, lines]
            return not missing

        wait_for(look, seconds)
        return seen[0], seen[1]

    def mark(self):
        with self.lock:
            return len(self.utterances)

    def since(self, mark):
        with self.lock:
            return self.utterances[mark:]

    def wait_for(self, patterns, mark, seconds=15):
        """Waits until the patterns have been heard in this order since the mark; gives the utterances that matched
        them (None for those not heard) and the index after the last match."""
        result = []

        def look():
            heard = self.since(mark)
            found, position = [], 0
            for pattern in patterns:
                index = next((i for i in range(position, len(heard)) if re.search(pattern, heard[i])), None)
                if index is None:
                    break
                found.append(heard[index])
                position = index + 1
            result[:] = [found + [None] * (len(patterns) - len(found)), mark + position]
            return len(found) == len(patterns)

        wait_for(look, seconds)
        return result[0], result[1]


# When each key went down, by the wall clock that the speech server's log keeps too.
pressed = []


def press(*keys):
    """Presses the keys one after another as a person does: each modifier held, then the key, each down for some
    tens of milliseconds; an instant tap of xdotool's can leave Orca's Caps Lock modifier stuck at a window switch."""
    for key in keys:
        names = key.split("+")
        downs = [word for name in names for word in ("keydown", name, "sleep", "0.04")]
        subprocess.run(["xdotool", *downs[:-2]], check=True, timeout=20)
        pressed.append((key, time.time()))
        ups = [word for name in reversed(names) for word in ("sleep", "0.04", "keyup", name)]
        subprocess.run(["xdotool", *ups], check=True, timeout=20)
        time.sleep(0.15)


def exact(text):
    return "^" + re.escape(text) + r"\.?$"


def notification(text):
    """What Orca says, and brailles, for the program's announcement: its words alone, with no role before them."""
    return exact(text)


class Bus:
    """The program as the accessibility bus shows it: the prompt on show and the squares."""

    def __init__(self, pid):
        import pyatspi
        self.pyatspi = pyatspi
        self.pid = pid

    def window(self, title):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == self.pid:
                app.clearCache()
                for window in app:
                    if window is not None and window.name == title \
                            and window.getState().contains(self.pyatspi.STATE_SHOWING):
                        return window
        return None

    def option_centre(self, name):
        """Where an option of the menu is on the screen, for the real mouse."""
        menu = self.window(TITLE_MENU)
        options = [c for c in (menu or []) if c is not None and c.name == name
                   and c.getRole() == self.pyatspi.ROLE_RADIO_BUTTON]
        if len(options) != 1:
            return None
        box = options[0].queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return box.x + box.width // 2, box.y + box.height // 2

    def prompt(self, window):
        window.clearCache()
        labels = [c for c in window if c is not None and c.getRole() == self.pyatspi.ROLE_LABEL
                  and c.getState().contains(self.pyatspi.STATE_SHOWING) and is_prompt(c.name)]
        return labels[0].name if len(labels) == 1 else None

    def squares(self, window):
        window.clearCache()
        return [c.name for c in window if c is not None and c.name.startswith("Ответ ")]

    def answered(self, window, k):
        """The name of square k once it tells the answer's verdict."""
        names = self.squares(window)
        return names[k] if len(names) > k and not names[k].endswith(", нет ответа") else None


class Screen:
    """What a sighted pupil would see at each step, read through the accessibility bus after the keys."""

    def __init__(self, bus):
        self.bus = bus
        self.window = None
        self.prompt = ""

    def variant_comes_up(self, title="Вариант 3"):
        self.window = wait_for(lambda: self.bus.window(title), 15)
        checks.require(self.window is not None, f"the window {title} comes up")
        self.prompt = wait_for(lambda: self.bus.prompt(self.window), 5) or ""
        checks.require(self.prompt, "a prompt is on show")

    def answer_shows(self, k):
        """After answer k (from 0): what is heard, from the square it coloured and the prompt or result now on show."""
        square = wait_for(lambda: self.bus.answered(self.window, k), 5)
        checks.require(square, f"answer {k + 1} colours square {k + 1}")
        right = square.endswith(", верно")
        if k + 1 < QUESTIONS:
            self.prompt = wait_for(lambda: self.bus.prompt(self.window), 5) or ""
            checks.require(self.prompt, f"a prompt is on show after answer {k + 1}")
            return spoken_verdict(right, spoken_prompt(self.prompt))
        correct = sum(name.endswith(", верно") for name in self.bus.squares(self.window))
        return spoken_verdict(right, spoken_result(correct))

    def review_lines(self):
        """The captions of the result row and the time line are read without their dashes."""
        squares = " ".join(self.bus.squares(self.window))
        correct = squares.count(", верно")
        counts = f"Верно {correct}, неверно {QUESTIONS - correct}, без ответа 0"
        return [re.escape(squares), exact(counts), rf"^Правильных ответов\s+{correct} {re.escape(grade_of(correct))}$",
                r"^Время \d+ Повторить Выход$"]


class Step(NamedTuple):
    what: str
    keys: tuple
    heard: Callable[[], list]  # the patterns heard, in this order; asked once the screen has settled
    settle: Callable[[], None] = lambda: None
    unheard: str = ""  # a pattern that must not be heard before the last of them
    brailled: Callable[[], list] = lambda: []  # the patterns of braille lines shown, in this order
    act: Callable[[], None] = lambda: None  # what the pupil does besides the keys, such as a click of the mouse
    uncut: Callable[[], str] = None  # the pattern of an announcement that nothing may cut short before the next key
    opens: bool = False  # a variant opens: the pupil listens to the end of its prompt as the speech server says it
    title: str = ""  # the pattern of the window's title, which Orca says first as a window comes up, if it does


def click_option(bus, name):
    """A click of the real mouse's left button on an option of the menu."""
    centre = bus.option_centre(name)
    checks.require(centre is not None, f"the menu shows {name}")
    subprocess.run(["xdotool", "mousemove", "--sync", str(centre[0]), str(centre[1])], check=True, timeout=20)
    subprocess.run(["xdotool", "mousedown", "1", "sleep", "0.06", "mouseup", "1"], check=True, timeout=20)
    pressed.append(("click", time.time() - 0.06))


def opening(what, title, screen, keys=(), act=lambda: None, focus="Повторить"):
    """A variant comes up: the window's title and the button in focus, without its hint, and then the prompt. The
    braille display shows the focus in its window and program, then the prompt. The pupil listens to the prompt's
    end. The reset button's hint would hold the prompt back: the program takes it away for the opening."""
    return Step(what, keys, lambda: [heard_button(focus), notification(spoken_prompt(screen.prompt))],
                lambda: screen.variant_comes_up(title), unheard=re.escape(RESET_HINT),
                title=TITLE_HEARD.format(title),
                brailled=lambda: [*WORDS.brailled_focus(title, WORDS.button.format(focus), ""),
                                  notification(spoken_prompt(screen.prompt))],
                act=act, uncut=lambda: notification(spoken_prompt(screen.prompt)), opens=True)


def prompt_in_review(screen):
    """Review from the bottom line, where a variant opens: one line up the counts of the squares, short; then the
    squares, each readable alone (Orca's command for the object under review); the prompt five lines up. Each key cuts
    the line before it short, so the pupil need not hear the twenty squares to the end."""
    return Step("review from the bottom line: the counts, the squares one by one, and five lines up the prompt",
                (REVIEW, PREVIOUS_LINE, PREVIOUS_LINE, CURRENT_OBJECT, *([PREVIOUS_LINE] * 3), REVIEW),
                lambda: [exact("Верно 0, неверно 0, без ответа 20"), r"^Ответ 1 из 20, нет ответа Ответ 2 из 20",
                         r"^Ответ 1 из 20, нет ответа( метка)?\.?$", "^" + re.escape(WORDS.review(screen.prompt))])


def back_to_menu(option):
    """Orca's click on Повторить: the menu's title, then the option and its hint; the braille line shows the menu as
    the context, and so does the option's line. The step waits for the hint, which would otherwise be heard after the
    next key, as if the next step had said it."""
    return Step(f"Orca's left click on Повторить: back in the menu, on {option}", (LEFT_CLICK,),
                lambda: [r"^" + option, exact(LEFT_PRESS_HINT)],
                brailled=lambda: WORDS.brailled_focus(TITLE_MENU, f"&=y {option} радио-кнопка", LEFT_PRESS_HINT),
                title=TITLE_HEARD.format(TITLE_MENU))


def steps(screen):
    """The whole run as a blind pupil does it, step by step, with what is heard at each."""
    answers = []
    for k in range(QUESTIONS):
        expected = []
        answers.append(Step(f"answer {k + 1}: its verdict, then the next prompt or the result, as one utterance",
                            ("space",), lambda expected=expected: [notification(expected[0])],
                            lambda k=k, expected=expected: expected.append(screen.answer_shows(k)),
                            brailled=lambda expected=expected: [notification(expected[0])],
                            uncut=lambda expected=expected: notification(expected[0])))
    return [
        Step("the menu comes up: its title, then the option in focus and that it opens with the left button", (),
             lambda: [exact("Корнявка рамка"), heard_option("Вариант 2"), exact(LEFT_PRESS_HINT)],
             brailled=lambda: WORDS.brailled_focus(TITLE_MENU, "& y Вариант 2 радио-кнопка", LEFT_PRESS_HINT)),
        Step("Tab: the next option and its hint", ("Tab",), lambda: [heard_option("Вариант 3"), exact(LEFT_PRESS_HINT)]),
        Step("Space on an option opens nothing: where am I finds Вариант 3 still", ("space", WHERE_AM_I),
             lambda: [exact("пробел"), r"Вариант 3"], unheard=TITLE_HEARD.format("Вариант 3")),
        opening("Orca's left click on Вариант 3: its title, Повторить in focus without its hint, then the prompt",
                "Вариант 3", screen, (LEFT_CLICK,)),
        Step("Space on Повторить leaves nothing: where am I finds it still", ("space", WHERE_AM_I),
             lambda: [exact("пробел"), "^" + re.escape(WORDS.button.format("Повторить"))],
             unheard=TITLE_HEARD.format(TITLE_MENU)),
        Step("Tab twice: Выход, then the letter и", ("Tab", "Tab"),
             lambda: [heard_button("Выход"), heard_button("и")]),
        *answers,
        Step("review reads the squares, their counts, the result row and the time line as on screen",
             (REVIEW, *([NEXT_LINE] * 5), REVIEW), screen.review_lines),
        Step("Shift+Tab twice: back to Повторить, with its hint", ("shift+Tab", "shift+Tab"),
             lambda: [heard_button("Выход"), heard_button("Повторить"), exact(RESET_HINT)]),
        back_to_menu("Вариант 3"),
        opening("Orca's left click on Вариант 3 again: the prompt drawn last, after the focus", "Вариант 3", screen,
                (LEFT_CLICK,)),
        prompt_in_review(screen),
        back_to_menu("Вариант 3"),
        opening("a click of the mouse on Вариант 5: the prompt after the focus", "Вариант 5", screen,
                act=lambda: click_option(screen.bus, "Вариант 5")),
        prompt_in_review(screen),
        back_to_menu("Вариант 5"),
        opening("a click of the mouse on Вариант 6: the prompt after the focus", "Вариант 6", screen,
                act=lambda: click_option(screen.bus, "Вариант 6")),
        prompt_in_review(screen),
        back_to_menu("Вариант 6"),
        Step("Shift+Tab: Вариант 1 and its hint", ("shift+Tab",), lambda: [heard_option("Вариант 1"), exact(LEFT_PRESS_HINT)]),
        opening("Orca's left click on Вариант 1: the prompt after the focus, which is on Выход", "Вариант 1", screen,
                (LEFT_CLICK,), focus="Выход"),
        prompt_in_review(screen),
    ]


def take(speech, step, patience, screen):
    """Does the step and checks what is heard and brailled; gives whether all of it was heard."""
    mark = speech.mark()
    events = speech.event_mark()
    if step.keys:
        press(*step.keys)
    step.act()
    step.settle()
    patterns = step.heard()
    found, end = speech.wait_for(patterns, mark, patience)
    missing = [pattern for pattern, heard in zip(patterns, found) if heard is None]
    heard = speech.since(mark)
    checks.check(not missing, step.what, f"not heard: {missing}; heard: {heard}")
    if step.title:
        titles.append((step.what, any(re.search(step.title, u) for u in heard[: end - mark])))
    if step.unheard:
        wrong = [u for u in heard[: end - mark] if re.search(step.unheard, u)]
        checks.check(not wrong, f"{step.what}: nothing else", f"heard: {wrong}")
    lines = step.brailled()
    if lines:
        unseen, shown = speech.brailled(lines, events, patience if not missing else 3)
        checks.check(not unseen, f"{step.what}: brailled", f"not brailled: {unseen}; brailled: {shown[-6:]}")
    if step.uncut:
        # The pupil listens to the end before the next key; whatever Orca still had queued is presented by then.
        speech.quiet(1.0)
        later = speech.events_since(events)
        announcement = step.uncut()
        said = [i for i, (kind, text, _) in enumerate(later) if kind == "speech" and re.search(announcement, text)]
        cut = [i for i, (kind, _, _) in enumerate(later) if kind == "interrupted" and said and i > said[-1]]
        checks.check(said and not cut, f"{step.what}: nothing cuts it short before the next key",
                     f"after it: {[(kind, text) for kind, text, _ in later[said[-1]:]] if said else later}")
    if step.opens and not missing:
        listen_to_the_prompt(step, spoken_prompt(screen.prompt))
    return not missing


# Whether Orca told each window's title as it came up, before the focus. It leaves one out now and then (twice in about
# eighty windows seen, after its own click): handling that click, it may find the new window active before
# the window's activation reaches it, and then takes the activation for nothing new.
titles = []


# What the speech server says, as its log tells it, and how soon each opening prompt begins after its key.
server = {"log": None, "openings": []}


def server_heard():
    return speech_server_log.heard(speech_server_log.read(server["log"]))


def listen_to_the_prompt(step, prompt):
    """Waits until the speech server has said the opening prompt to its end, as it would to a listener, and checks
    that nothing cut it short or dropped it; notes how long after the key it began and what was said before it."""
    opened = pressed[-1][1]

    def prompt_heard():
        return next((h for h in server_heard() if h.message.arrived >= opened and h.message.text.rstrip(".") == prompt),
                    None)

    found = wait_for(prompt_heard, 5)
    if found and found.end is not None and found.end > time.time():
        time.sleep(found.end - time.time() + 0.3)
        found = prompt_heard()
    whole = found is not None and found.onset is not None and not found.cut
    before = [h.message.text for h in server_heard() if opened <= h.message.arrived and found
              and h.onset is not None and h.onset < found.onset]
    since = [(h.message.text, h.onset and round(h.onset - opened, 2), h.cut) for h in server_heard()
             if h.message.arrived >= opened - 1]
    checks.check(whole, f"{step.what}: the speech server says it whole", f"{found}; said since the key: {since}")
    if whole:
        server["openings"].append((step.what, found.onset - opened, before))
        print(f"    the prompt begins {found.onset - opened:.2f} s after the key, after {before}", flush=True)


# Orca's own words that hold a symbol's name: a radio button's role ("радио-кнопка", which the speech server gives
# Orca 43 as "радио дефис кнопка" and Orca 48 as "радио дефис-кнопка") and its echo of the keypad's minus.
ORCA_OWN = re.compile(r"радио дефис[ -]кнопка|^тире$")
NAMED_SYMBOL = re.compile(r"двоеточие|дефис|тире")


def check_server_words():
    """Nothing of the program's own words reaches the listener with a symbol named."""
    said = [h.message.text for h in server_heard()]
    named = [text for text in said if NAMED_SYMBOL.search(ORCA_OWN.sub("", text))]
    checks.check(said and not named, "the speech server names no colon, hyphen or dash in the program's words",
                 f"said: {named[:4]}")


def run(program, speech, bus_env, log, started):
    kornyavka = subprocess.Popen([program], env=dict(bus_env, QT_QPA_PLATFORM="xcb"), stdout=log, stderr=log,
                                 stdin=subprocess.DEVNULL)
    started.append(kornyavka)
    screen = Screen(Bus(kornyavka.pid))
    patience = 30  # seconds for the first step, the program's start; cut short once a step is not heard
    for step in steps(screen):
        if not take(speech, step, patience, screen):
            patience = 3
        elif patience > 15:
            patience = 15
    check_server_words()
    told = [what for what, heard in titles if heard]
    checks.check(len(told) * 2 > len(titles), "most windows are told by their titles as they come up",
                 f"left out at: {[what for what, heard in titles if not heard]}")
    results = [text for kind, text, _ in speech.events_since(0)
               if kind == "braille" and re.match(rf"^(не)?верно\. \D*\d+ из {QUESTIONS}", text)]
    graded = [text for text in results if len(text) <= 32 and re.search(r", (оценка \d|учи правила!)$", text)]
    checks.check(results and graded == results,
                 "the verdict, the count and the grade fit a braille display of 32 cells", f"brailled: {results}")
    if server["openings"]:
        delays = [delay for _, delay, _ in server["openings"]]
        print(f"measured: the opening prompt begins {min(delays):.2f} to {max(delays):.2f} s after the key or click")
    ticks = [u for u in speech.since(0) if re.fullmatch(r"\d+\.?", u) or "Время" in u and "Повторить" not in u]
    checks.check(not ticks, "the seconds are never spoken unasked", f"heard: {ticks}")
    latin = [text for kind, text, _ in speech.events_since(0) if kind == "braille" and "kornyavka" in text.lower()]
    checks.check(not latin, "braille names the program «Корнявка», never by its executable", f"brailled: {latin[:3]}")

    press("space")
    try:
        status = kornyavka.wait(10)
    except subprocess.TimeoutExpired:
        status = None
    checks.check(status == 0, "Space on Выход ends the program", f"status {status}")


# The private desktop: a Russian locale, a home, the speech server's and Orca's settings, the accessibility bus and
# a window manager, all the test's own.
def russian_locale(folder, log):
    """The environment for a Russian locale: the system's if it has one, else one built into the folder."""
    names = subprocess.run(["locale", "-a"], capture_output=True, text=True, timeout=10).stdout.split()
    if any(name.lower().replace("-", "") == "ru_ru.utf8" for name in names):
        return {}
    path = os.path.join(folder, "locale")
    os.makedirs(path)
    built = subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8", os.path.join(path, "ru_RU.UTF-8")], stdout=log,
                           stderr=log, timeout=120)
    checks.require(built.returncode in (0, 1) and os.path.isdir(os.path.join(path, "ru_RU.UTF-8")),
                   "a Russian locale is built (localedef, from the package locales)")
    return {"LOCPATH": path}


def private_home(folder):
    home = os.path.join(folder, "home")
    config = os.path.join(home, ".config")
    runtime = os.path.join(folder, "runtime")
    os.makedirs(os.path.join(config, "speech-dispatcher"))
    os.makedirs(runtime, mode=0o700)
    # The speech server as Debian configures it (its tables of the symbols it names), speaking Russian with
    # espeak-ng; its sound goes nowhere, and it logs everything it says into the folder.
    with open(SPEECHD_CONF, encoding="utf-8") as debian:
        lines = [line for line in debian if line.split()[:1] not in (["LogLevel"], ["LogDir"], ["AudioOutputMethod"],
                                                                     ["DefaultModule"], ["DefaultLanguage"])]
    os.makedirs(os.path.join(folder, "speechd-log"))
    with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w", encoding="utf-8") as conf:
        conf.writelines(lines)
        conf.write(f'LogLevel 5\nLogDir "{os.path.join(folder, "speechd-log")}"\nAudioOutputMethod "alsa"\n'
                   'DefaultModule espeak-ng\nDefaultLanguage "ru"\n')
    with open(os.path.join(home, ".asoundrc"), "w") as asoundrc:
        asoundrc.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
    prefs = os.path.join(folder, "orca")
    os.makedirs(prefs)
    general = {"enableSpeech": True, "enableBraille": True, "enableBrailleMonitor": False, "enableKeyEcho": True,
               "speechServerFactory": "speechdispatcherfactory",
               "keyboardLayout": 2 if LAYOUT == "laptop" else 1,
               "orcaModifierKeys": ["Caps_Lock", "Shift_Lock"] if LAYOUT == "laptop" else ["Insert", "KP_Insert"],
               "activeProfile": ["Default", "default"], "startingProfile": ["Default", "default"]}
    profile = {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}
    with open(os.path.join(prefs, "user-settings.conf"), "w") as settings:
        json.dump({"general": general, "profiles": {"default": profile}, "pronunciations": {}, "keybindings": {}},
                  settings)
    environment = {"HOME": home, "XDG_CONFIG_HOME": config, "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
                   "XDG_CACHE_HOME": os.path.join(home, ".cache"), "XDG_RUNTIME_DIR": runtime}
    return environment, prefs


def bus_address_owner(env):
    reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                            "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                           env=env, capture_output=True, text=True, timeout=10)
    return "boolean true" in reply.stdout


def window_manager_running(env):
    reply = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True, text=True,
                           timeout=10)
    return "window id" in reply.stdout


def own_pid_namespace():
    """Orca ends or refuses every other Orca of the same user; in a PID namespace of its own it sees none."""
    try:
        return subprocess.run(["unshare", "--pid", "--fork", "--mount-proc", "true"], capture_output=True,
                              timeout=10).returncode == 0
    except (OSError, subprocess.TimeoutExpired):
        return False


def main():
    program = program_under_test("screen_reader_test.py")

    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    folder = tempfile.mkdtemp(prefix="kornyavka-orca-")
    log = open(os.path.join(folder, "log.txt"), "w+")
    started = []  # Popen objects, ended in reverse order
    daemons = []  # (pid, start time) of processes started on the test's behalf by others
    master = None
    namespaced = False
    try:
        home_env, prefs = private_home(folder)
        server["log"] = os.path.join(folder, "speechd-log", "speech-dispatcher.log")
        env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k not in ("LANGUAGE", "LOCPATH")}
        env.update(home_env)
        env.update(russian_locale(folder, log))
        env["LANG"] = "ru_RU.UTF-8"
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        os.environ.update(env)

        # Services that the session bus starts on demand see this display and this private home.
        subprocess.run(["dbus-update-activation-environment", "DISPLAY", "XAUTHORITY", "LANG", "LOCPATH", *home_env],
                       env=env, check=True, timeout=10, stdout=log, stderr=log)
        checks.require(not bus_address_owner(env), "the accessibility bus is not yet running in this session")
        launcher_path = next((p for p in LAUNCHERS if os.access(p, os.X_OK)), None)
        checks.require(launcher_path is not None, "at-spi-bus-launcher is installed")
        launcher = subprocess.Popen([launcher_path, "--launch-immediately"], env=env, stdout=log, stderr=log,
                                    stdin=subprocess.DEVNULL)
        started.append(launcher)
        checks.require(wait_for(lambda: bus_address_owner(env) or launcher.poll() is not None, 10)
                       and launcher.poll() is None, "the accessibility bus starts")

        openbox = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=log, stderr=log,
                                   stdin=subprocess.DEVNULL)
        started.append(openbox)
        checks.require(wait_for(lambda: window_manager_running(env), 10), "the window manager openbox runs")

        master, slave = pty.openpty()
        tty.setraw(slave)
        orca = ["orca", "--replace", "-u", prefs, "--debug-file", os.ttyname(slave)]
        namespaced = own_pid_namespace()
        if namespaced:
            orca = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"] + orca
        else:
            others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
            checks.require(not others.stdout.split(), "no other Orca runs for this user (it would be replaced)")
        speech = Speech(master, log)
        screen_reader = subprocess.Popen(orca, env=env, stdout=log, stderr=log, stdin=subprocess.DEVNULL)
        started.append(screen_reader)
        checks.require(speech.wait_for([r"."], 0, 30)[0][0] is not None, "Orca starts and speaks")
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        daemons += [(pid, start_time(pid)) for pid in accessibility_bus_daemons(session)]

        run(program, speech, env, log, started)
    except Abort:
        pass
    except SystemExit:
        checks.check(False, "the test runs to its end", "ended from outside")
    except Exception as error:  # a broken step must still end with the summary and the clean-up
        checks.check(False, "the test runs to its end", f"{type(error).__name__}: {error}")
    finally:
        everything = []
        for process in started:
            everything += [(process.pid, start_time(process.pid))] + descendants(process.pid)
        # Outside a namespace of its own, the speech server that Orca spawned has left Orca's tree; its pid file
        # names it. Inside one, the file holds a pid of that namespace, and the server ends with Orca.
        speechd_pid = os.path.join(folder, "runtime", "speech-dispatcher", "pid", "speech-dispatcher.pid")
        if not namespaced and os.path.isfile(speechd_pid):
            with open(speechd_pid) as pid_file:
                pid = int(pid_file.read().strip() or 0)
            if pid:
                everything += [(pid, start_time(pid))] + descendants(pid)
        everything += daemons
        names = sorted({command_of(pid) for pid, since in everything if alive(pid, since)})
        for process in reversed(started):
            # Orca first, inside its namespace: the namespace's other processes end with it.
            for pid, since in descendants(process.pid):
                end_by_pid(pid, since)
            end_process(process)
        for pid, since in everything:
            end_by_pid(pid, since)
        left = [f"{command_of(pid)} ({pid})" for pid, since in everything if alive(pid, since)]
        checks.check(not left, f"everything the test started has ended ({', '.join(names)})", f"left: {left}")
        if master is not None:
            # The test holds the terminal's other end too, so that reading never ends before Orca opens it.
            os.close(slave)
            os.close(master)
        if os.environ.get("KORNYAVKA_ORCA_LOG"):
            log.seek(0)
            with open(os.environ["KORNYAVKA_ORCA_LOG"], "w") as kept:
                kept.write(log.read())
        speechd_log = os.path.join(folder, "speechd-log", "speech-dispatcher.log")
        if os.environ.get("KORNYAVKA_SPEECHD_LOG") and os.path.isfile(speechd_log):
            shutil.copyfile(speechd_log, os.environ["KORNYAVKA_SPEECHD_LOG"])
        if checks.failed:
            log.seek(0)
            print("--- what was heard and logged ---\n" + log.read()[-6000:], file=sys.stderr)
            print("failed: " + "; ".join(checks.failures), file=sys.stderr)
        log.close()
        shutil.rmtree(folder, ignore_errors=True)
    print(f"{checks.passed} passed, {checks.failed} failed")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    status = main()
    if status and orca_faults and not os.environ.get("KORNYAVKA_ORCA_RERUN"):
        print(f"Orca failed to write its own debug file ({orca_faults[0]}): the run is made once more", flush=True)
        os.environ["KORNYAVKA_ORCA_RERUN"] = "1"
        os.execv(sys.executable, [sys.executable, *sys.argv])
    sys.exit(status)
