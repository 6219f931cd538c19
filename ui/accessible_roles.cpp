// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "accessible_roles.h"

#include "system_accessibility.h"

#include <QAccessibleObject>
#include <QApplication>
#include <QMetaEnum>
#include <QMetaObject>
#include <QWidget>

#include <utility>

namespace {

// Asked with each class name of an object, the most derived first, before the toolkit's own interfaces: the first
// asking finds the role that the class or one of its bases names.
QAccessibleInterface* ExposedInterface(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    const QMetaObject* widgetClass = object->metaObject();
    const int named = widgetClass->indexOfClassInfo("AccessibleRole");
    if (named < 0)
        return nullptr;
    bool known = false;
    const int role = QMetaEnum::fromType<QAccessible::Role>().keyToValue(widgetClass->classInfo(named).value(), &known);
    Q_ASSERT_X(known, widgetClass->className(), "AccessibleRole is not a name of QAccessible::Role");
    if (!known)
        return nullptr;
    return RoledInterface(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role));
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

void ExposeClassRoles()
{
    static bool installed = false;
    if (!std::exchange(installed, true)) {
        QAccessible::installFactory(ExposedInterface);
        QAccessible::installFactory(SystemInterface);
    }
}

void NameApplicationForAssistiveTechnology(const QString& name)
{
    if (ApplicationName().isEmpty())
        QAccessible::installFactory(ApplicationInterface);
    ApplicationName() = name;
}
