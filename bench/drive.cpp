// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// Drives the program's windows in-process, the way main() starts them, and prints one figure per line as
// name=value. Usage: drive first-choice [VARIANT] | early-choice [VARIANT] | responsiveness [MILLISECONDS] |
// answers [COUNT] | idle [SECONDS] | growth [RUNS] | steps
// (steps: where the time of each first choice and the memory go, for the analysis of a missed target)
#include "fonts.h"
#include "main_menu_window.h"
#include "navigator.h"
#include "paint_probe.h"
#include "program.h"
#include "random_source.h"
#include "variant_window.h"

#include "../tests/support/driver.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::chrono::seconds PaintTimeout { 10 };
constexpr VariantNumber DrivenVariant(3);

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "drive: %s\n", what);
    std::exit(1);
}

// The program's windows under a probe, with the pupil's presses.
class Session {
public:
    Session(PaintProbe& probe, Navigator& navigator)
        : probe(probe)
        , navigator(navigator)
    {
    }

    void OpenMenu()
    {
        navigator.Open();
        WaitForPaint(&navigator.Menu(), 0);
    }

    // A left press on the menu's option, until the variant window has been painted; the time it took.
    double ChooseVariant(VariantNumber variant)
    {
        const Clock::time_point start = Clock::now();
        return PaintedAfter(variant, PressOption(variant), start);
    }

    // A left press on the menu's option; the variant window's paint count before it.
    int PressOption(VariantNumber variant)
    {
        auto* option = Control<QRadioButton>(navigator.Menu(), QStringLiteral("Option%1").arg(variant.Number()));
        if (!option || !option->isVisible())
            Fail("no option button on show in the menu");
        const VariantWindow* existing = navigator.ExistingVariantWindow(variant);
        const int before = existing ? probe.PaintCount(existing) : 0;
        QTest::mousePress(option, Qt::LeftButton);
        return before;
    }

    // Once an option has been pressed: waits until its variant window has been painted; the time from `start`.
    double PaintedAfter(VariantNumber variant, int before, Clock::time_point start)
    {
        VariantWindow* window = navigator.ExistingVariantWindow(variant);
        if (!window || !window->isVisible())
            Fail("the option did not bring up its variant window");
        WaitForPaint(window, before);
        return MillisecondsBetween(start, probe.LastPaintDone(window));
    }

    // A left press on "Повторить", until the menu has been painted again.
    void Reset(VariantNumber variant)
    {
        VariantWindow& window = navigator.VariantWindowFor(variant);
        const int before = probe.PaintCount(&navigator.Menu());
        QTest::mousePress(Button(window, "Command4"), Qt::LeftButton);
        if (window.isVisible() || !navigator.Menu().isVisible())
            Fail("Повторить did not bring the menu back");
        WaitForPaint(&navigator.Menu(), before);
    }

    // A click on an answer button, right on even turns and wrong on odd ones, until the window has been repainted.
    double Answer(VariantNumber variant, int turn)
    {
        VariantWindow& window = navigator.VariantWindowFor(variant);
        const Quiz& quiz = window.VariantQuiz();
        QPushButton* button = AnswerButton(window, turn % 2 == 0);
        if (!button)
            Fail("no answer button to press");
        const int answered = quiz.AnsweredCount();
        const int before = probe.PaintCount(&window);
        const Clock::time_point start = Clock::now();
        QTest::mouseClick(button, Qt::LeftButton);
        WaitForPaint(&window, before);
        const Clock::time_point done = probe.LastPaintDone(&window);
        if (quiz.AnsweredCount() != answered + 1)
            Fail("an answer button did not count");
        return MillisecondsBetween(start, done);
    }

    bool Finished(VariantNumber variant) { return QuizOf(variant).AnsweredCount() == QuestionCount; }
    const Quiz& QuizOf(VariantNumber variant) { return navigator.VariantWindowFor(variant).VariantQuiz(); }
    Navigator& Windows() { return navigator; }

private:
    static QPushButton* Button(VariantWindow& window, const char* name)
    {
        auto* button = Control<QPushButton>(window, QString::fromLatin1(name));
        if (!button)
            Fail("a button of the variant window is missing");
        return button;
    }

    void WaitForPaint(const QWidget* window, int before)
    {
        if (!probe.WaitForPaintsAbove(window, before, PaintTimeout))
            Fail("a window was not painted within 10 s");
    }

    PaintProbe& probe;
    Navigator& navigator;
};

double CpuMilliseconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

int Argument(int argc, char** argv, int fallback)
{
    return argc > 2 ? std::atoi(argv[2]) : fallback;
}

// The variant named on the command line, the nearest one to a number outside 1 to 6.
VariantNumber VariantArgument(int argc, char** argv)
{
    return VariantNumber(std::clamp(Argument(argc, argv, DrivenVariant.Number()), 1, VariantCount));
}

// The first choice of the program's run, then the other five; the peak resident set once all six exist.
void FirstChoice(Session& session, VariantNumber first)
{
    // Under valgrind --tool=callgrind --collect-atstart=no only the first choice is profiled.
    CALLGRIND_TOGGLE_COLLECT;
    const double firstChoice = session.ChooseVariant(first);
    CALLGRIND_TOGGLE_COLLECT;
    std::printf("first_choice_ms=%.3f\n", firstChoice);
    VariantNumber current = first;
    for (const VariantNumber variant : AllVariants) {
        if (variant == first)
            continue;
        session.Reset(current);
        session.ChooseVariant(variant);
        current = variant;
    }
    PaintProbe::Settle(std::chrono::milliseconds(200));
    std::printf("hwm_kib=%ld\nrss_kib=%ld\n", StatusKib("VmHWM"), StatusKib("VmRSS"));
    // The same variant once more: its window exists, shown again from the menu.
    session.Reset(current);
    PaintProbe::Settle(std::chrono::milliseconds(100));
    std::printf("later_choice_ms=%.3f\n", session.ChooseVariant(first));
}

// A press queued at the moment the menu's first paint is done, as if the pupil had pressed then: it waits behind
// whatever the program queued after that paint (the icon, the warm-up's first slice). From the queueing to the variant
// window's paint. Must run before anything else has let the event loop run.
void EarlyChoice(Session& session, VariantNumber variant)
{
    const Clock::time_point queued = Clock::now();
    int before = -1;
    // The press is delivered inside the timer's event; the paint it brings is counted once that event is over.
    QTimer::singleShot(0, [&] { before = session.PressOption(variant); });
    while (before < 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("early_choice_ms=%.3f\n", session.PaintedAfter(variant, before, queued));
}

// How long a pupil's press could wait after the menu's first paint: a zero timer queued again and again for the given
// time, from the moment the paint is done; the longest and the median wait of one timer for its turn.
void Responsiveness(int milliseconds)
{
    std::vector<double> waits;
    std::vector<std::pair<double, double>> long_waits; // since the paint, how long
    const Clock::time_point begin = Clock::now();
    const Clock::time_point end = begin + std::chrono::milliseconds(milliseconds);
    bool done = false;
    std::function<void()> queue;
    Clock::time_point queued;
    queue = [&] {
        queued = Clock::now();
        QTimer::singleShot(0, [&] {
            waits.push_back(MillisecondsBetween(queued, Clock::now()));
            if (waits.back() > 0.2)
                long_waits.emplace_back(MillisecondsBetween(begin, queued), waits.back());
            if (Clock::now() < end)
                queue();
            else
                done = true;
        });
    };
    queue();
    while (!done)
        PaintProbe::Settle(std::chrono::milliseconds(1));
    std::sort(waits.begin(), waits.end());
    std::printf("waits=%zu\nwait_median_ms=%.4f\nwait_worst_ms=%.3f\n", waits.size(), waits[waits.size() / 2], waits.back());
    // The waits over 0.2 ms: when after the paint the timer was queued, and how long it waited (each a slice of work).
    for (const auto& [at, wait] : long_waits)
        std::printf("long_wait=%.3f:%.3f\n", at, wait);
}

void Answers(Session& session, int count)
{
    session.ChooseVariant(DrivenVariant);
    PaintProbe::Settle(std::chrono::milliseconds(200));
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(count));
    int turn = 0;
    while (static_cast<int>(times.size()) < count) {
        if (session.Finished(DrivenVariant)) {
            session.Reset(DrivenVariant);
            session.ChooseVariant(DrivenVariant);
        }
        times.push_back(session.Answer(DrivenVariant, turn++));
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    std::printf("answers=%zu\nanswer_median_ms=%.4f\nanswer_p99_ms=%.4f\nanswer_worst_ms=%.4f\n", n, median,
        sorted[std::min(n - 1, n * 99 / 100)], sorted.back());
    // Which answers were slow: the first of a run pays for the window's show, the last for the result.
    for (std::size_t i = 0; i < n; ++i) {
        if (times[i] > 2.0)
            std::printf("slow_answer=%zu:%.3f\n", i, times[i]);
    }
}

void Idle(Session& session, int seconds)
{
    session.ChooseVariant(DrivenVariant);
    PaintProbe::Settle(std::chrono::milliseconds(1500));
    const double cpuBefore = CpuMilliseconds();
    const Clock::time_point start = Clock::now();
    // A loop of its own: quitting the application's loop would close the windows, and closing one ends the program.
    PaintProbe::Settle(std::chrono::seconds(seconds));
    const double wallMs = MillisecondsBetween(start, Clock::now());
    const double cpuMs = CpuMilliseconds() - cpuBefore;
    std::printf("idle_wall_ms=%.1f\nidle_cpu_ms=%.3f\nidle_core_percent=%.4f\nidle_clock_seconds=%d\n", wallMs, cpuMs,
        100.0 * cpuMs / wallMs, session.QuizOf(DrivenVariant).SecondsDisplay());
}

void Growth(Session& session, int runs)
{
    long first = -1;
    for (int run = 1; run <= runs; ++run) {
        session.ChooseVariant(DrivenVariant);
        for (int turn = 0; turn < QuestionCount; ++turn)
            session.Answer(DrivenVariant, turn + run);
        session.Reset(DrivenVariant);
        if (run == 1)
            first = StatusKib("VmRSS");
        if (run == 1 || run == 10 || run == 100 || run == runs)
            std::printf("rss_after_run_%d_kib=%ld\n", run, StatusKib("VmRSS"));
    }
    std::printf("growth_kib=%ld\n", StatusKib("VmRSS") - first);
}

void PrintMemory(const char* when)
{
    std::printf("memory_%s: VmRSS=%ld RssAnon=%ld RssFile=%ld RssShmem=%ld VmHWM=%ld KiB\n", when, StatusKib("VmRSS"), StatusKib("RssAnon"),
        StatusKib("RssFile"), StatusKib("RssShmem"), StatusKib("VmHWM"));
    std::fflush(stdout);
}

// The resident set by mapping (file, shared memory, heap), largest first.
void PrintLargestMappings(std::size_t count)
{
    std::FILE* smaps = std::fopen("/proc/self/smaps", "r");
    if (!smaps)
        return;
    std::map<std::string, long> rss;
    std::string name;
    char line[512];
    while (std::fgets(line, sizeof line, smaps)) {
        unsigned long from = 0;
        unsigned long to = 0;
        int offset = 0;
        if (std::sscanf(line, "%lx-%lx %*s %*s %*s %*s %n", &from, &to, &offset) == 2 && offset > 0) {
            std::string path = line + offset;
            while (!path.empty() && (path.back() == '\n' || path.back() == ' '))
                path.pop_back();
            name = path.empty() ? "[anonymous]" : path;
        } else if (long kib = 0; std::sscanf(line, "Rss: %ld kB", &kib) == 1) {
            rss[name] += kib;
        }
    }
    std::fclose(smaps);
    std::vector<std::pair<long, std::string>> sorted;
    for (const auto& [path, kib] : rss)
        sorted.emplace_back(kib, path);
    std::sort(sorted.rbegin(), sorted.rend());
    for (std::size_t i = 0; i < std::min(count, sorted.size()); ++i)
        std::printf("rss_of %ld KiB %s\n", sorted[i].first, sorted[i].second.c_str());
}

// Each first choice split into the window's creation with its quiz's Start, the show, the wait for the window
// system's expose and the paint with its flush; the memory after each.
void Steps(Session& session, PaintProbe& probe)
{
    PrintMemory("menu");
    Navigator& navigator = session.Windows();
    for (const VariantNumber variant : AllVariants) {
        const Clock::time_point start = Clock::now();
        VariantWindow& window = navigator.VariantWindowFor(variant);
        const Clock::time_point created = Clock::now();
        auto* option = Control<QRadioButton>(navigator.Menu(), QStringLiteral("Option%1").arg(variant.Number()));
        QTest::mousePress(option, Qt::LeftButton);
        const Clock::time_point shown = Clock::now();
        if (!probe.WaitForPaintsAbove(&window, 0, PaintTimeout))
            Fail("a window was not painted within 10 s");
        std::printf("variant_%d: create_and_start_ms=%.3f show_ms=%.3f expose_wait_ms=%.3f paint_and_flush_ms=%.3f total_ms=%.3f\n",
            variant.Number(), MillisecondsBetween(start, created), MillisecondsBetween(created, shown),
            MillisecondsBetween(shown, probe.LastPaintStarted(&window)),
            MillisecondsBetween(probe.LastPaintStarted(&window), probe.LastPaintDone(&window)),
            MillisecondsBetween(start, probe.LastPaintDone(&window)));
        PaintProbe::Settle(std::chrono::milliseconds(100));
        const std::string when = "variant_" + std::to_string(variant.Number());
        PrintMemory(when.c_str());
        session.Reset(variant);
    }
    PrintLargestMappings(40);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode != "first-choice" && mode != "early-choice" && mode != "responsiveness" && mode != "answers" && mode != "idle"
        && mode != "growth" && mode != "steps") {
        std::fputs("usage: drive first-choice [VARIANT] | early-choice [VARIANT] | responsiveness [MILLISECONDS] | answers [COUNT] | "
                   "idle [SECONDS] | growth [RUNS] | steps\n",
            stderr);
        return 2;
    }
    KeepOnlyDesignFaces();
    GuardStartUp(argc, argv);
    PaintProbe probe(argc, argv);
    SetUpApplication(probe);
    ClockRandomSource random;
    Navigator navigator(random, [] { Fail("the program asked to end"); });
    Session session(probe, navigator);
    session.OpenMenu();
    if (mode == "early-choice") {
        EarlyChoice(session, VariantArgument(argc, argv));
        std::fflush(stdout);
        std::_Exit(0);
    }
    if (mode == "responsiveness") {
        Responsiveness(Argument(argc, argv, 500));
        std::fflush(stdout);
        std::_Exit(0);
    }
    PaintProbe::Settle(std::chrono::milliseconds(300));

    if (mode == "first-choice")
        FirstChoice(session, VariantArgument(argc, argv));
    else if (mode == "answers")
        Answers(session, Argument(argc, argv, 1000));
    else if (mode == "idle")
        Idle(session, Argument(argc, argv, 30));
    else if (mode == "growth")
        Growth(session, Argument(argc, argv, 1000));
    else
        Steps(session, probe);
    std::fflush(stdout);
    // Like the program, end without tearing the windows down.
    std::_Exit(0);
}
