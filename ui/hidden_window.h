// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

class QHideEvent;
class QWidget;

// What a top-level window hidden by the program gives back: the picture of itself that it keeps for the window system
// (its backing store, the size of the window in pixels), which the next paint after a showing rebuilds. The window
// itself stays: its native window with its place and size, its controls and their state, its accessible objects.
// A window hidden by the window system (minimised) keeps everything.
void ReleaseWhileHidden(QWidget& window, const QHideEvent& event);
