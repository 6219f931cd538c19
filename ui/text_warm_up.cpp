// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "text_warm_up.h"

#include "fonts.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <array>
#include <memory>

namespace {

struct WarmText {
    DesignFace Face;
    qreal Points;
    const char* Text; // UTF-8
};

// The faces, sizes and letters of a variant window as it first comes up: the prompt (any word of the banks), the
// four answer buttons, the counters, the clock and the two buttons below. One entry is drawn per slice.
constexpr std::array<WarmText, 8> Texts { {
    { DesignFace::Arial, 36, "абвгдеёжзий." },
    { DesignFace::Arial, 36, "клмнопрсту" },
    { DesignFace::Arial, 36, "фхцчшщъыьэюя" },
    { DesignFace::MsSansSerif, 33, "Я" },
    { DesignFace::MsSansSerif, 48, "еиа" },
    { DesignFace::MsSansSerif, 24, "Правильных ответов - " },
    { DesignFace::MsSansSerif, 24, "Время - 0123456789" },
    { DesignFace::MsSansSerif, 24, "ПовторитьВыход" },
} };

// Draws the texts one by one into an image of the window's format at the screen's pixel ratio, which fills the same
// font engines and glyph caches as the windows' own painting.
class TextWarmUp {
public:
    TextWarmUp()
        : image(64, 64, QImage::Format_RGB32)
    {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            image.setDevicePixelRatio(screen->devicePixelRatio());
    }

    // Draws the next text; false once all are drawn.
    bool DrawNext()
    {
        const WarmText& text = Texts[next++];
        QPainter painter(&image);
        painter.setFont(DesignFont(text.Face, text.Points));
        painter.drawText(0, 48, QString::fromUtf8(text.Text));
        return next < Texts.size();
    }

private:
    QImage image;
    std::size_t next = 0;
};

void DrawSliceAfterEvents(std::shared_ptr<TextWarmUp> warmUp)
{
    // A zero timer waits for the events already queued, so a pupil's press is never held up by more than one text.
    QTimer::singleShot(0, QCoreApplication::instance(), [warmUp] {
        if (warmUp->DrawNext())
            DrawSliceAfterEvents(warmUp);
    });
}

} // namespace

void WarmUpVariantTexts()
{
    DrawSliceAfterEvents(std::make_shared<TextWarmUp>());
}
