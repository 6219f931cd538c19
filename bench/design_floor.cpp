// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "design.h"
#include "fonts.h"
#include "menu_picture_pixels.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QWidget>

#include <array>

namespace {

constexpr qreal WindowPoints = 13.5;

constexpr std::array<ControlDesign, 3> Labels { {
    { "Label2", "Верослов", { 360, 480, 8655, 1335 }, DesignFace::MsSansSerif, 24, Qt::AlignCenter },
    { "Label1", "Выберите вариант", { 3000, 2280, 3615, 735 }, DesignFace::MsSansSerif, 18, Qt::AlignLeft | Qt::AlignVCenter, true },
    { "Label3", "Пиши без ошибок — у тебя всё получится!", { 1800, 6360, 5655, 375 }, DesignFace::MsSansSerif, WindowPoints },
} };

// The options' boxes in twips: two rows of three.
constexpr std::array<TwipsBox, 6> Options { {
    { 3120, 3360, 615, 375 },
    { 4320, 3360, 615, 375 },
    { 5520, 3360, 615, 375 },
    { 3120, 3960, 615, 375 },
    { 4320, 3960, 615, 375 },
    { 5520, 3960, 615, 375 },
} };

} // namespace

// The design floor: the menu as the pupil sees it (its labels in their faces and sizes, the picture, the six
// options, the window's size and title), built with plain widgets and nothing else: no navigator, no behaviour, no
// icon. The faces come from the program's own choice of installed fonts, so that both draw the same glyphs.
int main(int argc, char* argv[])
{
    KeepOnlyDesignFaces();
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Корнявка"));
    window.setFont(DesignFont(DesignFace::MsSansSerif, WindowPoints));
    window.resize(DesignClientSize);
    for (const ControlDesign& design : Labels)
        PlaceLabel(&window, design)->setWordWrap(true);
    auto* picture = new QLabel(&window);
    picture->setGeometry(TwipsRect({ 6960, 2760, 1965, 2070 }));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The picture's pixels ready for the window, as the fastest way to show it: nothing decoded.
    picture->setPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(MenuPicturePixels), MenuPictureWidth, MenuPictureHeight,
        MenuPictureWidth * 4, QImage::Format_RGB32)));
    std::array<QRadioButton*, 6> options {};
    for (std::size_t k = 0; k < Options.size(); ++k) {
        options[k] = new QRadioButton(QString::number(k + 1), &window);
        options[k]->setGeometry(TwipsRect(Options[k]));
    }
    options[1]->setFocus(Qt::OtherFocusReason);
    window.show();
    return application.exec();
}
