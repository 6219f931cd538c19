// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// The addresses the start-up checks of a Unix desktop read: DISPLAY as the X library reads it, the session bus's
// address as the bus library reads it, and the address an earlier autolaunch recorded.
#include "session_bus.h"
#include "x_display.h"

#include <QTest>

class XAndBusAddressesTest : public QObject {
    Q_OBJECT

private slots:
    void shouldReadDisplayAsXLibraryDoes_data();
    void shouldReadDisplayAsXLibraryDoes();
    void shouldReadHostNamedUnixAsItsXLibraryDoes();
    void shouldReadBusAddressAsBusLibraryDoes_data();
    void shouldReadBusAddressAsBusLibraryDoes();
    void shouldReadRecordedBusAddress_data();
    void shouldReadRecordedBusAddress();
};

void XAndBusAddressesTest::shouldReadDisplayAsXLibraryDoes_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("number");
    QTest::addRow("local") << QByteArray(":0") << QString() << QString() << 0;
    QTest::addRow("with a screen") << QByteArray(":1.0") << QString() << QString() << 1;
    QTest::addRow("a host") << QByteArray("localhost:10.0") << QString() << QStringLiteral("localhost") << 10;
    QTest::addRow("a protocol") << QByteArray("tcp/localhost:1") << QStringLiteral("tcp") << QStringLiteral("localhost") << 1;
    QTest::addRow("a protocol and no host") << QByteArray("unix/:3") << QStringLiteral("unix") << QString() << 3;
    QTest::addRow("an IPv6 host") << QByteArray("[::1]:2") << QString() << QStringLiteral("::1") << 2;
    QTest::addRow("no colon") << QByteArray("garbage") << QString() << QString() << -1;
    QTest::addRow("no number") << QByteArray(":") << QString() << QString() << -1;
    QTest::addRow("a word for the number") << QByteArray(":abc") << QString() << QString() << -1;
    QTest::addRow("a word for the screen") << QByteArray(":0.abc") << QString() << QString() << -1;
    QTest::addRow("a negative number") << QByteArray(":-1") << QString() << QString() << -1;
    // Given no name, the library would read DISPLAY, set here to another display.
    QTest::addRow("nothing") << QByteArray() << QString() << QString() << -1;
}

void XAndBusAddressesTest::shouldReadDisplayAsXLibraryDoes()
{
    QFETCH(QByteArray, display);
    QFETCH(QString, protocol);
    QFETCH(QString, host);
    QFETCH(int, number);
    const QByteArray before = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":7");
    const XAddress address = ParseXDisplay(display);
    qputenv("DISPLAY", before);
    QCOMPARE(QString::fromStdString(address.protocol), protocol);
    QCOMPARE(QString::fromStdString(address.host), host);
    QCOMPARE(address.number, number);
}

// "unix:0": libxcb 1.15 (Debian 12) reads the host "unix", this machine's socket; 1.17 (Debian 13) takes "unix:" for
// the start of a socket's path and refuses the address, as its own connection to it then does.
void XAndBusAddressesTest::shouldReadHostNamedUnixAsItsXLibraryDoes()
{
    const XAddress address = ParseXDisplay("unix:0");
    const bool thisMachine = address.protocol.empty() && address.host == "unix" && address.number == 0;
    QVERIFY2(thisMachine || address.number == -1, address.host.c_str());
}

void XAndBusAddressesTest::shouldReadBusAddressAsBusLibraryDoes_data()
{
    QTest::addColumn<QByteArray>("address");
    // Each entry as "kind key=value,…", the entries apart by "; "; "refused" where the library refuses the address.
    QTest::addColumn<QString>("entries");
    QTest::addRow("the user's bus") << QByteArray("unix:path=/run/user/1000/bus") << QStringLiteral("unix path=/run/user/1000/bus");
    QTest::addRow("escaped") << QByteArray("unix:path=/tmp/a%20b%2Cc") << QStringLiteral("unix path=/tmp/a b,c");
    QTest::addRow("two entries") << QByteArray("unix:path=/nothing;unix:abstract=/tmp/dbus-x,guid=0123")
                                 << QStringLiteral("unix path=/nothing; unix abstract=/tmp/dbus-x");
    QTest::addRow("a last semicolon") << QByteArray("unix:path=/x;") << QStringLiteral("unix path=/x");
    QTest::addRow("tcp") << QByteArray("tcp:host=localhost,port=4711,family=ipv4")
                         << QStringLiteral("tcp family=ipv4,host=localhost,port=4711");
    QTest::addRow("nonce-tcp") << QByteArray("nonce-tcp:host=127.0.0.1,port=1,noncefile=/tmp/nonce")
                               << QStringLiteral("nonce-tcp host=127.0.0.1,noncefile=/tmp/nonce,port=1");
    QTest::addRow("unixexec, its arguments up to the first missing") << QByteArray(
        "unixexec:path=/bin/sh,argv1=-c,argv2=exit,argv4=skipped") << QStringLiteral("unixexec argv1=-c,argv2=exit,path=/bin/sh");
    QTest::addRow("autolaunch") << QByteArray("autolaunch:") << QStringLiteral("autolaunch ");
    QTest::addRow("a key with no value") << QByteArray("unix:path") << QStringLiteral("refused");
    QTest::addRow("no kind") << QByteArray("nonsense") << QStringLiteral("refused");
    QTest::addRow("an empty entry between") << QByteArray("unix:path=/x;;unix:path=/y") << QStringLiteral("refused");
    QTest::addRow("a broken escape") << QByteArray("unix:path=/%zz") << QStringLiteral("refused");
    QTest::addRow("nothing") << QByteArray() << QStringLiteral("refused");
}

void XAndBusAddressesTest::shouldReadBusAddressAsBusLibraryDoes()
{
    QFETCH(QByteArray, address);
    QFETCH(QString, entries);
    const std::optional<std::vector<BusEntry>> read = BusAddressEntries(address);
    QStringList found;
    for (const BusEntry& entry : read.value_or(std::vector<BusEntry>())) {
        QStringList values;
        for (const auto& [key, value] : entry.values)
            values.append(QString::fromStdString(key + '=' + value));
        found.append(QString::fromStdString(entry.kind) + u' ' + values.join(u','));
    }
    QCOMPARE(read ? found.join(QStringLiteral("; ")) : QStringLiteral("refused"), entries);
}

void XAndBusAddressesTest::shouldReadRecordedBusAddress_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::addRow("the address, quoted") << QByteArray("DBUS_SESSION_BUS_ADDRESS") << QByteArray("unix:abstract=/tmp/dbus-ab,guid=12");
    QTest::addRow("the process") << QByteArray("DBUS_SESSION_BUS_PID") << QByteArray("42");
    QTest::addRow("not there") << QByteArray("DBUS_SYSTEM_BUS_ADDRESS") << QByteArray();
    QTest::addRow("not a longer name's") << QByteArray("DBUS_SESSION_BUS") << QByteArray();
}

// As dbus-launch writes it into ~/.dbus/session-bus/.
void XAndBusAddressesTest::shouldReadRecordedBusAddress()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    const QByteArray recorded = "# This shell script holds the session bus's address.\n"
                                "DBUS_SESSION_BUS_ADDRESS='unix:abstract=/tmp/dbus-ab,guid=12'\n"
                                "DBUS_SESSION_BUS_PID=42\n"
                                "DBUS_SESSION_BUS_WINDOWID=16777217\n";
    QCOMPARE(ShellAssignment(recorded, name), value);
}

QTEST_GUILESS_MAIN(XAndBusAddressesTest)
#include "x_and_bus_addresses_test.moc"
