// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "paint_probe.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

// The window's own start-up inside the process (create, show, first paint) and the peak resident set after it.
int Report(int& argc, char** argv)
{
    PaintProbe application(argc, argv);
    const Clock::time_point start = Clock::now();
    QWidget window;
    window.resize(609, 463);
    window.show();
    const Clock::time_point shown = Clock::now();
    if (!application.WaitForPaintsAbove(&window, 0, std::chrono::seconds(10))) {
        std::fputs("baseline: the window was never painted\n", stderr);
        return 1;
    }
    const Clock::time_point painted = application.LastPaintStarted(&window);
    const Clock::time_point done = application.LastPaintDone(&window);
    std::printf("window_ms=%.3f\ncreate_and_show_ms=%.3f\nexpose_wait_ms=%.3f\npaint_and_flush_ms=%.3f\n", MillisecondsBetween(start, done),
        MillisecondsBetween(start, shown), MillisecondsBetween(shown, painted), MillisecondsBetween(painted, done));
    PaintProbe::Settle(std::chrono::milliseconds(200));
    std::printf("hwm_kib=%ld\nrss_kib=%ld\nrss_anon_kib=%ld\nrss_file_kib=%ld\nrss_shmem_kib=%ld\n", StatusKib("VmHWM"), StatusKib("VmRSS"),
        StatusKib("RssAnon"), StatusKib("RssFile"), StatusKib("RssShmem"));
    return 0;
}

} // namespace

// The floor a Qt Widgets program stands on: one empty window of the menu's size, nothing else.
int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--report") == 0)
        return Report(argc, argv);
    QApplication application(argc, argv);
    QWidget window;
    window.resize(609, 463);
    window.show();
    return application.exec();
}
