// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// The font list cut down as the program starts (keep_design_faces.cpp): the toolkit sees only the faces the windows
// are drawn with, those come as the font configuration makes them, and every text of every window is drawn in them,
// since no other face is left to stand in for a missing letter. KORNYAVKA_FACES names the two families expected for
// Arial and MS Sans Serif; KORNYAVKA_ANTIALIAS says whether the configuration antialiases (1) or not (0).
#include "fonts.h"
#include "main_menu_window.h"

#include "../support/drawn_texts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTest>

namespace {

// The families the toolkit names itself, whatever the fonts installed.
const QStringList GenericFamilies { "Serif", "Sans Serif", "Monospace" };

QStringList ExpectedFaces()
{
    return qEnvironmentVariable("KORNYAVKA_FACES").split(u',', Qt::SkipEmptyParts);
}

// The colours inside a box of the picture.
QSet<QRgb> ColoursIn(const QImage& image, QRect box)
{
    QSet<QRgb> colours;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return colours;
}

} // namespace

class DesignFontsTest : public QObject {
    Q_OBJECT

private slots:
    void shouldShowToolkitOnlyFacesWindowsDraw();
    void shouldDrawEachFaceInExpectedFamily_data();
    void shouldDrawEachFaceInExpectedFamily();
    void shouldRenderMenuTitleAsConfigurationSays();
    void shouldDrawEveryTextInKeptFaceAtDesignSize();
};

void DesignFontsTest::shouldShowToolkitOnlyFacesWindowsDraw()
{
    const QSet<QString> drawn { DesignFont(DesignFace::Arial, 24).family(), DesignFont(DesignFace::MsSansSerif, 24).family() };
    QStringList listed = QFontDatabase::families();
    for (const QString& generic : GenericFamilies)
        listed.removeAll(generic);
    QVERIFY2(!listed.isEmpty(), "the toolkit sees no font at all");
    for (const QString& family : listed)
        QVERIFY2(drawn.contains(family), qPrintable(family + QStringLiteral(" is listed though no window draws it")));
}

void DesignFontsTest::shouldDrawEachFaceInExpectedFamily_data()
{
    QTest::addColumn<DesignFace>("face");
    QTest::addColumn<int>("index");
    QTest::newRow("Arial") << DesignFace::Arial << 0;
    QTest::newRow("MS Sans Serif") << DesignFace::MsSansSerif << 1;
}

void DesignFontsTest::shouldDrawEachFaceInExpectedFamily()
{
    QFETCH(DesignFace, face);
    QFETCH(int, index);
    const QStringList expected = ExpectedFaces();
    QVERIFY2(expected.size() == 2, "KORNYAVKA_FACES names the two families");
    const QFont font = DesignFont(face, 24);
    QCOMPARE(font.family(), expected[index]);
    const QFontInfo resolved(font);
    QCOMPARE(resolved.family(), expected[index]);
    QCOMPARE(resolved.pointSizeF(), 24.0);
    QVERIFY(QFontDatabase::writingSystems(resolved.family()).contains(QFontDatabase::Cyrillic));
}

// The menu's title "Верослов" as the pupil sees it: black letters on the window's grey, in grey steps along their
// edges when antialiased, in those two colours alone when not.
void DesignFontsTest::shouldRenderMenuTitleAsConfigurationSays()
{
    const QString antialias = qEnvironmentVariable("KORNYAVKA_ANTIALIAS");
    QVERIFY2(antialias == u"0" || antialias == u"1", "KORNYAVKA_ANTIALIAS says what the configuration wants");
    MainMenuWindow window([](VariantNumber) {}, [] {});
    auto* title = Control<QLabel>(window, QStringLiteral("Label2"));
    QVERIFY(title);
    const QImage picture = window.grab().toImage();
    const QSet<QRgb> colours = ColoursIn(picture, QRect(title->mapTo(&window, QPoint(0, 0)), title->size()));
    if (antialias == u"1")
        QVERIFY2(colours.size() > 2, qPrintable(QString::number(colours.size())));
    else
        QCOMPARE(colours.size(), 2);
}

void DesignFontsTest::shouldDrawEveryTextInKeptFaceAtDesignSize()
{
    const QStringList expected = ExpectedFaces();
    QVERIFY2(expected.size() == 2, "KORNYAVKA_FACES names the two families");
    const AllWindows all;
    const QList<ShownText> texts = TextsOnShow(all.Windows());
    for (const ShownText& shown : texts) {
        const QString family = QFontInfo(shown.Control->font()).family();
        QVERIFY2(expected.contains(family), qPrintable(shown.Where + u' ' + family));
        const QString fault = DrawingFault(shown);
        QVERIFY2(fault.isEmpty(), qPrintable(shown.Where + u' ' + fault));
    }
    QVERIFY2(texts.size() > all.Windows().size(), "the windows show no texts");
}

QTEST_MAIN(DesignFontsTest)
#include "design_fonts_test.moc"
