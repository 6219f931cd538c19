// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "text_warm_up.h"

#include "design.h"
#include "fonts.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <array>
#include <memory>
#include <utility>

namespace {

struct WarmText {
    DesignFace Face;
    qreal Points;
    const char* Text; // UTF-8
};

// The faces, sizes and letters of a variant window as it first comes up: the prompt (any word of the banks), the
// four answer buttons, the counters, the clock and the two buttons below. Each entry is drawn in a slice of its own,
// a few letters at a time, so that no slice holds up a press for long.
constexpr std::array<WarmText, 15> Texts { {
    { DesignFace::Arial, 36, "абвгд" },
    { DesignFace::Arial, 36, "еёжзи" },
    { DesignFace::Arial, 36, "йклмн" },
    { DesignFace::Arial, 36, "опрст" },
    { DesignFace::Arial, 36, "уфхцч" },
    { DesignFace::Arial, 36, "шщъыь" },
    { DesignFace::Arial, 36, "эюяЯ." },
    { DesignFace::MsSansSerif, 33, "Я" },
    { DesignFace::MsSansSerif, 48, "еиа" },
    { DesignFace::MsSansSerif, 24, "Правильных" },
    { DesignFace::MsSansSerif, 24, " ответов - " },
    { DesignFace::MsSansSerif, 24, "Время - " },
    { DesignFace::MsSansSerif, 24, "0123456789" },
    { DesignFace::MsSansSerif, 24, "Повторить" },
    { DesignFace::MsSansSerif, 24, "Выход" },
} };

// The sizes of a variant window's push buttons, in twips as designed, each at the image's corner: the answer buttons
// "Я", "е" and "и", "а", then "Повторить" and "Выход". The style draws each size of button face once and keeps the
// picture.
constexpr std::array<TwipsBox, 5> ButtonTwips { { { 0, 0, 1455, 1215 }, { 0, 0, 1335, 1080 }, { 0, 0, 1575, 1095 }, { 0, 0, 2415, 735 },
    { 0, 0, 1815, 735 } } };

// A button's face is kept for each state it is drawn in: in an active window or not, with the focus or without.
constexpr std::array<QStyle::State::Int, 4> ButtonStates { {
    QStyle::State_Enabled | QStyle::State_Raised,
    QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Active,
    QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_HasFocus,
    QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Active | QStyle::State_HasFocus,
} };

// Draws the texts one by one, then the button faces, into an image of the window's format at the screen's pixel
// ratio, which fills the same font engines, glyph caches and style pictures as the windows' own painting.
class TextWarmUp {
public:
    TextWarmUp()
        : image(TwipsToPixels(2415), TwipsToPixels(1215), QImage::Format_RGB32)
    {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            image.setDevicePixelRatio(screen->devicePixelRatio());
    }

    // Draws the next text at the next of its places, or the next button face; false once all are drawn.
    bool DrawNext()
    {
        QPainter painter(&image);
        if (next < TextSteps) {
            const WarmText& text = Texts[next / Places];
            painter.setFont(PlacedFont(text.Face, text.Points));
            painter.drawText(QPointF(static_cast<qreal>(next % Places) / Places, 48), QString::fromUtf8(text.Text));
        } else {
            const std::size_t button = next - TextSteps;
            QStyleOptionButton option;
            option.state = QStyle::State(ButtonStates[button % ButtonStates.size()]);
            option.rect = TwipsRect(ButtonTwips[button / ButtonStates.size()]);
            option.palette = QApplication::palette("QPushButton");
            option.direction = QGuiApplication::layoutDirection();
            QApplication::style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter);
        }
        ++next;
        return next < TextSteps + ButtonTwips.size() * ButtonStates.size();
    }

private:
    // The toolkit keeps a glyph's picture for each quarter of a pixel where it may start (the texts' advances are not
    // whole pixels), so each text is drawn at four places a quarter of a pixel apart.
    static constexpr std::size_t Places = 4;
    static constexpr std::size_t TextSteps = Texts.size() * Places;

    QImage image;
    std::size_t next = 0;
};

void DrawSliceAfterEvents(std::shared_ptr<TextWarmUp> warmUp, std::function<void()> done)
{
    // A zero timer waits for the events already queued, so a pupil's press is never held up by more than one text
    // at one place.
    QTimer::singleShot(0, QCoreApplication::instance(), [warmUp, done = std::move(done)]() mutable {
        if (warmUp->DrawNext())
            DrawSliceAfterEvents(warmUp, std::move(done));
        else if (done)
            done();
    });
}

} // namespace

void WarmUpVariantTexts(std::function<void()> done)
{
    DrawSliceAfterEvents(std::make_shared<TextWarmUp>(), std::move(done));
}
