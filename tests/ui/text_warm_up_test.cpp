// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "main_menu_window.h"
#include "navigator.h"
#include "text_warm_up.h"
#include "variant_window.h"

#include "../support/driver.h"
#include "../support/navigator_fixture.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

// The warm-up of the first choice, run after the menu is painted, is a cache and not a window.
class TextWarmUpTest : public QObject, private NavigatorFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shouldCreateNoWindow();
    void shouldLeaveFirstChoiceToPupil();
};

void TextWarmUpTest::init()
{
    QVERIFY(Open());
}

void TextWarmUpTest::cleanup()
{
    Close();
}

void TextWarmUpTest::shouldCreateNoWindow()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    const QWindowList windows = QGuiApplication::allWindows();
    bool done = false;
    WarmUpVariantTexts([&done] { done = true; });
    QTRY_VERIFY(done);
    QCOMPARE(QApplication::topLevelWidgets(), widgets);
    QCOMPARE(QGuiApplication::allWindows(), windows);
    QCOMPARE(WindowsOnShow(), QList<QWidget*> { &navigator->Menu() });
    for (const VariantNumber variant : AllVariants)
        QVERIFY(!navigator->ExistingVariantWindow(variant));
}

void TextWarmUpTest::shouldLeaveFirstChoiceToPupil()
{
    bool done = false;
    WarmUpVariantTexts([&done] { done = true; });
    // A press while the warm-up has slices left: the window comes up at once, and the rest of the warm-up changes
    // nothing on show.
    auto* option = Control<QRadioButton>(navigator->Menu(), QStringLiteral("Option4"));
    QTest::mousePress(option, Qt::LeftButton);
    QTest::mouseRelease(option, Qt::LeftButton);
    QVERIFY(!done);
    VariantWindow* window = navigator->ExistingVariantWindow(VariantNumber(4));
    QVERIFY(window);
    QCOMPARE(WindowsOnShow(), QList<QWidget*> { window });
    QTRY_VERIFY(done);
    QCOMPARE(WindowsOnShow(), QList<QWidget*> { window });
    for (const VariantNumber variant : AllVariants)
        QCOMPARE(navigator->ExistingVariantWindow(variant) != nullptr, variant == VariantNumber(4));
}

QTEST_MAIN(TextWarmUpTest)
#include "text_warm_up_test.moc"
