// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "accessible_roles.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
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

QString& ApplicationName()
{
    static QString name;
    return name;
}

class NamedApplication : public QAccessibleApplication {
public:
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? ApplicationName() : QAccessibleApplication::text(t);
    }
};

QAccessibleInterface* ApplicationInterface(const QString& className, QObject* object)
{
    if (object != qApp || className != QLatin1String(QApplication::staticMetaObject.className()))
        return nullptr;
    return new NamedApplication;
}

} // namespace

bool ExposeClassAs(const QMetaObject& widgetClass, QAccessible::Role role)
{
    if (ExposedRoles().isEmpty())
        QAccessible::installFactory(ExposedInterface);
    ExposedRoles().insert(QString::fromLatin1(widgetClass.className()), role);
    return true;
}

void NameApplicationForAssistiveTechnology(const QString& name)
{
    if (ApplicationName().isEmpty())
        QAccessible::installFactory(ApplicationInterface);
    ApplicationName() = name;
}
