// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "accessible_roles.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QMetaObject>
#include <QWidget>

namespace {

QHash<QString, QAccessible::Role>& ExposedRoles()
{
    static QHash<QString, QAccessible::Role> roles;
    return roles;
}

// Asked with each class name of an object, the most derived first, before the toolkit's own interfaces.
QAccessibleInterface* ExposedInterface(const QString& className, QObject* object)
{
    const auto role = ExposedRoles().constFind(className);
    if (role == ExposedRoles().constEnd() || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), *role);
}

} // namespace

bool ExposeClassAs(const QMetaObject& widgetClass, QAccessible::Role role)
{
    if (ExposedRoles().isEmpty())
        QAccessible::installFactory(ExposedInterface);
    ExposedRoles().insert(QString::fromLatin1(widgetClass.className()), role);
    return true;
}
