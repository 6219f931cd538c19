// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "probe_socket.h"

#include <cerrno>
#include <cstddef>
#include <cstring>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace {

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

} // namespace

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
