// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "start_up_checks.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Long enough for a loaded machine's bus or X server to answer, short enough not to be felt as a hang.
constexpr int AnswerTimeoutMs = 1000;

// A socket, closed when it goes.
class Socket {
public:
    explicit Socket(int descriptor = -1)
        : descriptor(descriptor)
    {
    }
    Socket(Socket&& other) noexcept
        : descriptor(std::exchange(other.descriptor, -1))
    {
    }
    Socket& operator=(Socket&&) = delete;
    ~Socket()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }

    bool Connected() const { return descriptor >= 0; }
    int Descriptor() const { return descriptor; }

private:
    int descriptor;
};

bool WaitFor(int descriptor, short events, int timeoutMs)
{
    pollfd entry { descriptor, events, 0 };
    int ready = 0;
    do
        ready = ::poll(&entry, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    return ready == 1 && (entry.revents & events) != 0;
}

// A stream socket connected to the address within the time, or an unconnected one.
Socket ConnectWithin(int family, const sockaddr* address, socklen_t length)
{
    Socket socket(::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.Connected())
        return socket;
    if (::connect(socket.Descriptor(), address, length) == 0)
        return socket;
    int error = errno;
    if (error == EINPROGRESS && WaitFor(socket.Descriptor(), POLLOUT, AnswerTimeoutMs)) {
        socklen_t size = sizeof error;
        if (::getsockopt(socket.Descriptor(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
            return socket;
    }
    return Socket();
}

// A local socket by its path, or by its name in the abstract namespace.
Socket ConnectLocal(const std::string& name, bool abstract)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (name.empty() || offset + name.size() >= sizeof address.sun_path)
        return Socket();
    std::memcpy(address.sun_path + offset, name.data(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size() + (abstract ? 0 : 1));
    return ConnectWithin(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length);
}

bool TcpAnswers(const std::string& host, int port)
{
    addrinfo hints {};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return false;
    bool answered = false;
    for (const addrinfo* entry = found; entry && !answered; entry = entry->ai_next)
        answered = ConnectWithin(entry->ai_family, entry->ai_addr, entry->ai_addrlen).Connected();
    ::freeaddrinfo(found);
    return answered;
}

// DISPLAY as X reads it: [protocol/][host]:number[.screen]; number is -1 where the text is no such address.
struct XAddress {
    std::string protocol;
    std::string host;
    int number = -1;
};

XAddress ParseXDisplay(const QByteArray& display)
{
    XAddress address;
    const qsizetype colon = display.lastIndexOf(':');
    if (colon < 0)
        return address;
    QByteArray host = display.left(colon);
    const qsizetype slash = host.indexOf('/');
    if (slash > 0 && !host.startsWith('/')) {
        address.protocol = host.left(slash).toStdString();
        host = host.mid(slash + 1);
    }
    if (host.startsWith('[') && host.endsWith(']'))
        host = host.mid(1, host.size() - 2);
    address.host = host.toStdString();
    const QByteArray number = display.mid(colon + 1).split('.').front();
    bool isNumber = false;
    const int value = number.toInt(&isNumber);
    if (isNumber && value >= 0 && !number.startsWith('+') && !number.startsWith('-'))
        address.number = value;
    return address;
}

// The session bus answers the first words of its handshake, does not, or the address is one this check cannot
// reach (another transport), which is left to the toolkit.
enum class BusAnswer { Answers, Silent, Unreachable, NotChecked };

BusAnswer ProbeLocalBus(const std::string& name, bool abstract)
{
    const Socket socket = ConnectLocal(name, abstract);
    if (!socket.Connected())
        return BusAnswer::Unreachable;
    const std::string greeting
        = std::string(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(static_cast<qulonglong>(::getuid())).toHex().toStdString() + "\r\n";
    if (::send(socket.Descriptor(), greeting.data(), greeting.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(greeting.size()))
        return BusAnswer::Unreachable;
    if (!WaitFor(socket.Descriptor(), POLLIN, AnswerTimeoutMs))
        return BusAnswer::Silent;
    char reply[64];
    return ::recv(socket.Descriptor(), reply, sizeof reply, 0) > 0 ? BusAnswer::Answers : BusAnswer::Unreachable;
}

// A bus address is a list of transports tried in turn, each "kind:key=value,key=value" with %-escaped values.
BusAnswer ProbeBus(const QByteArray& addresses)
{
    for (const QByteArray& entry : addresses.split(';')) {
        if (entry.isEmpty())
            continue;
        if (!entry.startsWith("unix:"))
            return BusAnswer::NotChecked;
        BusAnswer answer = BusAnswer::NotChecked;
        for (const QByteArray& pair : entry.mid(5).split(',')) {
            const qsizetype equals = pair.indexOf('=');
            const QByteArray key = pair.left(equals);
            const std::string value = QByteArray::fromPercentEncoding(pair.mid(equals + 1)).toStdString();
            if (key == "path" || key == "abstract")
                answer = ProbeLocalBus(value, key == "abstract");
        }
        if (answer != BusAnswer::Unreachable)
            return answer;
    }
    return BusAnswer::Unreachable;
}

// The value of one NAME='value' line of a file that dbus-launch wrote.
QByteArray ShellAssignment(const QByteArray& text, const QByteArray& name)
{
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith(name + '=')) {
            QByteArray value = line.mid(name.size() + 1).trimmed();
            if (value.size() >= 2 && value.startsWith('\'') && value.endsWith('\''))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

// The bus the toolkit finds when no address is given: the user's bus in the runtime folder, or the one an earlier
// autolaunch on this X display recorded in the home folder.
QByteArray DefaultBusAddress()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(QString::fromLocal8Bit(runtime + "/bus")))
        return "unix:path=" + runtime + "/bus";
    const XAddress display = ParseXDisplay(qgetenv("DISPLAY"));
    const QByteArray home = qgetenv("HOME");
    if (display.number < 0 || home.isEmpty())
        return {};
    for (const char* machineIdFile : { "/var/lib/dbus/machine-id", "/etc/machine-id" }) {
        QFile machineId(QString::fromLatin1(machineIdFile));
        if (!machineId.open(QIODevice::ReadOnly))
            continue;
        QFile recorded(QString::fromLocal8Bit(
            home + "/.dbus/session-bus/" + machineId.readAll().trimmed() + '-' + QByteArray::number(display.number)));
        if (recorded.open(QIODevice::ReadOnly))
            return ShellAssignment(recorded.readAll(), "DBUS_SESSION_BUS_ADDRESS");
        return {};
    }
    return {};
}

QString MissingPlatformText(const QString& platform, bool fromArguments = false)
{
    if (platform == QStringLiteral("wayland"))
        return QStringLiteral("Корнявке нужен модуль Qt для Wayland: установите пакет qt6-wayland.");
    if (platform == QStringLiteral("xcb"))
        return QStringLiteral("Корнявке нужен модуль Qt для X11: установите пакет libqt6gui6.");
    if (fromArguments)
        return QStringLiteral("Корнявка не нашла модуль Qt «%1», указанный в параметре -platform.").arg(platform);
    return QStringLiteral("Корнявка не нашла модуль Qt «%1», указанный в QT_QPA_PLATFORM.").arg(platform);
}

// An address of a kind no bus has, which the toolkit refuses at once.
constexpr char NoBusAddress[] = "disabled:";

// An X server answers at the address (a local socket, or a host and port).
bool X11DisplayThere(const XAddress& address)
{
    if (address.number < 0)
        return false;
    if (address.host.starts_with('/'))
        return QFileInfo::exists(QString::fromStdString(address.host));
    const bool local = address.protocol == "unix" || address.protocol == "local"
        || (address.protocol.empty() && (address.host.empty() || address.host == "unix"));
    if (!local)
        return TcpAnswers(address.host.empty() ? std::string("localhost") : address.host, 6000 + address.number);
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(address.number);
    return ConnectLocal(socket, true).Connected() || ConnectLocal(socket, false).Connected();
}

// A Wayland compositor's socket named in WAYLAND_DISPLAY exists.
bool WaylandDisplayThere()
{
    const QString name = QString::fromLocal8Bit(qgetenv("WAYLAND_DISPLAY"));
    if (name.isEmpty())
        return false;
    return QFileInfo::exists(name.startsWith(u'/') ? name : QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + u'/' + name);
}

} // namespace

void NoteAtStartUp(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

void SayStartUpFailure(const QString& text)
{
    NoteAtStartUp(text);
}

// Debian's toolkit loads its platform plug-ins from files, found only as the application starts.
QStringList BuiltInPlatforms()
{
    return {};
}

QString PrepareScreenReaderLink()
{
    // The bridge starts with the first window, which no display means never.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    const QByteArray given = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray address = given.isEmpty() ? DefaultBusAddress() : given;
    const BusAnswer answer = address.isEmpty() ? BusAnswer::Unreachable : ProbeBus(address);
    if (answer == BusAnswer::Answers || answer == BusAnswer::NotChecked)
        return {};
    qputenv("DBUS_SESSION_BUS_ADDRESS", NoBusAddress);
    if (address.isEmpty())
        return QStringLiteral("Корнявка работает без связи с экранным диктором: сеанс D-Bus не найден.");
    if (answer == BusAnswer::Silent)
        return QStringLiteral("Корнявка работает без связи с экранным диктором: сеанс D-Bus не отвечает.");
    return QStringLiteral("Корнявка работает без связи с экранным диктором: сеанс D-Bus недоступен.");
}

QString StartUpFailureText(const PlatformRequest& request, const QStringList& available)
{
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    const XAddress xAddress = ParseXDisplay(display);
    const bool x11 = X11DisplayThere(xAddress);
    const bool wayland = WaylandDisplayThere();
    const QString& requested = request.name;
    if (!available.isEmpty()) {
        if (!requested.isEmpty() && !available.contains(requested))
            return MissingPlatformText(requested, request.fromArguments);
        if (requested.isEmpty() && wayland && !x11 && !available.contains(QStringLiteral("wayland")))
            return MissingPlatformText(QStringLiteral("wayland"));
        if (requested.isEmpty() && x11 && !available.contains(QStringLiteral("xcb")))
            return MissingPlatformText(QStringLiteral("xcb"));
    }
    if (x11 || wayland)
        return QStringLiteral("Корнявке не удалось открыть окно на этом рабочем столе.");
    if (display.isEmpty() && waylandDisplay.isEmpty())
        return QStringLiteral("Корнявке нужен графический рабочий стол: не удалось подключиться к дисплею.");
    if (display.isEmpty() || requested == QStringLiteral("wayland"))
        return QStringLiteral("Корнявке нужен графический рабочий стол: дисплей «%1», указанный в WAYLAND_DISPLAY, не найден.")
            .arg(QString::fromLocal8Bit(waylandDisplay));
    if (xAddress.number < 0)
        return QStringLiteral("Корнявке нужен графический рабочий стол: «%1» в DISPLAY — не адрес дисплея.")
            .arg(QString::fromLocal8Bit(display));
    return QStringLiteral("Корнявке нужен графический рабочий стол: дисплей «%1», указанный в DISPLAY, не найден.")
        .arg(QString::fromLocal8Bit(display));
}
