// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// Run with a font configuration that hides one of the preferred faces (KORNYAVKA_HIDDEN_FACE names it): every text
// must still come in a face with Cyrillic letters, at its design size.
#include "main_menu_window.h"
#include "navigator.h"
#include "variant_window.h"

#include "../support/driver.h"
#include "../support/scripted_random.h"
#include "../support/window_design.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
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

    ScriptedRandom random;
    Navigator navigator(random, [] {});
    navigator.Open();
    QList<QWidget*> windows { &navigator.Menu() };
    for (int variant = 1; variant <= VariantCount; ++variant)
        windows.append(&navigator.VariantWindowFor(VariantNumber(variant)));

    for (QWidget* window : windows) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const QStringList texts = TextsOf(control);
            if (texts.isEmpty() || texts.join(QString()).isEmpty())
                continue;
            const QString where = window->objectName() + u'.' + control->objectName();
            const QFontInfo resolved(control->font());
            QVERIFY2(resolved.family() != hidden, qPrintable(where));
            QVERIFY2(QFontDatabase::writingSystems(resolved.family()).contains(QFontDatabase::Cyrillic),
                qPrintable(where + u' ' + resolved.family()));
            QCOMPARE(resolved.pointSizeF(), control->font().pointSizeF());
            const QFontMetrics metrics(control->font());
            for (const QString& text : texts) {
                for (const char32_t letter : text.toUcs4())
                    QVERIFY2(letter == U' ' || metrics.inFontUcs4(letter), qPrintable(where + u' ' + text));
            }
        }
    }
}

QTEST_MAIN(FallbackFontsTest)
#include "fallback_fonts_test.moc"
