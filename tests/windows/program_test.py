# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
"""The real kornyavka.exe under Wine on an X server of its own, driven from outside as a pupil would: the menu comes
up, a left press on an option opens its variant, 20 answers colour the 20 squares and end with the count and the
grade, "Повторить" brings the menu back, each window comes back where it was left, and "Выход" and the frame's
close button end the program with status 0. A screenshot of each window is kept in the folder given second.

Usage: program_test.py <kornyavka.exe> <screenshot folder>; runs under under_wine.sh's X server and prefix, so
DISPLAY and WINEPREFIX are set."""

import os
import subprocess
import sys

from PIL import ImageGrab

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "program"))
from process_support import Places, end_process, wait_for  # noqa: E402

# Pixels from the client area's corner, where the host build's windows place the controls (the design is the same on
# both; the cross build cannot run a program of its own to write them).
PLACES = Places()


def corners(name):
    """A control's box as left, top, right and bottom."""
    left, top, width, height = PLACES.box(name)
    return left, top, left + width, top + height


OPTION_1 = PLACES.centre("Menu_Option1")
ANSWER_A = PLACES.centre("Variant1_Command5")  # "а"
REPEAT = PLACES.centre("Variant1_Command4")  # "Повторить"
EXIT = PLACES.centre("Variant1_Command3")  # "Выход"
SQUARE_CENTRES = [PLACES.centre(f"Variant1_Shape1_{k}") for k in range(20)]
COUNT_BOX = corners("Variant1_Label5")
GRADE_BOX = corners("Variant1_Label6")
HEADING_BOX = corners("Menu_Label2")  # "Верослов"
WINDOW_SIZE = PLACES.size("Menu")  # the variants' too
GREEN, RED, WHITE = (0, 255, 0), (255, 0, 0), (255, 255, 255)


class Failure(Exception):
    pass


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True, timeout=30).stdout.split()


def window_named(title, seconds=30):
    found = wait_for(lambda: xdotool("search", "--onlyvisible", "--name", f"^{title}$"), seconds, step=0.1)
    if not found:
        raise Failure(f"no window titled {title} within {seconds} s")
    return found[0]


def shown(title):
    return bool(xdotool("search", "--onlyvisible", "--name", f"^{title}$"))


def wait_until(condition, what, seconds=10):
    if not wait_for(condition, seconds, step=0.1):
        raise Failure(what)


def client_origin(window):
    """The client area's corner on the screen, as the X server has it (xdotool's own figure counts the frame)."""
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True, timeout=30).stdout
    corner = {}
    for line in info.splitlines():
        name, _, value = line.strip().partition(":")
        if name in ("Absolute upper-left X", "Absolute upper-left Y"):
            corner[name[-1]] = int(value)
    return corner["X"], corner["Y"]


def click(window, place):
    x, y = client_origin(window)
    xdotool("mousemove", str(x + place[0]), str(y + place[1]), "click", "1")


def screenshot(window):
    x, y = client_origin(window)
    return ImageGrab.grab(bbox=(x, y, x + WINDOW_SIZE[0], y + WINDOW_SIZE[1]), xdisplay=os.environ["DISPLAY"]).convert("RGB")


def has_text(image, box):
    """Dark pixels, as the design's black text leaves them, inside a box of the window."""
    region = image.crop(box)
    return any(sum(pixel) < 200 for pixel in region.getdata())


class Program:
    """kornyavka.exe under Wine, in the environment given (this one's by default)."""

    def __init__(self, exe, environment=None):
        self.process = subprocess.Popen(["wine", exe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=environment)

    def expect_end(self, what):
        try:
            status = self.process.wait(20)
        except subprocess.TimeoutExpired:
            end_process(self.process)
            raise Failure(f"{what} did not end the program")
        if status != 0:
            raise Failure(f"{what}: the program ended with status {status}")


def painted_menu(menu):
    wait_until(lambda: has_text(screenshot(menu), HEADING_BOX), "the menu shows no heading")


def painted_variant(variant):
    wait_until(lambda: screenshot(variant).getpixel(SQUARE_CENTRES[0]) == WHITE, "the variant shows no squares")


def expect_place(window, place, what):
    if client_origin(window) != place:
        raise Failure(f"{what} is at {client_origin(window)}, not where it was left, {place}")


def move(window, x, y):
    """Moves the window as a pupil's drag would, and gives its new place."""
    before = client_origin(window)
    xdotool("windowmove", window, str(x), str(y))
    wait_until(lambda: client_origin(window) != before, "the window did not move")
    return client_origin(window)


def whole_run(exe, shots):
    program = Program(exe)
    menu = window_named("Корнявка")
    painted_menu(menu)
    # Each window is moved away from where it came up, as a pupil may drag it, and comes back there.
    menu_place = move(menu, 180, 140)
    screenshot(menu).save(os.path.join(shots, "menu.png"))
    click(menu, OPTION_1)
    variant = window_named("Вариант 1")
    wait_until(lambda: not shown("Корнявка"), "the menu is still on show beside Вариант 1")
    painted_variant(variant)
    variant_place = move(variant, 240, 200)
    screenshot(variant).save(os.path.join(shots, "variant_1.png"))
    for answer in range(20):
        click(variant, ANSWER_A)
        # Each answer colours its square before the next one is asked.
        wait_until(lambda: screenshot(variant).getpixel(SQUARE_CENTRES[answer]) in (GREEN, RED),
                   f"answer {answer + 1} coloured no square")
    done = screenshot(variant)
    done.save(os.path.join(shots, "variant_1_done.png"))
    colours = [done.getpixel(centre) for centre in SQUARE_CENTRES]
    if any(colour not in (GREEN, RED) for colour in colours):
        raise Failure(f"after 20 answers the squares are {colours}")
    if not has_text(done, COUNT_BOX) or not has_text(done, GRADE_BOX):
        raise Failure("after 20 answers the count or the grade is not shown")
    print(f"ok: 20 answers coloured 20 squares ({colours.count(GREEN)} green), with the count and the grade")
    click(variant, REPEAT)
    menu = window_named("Корнявка")
    wait_until(lambda: not shown("Вариант 1"), "Вариант 1 is still on show beside the menu")
    painted_menu(menu)
    expect_place(menu, menu_place, "the menu after Повторить")
    print("ok: Повторить brought the menu back where it was left")
    click(menu, OPTION_1)
    variant = window_named("Вариант 1")
    painted_variant(variant)
    expect_place(variant, variant_place, "Вариант 1 opened again")
    fresh = screenshot(variant)
    if any(fresh.getpixel(centre) != WHITE for centre in SQUARE_CENTRES):
        raise Failure("Вариант 1 opened again with coloured squares")
    click(variant, EXIT)
    program.expect_end("Выход")
    print("ok: Выход ended the program with status 0")


def frame_extents(window):
    """The frame's widths on the client's left, right, top and bottom, as the window manager gives them."""
    line = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], capture_output=True, text=True,
                          timeout=30).stdout
    if "=" not in line:
        raise Failure("the window has no frame: the test needs a window manager")
    return [int(value) for value in line.split("=")[1].split(",")]


def click_close_button(window):
    """A left click near the right end of the frame's title bar, where the close button is."""
    x, y = client_origin(window)
    _, right, top, _ = frame_extents(window)
    xdotool("mousemove", str(x + WINDOW_SIZE[0] + right - 10), str(y - top // 2), "click", "1")


def close_by_frame(exe, title):
    program = Program(exe)
    window = window_named("Корнявка")
    painted_menu(window)
    if title != "Корнявка":
        click(window, OPTION_1)
        window = window_named(title)
        painted_variant(window)
    click_close_button(window)
    program.expect_end(f"the close button of {title}'s frame")
    print(f"ok: the close button of {title}'s frame ended the program with status 0")


def main():
    exe, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    try:
        whole_run(exe, shots)
        close_by_frame(exe, "Корнявка")
        close_by_frame(exe, "Вариант 1")
    except Failure as failure:
        print(f"FAIL: {failure}", flush=True)
        print("0 passed, 1 failed")
        return 1
    print("3 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
