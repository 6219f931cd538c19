# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
"""What a screen reader on Windows is handed: the real kornyavka.exe under Wine, with a stand-in uiautomationcore.dll
in the prefix's system32 that answers that a client is listening and records every UI Automation event the program
raises (uia_recorder.cpp). A whole run by mouse and a whole run by keyboard (Tab, then Space twenty times), each in
Вариант 1, are checked for the notifications a screen reader speaks and their order: the prompt once the window
and its focus have been presented, then after each answer the verdict with the next prompt, and after the twentieth
the verdict with the count and the grade; each from the status bar, which holds the words. Like a screen reader,
the test asks each window for its UI Automation root as it comes up (uia_ask.exe), and asks for the tree as it
stands: every element named, none of a custom type, each with a real box in the window, Invoke only where a click
does something, the prompt named for the ear, and the status bar at the window's bottom-left corner, where a screen
reader's "read status bar" looks.

Usage: screen_reader_test.py <kornyavka.exe> <uiautomationcore.dll> <uia_ask.exe> <record folder>; runs under
under_wine.sh's X server and prefix and a window manager, so DISPLAY and WINEPREFIX are set."""

import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "program"))
from process_support import (LETTERS, QUESTIONS, end_process, grade_of, spoken_prompts, spoken_result,  # noqa: E402
                             spoken_verdict, wait_for)
from program_test import (ANSWER_A, EXIT, GREEN, OPTION_1, RED, REPEAT, SQUARE_CENTRES, Failure, Program, click,  # noqa: E402
                          painted_menu, painted_variant, screenshot, shown, wait_until, window_named, xdotool)

# Verdicts as the squares name them.
SQUARE_VERDICT = {True: "верно", False: "неверно"}


def verdict_of(text, next_texts):
    """True or False for the words of a right or a wrong answer followed by one of the next texts; else None."""
    for right in (True, False):
        if any(text == spoken_verdict(right, next_text) for next_text in next_texts):
            return right
    return None
# What may be invoked, and does something when it is: the answers and "Выход" in a variant, the options in the menu
# (Invoke ticks one, as Space does).
INVOKABLE = {"Вариант 1": set(LETTERS) | {"Выход"}, "Корнявка": {f"Вариант {n}" for n in range(1, 7)}}


class Run(Program):
    """The program started with the stand-in's record, and what the stand-in has written."""

    def __init__(self, exe, ask, record):
        self.ask_exe = ask
        self.record = record
        if os.path.exists(record):
            os.remove(record)
        environment = dict(os.environ, KORNYAVKA_UIA_RECORD="Z:" + record.replace("/", "\\"),
                           WINEDLLOVERRIDES="mscoree,mshtml=;uiautomationcore=n")
        super().__init__(exe, environment)

    def lines(self):
        if not os.path.exists(self.record):
            return []
        with open(self.record, encoding="utf-8") as file:
            return [json.loads(line) for line in file if line.strip()]

    def notifications(self):
        return [line for line in self.lines() if "notification" in line]

    def ask(self, title, dump=False):
        """A screen reader's look at a window that has come up; with dump, the tree below it, as it stands."""
        before = len(self.lines())
        status = subprocess.run(["wine", self.ask_exe, title, *(["dump"] if dump else [])], capture_output=True,
                                timeout=60).returncode
        if status != 0:
            raise Failure(f"{title} did not answer a screen reader's request for its root (status {status})")
        if not dump:
            return None
        lines = self.lines()[before:]
        if not any(line.get("dumped") == title for line in lines):
            raise Failure(f"no tree of {title} was recorded: does the program load the stand-in?")
        return Tree(lines[next(i for i, line in enumerate(lines) if line.get("dump") == title):])


class Tree:
    def __init__(self, lines):
        self.elements = [line["element"] for line in lines if "tree" in line]
        self.hit = next(line["hit"] for line in lines if "hit" in line)

    def named(self, name):
        return [element for element in self.elements if element.get("name") == name]

    def by_id(self, suffix):
        found = [element for element in self.elements if element.get("id", "").endswith(suffix)]
        if not found:
            raise Failure(f"the tree has no element {suffix}: {self.elements}")
        return found[0]

    def check(self, title):
        """What holds in every window: a root named by its title, and below it every element named, of a known type,
        with a box of its own inside the window's, offering Invoke only where that does something."""
        root = self.elements[0]
        # A root that gives no type of its own (Qt 6.8 gives its window's as VT_INT, which UI Automation does not take
        # for a type) is typed by its window host, for a top-level window: Window.
        if root.get("type") not in ("Window", None) or root.get("name") != title:
            raise Failure(f"the tree's root is {root}, not the window {title}")
        if "Invoke" in root["patterns"]:
            raise Failure(f"the window {title} offers Invoke, which does nothing on it")
        left, top, width, height = root["box"]
        for element in self.elements[1:]:
            if not element.get("name"):
                raise Failure(f"{title} holds an element with no name: {element}")
            if element.get("type") in (None, "Custom") or element["type"].isdigit():
                raise Failure(f"{title} holds an element of no proper type: {element}")
            x, y, w, h = element.get("box", (0, 0, 0, 0))
            if w <= 0 or h <= 0 or x < left or y < top or x + w > left + width or y + h > top + height:
                raise Failure(f"{title}'s element {element['name']!r} has the box {element.get('box')}, not a real "
                              f"one inside the window's {root['box']}")
            if "Invoke" in element["patterns"] and element["name"] not in INVOKABLE[title]:
                raise Failure(f"{title}'s element {element['name']!r} offers Invoke, which does nothing on it")
        print(f"ok: {title}: {len(self.elements) - 1} elements, each named, typed and boxed in the window; Invoke only "
              "where it acts")


def check_opening(run, tree):
    """The first notification is the prompt, raised after the window and its focus were presented, and the prompt
    itself is named as it is spoken."""
    lines = run.lines()
    first = next((i for i, line in enumerate(lines) if "notification" in line), None)
    if first is None:
        raise Failure("Вариант 1 came up and nothing was handed to the screen reader to say")
    prompt = lines[first]["notification"]
    if prompt not in spoken_prompts():
        raise Failure(f"the opening words are {prompt!r}, not a prompt worded for the ear")
    focused = [line["element"].get("name") for line in lines[:first] if line.get("event") == "FocusChanged"]
    if not focused or focused[-1] not in ("Выход", "Повторить"):
        raise Failure(f"the opening prompt came before the focus in Вариант 1 was presented (focus events: {focused})")
    label = tree.by_id(".Label1")
    if label.get("name") != prompt:
        raise Failure(f"the prompt on show is named {label.get('name')!r}, not as it is spoken, {prompt!r}")
    print(f"ok: after the window and its focus ({focused[-1]}), the prompt: {prompt!r}; the prompt is named so")


def check_run(run, tree):
    """Twenty verdicts after the prompt, each with the next prompt, the last with the count and the grade; each
    from the status bar holding the words; the squares say the same verdicts."""
    notifications = run.notifications()
    texts = [line["notification"] for line in notifications]
    if len(texts) != 1 + QUESTIONS:
        raise Failure(f"{len(texts)} notifications in a run of {QUESTIONS} answers, not the prompt and one per "
                      f"answer: {texts}")
    verdicts = []
    for k, text in enumerate(texts[1:-1], start=1):
        verdict = verdict_of(text, spoken_prompts())
        if verdict is None:
            raise Failure(f"after answer {k} the screen reader is handed {text!r}, not the verdict and the next prompt")
        verdicts.append(verdict)
    last = verdict_of(texts[-1], [spoken_result(count) for count in range(QUESTIONS + 1)])
    if last is None:
        raise Failure(f"after the last answer the screen reader is handed {texts[-1]!r}, not the verdict and result")
    verdicts.append(last)
    correct = verdicts.count(True)
    if texts[-1] != spoken_verdict(last, spoken_result(correct)):
        raise Failure(f"the result {texts[-1]!r} does not sum up the verdicts ({correct} right)")
    for line in notifications:
        element = line["element"]
        if element.get("type") != "StatusBar" or element.get("name") != line["notification"]:
            raise Failure(f"{line['notification']!r} was raised on {element}, not on the status bar holding it")
    for k, verdict in enumerate(verdicts):
        square = f"Ответ {k + 1} из 20, {SQUARE_VERDICT[verdict]}"
        if not tree.named(square):
            raise Failure(f"verdict {k + 1} was {SQUARE_VERDICT[verdict]!r}, but the squares are "
                          f"{[e['name'] for e in tree.elements if e.get('name', '').startswith('Ответ')]}")
    bars = [element for element in tree.elements if element.get("type") == "StatusBar"]
    if len(bars) != 1 or bars[0].get("name") != texts[-1]:
        raise Failure(f"the status bars are {bars}, not one holding the last words {texts[-1]!r}")
    if tree.hit is None or tree.hit.get("type") != "StatusBar":
        raise Failure(f"at the window's bottom-left corner a screen reader finds {tree.hit}, not the status bar")
    # The captions are named for the ear, without their dashes.
    for name in ("Правильных ответов", str(correct), grade_of(correct), "Время"):
        if not tree.named(name):
            raise Failure(f"the finished window shows no element named {name!r}")
    print(f"ok: the prompt, {QUESTIONS} verdicts each with the next prompt, the result {texts[-1]!r}, each from the "
          "status bar; the squares agree; the status bar is at the bottom-left corner")


def whole_run(exe, ask, record, by_keyboard):
    run = Run(exe, ask, record)
    menu = window_named("Корнявка")
    painted_menu(menu)
    run.ask("Корнявка")
    run.ask("Корнявка", dump=True).check("Корнявка")
    click(menu, OPTION_1)
    variant = window_named("Вариант 1")
    wait_until(lambda: not shown("Корнявка"), "the menu is still on show beside Вариант 1")
    painted_variant(variant)
    run.ask("Вариант 1")
    wait_for(run.notifications, 10, step=0.1)
    check_opening(run, run.ask("Вариант 1", dump=True))
    if by_keyboard:
        # The focus comes up on Выход; Tab goes on to the letter е, and the screen reader is told.
        xdotool("key", "Tab")
        wait_until(lambda: any(line.get("event") == "FocusChanged" and line["element"].get("name") == "е"
                               for line in run.lines()), "Tab moved no focus the screen reader is told of onto е")
    for answer in range(QUESTIONS):
        if by_keyboard:
            xdotool("key", "space")
        else:
            click(variant, ANSWER_A)
        wait_until(lambda: screenshot(variant).getpixel(SQUARE_CENTRES[answer]) in (GREEN, RED),
                   f"answer {answer + 1} coloured no square")
        wait_for(lambda: len(run.notifications()) >= answer + 2, 5, step=0.1)
    tree = run.ask("Вариант 1", dump=True)
    tree.check("Вариант 1")
    check_run(run, tree)
    before = len(run.notifications())
    click(variant, REPEAT)
    window_named("Корнявка")
    run.ask("Корнявка")
    click(window_named("Корнявка"), OPTION_1)
    window_named("Вариант 1")
    run.ask("Вариант 1")
    wait_for(lambda: len(run.notifications()) > before, 10, step=0.1)
    again = [line["notification"] for line in run.notifications()[before:]]
    if len(again) != 1 or again[0] not in spoken_prompts():
        raise Failure(f"Вариант 1 opened again handed {again}, not the prompt once")
    print(f"ok: opened again, the prompt once: {again[0]!r}")
    click(window_named("Вариант 1"), EXIT)
    run.expect_end("Выход")


def main():
    exe, recorder, ask, folder = sys.argv[1:5]
    os.makedirs(folder, exist_ok=True)
    system32 = os.path.join(os.environ["WINEPREFIX"], "drive_c", "windows", "system32")
    shutil.copyfile(recorder, os.path.join(system32, "uiautomationcore.dll"))
    passed = failed = 0
    for by_keyboard in (False, True):
        how = "keyboard" if by_keyboard else "mouse"
        print(f"a whole run by {how}:", flush=True)
        try:
            whole_run(exe, ask, os.path.join(folder, f"run_by_{how}.jsonl"), by_keyboard)
            passed += 1
        except Failure as failure:
            print(f"FAIL: {failure}", flush=True)
            failed += 1
        subprocess.run(["wineserver", "-k"], capture_output=True, timeout=60)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
