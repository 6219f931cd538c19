// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// The faces on Windows, chosen through the toolkit's font database: where Windows lists the design's faces under
// their own names (the test prefix gives Wine such faces), the windows draw in them, at every design size, and not
// in a stand-in. The choice asks the toolkit about the candidate families alone: the faces of every installed family
// read one by one would make the start grow with the fonts installed.
#include "design_family.h"
#include "fonts.h"
#include "main_menu_window.h"

#include "../support/driver.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

namespace {

// The families whose faces the toolkit's Windows font database reads, as its debug messages name them, one each.
QStringList readFamilies;
QtMessageHandler earlierHandler = nullptr;

void NoteReadFamily(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QRegularExpression quotedName(QStringLiteral("^\"(.*)\"$"));
    const QRegularExpressionMatch match = quotedName.match(message);
    if (type == QtDebugMsg && context.category && qstrcmp(context.category, "qt.qpa.fonts") == 0) {
        // Each face read is also told, as "addFontToDatabase FAMILY …".
        if (match.hasMatch() && !match.captured(1).startsWith(QStringLiteral("addFontToDatabase ")))
            readFamilies.append(match.captured(1));
        return;
    }
    earlierHandler(type, context, message);
}

} // namespace

class WindowsFontsTest : public QObject {
    Q_OBJECT

private slots:
    void shouldReadFacesOfCandidateFamiliesAlone();
    void shouldDrawEachFaceInWindowsOwnScalableFamily_data();
    void shouldDrawEachFaceInWindowsOwnScalableFamily();
    void shouldDrawMenuHeadingInMsSansSerif();
};

// First, before any other choice of a face has read anything.
void WindowsFontsTest::shouldReadFacesOfCandidateFamiliesAlone()
{
    const QStringList candidates { "Arial", "Liberation Sans", "DejaVu Sans", "MS Sans Serif", "Microsoft Sans Serif", "PT Sans" };
    QVERIFY2(QFontDatabase::families().size() > 2 * candidates.size(), "the prefix lists too few families to tell");
    readFamilies.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.fonts.debug=true"));
    earlierHandler = qInstallMessageHandler(NoteReadFamily);
    const QString arial = DesignFamily(DesignFace::Arial);
    const QString msSansSerif = DesignFamily(DesignFace::MsSansSerif);
    qInstallMessageHandler(earlierHandler);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.fonts.debug=false"));
    QCOMPARE(arial, QStringLiteral("Arial"));
    QVERIFY2(
        msSansSerif == QStringLiteral("MS Sans Serif") || msSansSerif == QStringLiteral("Microsoft Sans Serif"), qPrintable(msSansSerif));
    for (const QString& family : std::as_const(readFamilies))
        QVERIFY2(candidates.contains(family, Qt::CaseInsensitive),
            qPrintable(QStringLiteral("read the faces of %1, %2 families in all").arg(family).arg(readFamilies.size())));
}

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
