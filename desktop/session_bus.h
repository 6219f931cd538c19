// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "probe_socket.h"

#include <QByteArray>

#include <map>
#include <optional>
#include <string>
#include <vector>

// The session bus that a screen reader's bridge would connect to, as the bus library finds and reads its address and
// as it goes through the start of a connection.

// How the session bus met the check: it went through the whole start of a connection (authentication, then the
// reply to Hello) within the time, fell silent on the way, turned the program away or could not be reached, or
// the address is one where the library would start a bus of its own.
enum class BusAnswer { Answers, Silent, Unreachable, NoBus };

// One entry of a bus address ("kind:key=value,…"), with the values the check reads, unescaped: path, abstract, host,
// port, family, noncefile, argv0, and argv1 on up to the first one missing.
struct BusEntry {
    std::string kind;
    std::map<std::string, std::string> values;

    std::optional<std::string> Value(const std::string& key) const;
};

// A bus address as the library reads it: its entries, tried in turn until one connects; none where the library
// refuses the address as a whole.
std::optional<std::vector<BusEntry>> BusAddressEntries(const QByteArray& address);

// The value of one NAME='value' line of a file that dbus-launch wrote.
QByteArray ShellAssignment(const QByteArray& text, const QByteArray& name);

// The bus the toolkit finds when no address is given: the user's bus in the runtime folder, or the one an earlier
// autolaunch on this X display recorded in the home folder; empty where there is neither.
QByteArray DefaultBusAddress();

// The first entry of the address that connects, checked within the time.
BusAnswer ProbeBus(const QByteArray& address, const Deadline& deadline);
