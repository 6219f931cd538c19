// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "system_accessibility.h"

#include "announcer.h"
#include "announcer_voice.h"
#include "spoken_text.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>

#include <algorithm>

namespace {

constexpr char PressOnly[] = "kornyavkaPressOnly";

// Windows' bridge offers Invoke on every element with an action interface, and a screen reader offers it as a
// click: on a text, a square, the status bar, a window or a button that acts at a press only it would do nothing.
class WithoutActions : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? nullptr : QAccessibleWidget::interface_cast(type);
    }
};

} // namespace

QAccessibleInterface* RoledInterface(QWidget* widget, QAccessible::Role role)
{
    return new WithoutActions(widget, role);
}

QAccessibleInterface* SystemInterface(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto* label = qobject_cast<QLabel*>(object))
        return new WithoutActions(label, label->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic);
    if (auto* button = qobject_cast<QAbstractButton*>(object); button && button->property(PressOnly).toBool())
        return new WithoutActions(button, QAccessible::Button);
    return nullptr;
}

void ExposeAsPressOnly(QAbstractButton* button)
{
    button->setProperty(PressOnly, true);
    // The interface made as the button was named is made again, without the click.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(button)));
}

QString PromptName(const QString& prompt)
{
    // A screen reader here reads the prompt as an element of its own, by its name.
    return SpokenPrompt(prompt);
}

void Announcer::FitToSystem()
{
    // The notification is how the words are shown on Linux; here it would be a nameless element in the status bar,
    // whose words a screen reader's "read status bar" reads with the names of its children.
    text->parentWidget()->setVisible(false);
    // That command looks for the status bar at the window's bottom-left corner: the bar takes the band below every
    // other control, across the window, where it covers none of them.
    const QWidget* window = parentWidget();
    int top = 0;
    for (const QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != this)
            top = std::max(top, control->geometry().bottom() + 1);
    top = std::min(top, window->height() - 1);
    setGeometry(0, top, window->width(), window->height() - top);
}

void Announcer::Voice(const QString& words)
{
    // By the toolkit's announcement where it has one, else by a value change (announcer_voice_*.cpp).
    HandToScreenReader(*this, *notification, words);
}
