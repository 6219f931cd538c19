# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
"""The process tests' clean-up ends what they started, also a child that ignores SIGTERM, and goes on to the next
step instead of failing on the way."""

import os
import signal
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from process_support import alive, end_by_pid, end_process, start_time  # noqa: E402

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


if __name__ == "__main__":
    unittest.main(verbosity=2)
