// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "paint_probe.h"

#include "proc_status.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Counts and times window repaints by intercepting event delivery. notify gathers the windows that
// paint events reach in paintedNow and, once the outermost event returns, moves them into painted
// with a count, a start and an end. The accessors and WaitForPaintsAbove read painted only, so a
// repaint still in progress is invisible to them. A caller takes PaintCount before it triggers a
// change, then waits for more than that count.
PaintProbe::PaintProbe(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool PaintProbe::notify(QObject* receiver, QEvent* event)
{
    // try_emplace keeps the time of the first paint event: when three widgets of one window
    // repaint within one outer event, the later two leave the start unchanged.
    if (event->type() == QEvent::Paint && receiver->isWidgetType())
        paintedNow.try_emplace(static_cast<QWidget*>(receiver)->window(), Clock::now());
    // Handling an event can deliver others through notify again. An update request runs at depth 1
    // and the paint events it sends at depth 2; only the return to 0 completes the paint.
    ++depth;
    const bool result = QApplication::notify(receiver, event);
    --depth;
    if (depth == 0 && !paintedNow.empty()) {
        // The repaint manager flushes the backing store before the outermost event returns.
        const Clock::time_point now = Clock::now();
        for (const auto& [window, started] : paintedNow) {
            Painted& entry = painted[window];
            ++entry.Count;
            entry.Started = started;
            entry.Done = now;
        }
        paintedNow.clear();
    }
    return result;
}

int PaintProbe::PaintCount(const QWidget* window) const
{
    const auto entry = painted.find(window);
    return entry == painted.end() ? 0 : entry->second.Count;
}

Clock::time_point PaintProbe::LastPaintDone(const QWidget* window) const
{
    const auto entry = painted.find(window);
    return entry == painted.end() ? Clock::time_point() : entry->second.Done;
}

Clock::time_point PaintProbe::LastPaintStarted(const QWidget* window) const
{
    const auto entry = painted.find(window);
    // A window with no completed paint gives the clock's epoch, so check PaintCount before
    // subtracting.
    return entry == painted.end() ? Clock::time_point() : entry->second.Started;
}

bool PaintProbe::WaitForPaintsAbove(const QWidget* window, int count, std::chrono::milliseconds timeout)
{
    const Clock::time_point deadline = Clock::now() + timeout;
    // Wakes the blocking wait below once the deadline has passed, if nothing else does.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    watchdog.start(timeout);
    // With count 3 this returns once the fourth paint completes. The count is tested before the
    // deadline, so a paint delivered by the last wait still succeeds.
    while (PaintCount(window) <= count) {
        if (Clock::now() >= deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void PaintProbe::Settle(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    // Coarse timers, the default for longer intervals, may be off by about 5 percent.
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

long StatusKib(const char* field)
{
    return ProcStatusKib("/proc/self/status", field);
}

double MillisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}
