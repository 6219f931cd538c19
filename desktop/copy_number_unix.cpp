// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "copy_number.h"

#include <QByteArray>

#include <cstddef>
#include <cstring>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Copies beyond this many share the last number.
constexpr int MostCopies = 64;

} // namespace

// Each copy holds a socket in the abstract namespace, named by the user, the display and its number: no file is
// written, and the system lets go of the name when the process ends, however it ends.
int CopyNumber()
{
    const QByteArray display = qgetenv("WAYLAND_DISPLAY") + '/' + qgetenv("DISPLAY");
    for (int number = 0; number < MostCopies; ++number) {
        const std::string name
            = "io.github.kornyavka.Kornyavka/" + std::to_string(::getuid()) + '/' + display.toStdString() + '/' + std::to_string(number);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (name.size() + 1 > sizeof address.sun_path)
            return 0;
        std::memcpy(address.sun_path + 1, name.data(), name.size());
        const int held = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (held < 0)
            return 0;
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        if (::bind(held, reinterpret_cast<const sockaddr*>(&address), length) == 0)
            return number; // the socket stays open, and the name held, for the rest of the run
        ::close(held);
    }
    return MostCopies;
}
