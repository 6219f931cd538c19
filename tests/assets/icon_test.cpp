// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "program_icon.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTest>
#include <QtEndian>

namespace {

QByteArray ReadIco()
{
    QFile file(QStringLiteral(KORNYAVKA_ICON_ICO));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Little-endian fields, read byte by byte so that a short file gives garbage, not a read past its end.
quint32 Field(const QByteArray& data, int offset, int bytes)
{
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(offset + i < data.size() ? data.at(offset + i) : 0);
    return value;
}

int Word(const QByteArray& data, int offset)
{
    return static_cast<int>(Field(data, offset, 2));
}

qint64 Long(const QByteArray& data, int offset)
{
    return static_cast<qint32>(Field(data, offset, 4));
}

// The image of the .ico at `index`, as Qt decodes it.
QImage IcoImage(int index)
{
    QImageReader reader(QStringLiteral(KORNYAVKA_ICON_ICO), "ico");
    if (!reader.jumpToImage(index))
        return {};
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Three paletted images, then true-colour ones at the sizes Windows asks for at 125 % to 200 % and in Explorer.
constexpr int IcoImages = 9;
constexpr int FirstTrueColourImage = 3;

QRgb Seen(QRgb pixel)
{
    return qAlpha(pixel) == 0 ? 0 : pixel;
}

} // namespace

// The program icon: the PNGs in the resources, the window icon built from raw pixels, and the .ico of the Windows
// build.
class IconTest : public QObject {
    Q_OBJECT

private slots:
    void shouldBuildEachSizeOfWindowIconIntoResources_data()
    {
        QTest::addColumn<int>("size");
        // 20, 24, 40 and 48 are what the toolkit asks for at 125 % and 150 %.
        for (const int size : { 16, 20, 24, 32, 40, 48, 64, 128 })
            QTest::addRow("%d", size) << size;
    }

    void shouldBuildEachSizeOfWindowIconIntoResources()
    {
        QFETCH(int, size);
        const QImage icon(QStringLiteral(":/assets/icon/kornyavka-%1.png").arg(size));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }

    void shouldGiveWindowIconThePngsPixels_data() { shouldBuildEachSizeOfWindowIconIntoResources_data(); }

    void shouldGiveWindowIconThePngsPixels()
    {
        QFETCH(int, size);
        const QIcon icon = ProgramIcon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage built = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage png = QImage(QStringLiteral(":/assets/icon/kornyavka-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(built.size(), QSize(size, size));
        QCOMPARE(built, png);
    }

    void shouldListThreePalettedImagesInIco_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("colours");
        QTest::addColumn<int>("bits");
        QTest::addRow("32_in_2_colours") << 0 << 32 << 2 << 1;
        QTest::addRow("32_in_16_colours") << 1 << 32 << 16 << 4;
        QTest::addRow("16_in_16_colours") << 2 << 16 << 16 << 4;
    }

    void shouldListThreePalettedImagesInIco()
    {
        QFETCH(int, index);
        QFETCH(int, size);
        QFETCH(int, colours);
        QFETCH(int, bits);
        const QByteArray ico = ReadIco();
        QVERIFY(ico.size() > 6 + 3 * 16);
        QCOMPARE(Word(ico, 0), 0);
        QCOMPARE(Word(ico, 2), 1);
        QCOMPARE(Word(ico, 4), IcoImages);

        const int entry = 6 + 16 * index;
        QCOMPARE(int(quint8(ico[entry])), size);
        QCOMPARE(int(quint8(ico[entry + 1])), size);
        QCOMPARE(int(quint8(ico[entry + 2])), colours);
        QCOMPARE(Word(ico, entry + 6), bits);
        const qint64 length = Long(ico, entry + 8);
        const qint64 offset = Long(ico, entry + 12);
        QVERIFY(offset + length <= ico.size());

        // A bitmap with a colour table, its height counting the colour bits and the mask.
        const int rowBytes = ((size * bits + 31) / 32) * 4;
        const int maskRowBytes = ((size + 31) / 32) * 4;
        QCOMPARE(Long(ico, offset), 40);
        QCOMPARE(Long(ico, offset + 4), size);
        QCOMPARE(Long(ico, offset + 8), 2 * size);
        QCOMPARE(Word(ico, offset + 14), bits);
        QCOMPARE(Long(ico, offset + 16), 0);
        QCOMPARE(length, 40 + 4 * colours + (rowBytes + maskRowBytes) * size);
    }

    void shouldShowTheSamePictureInIcoAsInPng_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("size");
        QTest::addRow("32_in_16_colours") << 1 << 32;
        QTest::addRow("16_in_16_colours") << 2 << 16;
    }

    void shouldShowTheSamePictureInIcoAsInPng()
    {
        QFETCH(int, index);
        QFETCH(int, size);
        const QImage image = IcoImage(index);
        const QImage png = QImage(QStringLiteral(":/assets/icon/kornyavka-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (Seen(image.pixel(x, y)) != Seen(png.pixel(x, y)))
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2 differs").arg(x).arg(y)));
            }
        }
    }

    void shouldListTrueColourImageOfEachSizeWindowsAsksFor_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("size");
        int index = FirstTrueColourImage;
        for (const int size : { 20, 24, 40, 48, 64, 256 })
            QTest::addRow("%d", size) << index++ << size;
    }

    // Each a 32-bit image with its alpha channel (a PNG at 256, which the directory gives as 0), and the same
    // picture as the window icon's at that size.
    void shouldListTrueColourImageOfEachSizeWindowsAsksFor()
    {
        QFETCH(int, index);
        QFETCH(int, size);
        const QByteArray ico = ReadIco();
        QCOMPARE(Word(ico, 4), IcoImages);
        const int entry = 6 + 16 * index;
        QCOMPARE(int(quint8(ico[entry])), size % 256);
        QCOMPARE(int(quint8(ico[entry + 1])), size % 256);
        QCOMPARE(int(quint8(ico[entry + 2])), 0);
        QCOMPARE(Word(ico, entry + 6), 32);
        const qint64 length = Long(ico, entry + 8);
        const qint64 offset = Long(ico, entry + 12);
        QVERIFY(offset + length <= ico.size());
        if (size == 256) {
            QVERIFY(ico.mid(offset, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8));
        } else {
            const int maskRowBytes = ((size + 31) / 32) * 4;
            QCOMPARE(Long(ico, offset), 40);
            QCOMPARE(Long(ico, offset + 8), 2 * size);
            QCOMPARE(length, 40 + (4 * size + maskRowBytes) * size);
        }

        const QImage image = IcoImage(index);
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
        if (size == 256)
            return;
        const QImage png = QImage(QStringLiteral(":/assets/icon/kornyavka-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (Seen(image.pixel(x, y)) != Seen(png.pixel(x, y)))
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2 differs").arg(x).arg(y)));
            }
        }
    }

    void shouldDrawTwoColourImageInBlackAndWhiteOverTheSameShape()
    {
        const QImage mono = IcoImage(0);
        const QImage colour = QImage(QStringLiteral(":/assets/icon/kornyavka-32.png")).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(mono.size(), QSize(32, 32));
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb seen = Seen(mono.pixel(x, y));
                const QRgb drawn = Seen(colour.pixel(x, y));
                const QString where = QStringLiteral("pixel %1, %2").arg(x).arg(y);
                QVERIFY2(seen == 0 || seen == qRgb(0, 0, 0) || seen == qRgb(255, 255, 255), qPrintable(where));
                // Black and white parts and the see-through corners stay as they are; colours become one of the two.
                if (drawn == 0 || drawn == qRgb(0, 0, 0) || drawn == qRgb(255, 255, 255))
                    QVERIFY2(seen == drawn, qPrintable(where));
            }
        }
    }
};

QTEST_MAIN(IconTest)
#include "icon_test.moc"
