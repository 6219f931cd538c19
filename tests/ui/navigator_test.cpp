// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "main_menu_window.h"
#include "navigator.h"
#include "progress_square.h"
#include "variant_window.h"

#include "../support/driver.h"
#include "../support/navigator_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Fails the test at the moment a window appears while another one is still on show.
class ShowWatcher final : public QObject {
public:
    // Installed on the application, so it sees the events of every object; the cast and isWindow()
    // leave only top-level widgets. It collects names instead of failing on the spot, and cleanup
    // does the check. If the menu came up while variant 2 was still visible, the entry would read
    // "Form3 with Form1". Returning false lets the event go on to its target.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow()) {
            for (QWidget* other : WindowsOnShow()) {
                if (other != widget)
                    overlaps.append(other->objectName() + QStringLiteral(" with ") + widget->objectName());
            }
        }
        return false;
    }
    QStringList overlaps;
};

// A left press or release as the window system delivers it: to the window under the pointer, with the time it
// happened, so that Qt itself tells a double click from two clicks, across windows as on X11.
void SendLeft(QWidget& window, QPoint place, QEvent::Type type, int milliseconds)
{
    // A failed QVERIFY leaves only this helper; the calling test goes on, though it is already
    // marked as failed.
    QWindow* handle = window.windowHandle();
    QVERIFY(handle);
    // QTest's own mouse clock, moved forward and never set, so that times keep rising when these
    // events are mixed with QTest's presses.
    QTest::lastMouseTimestamp += milliseconds;
    // The buttons held once the event has happened: the left one after a press, none after a
    // release.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    qt_handleMouseEvent(handle, place, handle->mapToGlobal(place), held, Qt::LeftButton, type, Qt::NoModifier, QTest::lastMouseTimestamp);
    QCoreApplication::processEvents();
}

// Clicks as a pupil's double or triple click does, each press `apart` ms after the one before, each into the window
// on show under the pointer at that moment; the last press `lastFrom` away from the others, `lastApart` ms after the
// one before. Places are in the first window's client area.
void MultiClickAcross(Navigator& navigator, QPoint place, int variant, int clicks, int apart, QPoint lastFrom = {}, int lastApart = 0)
{
    QWidget& menu = navigator.Menu();
    const QPoint global = menu.mapToGlobal(place);
    SendLeft(menu, place, QEvent::MouseButtonPress, 1);
    QWidget* under = navigator.ExistingVariantWindow(VariantNumber(variant));
    QVERIFY2(under && under->isVisible(), "the first press did not open the variant");
    const QPoint inVariant = under->mapFromGlobal(global);
    SendLeft(*under, inVariant, QEvent::MouseButtonRelease, apart / 2);
    for (int click = 2; click <= clicks; ++click) {
        const bool last = click == clicks;
        const QPoint at = last ? inVariant + lastFrom : inVariant;
        const int after = last && lastApart ? lastApart : apart;
        SendLeft(*under, at, QEvent::MouseButtonPress, after - apart / 2);
        SendLeft(*under, at, QEvent::MouseButtonRelease, apart / 2);
    }
    // No later press is taken for a click of this one.
    QTest::lastMouseTimestamp += QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

} // namespace

class NavigatorTest : public QObject, private NavigatorFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shouldStartOnMenuAlone();
    void shouldCreateVariantWindowOnFirstChoice_data();
    void shouldCreateVariantWindowOnFirstChoice();
    void shouldKeepWindowsAndQuizzesBetweenVisits();
    void shouldOpenNothingOnRightButtonOrKeyboard();
    void shouldExitFromVariantWindow();
    void shouldIgnorePressQueuedForHiddenMenu();
    void shouldIgnoreInputQueuedForHiddenVariantWindow_data();
    void shouldIgnoreInputQueuedForHiddenVariantWindow();
    void shouldNotAnswerWithLaterClicksOfMultiClickOnOption_data();
    void shouldNotAnswerWithLaterClicksOfMultiClickOnOption();
    void shouldAnswerClickAfterMultiClickOnOptionEnds_data();
    void shouldAnswerClickAfterMultiClickOnOptionEnds();

private:
    void Choose(int variant);
    void PressReset(VariantWindow& window);
    void CheckOneWindowOnShow();

    // Lives as long as the test object, through all the cases, so init empties its list each time;
    // the same goes for the exits count.
    ShowWatcher watcher;
    int exits = 0;
};

void NavigatorTest::init()
{
    exits = 0;
    watcher.overlaps.clear();
    qApp->installEventFilter(&watcher);
    QVERIFY(Open([this] { ++exits; }));
}

void NavigatorTest::cleanup()
{
    qApp->removeEventFilter(&watcher);
    QVERIFY2(watcher.overlaps.isEmpty(), qPrintable(watcher.overlaps.join(u", ")));
    Close();
}

void NavigatorTest::Choose(int variant)
{
    QVERIFY(Option(variant));
    PressOption(variant);
    CheckOneWindowOnShow();
}

void NavigatorTest::PressReset(VariantWindow& window)
{
    QVERIFY(Control<QPushButton>(window, QStringLiteral("Command4")));
    NavigatorFixture::PressReset(window);
    CheckOneWindowOnShow();
}

void NavigatorTest::CheckOneWindowOnShow()
{
    QCOMPARE(WindowsOnShow().size(), 1);
    // Variants not chosen yet have no window and are passed over. For those that exist but are
    // hidden, the clock has to stand still.
    for (const VariantNumber variant : AllVariants) {
        VariantWindow* window = navigator->ExistingVariantWindow(variant);
        if (window && !window->isVisible())
            QVERIFY2(!Control<QTimer>(*window, QStringLiteral("Timer1"))->isActive(), "a hidden window counts seconds");
    }
}

void NavigatorTest::shouldStartOnMenuAlone()
{
    QCOMPARE(WindowsOnShow(), QList<QWidget*> { &navigator->Menu() });
    QCOMPARE(navigator->Menu().windowTitle(), QStringLiteral("Корнявка"));
    for (const VariantNumber variant : AllVariants)
        QVERIFY(!navigator->ExistingVariantWindow(variant));
    // No quiz is started before a variant is chosen.
    QCOMPARE(random->seedCount, 0);
}

void NavigatorTest::shouldCreateVariantWindowOnFirstChoice_data()
{
    QTest::addColumn<int>("variant");
    for (int variant = 1; variant <= VariantCount; ++variant)
        QTest::addRow("variant%d", variant) << variant;
}

void NavigatorTest::shouldCreateVariantWindowOnFirstChoice()
{
    QFETCH(int, variant);

    Choose(variant);
    VariantWindow* window = navigator->ExistingVariantWindow(VariantNumber(variant));
    QVERIFY(window);
    // The menu is Form1, so the variants are numbered one higher: variant 1 is Form2 and variant 6
    // is Form7.
    QCOMPARE(window->objectName(), QStringLiteral("Form%1").arg(variant + 1));
    QCOMPARE(window->windowTitle(), QStringLiteral("Вариант %1").arg(variant));
    QCOMPARE(WindowsOnShow(), QList<QWidget*> { window });
    QCOMPARE(random->seedCount, 2); // one Start seeds twice
    QVERIFY(Control<QTimer>(*window, QStringLiteral("Timer1"))->isActive());
    // Asking for an existing window does not create it. For variant 3 the answer has to be a
    // window at 3 and null at every other number.
    for (int other = 1; other <= VariantCount; ++other)
        QCOMPARE(navigator->ExistingVariantWindow(VariantNumber(other)) != nullptr, other == variant);
}

void NavigatorTest::shouldKeepWindowsAndQuizzesBetweenVisits()
{
    Choose(3);
    VariantWindow* third = navigator->ExistingVariantWindow(VariantNumber(3));
    QVERIFY(third);
    for (int answer = 0; answer < 4; ++answer)
        QTest::mouseClick(Control<QPushButton>(*third, QStringLiteral("Command1")), Qt::LeftButton);
    // Ticks every 10 ms instead of every second, so that the seconds leave "0" quickly and the
    // reset has something to put back.
    Control<QTimer>(*third, QStringLiteral("Timer1"))->setInterval(10);
    QTRY_VERIFY(Control<QLabel>(*third, QStringLiteral("Label3"))->text() != QStringLiteral("0"));
    // Compared twice later: while the window is hidden and after it has come back.
    const QString prompt = Control<QLabel>(*third, QStringLiteral("Label1"))->text();
    PressReset(*third);
    QVERIFY(navigator->Menu().isVisible());
    QVERIFY(Control<QRadioButton>(navigator->Menu(), QStringLiteral("Option3"))->isChecked());

    Choose(5);
    QVERIFY(navigator->ExistingVariantWindow(VariantNumber(5)));
    QVERIFY(!third->isVisible());
    QCOMPARE(Control<QLabel>(*third, QStringLiteral("Label1"))->text(), prompt);
    // The reset has cleared the four answers given above.
    QCOMPARE(third->VariantQuiz().AnsweredCount(), 0);
    QTest::qWait(30); // the hidden window's fast clock would tick now if it ran
    QCOMPARE(Control<QLabel>(*third, QStringLiteral("Label3"))->text(), QStringLiteral("0"));
    // Back to one second while the clock is stopped, which does not start it. With 10 ms the label
    // could already have left "0" when it is read after the return.
    Control<QTimer>(*third, QStringLiteral("Timer1"))->setInterval(1000);
    PressReset(*navigator->ExistingVariantWindow(VariantNumber(5)));
    QVERIFY(Control<QRadioButton>(navigator->Menu(), QStringLiteral("Option5"))->isChecked());

    Choose(3);
    QCOMPARE(navigator->ExistingVariantWindow(VariantNumber(3)), third);
    QVERIFY(third->isVisible());
    // Two starts at two seeds each make 4. A second start of variant 3 on this visit would make 6.
    QCOMPARE(random->seedCount, 4); // variants 3 and 5 started once each
    QCOMPARE(Control<QLabel>(*third, QStringLiteral("Label3"))->text(), QStringLiteral("0"));
    QCOMPARE(Control<QLabel>(*third, QStringLiteral("Label1"))->text(), prompt);
    // The clock runs on once the window is back; the retry gives it time for its first one-second
    // tick.
    QTRY_COMPARE(Control<QLabel>(*third, QStringLiteral("Label3"))->text(), QStringLiteral("1"));
}

void NavigatorTest::shouldOpenNothingOnRightButtonOrKeyboard()
{
    auto* option = Control<QRadioButton>(navigator->Menu(), QStringLiteral("Option2"));
    QTest::mousePress(option, Qt::RightButton);
    QTest::mouseRelease(option, Qt::RightButton);
    QTest::mouseClick(option, Qt::MiddleButton);
    // The keys go to the window itself here; the menu's own test sends them to the option with the
    // focus.
    for (Qt::Key key : { Qt::Key_Space, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Space })
        QTest::keyClick(&navigator->Menu(), key);
    QCOMPARE(WindowsOnShow(), QList<QWidget*> { &navigator->Menu() });
    for (const VariantNumber variant : AllVariants)
        QVERIFY(!navigator->ExistingVariantWindow(variant));
}

void NavigatorTest::shouldExitFromVariantWindow()
{
    Choose(2);
    QTest::mouseClick(
        Control<QPushButton>(*navigator->ExistingVariantWindow(VariantNumber(2)), QStringLiteral("Command3")), Qt::LeftButton);
    // The button and the window's close both lead to the same exit callback, once each. It only
    // counts here, so the program goes on and the second way can be tried.
    QCOMPARE(exits, 1);
    navigator->ExistingVariantWindow(VariantNumber(2))->close();
    QCOMPARE(exits, 2);
    QVERIFY(navigator->ExistingVariantWindow(VariantNumber(2))->isVisible()); // nothing runs on without a window
}

void NavigatorTest::shouldIgnorePressQueuedForHiddenMenu()
{
    // A press the window system had queued for the menu before it went reaches it hidden, a moment later.
    Choose(4);
    VariantWindow* fourth = navigator->ExistingVariantWindow(VariantNumber(4));
    QVERIFY(fourth);
    const QPoint option2 = Control(navigator->Menu(), QStringLiteral("Option2"))->geometry().center();
    // Sent to the menu's window handle, which is still there while the menu is hidden.
    SendLeft(navigator->Menu(), option2, QEvent::MouseButtonPress, 1);
    SendLeft(navigator->Menu(), option2, QEvent::MouseButtonRelease, 60);
    QTest::lastMouseTimestamp += QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QCOMPARE(WindowsOnShow(), QList<QWidget*> { fourth });
    // Had the press counted as a choice, a window for variant 2 would now exist.
    QVERIFY(!navigator->ExistingVariantWindow(VariantNumber(2)));
}

void NavigatorTest::shouldIgnoreInputQueuedForHiddenVariantWindow_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("byKey");
    // A press on "Повторить" and, queued behind it while the program was busy, a press or a key for the same window.
    QTest::addRow("press_on_и") << QStringLiteral("Command1") << false;
    QTest::addRow("press_on_а") << QStringLiteral("Command5") << false;
    QTest::addRow("press_on_Выход") << QStringLiteral("Command3") << false;
    // Space, on the button that has the window's focus after the press.
    QTest::addRow("space") << QString() << true;
}

void NavigatorTest::shouldIgnoreInputQueuedForHiddenVariantWindow()
{
    QFETCH(QString, control);
    QFETCH(bool, byKey);

    Choose(4);
    VariantWindow* fourth = navigator->ExistingVariantWindow(VariantNumber(4));
    QVERIFY(fourth);
    const QPoint reset = Control(*fourth, QStringLiteral("Command4"))->geometry().center();
    SendLeft(*fourth, reset, QEvent::MouseButtonPress, 1);
    QVERIFY(!fourth->isVisible());
    if (byKey) {
        QTest::keyClick(fourth->windowHandle(), Qt::Key_Space);
    } else {
        const QPoint centre = Control(*fourth, control)->geometry().center();
        SendLeft(*fourth, centre, QEvent::MouseButtonPress, 60);
        SendLeft(*fourth, centre, QEvent::MouseButtonRelease, 60);
    }
    QTest::lastMouseTimestamp += QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QCOMPARE(WindowsOnShow(), QList<QWidget*> { &navigator->Menu() });
    QCOMPARE(exits, 0);

    // Chosen again, the window shows the run as "Повторить" left it.
    Choose(4);
    QCOMPARE(fourth->VariantQuiz().AnsweredCount(), 0);
    for (int k = 0; k < QuestionCount; ++k)
        QCOMPARE(Control<ProgressSquare>(*fourth, QStringLiteral("Shape1_%1").arg(k))->Colour(), SquareColour::White);
}

void NavigatorTest::shouldNotAnswerWithLaterClicksOfMultiClickOnOption_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("under");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("apart");
    // The right-hand end of the option's click area, over the variant window's button «а» (Command5).
    QTest::addRow("option3_over_a_double") << 3 << QPoint(405, 236) << QStringLiteral("Command5") << 2 << 120;
    QTest::addRow("option6_over_a_double") << 6 << QPoint(405, 276) << QStringLiteral("Command5") << 2 << 120;
    QTest::addRow("option3_over_a_triple") << 3 << QPoint(405, 236) << QStringLiteral("Command5") << 3 << 100;
    QTest::addRow("option6_over_a_triple") << 6 << QPoint(405, 276) << QStringLiteral("Command5") << 3 << 100;
    QTest::addRow("option3_over_a_five_clicks") << 3 << QPoint(405, 236) << QStringLiteral("Command5") << 5 << 150;
}

void NavigatorTest::shouldNotAnswerWithLaterClicksOfMultiClickOnOption()
{
    QFETCH(int, variant);
    QFETCH(QPoint, place);
    QFETCH(QString, under);
    QFETCH(int, clicks);
    QFETCH(int, apart);

    MultiClickAcross(*navigator, place, variant, clicks, apart);
    VariantWindow* window = navigator->ExistingVariantWindow(VariantNumber(variant));
    QVERIFY(window);
    auto* button = Control<QPushButton>(*window, under);
    // The variant window comes up where the menu was, so the later presses fall on the button.
    QCOMPARE(window->childAt(window->mapFromGlobal(navigator->Menu().mapToGlobal(place))), button);
    QCOMPARE(WindowsOnShow(), QList<QWidget*> { window });
    QCOMPARE(window->VariantQuiz().AnsweredCount(), 0);
    QCOMPARE(Control<ProgressSquare>(*window, QStringLiteral("Shape1_0"))->Colour(), SquareColour::White);
    QVERIFY(!button->isDown());

    // A double or triple click begun in the window, once it is on show, answers at every click, as single clicks do.
    const QPoint centre = button->geometry().center();
    for (int click = 0; click < clicks; ++click) {
        SendLeft(*window, centre, QEvent::MouseButtonPress, click == 0 ? 1 : apart / 2);
        SendLeft(*window, centre, QEvent::MouseButtonRelease, apart / 2);
    }
    QTest::lastMouseTimestamp += QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QCOMPARE(window->VariantQuiz().AnsweredCount(), clicks);
    QVERIFY(Control<ProgressSquare>(*window, QStringLiteral("Shape1_%1").arg(clicks - 1))->Colour() != SquareColour::White);
}

void NavigatorTest::shouldAnswerClickAfterMultiClickOnOptionEnds_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QPoint>("lastFrom");
    QTest::addColumn<int>("lastApart");
    QTest::addColumn<QString>("answered");
    // Option 3's click area, over «а»; the last press is the pupil's own where it comes once the pointer has left the
    // place of the clicks, or after the double-click interval: on «и» (Command1) above and right of «а», or on «а» itself.
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::addRow("second_click_on_и") << 2 << QPoint(130, -60) << 100 << QStringLiteral("Command1");
    QTest::addRow("third_click_on_и") << 3 << QPoint(130, -60) << 100 << QStringLiteral("Command1");
    QTest::addRow("third_click_after_interval") << 3 << QPoint() << interval + 1 << QStringLiteral("Command5");
    QTest::addRow("fourth_click_on_и") << 4 << QPoint(130, -60) << 100 << QStringLiteral("Command1");
}

void NavigatorTest::shouldAnswerClickAfterMultiClickOnOptionEnds()
{
    QFETCH(int, clicks);
    QFETCH(QPoint, lastFrom);
    QFETCH(int, lastApart);
    QFETCH(QString, answered);

    const QPoint place(405, 236);
    MultiClickAcross(*navigator, place, 3, clicks, 100, lastFrom, lastApart);
    VariantWindow* window = navigator->ExistingVariantWindow(VariantNumber(3));
    QVERIFY(window);
    const QPoint last = window->mapFromGlobal(navigator->Menu().mapToGlobal(place)) + lastFrom;
    QCOMPARE(window->childAt(last), Control(*window, answered));
    QCOMPARE(window->VariantQuiz().AnsweredCount(), 1);
    QVERIFY(Control<ProgressSquare>(*window, QStringLiteral("Shape1_0"))->Colour() != SquareColour::White);
}

QTEST_MAIN(NavigatorTest)
#include "navigator_test.moc"
