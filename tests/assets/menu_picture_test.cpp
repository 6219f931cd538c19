// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include <QColor>
#include <QFile>
#include <QImage>
#include <QTest>

// The menu's picture, built into the resources as the uncompressed 24-bit BMP the design names.
class MenuPictureTest : public QObject {
    Q_OBJECT

private slots:
    void shouldBuildInMenuPicture()
    {
        QFile file(QStringLiteral(":/assets/menu_picture.bmp"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 54702);

        const auto u16 = [&](int at) { return static_cast<quint8>(bytes[at]) | static_cast<quint8>(bytes[at + 1]) << 8; };
        const auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(u32(2), 54702); // file size
        QCOMPARE(u32(10), 54); // pixels follow the two headers
        QCOMPARE(u32(18), 131); // width
        QCOMPARE(u32(22), 138); // height, bottom-up
        QCOMPARE(u16(28), 24); // bits per pixel
        QCOMPARE(u32(30), 0); // no compression

        const QImage picture(QStringLiteral(":/assets/menu_picture.bmp"));
        QCOMPARE(picture.size(), QSize(131, 138));
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(picture.pixelColor(130, 137), QColor(Qt::white));
        QVERIFY(picture.pixelColor(65, 69) != QColor(Qt::white));
    }
};

QTEST_MAIN(MenuPictureTest)
#include "menu_picture_test.moc"
