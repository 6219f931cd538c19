// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "main_menu_window.h"
#include "navigator.h"
#include "text_warm_up.h"
#include "variant_window.h"

#include "../support/driver.h"
#include "../support/navigator_fixture.h"
#include "../support/window_design.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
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
    void shouldDrawWhatFirstWindowShows_data();
    void shouldDrawWhatFirstWindowShows();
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

void TextWarmUpTest::shouldDrawWhatFirstWindowShows_data()
{
    QTest::addColumn<int>("variant");
    for (const VariantNumber variant : AllVariants)
        QTest::addRow("variant_%d", variant.Number()) << variant.Number();
}

// Every letter a window shows as it first comes up, and every letter its prompt may show, is drawn in the control's
// own font, and every push button's size is drawn, so that the window's first paint finds them ready.
void TextWarmUpTest::shouldDrawWhatFirstWindowShows()
{
    QFETCH(int, variant);
    const auto noChoice = [](VariantNumber) {};
    VariantWindow window(VariantNumber(variant), *random, noChoice, [] {});
    const std::vector<WarmUpText> texts = VariantWarmUpTexts();
    const std::vector<QSize> buttons = VariantWarmUpButtons();
    int controls = 0;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || !(qobject_cast<QLabel*>(control) || qobject_cast<QPushButton*>(control)))
            continue;
        ++controls;
        for (const QString& text : TextsOf(control)) {
            for (const QChar letter : text) {
                const bool drawn = std::ranges::any_of(
                    texts, [&](const WarmUpText& warm) { return warm.Font == control->font() && warm.Letters.contains(letter); });
                QVERIFY2(drawn, qPrintable(QStringLiteral("%1: «%2» of «%3»").arg(control->objectName(), letter, text)));
            }
        }
        if (qobject_cast<QPushButton*>(control))
            QVERIFY2(std::ranges::find(buttons, control->size()) != buttons.end(), qPrintable(control->objectName()));
    }
    // The prompt, the four answer buttons, the clock with its caption, "Повторить" and "Выход".
    QCOMPARE(controls, 9);
}

QTEST_MAIN(TextWarmUpTest)
#include "text_warm_up_test.moc"
