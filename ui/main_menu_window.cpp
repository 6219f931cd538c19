// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "main_menu_window.h"

#include "accessible_roles.h"
#include "design.h"
#include "main_menu_design.h"
#include "menu_picture_pixels.h"
#include "owner_call.h"
#include "spoken_text.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>

#include <algorithm>
#include <utility>

namespace {

// The picture's pixels are built in ready for the window's format: nothing is decoded before the first paint. On a
// screen too small for the design the picture is drawn smaller, smoothly, to the device pixels of its box.
QPixmap MenuPixmap(QSize box)
{
    const QImage picture(
        reinterpret_cast<const uchar*>(MenuPicturePixels), MenuPictureWidth, MenuPictureHeight, MenuPictureWidth * 4, QImage::Format_RGB32);
    if (box == picture.size())
        return QPixmap::fromImage(picture);
    const qreal deviceRatio = qGuiApp->devicePixelRatio();
    QPixmap fitted = QPixmap::fromImage(picture.scaled(box * deviceRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    fitted.setDevicePixelRatio(deviceRatio);
    return fitted;
}

} // namespace

MainMenuWindow::MainMenuWindow(std::function<void(VariantNumber)> variantChosen, std::function<void()> exitProgram, QWidget* parent)
    : QWidget(parent)
    , variantChosen(std::move(variantChosen))
    , exitProgram(std::move(exitProgram))
    , optionGroup(new QButtonGroup(this))
{
    ExposeClassRoles();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Корнявка"));
    // A screen reader names the program as the pupil knows it, not by its executable.
    NameApplicationForAssistiveTechnology(windowTitle());
    setFont(PlacedFont(DesignFace::MsSansSerif, WindowPoints));
    resize(ClientSize());

    for (const ControlDesign& design : LabelDesigns)
        PlaceLabel(this, design)->setWordWrap(true);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(TwipsRect(PictureBox));
    picture->setFrameShape(QFrame::NoFrame);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(MenuPixmap(picture->size()));
    picture->setAccessibleName(SpokenPictureName());

    optionGroup->setExclusive(true);
    for (const OptionDesign& design : OptionDesigns) {
        const QString number = QString::number(design.Variant.Number());
        auto* option = new QRadioButton(number, this);
        option->setObjectName(QStringLiteral("Option") + number);
        option->setGeometry(TwipsRect(design.Twips));
        option->setAccessibleName(SpokenOptionName(design.Variant));
        // Only a left press opens a variant; a screen reader's own left click does, its Space does not.
        option->setAccessibleDescription(SpokenOptionHint());
        option->installEventFilter(this);
        optionGroup->addButton(option, design.Variant.Number());
        options[design.Variant.Index()] = option;
    }
    for (std::size_t k = 1; k < FocusOrder.size(); ++k)
        setTabOrder(options[FocusOrder[k - 1].Index()], options[FocusOrder[k].Index()]);
    options[FocusOrder.front().Index()]->setFocus(Qt::OtherFocusReason);
}

void MainMenuWindow::OptionMouseDown(VariantNumber variant)
{
    CallOwner(variantChosen, variant);
    options[variant.Index()]->setChecked(true);
}

bool MainMenuWindow::eventFilter(QObject* watched, QEvent* event)
{
    const auto option = std::find(options.begin(), options.end(), watched);
    if (option == options.end())
        return QWidget::eventFilter(watched, event);

    if (!IsLeftPress(event))
        return false;
    OptionMouseDown(VariantNumber(static_cast<int>(option - options.begin()) + 1));
    // The press is the whole choice: the button must not also act on its release.
    return true;
}

bool MainMenuWindow::focusNextPrevChild(bool next)
{
    // Tab would stay inside the exclusive group; step through the options in their designed order instead.
    const auto current = std::find_if(
        FocusOrder.begin(), FocusOrder.end(), [this](VariantNumber variant) { return options[variant.Index()]->hasFocus(); });
    if (current == FocusOrder.end())
        return QWidget::focusNextPrevChild(next);
    const auto count = static_cast<std::ptrdiff_t>(FocusOrder.size());
    const auto index = (current - FocusOrder.begin() + (next ? 1 : count - 1)) % count;
    options[FocusOrder[static_cast<std::size_t>(index)].Index()]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void MainMenuWindow::closeEvent(QCloseEvent* event)
{
    // Closing the menu's frame ends the program; it never runs on with no window on show.
    event->ignore();
    CallOwner(exitProgram);
}
