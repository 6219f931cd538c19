// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "screen_reader_link.h"

#include "session_bus.h"

namespace {

// An address of a kind no bus has, which the toolkit refuses at once.
constexpr char NoBusAddress[] = "disabled:";

} // namespace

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
