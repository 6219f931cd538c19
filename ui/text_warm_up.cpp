// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "text_warm_up.h"

#include "design.h"
#include "fonts.h"
#include "utf8.h"
#include "variant_design.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace {

// A slice draws at most this many letters, so that no slice holds up a press for long.
constexpr qsizetype SliceLetters = 8;

void AddLetters(QString& letters, const QString& text)
{
    for (const QChar letter : text) {
        if (!letters.contains(letter))
            letters.append(letter);
    }
}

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
        : buttons(VariantWarmUpButtons())
    {
        for (const WarmUpText& text : VariantWarmUpTexts()) {
            for (qsizetype from = 0; from < text.Letters.size(); from += SliceLetters)
                slices.push_back({ text.Font, text.Letters.mid(from, SliceLetters) });
        }
        QSize largest;
        for (const QSize button : buttons)
            largest = largest.expandedTo(button);
        image = QImage(largest, QImage::Format_RGB32);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            image.setDevicePixelRatio(screen->devicePixelRatio());
    }

    // Draws the next slice of letters at the next of its places, or the next button face; false once all are drawn.
    bool DrawNext()
    {
        QPainter painter(&image);
        const std::size_t textSteps = slices.size() * Places;
        if (next < textSteps) {
            const WarmUpText& slice = slices[next / Places];
            painter.setFont(slice.Font);
            painter.drawText(QPointF(static_cast<qreal>(next % Places) / Places, 48), slice.Letters);
        } else {
            const std::size_t button = next - textSteps;
            QStyleOptionButton option;
            option.state = QStyle::State(ButtonStates[button % ButtonStates.size()]);
            option.rect = QRect(QPoint(), buttons[button / ButtonStates.size()]);
            option.palette = QApplication::palette("QPushButton");
            option.direction = QGuiApplication::layoutDirection();
            QApplication::style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter);
        }
        ++next;
        return next < textSteps + buttons.size() * ButtonStates.size();
    }

private:
    // The toolkit keeps a glyph's picture for each quarter of a pixel where it may start (the texts' advances are not
    // whole pixels), so each text is drawn at four places a quarter of a pixel apart.
    static constexpr std::size_t Places = 4;

    std::vector<WarmUpText> slices;
    std::vector<QSize> buttons;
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

std::vector<WarmUpText> VariantWarmUpTexts()
{
    // Each face and size once, with the letters of every control drawn in it as the windows first come up.
    std::vector<std::pair<const ControlDesign*, QString>> faces;
    const auto add = [&faces](const ControlDesign& control, const QString& text) {
        auto face = std::ranges::find_if(
            faces, [&control](const auto& known) { return known.first->Face == control.Face && known.first->Points == control.Points; });
        if (face == faces.end())
            face = faces.insert(faces.end(), { &control, QString() });
        AddLetters(face->second, text);
    };
    std::vector<VariantDesign> designs;
    designs.reserve(AllVariants.size());
    for (const VariantNumber variant : AllVariants)
        designs.push_back(DesignOf(variant));
    for (std::size_t index = 0; index < designs.size(); ++index) {
        const VariantDesign& design = designs[index];
        for (const ControlDesign* control : design.Controls())
            add(*control, QString::fromUtf8(control->Text));
        // The prompt shows any word of the bank; the count of right answers and the seconds, any number. The result and
        // the grade come up only at the end of a run, in a paint of their own.
        for (const WordItem& item : GetWordBank(AllVariants[index]))
            add(design.Label1, FromUtf8(item.Prompt));
        add(design.Label3, QStringLiteral("0123456789"));
    }
    std::vector<WarmUpText> texts;
    for (const auto& [control, letters] : faces) {
        if (!letters.isEmpty())
            texts.push_back({ PlacedFont(control->Face, control->Points, control->Underline), letters });
    }
    return texts;
}

std::vector<QSize> VariantWarmUpButtons()
{
    // The buttons are the same size in every window.
    const VariantDesign design = DesignOf(VariantNumber(1));
    std::vector<QSize> sizes;
    for (const ControlDesign* button :
        { &design.Command6, &design.Command2, &design.Command1, &design.Command5, &design.Command4, &design.Command3 }) {
        const QSize size = TwipsRect({ 0, 0, button->Twips.Width, button->Twips.Height }).size();
        if (std::ranges::find(sizes, size) == sizes.end())
            sizes.push_back(size);
    }
    return sizes;
}

void WarmUpVariantTexts(std::function<void()> done)
{
    DrawSliceAfterEvents(std::make_shared<TextWarmUp>(), std::move(done));
}
