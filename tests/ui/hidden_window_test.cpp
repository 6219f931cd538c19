// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "main_menu_window.h"
#include "navigator.h"
#include "variant_window.h"

#include "../support/driver.h"
#include "../support/navigator_fixture.h"

#include <QAccessible>
#include <QBackingStore>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// What the pupil finds in a window when it comes back: its place and size, every control's texts, and what a screen
// reader reads from it.
struct WindowState {
    QRect Geometry;
    QStringList Texts;
    QStringList Accessible;

    bool operator==(const WindowState&) const = default;
};

void AddAccessible(QAccessibleInterface* node, const QString& path, QStringList& out)
{
    if (!node)
        return;
    out.append(
        path + QStringLiteral(" %1 %2 %3").arg(node->role()).arg(node->text(QAccessible::Name), node->text(QAccessible::Description)));
    for (int i = 0; i < node->childCount(); ++i)
        AddAccessible(node->child(i), path + QStringLiteral("/%1").arg(i), out);
}

WindowState StateOf(QWidget& window)
{
    WindowState state { window.geometry(), {}, {} };
    for (QWidget* control : window.findChildren<QWidget*>())
        state.Texts.append(control->objectName() + QLatin1Char('=') + TextsOf(control).join(u'|'));
    AddAccessible(QAccessible::queryAccessibleInterface(&window), QStringLiteral("window"), state.Accessible);
    return state;
}

// What the window system has of the window's picture: on the offscreen platform, its backing store.
QImage OnScreen(QWidget& window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Drawn(QWidget& window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class HiddenWindowTest : public QObject, private NavigatorFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shouldGiveBackHiddenWindowsPicture();
    void shouldComeBackWholeAfterRelease();

private:
    VariantWindow& Choose(int variant);
};

void HiddenWindowTest::init()
{
    QVERIFY(Open());
}

void HiddenWindowTest::cleanup()
{
    Close();
}

VariantWindow& HiddenWindowTest::Choose(int variant)
{
    VariantWindow* window = PressOption(variant);
    Q_ASSERT(window);
    return *window;
}

void HiddenWindowTest::shouldGiveBackHiddenWindowsPicture()
{
    VariantWindow& window = Choose(2);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.backingStore()->size(), window.size());
    PressReset(window);
    QVERIFY(!window.isVisible());
    const QSize kept = window.backingStore()->size();
    QVERIFY2(kept.width() * kept.height() <= 1,
        qPrintable(QStringLiteral("a hidden window keeps a picture of %1 × %2").arg(kept.width()).arg(kept.height())));
}

void HiddenWindowTest::shouldComeBackWholeAfterRelease()
{
    VariantWindow& window = Choose(4);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PressAnswer(window, true);
    PressAnswer(window, false);
    PressReset(window);
    QVERIFY(!window.isVisible());
    // "Повторить" has put a new item on show and left the squares of the last run.
    const WindowState hidden = StateOf(window);
    Choose(6);
    PressReset(*navigator->ExistingVariantWindow(VariantNumber(6)));

    QCOMPARE(&Choose(4), &window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The clock held still, so that nothing changes while the pictures are compared.
    Control<QTimer>(window, QStringLiteral("Timer1"))->stop();
    QCOMPARE(StateOf(window), hidden);
    // Painted whole again: what the window system shows is what the controls draw.
    QTRY_COMPARE(OnScreen(window), Drawn(window));
    QCOMPARE(OnScreen(window).size(), window.size());
}

QTEST_MAIN(HiddenWindowTest)
#include "hidden_window_test.moc"
