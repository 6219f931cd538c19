// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// A pupil pressing everything: seeded random input to the whole program, with every rule checked after each event.
// KORNYAVKA_SEED replays a run; KORNYAVKA_EVENTS sets its length.
#include "main_menu_window.h"
#include "navigator.h"
#include "progress_square.h"
#include "variant_window.h"

#include "../support/driver.h"
#include "../support/quiz_invariants.h"
#include "../support/scripted_random.h"
#include "../support/seed.h"
#include "../support/texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <random>

namespace {

int EventCountFromEnvironment()
{
    bool given = false;
    const int count = qEnvironmentVariableIntValue("KORNYAVKA_EVENTS", &given);
    return given ? count : 100000;
}

// A letter key, Cyrillic ones too, which QTest's own key clicks do not know.
void Letter(QWidget* target, const QString& text)
{
    const int key = text.toUpper().at(0).unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// One program's life, from start-up to "Выход" or a window's close.
struct Session {
    explicit Session(unsigned seed)
        : random(seed)
        , navigator(random, [this] { ended = true; })
    {
        navigator.Open();
    }

    ScriptedRandom random;
    Navigator navigator;
    bool ended = false;
    std::array<bool, VariantCount> parked {};

    std::array<VariantWindow*, VariantCount> windows() const
    {
        std::array<VariantWindow*, VariantCount> all {};
        for (const VariantNumber variant : AllVariants)
            all[variant.Index()] = navigator.ExistingVariantWindow(variant);
        return all;
    }
};

class RandomPupil {
public:
    explicit RandomPupil(unsigned seed)
        : choose(seed)
    {
    }

    void Act(QWidget* window);

private:
    int Below(int n) { return static_cast<int>(choose() % static_cast<unsigned>(n)); }
    Qt::MouseButton AnyButton()
    {
        return std::array { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton }[static_cast<std::size_t>(Below(3))];
    }
    void Mouse(QWidget* target, QPoint at);
    void Key(QWidget* window);

    std::mt19937 choose;
};

void RandomPupil::Act(QWidget* window)
{
    const int roll = Below(100);
    auto* variantWindow = qobject_cast<VariantWindow*>(window);
    if (roll < 40 && variantWindow && variantWindow->VariantQuiz().Finished() && Below(4) == 0) {
        // A finished run: the pupil starts over.
        QTest::mousePress(Control(*window, QStringLiteral("Command4")), Qt::LeftButton);
    } else if (roll < 40) {
        // Mostly the pupil answers, or chooses a variant, with a left click.
        QList<QAbstractButton*> answers;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            const QString name = button->objectName();
            if (name.startsWith(QStringLiteral("Option"))
                || std::string_view("1256").find(name.back().toLatin1()) != std::string_view::npos)
                answers.append(button);
        }
        QTest::mouseClick(answers.at(Below(static_cast<int>(answers.size()))), Qt::LeftButton);
    } else if (roll < 60) {
        // Any control, with any button, where the pupil aims: its middle.
        const QList<QWidget*> controls = window->findChildren<QWidget*>();
        QWidget* control = controls.at(Below(static_cast<int>(controls.size())));
        Mouse(control, control->rect().center());
    } else if (roll < 68) {
        // Anywhere in the window, on a control or an empty place.
        Mouse(window, QPoint(Below(window->width()), Below(window->height())));
    } else if (roll < 83) {
        Key(window);
    } else if (roll < 93) {
        for (QTimer* timer : window->findChildren<QTimer*>()) {
            if (timer->isActive())
                QMetaObject::invokeMethod(timer, "timeout");
        }
    } else if (roll < 95) {
        window->showMinimized();
    } else if (roll < 97) {
        window->showNormal();
    } else if (roll < 98) {
        window->resize(200 + Below(1200), 150 + Below(900));
    } else if (roll < 99) {
        window->showMaximized();
    } else if (Below(5) == 0) {
        window->close();
    }
}

void RandomPupil::Mouse(QWidget* target, QPoint at)
{
    const Qt::MouseButton button = AnyButton();
    const Qt::KeyboardModifiers modifiers = Below(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
    switch (Below(4)) {
    case 0:
        QTest::mousePress(target, button, modifiers, at);
        break;
    case 1:
        QTest::mouseRelease(target, button, modifiers, at);
        break;
    case 2:
        QTest::mouseDClick(target, button, modifiers, at);
        break;
    default:
        QTest::mouseClick(target, button, modifiers, at);
    }
}

void RandomPupil::Key(QWidget* window)
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus && focus->window() == window ? focus : window;
    static const std::array keys { Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Left,
        Qt::Key_Right, Qt::Key_Up, Qt::Key_Down };
    if (Below(4) == 0)
        Letter(target, QStringList { QStringLiteral("а"), QStringLiteral("я"), QStringLiteral("e"), QStringLiteral("1") }.at(Below(4)));
    else
        QTest::keyClick(target, keys[static_cast<std::size_t>(Below(static_cast<int>(keys.size())))]);
}

// What the pupil sees of a variant window must be the quiz's observable state.
QString BrokenWindowRule(VariantWindow& window, bool parked)
{
    const Quiz& quiz = window.VariantQuiz();
    const std::string broken = BrokenQuizInvariant(quiz, parked);
    if (!broken.empty())
        return QString::fromStdString(broken);
    const auto* label1 = Control<QLabel>(window, QStringLiteral("Label1"));
    if (label1->text() != FromUtf8(quiz.PromptText()) || label1->isVisibleTo(&window) != quiz.PromptVisible())
        return QStringLiteral("the prompt does not show the quiz");
    for (const char* name : { "Label2", "Label5" }) {
        if (Control<QLabel>(window, QString::fromLatin1(name))->isVisibleTo(&window) != quiz.ResultVisible())
            return QStringLiteral("the result row does not show the quiz");
    }
    const QString correct = Control<QLabel>(window, QStringLiteral("Label5"))->text();
    if ((!correct.isEmpty() || quiz.ResultVisible()) && correct != QString::number(quiz.CorrectDisplay()))
        return QStringLiteral("the count of right answers is wrong");
    const auto* label6 = Control<QLabel>(window, QStringLiteral("Label6"));
    if (label6->isVisibleTo(&window) != quiz.GradeVisible() || (quiz.GradeVisible() && label6->text() != FromUtf8(quiz.GradeText())))
        return QStringLiteral("the grade does not show the quiz");
    if (Control<QLabel>(window, QStringLiteral("Label3"))->text() != QString::number(quiz.SecondsDisplay()))
        return QStringLiteral("the seconds do not show the quiz");
    for (int k = 0; k < QuestionCount; ++k) {
        if (Control<ProgressSquare>(window, QStringLiteral("Shape1_%1").arg(k))->Colour()
            != quiz.SquareColours()[static_cast<std::size_t>(k)])
            return QStringLiteral("square %1 does not show the quiz").arg(k);
    }
    const bool counting = Control<QTimer>(window, QStringLiteral("Timer1"))->isActive();
    if (counting != (quiz.ClockRunning() && window.isVisible()))
        return QStringLiteral("the clock runs where it should not, or stands where it should run");
    return {};
}

QString BrokenProgramRule(Session& session)
{
    const QList<QWidget*> shown = WindowsOnShow();
    if (shown.size() != 1)
        return QStringLiteral("%1 windows on show").arg(shown.size());
    int created = 0;
    for (const VariantNumber variant : AllVariants) {
        VariantWindow* window = session.navigator.ExistingVariantWindow(variant);
        if (!window)
            continue;
        ++created;
        bool& parked = session.parked[variant.Index()];
        parked = parked || !window->isVisible();
        const QString broken = BrokenWindowRule(*window, parked);
        if (!broken.isEmpty())
            return QStringLiteral("%1: %2").arg(window->windowTitle(), broken);
    }
    if (session.random.seedCount != 2 * created)
        return QStringLiteral("a quiz was started twice");
    return {};
}

} // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

private slots:
    void shouldKeepEveryRuleUnderRandomUse();
};

void RandomUseTest::shouldKeepEveryRuleUnderRandomUse()
{
    const unsigned seed = SeedFromEnvironment();
    const int events = EventCountFromEnvironment();
    qInfo("seed %u, %d events; replay with KORNYAVKA_SEED=%u", seed, events, seed);

    RandomPupil pupil(seed);
    auto session = std::make_unique<Session>(seed);
    int sessions = 1;
    int finished = 0;
    for (int event = 0; event < events; ++event) {
        const QList<QWidget*> shown = WindowsOnShow();
        QWidget* window = shown.isEmpty() ? nullptr : shown.last();
        QVERIFY2(window, qPrintable(QStringLiteral("seed %1, event %2: no window on show").arg(seed).arg(event)));
        pupil.Act(window);
        QCoreApplication::processEvents();
        if (session->ended) {
            session = std::make_unique<Session>(seed + static_cast<unsigned>(sessions++));
            QCoreApplication::processEvents();
        }
        // Seconds come only from the pupil's ticks, so that a seed replays exactly whatever the machine's speed.
        const auto windows = session->windows();
        for (VariantWindow* created : windows) {
            if (created)
                Control<QTimer>(*created, QStringLiteral("Timer1"))->setInterval(24 * 60 * 60 * 1000);
        }
        finished += std::any_of(
            windows.begin(), windows.end(), [](VariantWindow* w) { return w && w->isVisible() && w->VariantQuiz().Finished(); });
        const QString broken = BrokenProgramRule(*session);
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("seed %1, event %2: %3").arg(seed).arg(event).arg(broken)));
    }
    qInfo("%d events in %d sessions, %d of them on a finished run", events, sessions, finished);
    // The rules of a finished run (the count, the grade, answers that change nothing) are only checked once one is.
    QVERIFY2(finished > 0, qPrintable(QStringLiteral("seed %1: no run was finished in %2 events").arg(seed).arg(events)));
}

QTEST_MAIN(RandomUseTest)
#include "random_use_test.moc"
