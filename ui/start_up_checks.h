// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

class QString;

// What the program learns about its surroundings before the application exists, one half per system.

// Tells the person who started the program something about the start-up: one line, or a line of ours followed by
// the toolkit's own text.
void SayAtStartUp(const QString& text);

// An X server answers at the address DISPLAY gives (a local socket, or a host and port).
bool X11DisplayThere();

// A Wayland compositor's socket named in WAYLAND_DISPLAY exists.
bool WaylandDisplayThere();

// The session bus that the toolkit's screen reader bridge connects to at start, checked within a short time: when
// there is none, or it does not answer, the toolkit is pointed at no bus at all (instead of waiting for it without
// end, or starting a bus of its own, which takes seconds), and the program says that it runs without the bridge.
void AvoidUnansweringSessionBus();
