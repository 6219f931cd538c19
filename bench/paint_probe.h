// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

#include <chrono>
#include <cstdint>
#include <map>

class QWidget;

using Clock = std::chrono::steady_clock;

// An application that notes when a top-level window has been painted and flushed: the end of the outermost event
// (an expose or an update request) during which a paint event reached one of the window's widgets.
class PaintProbe final : public QApplication {
public:
    PaintProbe(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    int PaintCount(const QWidget* window) const;
    Clock::time_point LastPaintDone(const QWidget* window) const;
    // When the first paint event of the window's last completed paint was delivered.
    Clock::time_point LastPaintStarted(const QWidget* window) const;
    // Delivers events until the window has completed more than `count` paints; false if `timeout` passes first.
    bool WaitForPaintsAbove(const QWidget* window, int count, std::chrono::milliseconds timeout);
    // Delivers events for a while, so that work left from start-up or a show does not land inside a measurement.
    static void Settle(std::chrono::milliseconds duration);

private:
    struct Painted {
        int Count = 0;
        Clock::time_point Started;
        Clock::time_point Done;
    };

    int depth = 0;
    std::map<const QWidget*, Clock::time_point> paintedNow;
    std::map<const QWidget*, Painted> painted;
};

// A field of /proc/self/status in KiB (VmRSS, VmHWM), or -1.
long StatusKib(const char* field);

double MillisecondsBetween(Clock::time_point from, Clock::time_point to);
