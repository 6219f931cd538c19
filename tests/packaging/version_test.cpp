// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "program.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

QString ReadText(const char* path)
{
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The first capture of every match of `pattern` in `text`; ^ and $ match at each line.
QStringList Captures(const QString& text, const QString& pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern, QRegularExpression::MultilineOption).globalMatch(text))
        found << match.captured(1);
    return found;
}

// The version of the newest release in the metainfo file (AppStream lists the newest first).
QString NewestRelease()
{
    QXmlStreamReader xml(ReadText(KORNYAVKA_METAINFO));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("release"))
            return xml.attributes().value(QStringLiteral("version")).toString();
    }
    return {};
}

} // namespace

// The one version, from project() in the top CMakeLists.txt, wherever a pupil, a teacher or a package manager reads it.
class VersionTest : public QObject {
    Q_OBJECT

private slots:
    void shouldGiveTheProjectVersionEverywhere_data()
    {
        QTest::addColumn<QStringList>("versions");
        QTest::addRow("the program") << QStringList { qApp->applicationVersion() };
        QTest::addRow("the newest release of the metainfo") << QStringList { NewestRelease() };
        QTest::addRow("the metainfo's screenshots, at the release's tag")
            << Captures(ReadText(KORNYAVKA_METAINFO), QStringLiteral("<image[^>]*>[^<]*/v([^/<]+)/docs/screenshots/"));
        QTest::addRow("the English manual page")
            << Captures(ReadText(KORNYAVKA_MAN_PAGE), QStringLiteral("^\\.TH .*\"Kornyavka ([^\"]+)\""));
        QTest::addRow("the Russian manual page")
            << Captures(ReadText(KORNYAVKA_RU_MAN_PAGE), QStringLiteral("^\\.TH .*\"Корнявка ([^\"]+)\""));
        QTest::addRow("the Windows resource") << Captures(
            ReadText(KORNYAVKA_WINDOWS_RESOURCE), QStringLiteral("VALUE \"(?:File|Product)Version\", \"([^\"]+)\""));
    }

    void shouldGiveTheProjectVersionEverywhere()
    {
        QFETCH(QStringList, versions);
        QVERIFY2(!versions.isEmpty(), "no version found");
        for (const QString& version : versions)
            QCOMPARE(version, QStringLiteral(KORNYAVKA_PROJECT_VERSION));
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    SetUpApplication(application);
    VersionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "version_test.moc"
