# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
"""What the speech server speech-dispatcher really says, read from its log at level 5: each message as it goes to the
synthesiser, after the server's own symbol tables have named the punctuation ("MSG before index marking"), the
samples the synthesiser made of it, and every cancel of the screen reader's speech.

The tests send the sound to ALSA's null device, which takes it at once, so the log's clock is the screen reader's,
not a listener's. What a listener hears when is worked out from it: the server speaks one message at a time, each for
as long as its samples last, a message waits for the one before it to end, and a cancel cuts the one being spoken and
drops those still waiting."""

import re
import time
from typing import NamedTuple

LINE = re.compile(r"^\[\w{3} (\w{3} +\d+ [\d:]+ \d{4}) : (\d+)\] speechd: +(.*)$")
MESSAGE = re.compile(r"MSG before index marking: \|(.*)\|, ssml_mode=")
SAMPLES = re.compile(r"speak_queue Sending (\d+) samples to audio\.")
CANCEL = 'Command caught: "cancel"'
RATE = re.compile(r"Got audio parameter sample_rate (\d+)")


class Message(NamedTuple):
    arrived: float  # seconds since the epoch, by the server's clock
    text: str  # as synthesised, markup taken out
    seconds: float  # how long it lasts, from its samples


class Heard(NamedTuple):
    message: Message
    onset: float | None  # None: dropped by a cancel before it began
    end: float | None
    cut: bool  # a cancel stopped it before its end


class _Clock:
    """The log's times, read in order. The server takes a line's second from time() and its microseconds from
    gettimeofday(); time() reads a coarse clock, a few milliseconds behind, so a line written just after a second
    turns can carry the second before it ("05 : 2346" for 06.002346). The log is written in order, so a time that
    steps back by most of a second is one second short."""

    def __init__(self):
        self.last = None

    def when(self, stamp, microseconds):
        seconds = time.mktime(time.strptime(stamp, "%b %d %H:%M:%S %Y")) + int(microseconds) / 1e6
        if self.last is not None and seconds < self.last - 0.5:
            seconds += 1
        self.last = seconds
        return seconds


def read(path):
    """The messages and the cancels in the log, in order: ("message", Message) and ("cancel", when)."""
    events, rate, clock = [], 22050, _Clock()
    current = None  # [arrived, text, samples]

    def close():
        if current is not None:
            events.append(("message", Message(current[0], current[1], current[2] / rate)))

    with open(path, encoding="utf-8", errors="replace") as log:
        for line in log:
            parts = LINE.match(line)
            if not parts:
                continue
            body = parts.group(3)
            found = MESSAGE.search(body)
            if found:
                close()
                current = [clock.when(parts.group(1), parts.group(2)), re.sub(r"<[^>]*>", "", found.group(1)).strip(), 0]
                continue
            found = SAMPLES.search(body)
            if found and current is not None:
                current[2] += int(found.group(1))
            elif CANCEL in body:
                close()
                current = None
                events.append(("cancel", clock.when(parts.group(1), parts.group(2))))
            else:
                found = RATE.search(body)
                if found:
                    rate = int(found.group(1))
    close()
    # A message's samples follow it in the log; its place among the cancels is where it arrived.
    return sorted(events, key=lambda event: event[1].arrived if event[0] == "message" else event[1])


def heard(events):
    """Each message with when a listener hears it begin and end."""
    result, waiting = [], []
    playing = None  # [index in result, end]

    def start_due(until):
        nonlocal playing
        while waiting:
            begin = max(waiting[0].arrived, playing[1] if playing else 0)
            if begin > until:
                return
            message = waiting.pop(0)
            result.append(Heard(message, begin, begin + message.seconds, False))
            playing = [len(result) - 1, begin + message.seconds]

    for kind, item in events:
        when = item.arrived if kind == "message" else item
        start_due(when)
        if playing and playing[1] <= when:
            playing = None
        if kind == "message":
            waiting.append(item)
            start_due(when)
        else:
            if playing:
                index = playing[0]
                result[index] = result[index]._replace(end=when, cut=True)
                playing = None
            result += [Heard(message, None, None, False) for message in waiting]
            waiting = []
    start_due(float("inf"))
    return sorted(result, key=lambda h: h.message.arrived)
