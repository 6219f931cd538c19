// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// The X desktop's font resolution is read from its resource database as the toolkit reads it: the windows are then
// judged at the scale the toolkit will draw them at.
#include "x_resources.h"

#include <QTest>

class XResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void shouldReadFontResolutionAsToolkitDoes_data();
    void shouldReadFontResolutionAsToolkitDoes();
};

void XResourcesTest::shouldReadFontResolutionAsToolkitDoes_data()
{
    QTest::addColumn<QByteArray>("resources");
    QTest::addColumn<int>("dpi");
    // As xrdb writes the database: a tab after each name's colon, one resource a line.
    QTest::addRow("among others") << QByteArray("Xcursor.size:\t24\nXft.dpi:\t144\nXft.hinting:\t1\n") << 144;
    QTest::addRow("the last line of many") << QByteArray("Xft.dpi:\t96\nXft.dpi:\t2000\n") << 2000;
    QTest::addRow("without a line's end") << QByteArray("Xft.dpi:\t120") << 120;
    QTest::addRow("none") << QByteArray("Xcursor.size:\t24\n") << 0;
    QTest::addRow("an empty database") << QByteArray() << 0;
    // The toolkit takes a whole number after the tab and nothing else.
    QTest::addRow("a fraction") << QByteArray("Xft.dpi:\t144.5\n") << 0;
    QTest::addRow("a space for the tab") << QByteArray("Xft.dpi: 144\n") << 0;
    QTest::addRow("a word") << QByteArray("Xft.dpi:\tlarge\n") << 0;
    QTest::addRow("a longer name") << QByteArray("Xft.dpiX:\t144\n") << 0;
    QTest::addRow("a bad line after a good one") << QByteArray("Xft.dpi:\t144\nXft.dpi:\tlarge\n") << 144;
}

void XResourcesTest::shouldReadFontResolutionAsToolkitDoes()
{
    QFETCH(QByteArray, resources);
    QFETCH(int, dpi);
    QCOMPARE(XftDpiOf(resources), dpi);
}

QTEST_APPLESS_MAIN(XResourcesTest)
#include "x_resources_test.moc"
