// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

// The bounded checks' sockets (the bus's and the X server's): every wait of one check shares one short moment, so
// that a server that takes the connection and falls silent cannot hold the start up.

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include <unistd.h>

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

// A stream socket connected to the local socket by its path, or by its name in the abstract namespace, within the
// time; an unconnected one otherwise.
Socket ConnectLocal(const std::string& name, bool abstract, const Deadline& deadline);

// The first of the host's addresses that takes the connection within the time; family is AF_UNSPEC for any.
Socket ConnectTcp(const std::string& host, const std::string& port, int family, const Deadline& deadline);

bool SendAll(const Socket& socket, std::string_view data, const Deadline& deadline);

// What a server said within the time: some bytes, nothing yet, or the end of the connection.
enum class Heard { Bytes, Nothing, Closed };

Heard Receive(const Socket& socket, std::string& into, const Deadline& deadline);
