// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// The desktop's subpixel order (the X resource Xft.rgba, which GNOME and Xfce set) still reaches the menu's text
// when the font list has been cut down as the program starts. Run under a real X server by
// rendering_settings_test.sh, which sets the resource and KORNYAVKA_XFT_RGBA (rgb: coloured fringes; none: grey only).
#include "main_menu_window.h"

#include "../support/driver.h"

#include "fonts.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

namespace {

// Pixels of the box on the screen that are not grey: the colour fringes of subpixel rendering.
int ColouredPixels(const QImage& image)
{
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                ++coloured;
        }
    }
    return coloured;
}

} // namespace

class RenderingSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void shouldDrawMenuTitleInDesktopSubpixelOrder();
};

void RenderingSettingsTest::shouldDrawMenuTitleInDesktopSubpixelOrder()
{
    const QString rgba = qEnvironmentVariable("KORNYAVKA_XFT_RGBA");
    QVERIFY2(rgba == u"rgb" || rgba == u"none", "KORNYAVKA_XFT_RGBA names the Xft.rgba set on the X server");
    MainMenuWindow window([](VariantNumber) {}, [] {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* title = Control<QLabel>(window, QStringLiteral("Label2"));
    QVERIFY(title);
    const QPoint corner = title->mapTo(&window, QPoint(0, 0));
    // What the X server shows, once the first paint has reached it.
    QImage shown;
    QTRY_VERIFY_WITH_TIMEOUT(
        (shown = window.screen()->grabWindow(window.winId(), corner.x(), corner.y(), title->width(), title->height()).toImage(),
            shown.pixel(0, 0) != shown.pixel(shown.width() / 2, shown.height() / 2) || ColouredPixels(shown) > 0),
        5000);
    const int coloured = ColouredPixels(shown);
    if (rgba == u"rgb")
        QVERIFY2(coloured > 0, "no colour fringes along the letters");
    else
        QCOMPARE(coloured, 0);
}

int main(int argc, char* argv[])
{
    KeepOnlyDesignFaces();
    QApplication application(argc, argv);
    RenderingSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "rendering_settings_test.moc"
