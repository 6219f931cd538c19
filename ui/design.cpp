// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "design.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>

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

QLabel* PlaceLabel(QWidget* parent, const char* objectName, const QString& text, QRect box, const QFont& font, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setGeometry(box);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::NoFrame);
    return label;
}

void ExposeClassAs(const QMetaObject& widgetClass, QAccessible::Role role)
{
    if (ExposedRoles().isEmpty())
        QAccessible::installFactory(ExposedInterface);
    ExposedRoles().insert(QString::fromLatin1(widgetClass.className()), role);
}
