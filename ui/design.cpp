// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "design.h"

#include <QAccessibleWidget>
#include <QFontDatabase>
#include <QHash>
#include <QLabel>
#include <QStringList>

namespace {

// The design's face if installed, else its stand-in: Liberation Sans has Arial's metrics; PT Sans is as narrow as
// MS Sans Serif, so the design's texts fit their boxes. DejaVu Sans is the last resort with Cyrillic letters.
// Only installed faces count: fontconfig's aliases would pass "Arial" on to whichever face claims it.
QString ResolveFamily(const QStringList& candidates)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : candidates) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return QStringLiteral("DejaVu Sans");
}

const QString& FamilyOf(DesignFace face)
{
    static const QString arial = ResolveFamily({ QStringLiteral("Arial"), QStringLiteral("Liberation Sans") });
    static const QString msSansSerif = ResolveFamily({ QStringLiteral("MS Sans Serif"), QStringLiteral("PT Sans") });
    return face == DesignFace::Arial ? arial : msSansSerif;
}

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

QFont DesignFont(DesignFace face, qreal pointSize, bool underline)
{
    QFont font(FamilyOf(face));
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(underline);
    font.setStrikeOut(false);
    return font;
}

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
