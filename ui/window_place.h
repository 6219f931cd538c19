// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Hiding and showing a top-level window so that it comes back where the pupil left it. A window whose place the
// program never set is placed anew by the window manager at every showing; a place set just before showing goes out
// with the window (a user-set position of the client area, static gravity), so the window manager keeps it.
// The first showing is left to the window system. On Wayland the compositor places every showing regardless.
// A window hidden maximised or full screen comes back so, and its normal place and size (the ones it had before the
// pupil maximised it) go out as the place to restore it to; from its first showing on, ShowInPlace follows the
// window's normal place for that.
// Where the screen has changed since the window came to its place (smaller, or gone), the window comes back whole on
// the screen it is shown on, if it fits. A window minimised as it was hidden comes back on show, in its normal state.
void HideInPlace(QWidget& window);
void ShowInPlace(QWidget& window);
