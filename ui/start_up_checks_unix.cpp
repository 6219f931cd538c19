// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "start_up_checks.h"

#include "x_resources.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// All of one check of the bus or the X server, from connecting to the last answer it waits for: long enough for a
// loaded machine's server to answer, short enough not to be felt as a hang.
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
    Socket& operator=(Socket&& other) noexcept
    {
        std::swap(descriptor, other.descriptor);
        return *this;
    }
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

// The moment all of one check's waiting shares: connecting, and every answer after.
class Deadline {
public:
    Deadline()
        : end(std::chrono::steady_clock::now() + std::chrono::milliseconds(AnswerTimeoutMs))
    {
    }

    int LeftMs() const
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        return std::max(0, static_cast<int>(left.count()));
    }

private:
    std::chrono::steady_clock::time_point end;
};

bool WaitFor(int descriptor, short events, const Deadline& deadline)
{
    pollfd entry { descriptor, events, 0 };
    int ready = 0;
    do
        ready = ::poll(&entry, 1, deadline.LeftMs());
    while (ready < 0 && errno == EINTR);
    return ready == 1 && (entry.revents & (events | POLLHUP | POLLERR)) != 0;
}

// A stream socket connected to the address within the time, or an unconnected one.
Socket ConnectWithin(int family, const sockaddr* address, socklen_t length, const Deadline& deadline)
{
    Socket socket(::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.Connected())
        return socket;
    if (::connect(socket.Descriptor(), address, length) == 0)
        return socket;
    int error = errno;
    if (error == EINPROGRESS && WaitFor(socket.Descriptor(), POLLOUT, deadline)) {
        socklen_t size = sizeof error;
        if (::getsockopt(socket.Descriptor(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
            return socket;
    }
    return Socket();
}

// A local socket by its path, or by its name in the abstract namespace.
Socket ConnectLocal(const std::string& name, bool abstract, const Deadline& deadline)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (name.empty() || offset + name.size() >= sizeof address.sun_path)
        return Socket();
    std::memcpy(address.sun_path + offset, name.data(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size() + (abstract ? 0 : 1));
    return ConnectWithin(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length, deadline);
}

// The first of the host's addresses that takes the connection; family is AF_UNSPEC for any.
Socket ConnectTcp(const std::string& host, const std::string& port, int family, const Deadline& deadline)
{
    addrinfo hints {};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0)
        return Socket();
    Socket socket;
    for (const addrinfo* entry = found; entry && !socket.Connected(); entry = entry->ai_next)
        socket = ConnectWithin(entry->ai_family, entry->ai_addr, entry->ai_addrlen, deadline);
    ::freeaddrinfo(found);
    return socket;
}

bool SendAll(const Socket& socket, std::string_view data, const Deadline& deadline)
{
    while (!data.empty()) {
        const ssize_t sent = ::send(socket.Descriptor(), data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!WaitFor(socket.Descriptor(), POLLOUT, deadline))
                return false;
            continue;
        }
        if (sent <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// What a server said within the time: some bytes, nothing yet, or the end of the connection.
enum class Heard { Bytes, Nothing, Closed };

Heard Receive(const Socket& socket, std::string& into, const Deadline& deadline)
{
    for (;;) {
        if (!WaitFor(socket.Descriptor(), POLLIN, deadline))
            return Heard::Nothing;
        char buffer[512];
        const ssize_t received = ::recv(socket.Descriptor(), buffer, sizeof buffer, 0);
        if (received < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (received <= 0)
            return Heard::Closed;
        into.append(buffer, static_cast<std::size_t>(received));
        return Heard::Bytes;
    }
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

// How the session bus met the check: it went through the whole start of a connection (authentication, then the
// reply to Hello) within the time, fell silent on the way, turned the program away or could not be reached, or
// the address is one where the library would start a bus of its own.
enum class BusAnswer { Answers, Silent, Unreachable, NoBus };

QByteArray Hex(const QByteArray& bytes)
{
    return bytes.toHex();
}

// The bus's first method call, Hello, as the library sends it after authenticating: little-endian, serial 1, no body.
std::string HelloMessage()
{
    std::string message { 'l', '\1', '\0', '\1' };
    const auto align = [&message] { message.resize((message.size() + 7) / 8 * 8, '\0'); };
    const auto append32 = [&message](std::size_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            message += static_cast<char>((value >> shift) & 0xff);
    };
    append32(0); // the body's length
    append32(1); // the serial
    const std::size_t lengthAt = message.size();
    append32(0);
    const std::size_t fieldsStart = message.size();
    const auto field = [&](char code, char type, std::string_view value) {
        align();
        message += { code, '\1', type, '\0' };
        append32(value.size());
        message += value;
        message += '\0';
    };
    field(1, 'o', "/org/freedesktop/DBus");
    field(6, 's', "org.freedesktop.DBus");
    field(2, 's', "org.freedesktop.DBus");
    field(3, 's', "Hello");
    const std::size_t fieldsLength = message.size() - fieldsStart;
    for (int byte = 0; byte < 4; ++byte)
        message[lengthAt + static_cast<std::size_t>(byte)] = static_cast<char>((fieldsLength >> (8 * byte)) & 0xff);
    align();
    return message;
}

// The answer to the challenge of the DBUS_COOKIE_SHA1 mechanism ("context cookie-id server-challenge"), from the
// user's keyring of cookies, as the library makes it; empty where there is no such cookie.
QByteArray CookieResponse(const QByteArray& challenge)
{
    const QList<QByteArray> words = challenge.split(' ');
    if (words.size() != 3 || words[0].isEmpty() || words[0].startsWith('.') || words[0].contains('/'))
        return {};
    QByteArray home = qgetenv("HOME");
    if (home.isEmpty()) {
        if (const passwd* user = ::getpwuid(::getuid()))
            home = user->pw_dir;
    }
    QFile keyring(QString::fromLocal8Bit(home + "/.dbus-keyrings/" + words[0]));
    if (!keyring.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : keyring.readAll().split('\n')) {
        const QList<QByteArray> cookie = line.trimmed().split(' ');
        if (cookie.size() != 3 || cookie[0] != words[1])
            continue;
        QByteArray ours(16, '\0');
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(ours.data()), ours.size() / 4);
        ours = Hex(ours);
        return ours + ' ' + QCryptographicHash::hash(words[2] + ':' + ours + ':' + cookie[2], QCryptographicHash::Sha1).toHex();
    }
    return {};
}

// One connection's talk with the bus, all of it within the one moment.
class BusTalk {
public:
    BusTalk(const Socket& socket, const Deadline& deadline)
        : socket(socket)
        , deadline(deadline)
    {
    }

    bool Send(std::string_view text)
    {
        if (SendAll(socket, text, deadline))
            return true;
        failure = BusAnswer::Unreachable;
        return false;
    }

    // The next line of the authentication, without its CR LF; none where the bus fell silent or went.
    std::optional<QByteArray> Line()
    {
        for (;;) {
            const qsizetype end = buffer.indexOf("\r\n");
            if (end >= 0) {
                QByteArray line = buffer.left(end);
                buffer.remove(0, end + 2);
                return line;
            }
            if (!Hear())
                return std::nullopt;
        }
    }

    // Any reply at all after what was sent last.
    bool Reply() { return !buffer.isEmpty() || Hear(); }

    BusAnswer Failure() const { return failure; }

private:
    bool Hear()
    {
        std::string heard;
        switch (Receive(socket, heard, deadline)) {
        case Heard::Bytes:
            buffer.append(heard.data(), static_cast<qsizetype>(heard.size()));
            return true;
        case Heard::Nothing:
            failure = BusAnswer::Silent;
            return false;
        case Heard::Closed:
            failure = BusAnswer::Unreachable;
            return false;
        }
        return false;
    }

    const Socket& socket;
    const Deadline& deadline;
    QByteArray buffer;
    BusAnswer failure = BusAnswer::Unreachable;
};

// The start of a connection as the library goes through it: EXTERNAL first, then whichever of DBUS_COOKIE_SHA1 and
// ANONYMOUS the bus offers on turning it down; after OK, BEGIN with the Hello call, and its reply.
BusAnswer Handshake(const Socket& socket, const QByteArray& nonce, const Deadline& deadline)
{
    BusTalk talk(socket, deadline);
    const QByteArray user = Hex(QByteArray::number(static_cast<qulonglong>(::getuid())));
    if (!talk.Send(nonce.toStdString()) || !talk.Send(std::string(1, '\0') + "AUTH EXTERNAL " + user.toStdString() + "\r\n"))
        return talk.Failure();
    bool triedCookie = false;
    bool triedAnonymous = false;
    for (;;) {
        const std::optional<QByteArray> line = talk.Line();
        if (!line)
            return talk.Failure();
        QByteArray next;
        if (line->startsWith("OK")) {
            if (!talk.Send("BEGIN\r\n") || !talk.Send(HelloMessage()))
                return talk.Failure();
            return talk.Reply() ? BusAnswer::Answers : talk.Failure();
        } else if (line->startsWith("REJECTED")) {
            const QList<QByteArray> offered = line->split(' ');
            if (!triedCookie && offered.contains("DBUS_COOKIE_SHA1")) {
                triedCookie = true;
                next = "AUTH DBUS_COOKIE_SHA1 " + user;
            } else if (!triedAnonymous && offered.contains("ANONYMOUS")) {
                triedAnonymous = true;
                next = "AUTH ANONYMOUS " + Hex("kornyavka");
            } else {
                return BusAnswer::Unreachable;
            }
        } else if (line->startsWith("DATA ")) {
            const QByteArray response = CookieResponse(QByteArray::fromHex(line->mid(5)));
            next = response.isEmpty() ? QByteArray("CANCEL") : "DATA " + Hex(response);
        } else {
            return BusAnswer::Unreachable;
        }
        if (!talk.Send((next + "\r\n").toStdString()))
            return talk.Failure();
    }
}

// A program that the unixexec transport starts with its standard input and output on one end of a socket pair,
// ended when the check is done with it.
class Helper {
public:
    Helper() = default;
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;
    ~Helper()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        }
    }

    Socket Start(const std::string& path, std::vector<std::string> arguments)
    {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return Socket();
        Socket ours(ends[0]);
        const Socket theirs(ends[1]);
        ::fcntl(ours.Descriptor(), F_SETFL, ::fcntl(ours.Descriptor(), F_GETFL) | O_NONBLOCK);
        if (arguments.empty())
            arguments.push_back(path);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, theirs.Descriptor(), STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, theirs.Descriptor(), STDOUT_FILENO);
        const int failed = ::posix_spawnp(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) {
            pid = -1;
            return Socket();
        }
        return ours;
    }

private:
    pid_t pid = -1;
};

// One entry of a bus address ("kind:key=value,…", values %-escaped), checked as the library would connect to it.
// Unreachable where the library could not connect either, and would go on to the next entry.
BusAnswer ProbeBusEntry(const QByteArray& entry, const Deadline& deadline)
{
    const qsizetype colon = entry.indexOf(':');
    if (colon < 0)
        return BusAnswer::Unreachable;
    const QByteArray kind = entry.left(colon);
    std::map<QByteArray, std::string> keys;
    for (const QByteArray& pair : entry.mid(colon + 1).split(',')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0)
            keys[pair.left(equals)] = QByteArray::fromPercentEncoding(pair.mid(equals + 1)).toStdString();
    }
    const auto value = [&keys](const char* key) {
        const auto found = keys.find(key);
        return found == keys.end() ? std::optional<std::string>() : found->second;
    };
    Helper helper;
    Socket socket;
    QByteArray nonce;
    if (kind == "unix") {
        if (value("path"))
            socket = ConnectLocal(*value("path"), false, deadline);
        else if (value("abstract"))
            socket = ConnectLocal(*value("abstract"), true, deadline);
    } else if (kind == "tcp" || kind == "nonce-tcp") {
        const std::string family = value("family").value_or("");
        const int familyCode = family == "ipv4" ? AF_INET : family == "ipv6" ? AF_INET6 : AF_UNSPEC;
        if (kind == "nonce-tcp") {
            QFile file(QString::fromStdString(value("noncefile").value_or("")));
            if (!value("noncefile") || !file.open(QIODevice::ReadOnly) || (nonce = file.read(16)).size() != 16)
                return BusAnswer::Unreachable;
        }
        if (value("port"))
            socket = ConnectTcp(value("host").value_or("localhost"), *value("port"), familyCode, deadline);
    } else if (kind == "unixexec") {
        // As libdbus starts it: argv0, the program's own name, is its path where the address gives none, and the
        // arguments follow from argv1 on, up to the first one missing.
        if (const auto path = value("path")) {
            std::vector<std::string> arguments { value("argv0").value_or(*path) };
            for (int index = 1; const auto argument = value(("argv" + std::to_string(index)).c_str()); ++index)
                arguments.push_back(*argument);
            socket = helper.Start(*path, arguments);
        }
    }
    if (!socket.Connected())
        return BusAnswer::Unreachable;
    return Handshake(socket, nonce, deadline);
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

// The bus an earlier autolaunch on this X display recorded in the home folder, which the library's autolaunch finds
// again; empty where none was recorded.
QByteArray RecordedBusAddress()
{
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

// The bus the toolkit finds when no address is given: the user's bus in the runtime folder, or the recorded one.
QByteArray DefaultBusAddress()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(QString::fromLocal8Bit(runtime + "/bus")))
        return "unix:path=" + runtime + "/bus";
    return RecordedBusAddress();
}

// A bus address is a list of entries tried in turn until one connects; the first that connects is the bus.
BusAnswer ProbeBus(const QByteArray& addresses, const Deadline& deadline)
{
    for (const QByteArray& entry : addresses.split(';')) {
        if (entry.isEmpty())
            continue;
        // The library would start a bus for the X display, unless one was started and recorded before.
        if (entry.startsWith("autolaunch:")) {
            const QByteArray recorded = RecordedBusAddress();
            return recorded.isEmpty() || recorded.contains("autolaunch:") ? BusAnswer::NoBus : ProbeBus(recorded, deadline);
        }
        const BusAnswer answer = ProbeBusEntry(entry, deadline);
        if (answer != BusAnswer::Unreachable)
            return answer;
    }
    return BusAnswer::Unreachable;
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

// How an X server met the check: it answered the opening of a connection (accepting it or not), took the
// connection and said nothing within the time, or could not be reached.
enum class XAnswer { Answers, Silent, Unreachable };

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

// A Wayland compositor's socket named in WAYLAND_DISPLAY exists.
bool WaylandDisplayThere()
{
    const QString name = QString::fromLocal8Bit(qgetenv("WAYLAND_DISPLAY"));
    if (name.isEmpty())
        return false;
    return QFileInfo::exists(name.startsWith(u'/') ? name : QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + u'/' + name);
}

// Whether the toolkit opens the X display for the platform asked for. Where a Wayland desktop is there, the toolkit
// tries it first, and the X server may not even be running yet.
bool OpensXDisplay(const PlatformRequest& request)
{
    const bool waylandFirst = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    return request.name == QStringLiteral("xcb") || (request.name.isEmpty() && !waylandFirst);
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
    const BusAnswer answer = address.isEmpty() ? BusAnswer::NoBus : ProbeBus(address, Deadline());
    if (answer == BusAnswer::Answers)
        return {};
    qputenv("DBUS_SESSION_BUS_ADDRESS", NoBusAddress);
    if (answer == BusAnswer::NoBus)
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
    const bool x11 = ProbeX(xAddress) != XAnswer::Unreachable;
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

QString SilentDisplayText(const PlatformRequest& request)
{
    const QByteArray display = qgetenv("DISPLAY");
    if (!OpensXDisplay(request) || display.isEmpty() || ProbeX(ParseXDisplay(display)) != XAnswer::Silent)
        return {};
    return QStringLiteral("Корнявке нужен графический рабочий стол: дисплей «%1», указанный в DISPLAY, не отвечает.")
        .arg(QString::fromLocal8Bit(display));
}

int DesktopFontDpi(const PlatformRequest& request)
{
    const QByteArray display = qgetenv("DISPLAY");
    if (!OpensXDisplay(request) || display.isEmpty() || ProbeX(ParseXDisplay(display)) != XAnswer::Answers)
        return 0;
    return DisplayXftDpi();
}
