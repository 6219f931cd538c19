// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// Run with a font configuration that hides one of the preferred faces (KORNYAVKA_HIDDEN_FACE names it): every text
// must still come in a face with Cyrillic letters, at its design size.
#include "../support/drawn_texts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

class FallbackFontsTest : public QObject {
    Q_OBJECT

private slots:
    void shouldShowEveryTextInCyrillicFaceAtDesignSize();
};

void FallbackFontsTest::shouldShowEveryTextInCyrillicFaceAtDesignSize()
{
    const QString hidden = qEnvironmentVariable("KORNYAVKA_HIDDEN_FACE");
    QVERIFY2(!hidden.isEmpty(), "KORNYAVKA_HIDDEN_FACE names the face the font configuration hides");
    QVERIFY2(!QFontDatabase::families().contains(hidden), "the font configuration did not hide the face");

    const AllWindows all;
    for (const ShownText& shown : TextsOnShow(all.Windows())) {
        QVERIFY2(QFontInfo(shown.Control->font()).family() != hidden, qPrintable(shown.Where));
        const QString fault = DrawingFault(shown);
        QVERIFY2(fault.isEmpty(), qPrintable(shown.Where + u' ' + fault));
    }
}

QTEST_MAIN(FallbackFontsTest)
#include "fallback_fonts_test.moc"
