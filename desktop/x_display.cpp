// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "x_display.h"

#include "probe_socket.h"

#include <QFile>
#include <QString>

#include <cstdlib>
#include <utility>

#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// The user's cookie for the display, as the X library picks it from the authority file: its name and data, both
// empty where there is none (the server then answers whether it takes the connection without).
std::pair<QByteArray, QByteArray> XCookie(const XAddress& address, bool local)
{
    QByteArray path = qgetenv("XAUTHORITY");
    if (path.isEmpty())
        path = qgetenv("HOME") + "/.Xauthority";
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.read(1 << 20);
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    constexpr int LocalFamily = 256;
    constexpr int AnyFamily = 65535;
    qsizetype at = 0;
    const auto number = [&text, &at](int& value) {
        if (at + 2 > text.size())
            return false;
        value = (static_cast<unsigned char>(text[at]) << 8) | static_cast<unsigned char>(text[at + 1]);
        at += 2;
        return true;
    };
    const auto field = [&](QByteArray& value) {
        int length = 0;
        if (!number(length) || at + length > text.size())
            return false;
        value = text.mid(at, length);
        at += length;
        return true;
    };
    for (;;) {
        int family = 0;
        QByteArray where, display, name, data;
        if (!number(family) || !field(where) || !field(display) || !field(name) || !field(data))
            return {};
        if (name != "MIT-MAGIC-COOKIE-1" || (!display.isEmpty() && display != QByteArray::number(address.number)))
            continue;
        if (family == AnyFamily || !local || (family == LocalFamily && where == host))
            return { name, data };
    }
}

} // namespace

XAddress ParseXDisplay(const QByteArray& display)
{
    XAddress address;
    // Given no name, the library would read DISPLAY itself.
    if (display.isEmpty())
        return address;
    char* host = nullptr;
    int number = -1;
    if (!xcb_parse_display(display.constData(), &host, &number, nullptr))
        return address;
    address.host = host;
    std::free(host);
    // The library takes everything before the last slash for the protocol, except in the path of a socket, which it
    // gives whole as the host.
    const qsizetype slash = display.lastIndexOf('/');
    if (slash >= 0 && !display.startsWith('/'))
        address.protocol = display.left(slash).toStdString();
    if (address.host.size() >= 2 && address.host.starts_with('[') && address.host.ends_with(']'))
        address.host = address.host.substr(1, address.host.size() - 2);
    address.number = number < 0 ? -1 : number;
    return address;
}

XAnswer ProbeX(const XAddress& address)
{
    if (address.number < 0)
        return XAnswer::Unreachable;
    const Deadline deadline;
    const bool local = address.protocol == "unix" || address.protocol == "local"
        || (address.protocol.empty() && (address.host.empty() || address.host == "unix" || address.host.starts_with('/')));
    Socket socket;
    if (address.host.starts_with('/')) {
        socket = ConnectLocal(address.host, false, deadline);
    } else if (!local) {
        socket = ConnectTcp(address.host, std::to_string(6000 + address.number), AF_UNSPEC, deadline);
    } else {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(address.number);
        socket = ConnectLocal(path, true, deadline);
        if (!socket.Connected())
            socket = ConnectLocal(path, false, deadline);
    }
    if (!socket.Connected())
        return XAnswer::Unreachable;
    // The opening of the connection, little-endian, protocol 11.0, with the cookie; every server answers it.
    const auto [name, data] = XCookie(address, local);
    const auto padded = [](QByteArray bytes) { return bytes.leftJustified((bytes.size() + 3) / 4 * 4, '\0'); };
    QByteArray opening("l\0\x0b\0\0\0", 6);
    for (const qsizetype length : { name.size(), data.size() }) {
        opening.append(static_cast<char>(length & 0xff));
        opening.append(static_cast<char>((length >> 8) & 0xff));
    }
    opening += QByteArray(2, '\0') + padded(name) + padded(data);
    if (!SendAll(socket, opening.toStdString(), deadline))
        return XAnswer::Unreachable;
    std::string reply;
    switch (Receive(socket, reply, deadline)) {
    case Heard::Bytes:
        return XAnswer::Answers;
    case Heard::Nothing:
        return XAnswer::Silent;
    case Heard::Closed:
        break;
    }
    return XAnswer::Unreachable;
}
