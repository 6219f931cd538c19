// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Hides a top-level window so that its next showing puts it back where the pupil left it. A window whose place the
// program never set is placed anew by the window manager at every showing; the place given here goes out with the
// window's size hints (a user-set position, static gravity), so the client area returns exactly where it was.
// The first showing is left to the window system. On Wayland the compositor places every showing regardless.
void HideInPlace(QWidget& window);
