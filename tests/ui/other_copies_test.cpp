// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// A copy of the program started while others run: its number among them, and its menu's first place, apart from
// the places of the copies before it and whole in the screen's free area.
#include "main_menu_window.h"
#include "other_copies.h"

#include <QScreen>
#include <QTest>

class OtherCopiesTest : public QObject {
    Q_OBJECT

private slots:
    void shouldHoldNumberNoOtherCopyHolds();
    void shouldLeaveFirstCopyToWindowSystem();
    void shouldPlaceEachLaterCopyApartAndOnScreen_data();
    void shouldPlaceEachLaterCopyApartAndOnScreen();
};

// Two numbers taken in one process are two copies' numbers: the first is still held when the second is taken.
void OtherCopiesTest::shouldHoldNumberNoOtherCopyHolds()
{
    const int first = CopyNumber();
    const int second = CopyNumber();
    QVERIFY(first >= 0);
    QVERIFY2(second > first, qPrintable(QStringLiteral("%1 then %2").arg(first).arg(second)));
}

void OtherCopiesTest::shouldLeaveFirstCopyToWindowSystem()
{
    MainMenuWindow menu([](VariantNumber) {}, [] {});
    PlaceAsCopy(menu, 0);
    QVERIFY(!menu.testAttribute(Qt::WA_Moved));
}

void OtherCopiesTest::shouldPlaceEachLaterCopyApartAndOnScreen_data()
{
    QTest::addColumn<int>("copies");
    QTest::addRow("two") << 2;
    QTest::addRow("twenty, more than the screen has steps for") << 20;
}

// Each copy's menu lies whole in the free area, down and to the right of the middle, where the first copy's goes, by
// enough to leave the frame and title of the one beneath in sight.
void OtherCopiesTest::shouldPlaceEachLaterCopyApartAndOnScreen()
{
    QFETCH(int, copies);
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    for (int copy = 1; copy < copies; ++copy) {
        MainMenuWindow menu([](VariantNumber) {}, [] {});
        QRect middle(QPoint(), menu.size());
        middle.moveCenter(free.center());
        PlaceAsCopy(menu, copy);
        const QRect place(menu.pos(), menu.size());
        QVERIFY2(free.contains(place), qPrintable(QStringLiteral("copy %1 at %2,%3").arg(copy).arg(place.x()).arg(place.y())));
        QVERIFY(place.x() - middle.x() >= 20 && place.y() - middle.y() >= 20);
    }
}

QTEST_MAIN(OtherCopiesTest)
#include "other_copies_test.moc"
