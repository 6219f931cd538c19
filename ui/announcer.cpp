// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "announcer.h"

#include "announcer_voice.h"
#include "spoken_text.h"

#include <QEvent>
#include <QTimer>

namespace {

// The notification inside the announcer, and its text: plain widgets of no size that assistive technology reads.
class AnnouncedNotification : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "Notification")
public:
    using QWidget::QWidget;
};

class AnnouncedText : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "StaticText")
public:
    using QWidget::QWidget;
};

// What review reads for the strip of squares: a line of its own, one pixel high, just below the strip.
class StripSummary : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "StaticText")
public:
    using QWidget::QWidget;
};

QWidget* Voiceless(QWidget* widget, const QString& name)
{
    widget->setObjectName(name);
    widget->setGeometry(0, 0, 0, 0);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    return widget;
}

} // namespace

Announcer::Announcer(QWidget* window)
    : QWidget(window)
{
    Voiceless(this, QStringLiteral("Announcer"));
    // The notification's own name stays empty: a screen reader brailles only the label texts that its name does not
    // already hold.
    notification = Voiceless(new AnnouncedNotification(this), QStringLiteral("AnnouncedNotification"));
    text = Voiceless(new AnnouncedText(notification), QStringLiteral("AnnouncedText"));
    // Outside the announcer's empty box, so nothing of it is ever painted.
    summary = Voiceless(new StripSummary(this), QStringLiteral("StripSummary"));
    // Not shown with the window: the standing text waits for the window to be active.
    setVisible(false);
    FitToSystem();
    window->installEventFilter(this);
}

void Announcer::SetStanding(const QString& newStanding)
{
    standing = newStanding;
    // A screen reader passes over name changes: what is on record is heard only at the next showing.
    Record(standing);
}

void Announcer::SetStripSummary(const QRect& strip, int right, int wrong, int unanswered)
{
    // A screen reader's review puts things on one line by the middles of their boxes: one pixel below the strip is a
    // line of its own, between the strip and whatever is under it.
    summary->setGeometry(QRect(mapFromParent(QPoint(strip.left(), strip.bottom() + 1)), QSize(strip.width(), 1)));
    summary->setAccessibleName(SpokenStripSummary(right, wrong, unanswered));
}

void Announcer::Record(const QString& words)
{
    setAccessibleName(words);
    text->setAccessibleName(words);
}

void Announcer::Say(const QString& words)
{
    Record(words);
    Voice(words);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parent())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        standingDue = true;
        // A window shown while it still holds the activation gets no new one.
        QTimer::singleShot(0, this, &Announcer::SayStandingIfDue);
        break;
    case QEvent::Hide:
        standingDue = false;
        setVisible(false);
        break;
    case QEvent::WindowActivate:
        // Queued behind the focus, which the window is given after its activation.
        QTimer::singleShot(0, this, &Announcer::SayStandingIfDue);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Announcer::SayStandingIfDue()
{
    if (!standingDue || !parentWidget()->isVisible() || !parentWidget()->isActiveWindow())
        return;
    standingDue = false;
    Say(standing);
}

#include "announcer.moc"
