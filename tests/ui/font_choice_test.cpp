// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// A test process, which sees the whole font list, chooses the faces the program chooses with the list cut down as it
// starts: the same families, drawn in the same installed faces, under whichever font configuration FONTCONFIG_FILE
// names. The program's side is this executable started again with --as-program, which cuts the list first as
// main.cpp does and prints what it chose.
#include "fonts.h"
#include "main_menu_window.h"

#include <QApplication>
#include <QFontInfo>
#include <QProcess>
#include <QTest>

#include <cstdio>

namespace {

// One line per face and per control of the menu: what is asked for, and the installed face that draws it.
QStringList Choices()
{
    QStringList lines;
    const auto add = [&lines](const QString& what, const QFont& font) {
        lines.append(what + u'\t' + font.family() + u'\t' + QFontInfo(font).family());
    };
    add(QStringLiteral("Arial"), DesignFont(DesignFace::Arial, 24));
    add(QStringLiteral("MS Sans Serif"), DesignFont(DesignFace::MsSansSerif, 24));
    MainMenuWindow menu([](VariantNumber) {}, [] {});
    for (const QWidget* control : menu.findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty())
            add(control->objectName(), control->font());
    }
    return lines;
}

} // namespace

class FontChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void shouldChooseAsProgramWithCutDownList();
};

void FontChoiceTest::shouldChooseAsProgramWithCutDownList()
{
    QProcess program;
    program.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--as-program") });
    QVERIFY2(program.waitForFinished(60000), "the program's side did not end");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QStringList programs = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    const QStringList tests = Choices();
    QVERIFY2(tests.size() > 2, "the menu has no controls");
    QCOMPARE(tests.size(), programs.size());
    for (qsizetype i = 0; i < tests.size(); ++i)
        QCOMPARE(tests[i], programs[i]);
}

int main(int argc, char* argv[])
{
    if (argc == 2 && qstrcmp(argv[1], "--as-program") == 0) {
        KeepOnlyDesignFaces();
        QApplication application(argc, argv);
        for (const QString& line : Choices())
            std::printf("%s\n", line.toUtf8().constData());
        return 0;
    }
    QApplication application(argc, argv);
    FontChoiceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "font_choice_test.moc"
