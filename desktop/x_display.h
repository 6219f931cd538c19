// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <string>

// The X display the toolkit would open, as the X library reads DISPLAY and as it connects to it.

// DISPLAY as the X library reads it: [protocol/][host]:number[.screen], or the path of the server's socket; number
// is -1 where the library takes the text for no such address. An IPv6 host comes without its brackets.
struct XAddress {
    std::string protocol;
    std::string host;
    int number = -1;
};

XAddress ParseXDisplay(const QByteArray& display);

// How an X server met the check: it answered the opening of a connection (accepting it or not), took the
// connection and said nothing within the time, or could not be reached.
enum class XAnswer { Answers, Silent, Unreachable };

XAnswer ProbeX(const XAddress& address);
