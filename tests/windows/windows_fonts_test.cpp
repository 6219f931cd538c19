// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// The faces on Windows, chosen through the toolkit's font database: where Windows lists the design's faces under
// their own names (the test prefix gives Wine such faces), the windows draw in them, at every design size, and not
// in a stand-in.
#include "fonts.h"
#include "main_menu_window.h"

#include "../support/driver.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

class WindowsFontsTest : public QObject {
    Q_OBJECT

private slots:
    void shouldDrawEachFaceInWindowsOwnScalableFamily_data();
    void shouldDrawEachFaceInWindowsOwnScalableFamily();
    void shouldDrawMenuHeadingInMsSansSerif();
};

void WindowsFontsTest::shouldDrawEachFaceInWindowsOwnScalableFamily_data()
{
    QTest::addColumn<DesignFace>("face");
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<qreal>("pointSize");
    const QStringList arial { "Arial" };
    const QStringList msSansSerif { "MS Sans Serif", "Microsoft Sans Serif" };
    for (const qreal size : { 8.25, 13.5, 24.0, 48.0 }) {
        QTest::addRow("Arial %g", size) << DesignFace::Arial << arial << size;
        QTest::addRow("MS Sans Serif %g", size) << DesignFace::MsSansSerif << msSansSerif << size;
    }
}

void WindowsFontsTest::shouldDrawEachFaceInWindowsOwnScalableFamily()
{
    QFETCH(DesignFace, face);
    QFETCH(QStringList, families);
    QFETCH(qreal, pointSize);
    const QFont font = DesignFont(face, pointSize);
    QVERIFY2(families.contains(font.family()), qPrintable(font.family()));
    QVERIFY(QFontDatabase::isSmoothlyScalable(font.family()));
    const QFontInfo resolved(font);
    QCOMPARE(resolved.family(), font.family());
    QCOMPARE(resolved.pointSizeF(), pointSize);
}

void WindowsFontsTest::shouldDrawMenuHeadingInMsSansSerif()
{
    MainMenuWindow menu([](VariantNumber) {}, [] {});
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    auto* heading = Control<QLabel>(menu, QStringLiteral("Label2"));
    QVERIFY(heading);
    const QString family = QFontInfo(heading->font()).family();
    QVERIFY2(family == QStringLiteral("MS Sans Serif") || family == QStringLiteral("Microsoft Sans Serif"), qPrintable(family));
}

QTEST_MAIN(WindowsFontsTest)
#include "windows_fonts_test.moc"
