// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "window_place.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <utility>

namespace {

// Where the client area was on the screen, in its normal state, when the window was last hidden.
constexpr char PlaceProperty[] = "kornyavkaPlaceWhenHidden";
// The window's maximised or full-screen state when it was last hidden. A hidden widget reads as normal, though the
// window manager may map it maximised again, so the state is kept apart from the place.
constexpr char StateProperty[] = "kornyavkaStateWhenHidden";

constexpr Qt::WindowStates NotNormal = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;

// Follows the places a window has in its normal state. A window manager that maximises a window may configure it to
// the screen's size before it tells the window its new state, so the last places followed may already be the
// maximised one (or a step towards it); at hiding, those are told apart by the maximised geometry then known.
class NormalPlaces : public QObject {
    Q_OBJECT

public:
    explicit NormalPlaces(QWidget& window)
        : QObject(&window)
        , window(window)
    {
        setObjectName(QString::fromLatin1(Name));
        window.installEventFilter(this);
        Follow();
    }

    static constexpr char Name[] = "kornyavkaNormalPlaces";

    // A place of the client area, and the free area of the screen that the window was on when it came there.
    struct Place {
        QRect Rect;
        QRect Area;
    };

    // The last normal place that is not the geometry of the window as it is now (maximised), nor a step towards it;
    // an invalid rectangle if there is none.
    Place Before(const QRect& maximised) const
    {
        for (auto place = places.rbegin(); place != places.rend(); ++place) {
            if (!TowardsMaximised(place->Rect, maximised))
                return *place;
        }
        return {};
    }

    // The place the window has now in its normal state, with the free area of its screen when it came there.
    Place Now() const
    {
        const QRect rect = window.geometry();
        if (!places.empty() && places.back().Rect == rect)
            return places.back();
        return { rect, Area() };
    }

    // The frame around the client area in the normal state, as last seen (none on a bare X server).
    QMargins Frame() const { return frame; }

    // The free area of the screen when the window came to the place it was last hidden at; invalid before the first
    // hiding.
    QRect HiddenArea() const { return hiddenArea; }
    void NoteHidden(const QRect& area) { hiddenArea = area; }

    // Sends the place of a window left partly off the screen again if the window manager moves it as it maps it:
    // some pull such a window back onto the screen, or to a place of their own, yet take the place asked for by a
    // window that is mapped. Only at the first move after showing, and only for a moment, so that a move of the
    // pupil's own is never undone.
    void Insist(const QRect& place)
    {
        insisted = place;
        insistedFor.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window && event->type() == QEvent::Move && insisted.isValid())
            InsistOnPlace();
        if (watched == &window) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::WindowStateChange:
                Follow();
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    void InsistOnPlace()
    {
        constexpr int Moment = 2000; // ms
        const QRect place = std::exchange(insisted, QRect());
        QWindow* handle = window.windowHandle();
        if (insistedFor.elapsed() > Moment || !handle || !window.isVisible() || (window.windowState() & NotNormal)
            || window.geometry() == place)
            return;
        handle->setGeometry(place);
    }

    // A window manager may maximise in steps (first the height, then the width, then the place), and a frame that
    // changes with the state leaves the client a few pixels from the final size. The place alone tells nothing: a
    // window that the window manager first put in the top-left corner is there, a few pixels from the maximised place,
    // in its normal state.
    static bool TowardsMaximised(const QRect& place, const QRect& maximised)
    {
        constexpr int Slack = 8;
        const auto near = [](int a, int b) { return std::abs(a - b) <= Slack; };
        return near(place.width(), maximised.width()) || near(place.height(), maximised.height());
    }

    void Follow()
    {
        if (!window.isVisible() || (window.windowState() & NotNormal))
            return;
        if (const QWindow* handle = window.windowHandle())
            frame = handle->frameMargins();
        const QRect place = window.geometry();
        if (!places.empty() && places.back().Rect == place)
            return;
        places.push_back({ place, Area() });
        if (places.size() > Kept)
            places.pop_front();
    }

    QRect Area() const
    {
        const QScreen* screen = window.screen();
        return screen ? screen->availableGeometry() : QRect();
    }

    static constexpr std::size_t Kept = 8;
    QWidget& window;
    QMargins frame;
    QRect hiddenArea;
    QRect insisted;
    QElapsedTimer insistedFor;
    std::deque<Place> places;
};

NormalPlaces& NormalPlacesOf(QWidget& window)
{
    if (auto* places = window.findChild<NormalPlaces*>(QString::fromLatin1(NormalPlaces::Name), Qt::FindDirectChildrenOnly))
        return *places;
    return *new NormalPlaces(window);
}

// A screen that has changed since the window came to its place (smaller, or gone) may leave that place off it. The
// window then comes back on the screen it is shown on, whole with its frame where it fits, moved as little as that
// takes, and else from the free area's top-left corner, where its title bar is. On an unchanged screen, a place the
// pupil left partly off it is kept.
QRect OnChangedScreen(const QRect& place, const QWidget& window, const NormalPlaces& places)
{
    const QScreen* screen = QGuiApplication::screenAt(place.center());
    if (!screen)
        screen = window.screen();
    if (!screen || !places.HiddenArea().isValid() || screen->availableGeometry() == places.HiddenArea())
        return place;
    const QRect area = screen->availableGeometry();
    QRect framed = place.marginsAdded(places.Frame());
    framed.moveRight(std::min(framed.right(), area.right()));
    framed.moveBottom(std::min(framed.bottom(), area.bottom()));
    framed.moveLeft(std::max(framed.left(), area.left()));
    framed.moveTop(std::max(framed.top(), area.top()));
    return framed.marginsRemoved(places.Frame());
}

} // namespace

void HideInPlace(QWidget& window)
{
    const Qt::WindowStates state = window.windowState() & NotNormal;
    NormalPlaces& places = NormalPlacesOf(window);
    NormalPlaces::Place place = places.Now();
    if (state) {
        place = places.Before(place.Rect);
        if (!place.Rect.isValid())
            place = { window.normalGeometry(), places.Now().Area };
    }
    places.NoteHidden(place.Area);
    window.setProperty(PlaceProperty, place.Rect.isValid() ? QVariant(place.Rect) : QVariant());
    // A window the program shows again is meant to be seen: a minimised one comes back in the state under it.
    window.setProperty(StateProperty, QVariant((state & ~Qt::WindowMinimized).toInt()));
    window.hide();
}

void ShowInPlace(QWidget& window)
{
    NormalPlaces& places = NormalPlacesOf(window);
    const QVariant place = window.property(PlaceProperty);
    const auto state = Qt::WindowStates(window.property(StateProperty).toInt());
    QWindow* handle = window.windowHandle();
    if (place.isValid() && handle) {
        // Only a changed place is sent to the window system, with the client area's static gravity, and a window
        // manager may or may not have moved the hidden window to where its frame was: going by way of a neighbouring
        // place makes the exact place go out either way.
        const QRect rect = OnChangedScreen(place.toRect(), window, places);
        handle->setGeometry(rect.translated(1, 0));
        handle->setGeometry(rect);
        // On Wayland the widget keeps the size it had, maximised, and gives it to its window again at showing.
        if (window.geometry() != rect)
            window.setGeometry(rect);
        if (!state && handle->screen() && !handle->screen()->availableVirtualGeometry().contains(rect))
            places.Insist(rect);
    }
    // The window is mapped in its normal state at its normal place and maximised once mapped: a window manager that
    // maps a window already maximised (icewm) takes the maximised size as the one to restore it to. A window that was
    // minimised as the program hid it may learn so only once hidden, and would then be mapped minimised (the toolkit
    // tells the window manager so): out of the pupil's sight, or iconic after the window manager restarts.
    if (window.windowState() & NotNormal)
        window.setWindowState(window.windowState() & ~NotNormal);
    window.show();
    if (state)
        window.setWindowState(window.windowState() | state);
}

#include "window_place.moc"
