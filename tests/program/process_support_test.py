# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
"""The process tests' clean-up ends what they started, also a child that ignores SIGTERM and the helpers a child
leaves behind in its process group, and goes on to the next step instead of failing on the way; their waits end at
their deadline; the controls' places are read as control_places writes them."""

import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from process_support import (Places, Processes, alive, end_by_pid, end_process, group_alive, start_time,  # noqa: E402
                             wait_for)

# Tells its parent once SIGTERM is ignored, then waits to be killed.
STUBBORN_CHILD = """
import signal, sys, time
signal.signal(signal.SIGTERM, signal.SIG_IGN)
print("ready", flush=True)
time.sleep(120)
"""

# Ends at SIGTERM, as a well-behaved child does.
ORDINARY_CHILD = """
import sys, time
print("ready", flush=True)
time.sleep(120)
"""


# Starts a helper that ignores SIGTERM and outlives its parent, as a daemon a program spawns does, tells its pid,
# then ends at SIGTERM itself.
PARENT_OF_A_STUBBORN_HELPER = f"""
import subprocess, sys, time
helper = subprocess.Popen([sys.executable, "-c", {STUBBORN_CHILD!r}], stdout=subprocess.PIPE, text=True)
assert helper.stdout.readline() == "ready\\n"
print(helper.pid, flush=True)
time.sleep(120)
"""


def start(code):
    child = subprocess.Popen([sys.executable, "-c", code], stdout=subprocess.PIPE, text=True)
    assert child.stdout.readline() == "ready\n"
    return child


class EndingTest(unittest.TestCase):
    def setUp(self):
        self.children = []

    def tearDown(self):
        for child in self.children:
            if child.poll() is None:
                child.kill()
            child.wait()
            child.stdout.close()

    def child(self, code):
        child = start(code)
        self.children.append(child)
        return child

    def test_end_process_kills_a_child_that_ignores_sigterm(self):
        child = self.child(STUBBORN_CHILD)
        end_process(child, seconds=0.5)
        self.assertEqual(child.returncode, -signal.SIGKILL)

    def test_end_process_ends_an_ordinary_child_with_sigterm(self):
        child = self.child(ORDINARY_CHILD)
        end_process(child, seconds=5)
        self.assertEqual(child.returncode, -signal.SIGTERM)

    def test_end_by_pid_kills_a_process_that_ignores_sigterm(self):
        child = self.child(STUBBORN_CHILD)
        started = start_time(child.pid)
        end_by_pid(child.pid, started, seconds=0.5)
        self.assertFalse(alive(child.pid, started))
        self.assertEqual(child.wait(5), -signal.SIGKILL)


class GroupTest(unittest.TestCase):
    def setUp(self):
        self.processes = Processes()

    def tearDown(self):
        for process in self.processes.started:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()
            if process.stdout:
                process.stdout.close()

    def test_end_kills_a_helper_left_in_the_group_that_ignores_sigterm(self):
        parent = self.processes.start([sys.executable, "-c", PARENT_OF_A_STUBBORN_HELPER], stdout=subprocess.PIPE,
                                      text=True)
        helper = int(parent.stdout.readline())
        helper_started = start_time(helper)
        self.assertTrue(alive(helper, helper_started))
        self.processes.end(parent, seconds=0.5)
        self.assertEqual(parent.returncode, -signal.SIGTERM)
        self.assertFalse(alive(helper, helper_started))
        self.assertFalse(group_alive(parent.pid))

    def test_end_all_ends_everything_and_names_nothing_left(self):
        first = self.processes.start([sys.executable, "-c", STUBBORN_CHILD], stdout=subprocess.PIPE, text=True)
        second = self.processes.start([sys.executable, "-c", ORDINARY_CHILD], stdout=subprocess.PIPE, text=True)
        self.assertEqual([first.stdout.readline(), second.stdout.readline()], ["ready\n", "ready\n"])
        self.assertEqual(self.processes.end_all(seconds=0.5), [])
        self.assertEqual(first.returncode, -signal.SIGKILL)
        self.assertEqual(second.returncode, -signal.SIGTERM)


class WaitTest(unittest.TestCase):
    def test_gives_the_first_true_value(self):
        values = iter([0, "", "found", "later"])
        self.assertEqual(wait_for(lambda: next(values), 5, step=0), "found")

    def test_gives_the_last_value_at_the_deadline(self):
        calls = []
        began = time.monotonic()
        self.assertEqual(wait_for(lambda: calls.append(1) or len(calls) * 0, 0.2, step=0.01), 0)
        self.assertGreaterEqual(time.monotonic() - began, 0.2)
        self.assertGreater(len(calls), 1)

    def test_pumps_before_each_look(self):
        pumped = []
        wait_for(lambda: len(pumped) >= 3, 5, step=0, pump=lambda: pumped.append(1))
        self.assertEqual(len(pumped), 3)


class PlacesTest(unittest.TestCase):
    def test_reads_boxes_and_centres(self):
        with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as file:
            file.write("# a comment\nMenu=0,0,609,463\nMenu_Option3=368,224,41,25\nVariant3_Shape1_0=56,304,25,25\n")
        self.addCleanup(os.remove, file.name)
        places = Places(file.name)
        self.assertEqual(places.size("Menu"), (609, 463))
        self.assertEqual(places.box("Menu_Option3"), (368, 224, 41, 25))
        self.assertEqual(places.centre("Variant3_Shape1_0"), (68, 316))
        with self.assertRaises(KeyError):
            places.box("Menu_Option7")


if __name__ == "__main__":
    unittest.main(verbosity=2)
