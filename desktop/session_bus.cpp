// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "session_bus.h"

#include "x_display.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <csignal>
#include <cstddef>
#include <string_view>
#include <utility>

#include <dbus/dbus.h>
#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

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

// One entry of a bus address, checked as the library would connect to it. Unreachable where the library could not
// connect either, and would go on to the next entry.
BusAnswer ProbeBusEntry(const BusEntry& entry, const Deadline& deadline)
{
    const std::string& kind = entry.kind;
    const auto value = [&entry](const std::string& key) { return entry.Value(key); };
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
            for (int index = 1; const auto argument = value("argv" + std::to_string(index)); ++index)
                arguments.push_back(*argument);
            socket = helper.Start(*path, arguments);
        }
    }
    if (!socket.Connected())
        return BusAnswer::Unreachable;
    return Handshake(socket, nonce, deadline);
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

} // namespace

std::optional<std::string> BusEntry::Value(const std::string& key) const
{
    const auto found = values.find(key);
    return found == values.end() ? std::optional<std::string>() : found->second;
}

std::optional<std::vector<BusEntry>> BusAddressEntries(const QByteArray& address)
{
    DBusAddressEntry** entries = nullptr;
    int count = 0;
    DBusError error;
    dbus_error_init(&error);
    if (!dbus_parse_address(address.constData(), &entries, &count, &error)) {
        dbus_error_free(&error);
        return std::nullopt;
    }
    std::vector<BusEntry> parsed;
    for (int index = 0; index < count; ++index) {
        BusEntry entry { dbus_address_entry_get_method(entries[index]), {} };
        const auto read = [&entry, found = entries[index]](const std::string& key) {
            const char* value = dbus_address_entry_get_value(found, key.c_str());
            if (value)
                entry.values[key] = value;
            return value != nullptr;
        };
        for (const char* key : { "path", "abstract", "host", "port", "family", "noncefile", "argv0" })
            read(key);
        int argument = 1;
        while (read("argv" + std::to_string(argument)))
            ++argument;
        parsed.push_back(std::move(entry));
    }
    dbus_address_entries_free(entries);
    return parsed;
}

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

QByteArray DefaultBusAddress()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(QString::fromLocal8Bit(runtime + "/bus")))
        return "unix:path=" + runtime + "/bus";
    return RecordedBusAddress();
}

BusAnswer ProbeBus(const QByteArray& address, const Deadline& deadline)
{
    // The library refuses an address it cannot read at all, before it tries any of its entries.
    const std::optional<std::vector<BusEntry>> entries = BusAddressEntries(address);
    if (!entries)
        return BusAnswer::Unreachable;
    for (const BusEntry& entry : *entries) {
        // The library would start a bus for the X display, unless one was started and recorded before.
        if (entry.kind == "autolaunch") {
            const QByteArray recorded = RecordedBusAddress();
            return recorded.isEmpty() || recorded.contains("autolaunch:") ? BusAnswer::NoBus : ProbeBus(recorded, deadline);
        }
        const BusAnswer answer = ProbeBusEntry(entry, deadline);
        if (answer != BusAnswer::Unreachable)
            return answer;
    }
    return BusAnswer::Unreachable;
}
