# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
"""The speech server's log is read as speech-dispatcher writes it at level 5, and what a listener hears when is worked
out from it: a message waits for the one before it, lasts as long as its samples, and a cancel cuts the one being
spoken and drops those still waiting."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import speech_server_log  # noqa: E402

RATE = 22050


def stamp(seconds, second_behind=False):
    """A line's time in the log's form, seconds after 12:00:00; as the server writes it just after a second turns,
    with the second before it, if second_behind."""
    whole = int(seconds)
    shown = whole - second_behind
    return f"[Thu Dec 31 12:{shown // 60:02d}:{shown % 60:02d} 2026 : {round((seconds - whole) * 1e6):06d}] speechd: "


def message(at, text, seconds, second_behind=False):
    """The lines of one message as the server logs them: the text with its markup, then the samples in two blocks."""
    samples = round(seconds * RATE)
    return [f"{stamp(at, second_behind)}    MSG before index marking: |<speak><mark name=\"0:5\"/>{text}</speak>|, ssml_mode=1",
            f"{stamp(at)}    MSG after index marking: |<speak>{text}<mark name=\"__spd_0\"/></speak>|",
            f"{stamp(at)}   speak_queue Sending {samples // 2} samples to audio.",
            "705-big_endian=0",
            f"{stamp(at)}   speak_queue Sending {samples - samples // 2} samples to audio."]


def cancel(at):
    return [f"{stamp(at)}    24:DATA:|CANCEL self", "| (13)", f"{stamp(at)}    Command caught: \"cancel\""]


class SpeechServerLogTest(unittest.TestCase):
    def heard(self, lines):
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".log", delete=False) as log:
            log.write("\n".join([f"{stamp(0)}    Got audio parameter sample_rate {RATE}", *lines]) + "\n")
        try:
            start = speech_server_log.read(log.name)[0][1].arrived - 1.0  # the first message comes at 1 s
            return [(h.message.text, None if h.onset is None else round(h.onset - start, 2),
                     None if h.end is None else round(h.end - start, 2), h.cut)
                    for h in speech_server_log.heard(speech_server_log.read(log.name))]
        finally:
            os.unlink(log.name)

    def test_what_is_heard_when(self):
        cases = {
            "one after another, the second waiting": (
                message(1.0, "Вариант 3", 1.5) + message(1.2, "Повторить нажимаемая кнопка", 1.8),
                [("Вариант 3", 1.0, 2.5, False), ("Повторить нажимаемая кнопка", 2.5, 4.3, False)]),
            "a message after silence begins as it comes": (
                message(1.0, "пробел", 0.5) + message(3.0, "верно", 1.0),
                [("пробел", 1.0, 1.5, False), ("верно", 3.0, 4.0, False)]),
            "a cancel cuts the message spoken and drops the waiting one": (
                message(1.0, "Вариант 3", 1.5) + message(1.1, "услыш, пропуск, л", 1.6) + cancel(2.0)
                + message(2.1, "пробел", 0.5),
                [("Вариант 3", 1.0, 2.0, True), ("услыш, пропуск, л", None, None, False),
                 ("пробел", 2.1, 2.6, False)]),
            "a cancel in silence cuts nothing": (
                message(1.0, "верно", 1.0) + cancel(2.5) + message(3.0, "неверно", 1.0),
                [("верно", 1.0, 2.0, False), ("неверно", 3.0, 4.0, False)]),
            "the symbols the server names are in the text": (
                message(1.0, "Ответ 1 из 20 двоеточие: верно", 2.0),
                [("Ответ 1 из 20 двоеточие: верно", 1.0, 3.0, False)]),
            "a line written as a second turns, with the second before it, keeps its place in time": (
                message(1.0, "Вариант 3", 0.5) + message(1.998, "Повторить", 0.5) + message(2.002, "а", 0.5, True),
                [("Вариант 3", 1.0, 1.5, False), ("Повторить", 2.0, 2.5, False), ("а", 2.5, 3.0, False)]),
        }
        for name, (lines, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(self.heard(lines), expected)


if __name__ == "__main__":
    unittest.main()
