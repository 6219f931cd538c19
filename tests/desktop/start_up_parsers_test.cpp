// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// What the program reads before the application exists, on every system: the platform plug-in asked for, the
// plug-ins the toolkit's fatal message lists, and the scale values it is given.
#include "platform_request.h"
#include "scale_values.h"

#include <QTest>

class StartUpParsersTest : public QObject {
    Q_OBJECT

private slots:
    void shouldReadPlatformAskedFor_data();
    void shouldReadPlatformAskedFor();
    void shouldReadPlatformsFatalMessageLists_data();
    void shouldReadPlatformsFatalMessageLists();
    void shouldTakeOnlyScalesWindowsCanBeDrawnWith_data();
    void shouldTakeOnlyScalesWindowsCanBeDrawnWith();
    void shouldTakeScreenScalesOnlyWhenEachIsUsable_data();
    void shouldTakeScreenScalesOnlyWhenEachIsUsable();
    void shouldDropOnlyUnusableScaleValues_data();
    void shouldDropOnlyUnusableScaleValues();
};

void StartUpParsersTest::shouldReadPlatformAskedFor_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fromArguments");
    const QByteArray program = "kornyavka";
    QTest::addRow("nothing asked") << QList<QByteArray> { program } << QByteArray() << QString() << false;
    QTest::addRow("QT_QPA_PLATFORM") << QList<QByteArray> { program } << QByteArray("xcb") << QStringLiteral("xcb") << false;
    QTest::addRow("QT_QPA_PLATFORM with options")
        << QList<QByteArray> { program } << QByteArray(" offscreen:fontengine=freetype ") << QStringLiteral("offscreen") << false;
    QTest::addRow("a list in QT_QPA_PLATFORM, its first")
        << QList<QByteArray> { program } << QByteArray("wayland;xcb") << QStringLiteral("wayland") << false;
    QTest::addRow("-platform over QT_QPA_PLATFORM")
        << QList<QByteArray> { program, "-platform", "offscreen" } << QByteArray("xcb") << QStringLiteral("offscreen") << true;
    QTest::addRow("--platform") << QList<QByteArray> { program, "--platform", "minimal" } << QByteArray() << QStringLiteral("minimal")
                                << true;
    QTest::addRow("the last -platform") << QList<QByteArray> { program, "-platform", "xcb", "-platform", "wayland:option" } << QByteArray()
                                        << QStringLiteral("wayland") << true;
    QTest::addRow("-platform with no value after it")
        << QList<QByteArray> { program, "-platform" } << QByteArray("xcb") << QStringLiteral("xcb") << false;
    QTest::addRow("the program's own name is no argument")
        << QList<QByteArray> { "-platform", "minimal" } << QByteArray() << QString() << false;
}

void StartUpParsersTest::shouldReadPlatformAskedFor()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QByteArray, variable);
    QFETCH(QString, name);
    QFETCH(bool, fromArguments);
    const PlatformRequest request = RequestedPlatform(arguments, variable);
    QCOMPARE(request.name, name);
    QCOMPARE(request.fromArguments, fromArguments);
}

void StartUpParsersTest::shouldReadPlatformsFatalMessageLists_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("platforms");
    QTest::addRow("Debian's plug-ins") << QStringLiteral(
        "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
        "application may fix this problem.\n\nAvailable platform plugins are: eglfs, linuxfb, minimal, "
        "offscreen, vkkhrdisplay, vnc, wayland, xcb.\n")
                                       << QStringList { QStringLiteral("eglfs"), QStringLiteral("linuxfb"), QStringLiteral("minimal"),
                                              QStringLiteral("offscreen"), QStringLiteral("vkkhrdisplay"), QStringLiteral("vnc"),
                                              QStringLiteral("wayland"), QStringLiteral("xcb") };
    QTest::addRow("one plug-in") << QStringLiteral("Available platform plugins are: windows.") << QStringList { QStringLiteral("windows") };
    QTest::addRow("none listed") << QStringLiteral("qt.qpa.xcb: could not connect to display :97") << QStringList();
}

void StartUpParsersTest::shouldReadPlatformsFatalMessageLists()
{
    QFETCH(QString, message);
    QFETCH(QStringList, platforms);
    QCOMPARE(AvailablePlatforms(message), platforms);
}

void StartUpParsersTest::shouldTakeOnlyScalesWindowsCanBeDrawnWith_data()
{
    QTest::addColumn<QString>("text");
    // 0 for a scale the windows cannot be drawn with.
    QTest::addColumn<double>("scale");
    QTest::addRow("1") << QStringLiteral("1") << 1.0;
    QTest::addRow("1.5") << QStringLiteral("1.5") << 1.5;
    QTest::addRow("the smallest") << QStringLiteral("0.5") << 0.5;
    QTest::addRow("the largest") << QStringLiteral("5") << 5.0;
    QTest::addRow("spaces around") << QStringLiteral(" 2 ") << 2.0;
    QTest::addRow("too small") << QStringLiteral("0.49") << 0.0;
    QTest::addRow("too large") << QStringLiteral("5.01") << 0.0;
    QTest::addRow("a decimal comma") << QStringLiteral("1,5") << 0.0;
    QTest::addRow("negative") << QStringLiteral("-1") << 0.0;
    QTest::addRow("not a number") << QStringLiteral("nan") << 0.0;
    QTest::addRow("infinite") << QStringLiteral("inf") << 0.0;
    QTest::addRow("a word") << QStringLiteral("big") << 0.0;
}

void StartUpParsersTest::shouldTakeOnlyScalesWindowsCanBeDrawnWith()
{
    QFETCH(QString, text);
    QFETCH(double, scale);
    QCOMPARE(UsableScale(text).value_or(0.0), scale);
}

void StartUpParsersTest::shouldTakeScreenScalesOnlyWhenEachIsUsable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("usable");
    QTest::addRow("by order") << QStringLiteral("1.5;2") << true;
    QTest::addRow("by screen name") << QStringLiteral("DP-1=1.5;HDMI-1=2") << true;
    QTest::addRow("a last semicolon") << QStringLiteral("2;") << true;
    QTest::addRow("one too large") << QStringLiteral("1.5;9") << false;
    QTest::addRow("one named screen's a word") << QStringLiteral("DP-1=1.5;HDMI-1=big") << false;
    QTest::addRow("a decimal comma by name") << QStringLiteral("DP-1=1,5") << false;
}

void StartUpParsersTest::shouldTakeScreenScalesOnlyWhenEachIsUsable()
{
    QFETCH(QString, text);
    QFETCH(bool, usable);
    QCOMPARE(UsableScreenScales(text), usable);
}

void StartUpParsersTest::shouldDropOnlyUnusableScaleValues_data()
{
    QTest::addColumn<QByteArray>("scale");
    QTest::addColumn<QByteArray>("screenScales");
    QTest::addColumn<bool>("scaleKept");
    QTest::addColumn<bool>("screenScalesKept");
    QTest::addRow("both usable") << QByteArray("1.25") << QByteArray("DP-1=2") << true << true;
    QTest::addRow("the scale unusable") << QByteArray("0") << QByteArray("2") << false << true;
    QTest::addRow("a screen's scale unusable") << QByteArray("2") << QByteArray("1.5;nan") << true << false;
}

// What goes is what the toolkit cannot draw with, and nothing else.
void StartUpParsersTest::shouldDropOnlyUnusableScaleValues()
{
    QFETCH(QByteArray, scale);
    QFETCH(QByteArray, screenScales);
    QFETCH(bool, scaleKept);
    QFETCH(bool, screenScalesKept);
    qputenv("QT_SCALE_FACTOR", scale);
    qputenv("QT_SCREEN_SCALE_FACTORS", screenScales);
    IgnoreUnusableScaleValues();
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), scaleKept ? scale : QByteArray());
    QCOMPARE(qgetenv("QT_SCREEN_SCALE_FACTORS"), screenScalesKept ? screenScales : QByteArray());
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

QTEST_GUILESS_MAIN(StartUpParsersTest)
#include "start_up_parsers_test.moc"
