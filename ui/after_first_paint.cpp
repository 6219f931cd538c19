// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "after_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <utility>

namespace {

// Watches every event of the application until the first paint event, then hands the work to the event loop: it
// runs once the expose during which the window was painted has been handled and its pixels sent.
class FirstPaintWatch final : public QObject {
public:
    explicit FirstPaintWatch(std::function<void()> work)
        : QObject(QCoreApplication::instance())
        , work(std::move(work))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && work) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), std::exchange(work, {}));
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> work;
};

} // namespace

void AfterFirstPaint(std::function<void()> work)
{
    new FirstPaintWatch(std::move(work));
}
