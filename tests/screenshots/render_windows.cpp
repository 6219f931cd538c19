// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// Renders the program's windows into PNG files for the documentation: render_windows OUTPUT_DIR [NAME...].
// Each named shot creates its window in a known state (a scripted random source, so the prompts are always the
// same), shows it, lets its clock run for a few seconds and saves a grab of it. With no names it renders them all.
#include "main_menu_window.h"
#include "variant_window.h"

#include "../support/driver.h"
#include "../support/scripted_random.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Answers the next `count` items of the window's run; the answers whose number is in `wrong` are wrong.
void Answer(VariantWindow& window, int count, std::vector<int> wrong)
{
    for (int answer = 1; answer <= count; ++answer)
        PressAnswer(window, std::find(wrong.begin(), wrong.end(), answer) == wrong.end());
}

struct Shot {
    const char* Name;
    // Creates the window, shown before the clock runs.
    std::function<std::unique_ptr<QWidget>(RandomSource&)> Create;
    // Brings it into the state to be pictured, after the clock has run.
    std::function<void(QWidget&)> Prepare;
};

std::unique_ptr<QWidget> CreateVariantWindow(RandomSource& random, VariantNumber variant)
{
    const auto noReturn = [](VariantNumber) {};
    const auto noExit = [] {};
    auto window = std::make_unique<VariantWindow>(variant, random, noReturn, noExit);
    window->StartClock();
    return window;
}

void AnswerSome(QWidget& window)
{
    Answer(static_cast<VariantWindow&>(window), 13, { 4, 9 });
}

void AnswerAll(QWidget& window)
{
    Answer(static_cast<VariantWindow&>(window), QuestionCount, { 6, 15 });
}

// Every window that can be pictured, by the name its file takes; a further window is one more shot here.
const std::vector<Shot>& Shots()
{
    static const std::vector<Shot> shots {
        { "menu", [](RandomSource&) -> std::unique_ptr<QWidget> { return std::make_unique<MainMenuWindow>([](VariantNumber) {}, [] {}); },
            [](QWidget&) {} },
        { "variant_window", [](RandomSource& random) { return CreateVariantWindow(random, VariantNumber(3)); }, AnswerSome },
        { "variant_window_done", [](RandomSource& random) { return CreateVariantWindow(random, VariantNumber(2)); }, AnswerAll },
    };
    return shots;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: render_windows OUTPUT_DIR [NAME...]\n");
        return 2;
    }
    const QDir output(arguments.at(1));
    QStringList names = arguments.mid(2);
    if (names.isEmpty()) {
        for (const Shot& shot : Shots())
            names.append(QString::fromLatin1(shot.Name));
    }

    ScriptedRandom random(7);
    std::vector<std::pair<const Shot*, std::unique_ptr<QWidget>>> windows;
    for (const QString& name : names) {
        const auto found = std::find_if(Shots().begin(), Shots().end(), [&](const Shot& shot) { return name == QLatin1String(shot.Name); });
        if (found == Shots().end()) {
            std::fprintf(stderr, "render_windows: no window named %s\n", qPrintable(name));
            return 2;
        }
        auto window = found->Create(random);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            std::fprintf(stderr, "render_windows: %s was never exposed\n", qPrintable(name));
            return 1;
        }
        windows.emplace_back(&*found, std::move(window));
    }

    // A few seconds on the clock, so the time shown is not a bare 0.
    QTest::qWait(3200);

    for (auto& [shot, window] : windows) {
        shot->Prepare(*window);
        QApplication::processEvents();
        const QString path = output.filePath(QString::fromLatin1(shot->Name) + QStringLiteral(".png"));
        if (!window->grab().save(path)) {
            std::fprintf(stderr, "render_windows: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
