// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "design.h"
#include "fonts.h"
#include "main_menu_design.h"
#include "menu_picture_pixels.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QWidget>

#include <array>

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
    for (const ControlDesign& design : LabelDesigns)
        PlaceLabel(&window, design)->setWordWrap(true);
    auto* picture = new QLabel(&window);
    picture->setGeometry(TwipsRect(PictureBox));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The picture's pixels ready for the window, as the fastest way to show it: nothing decoded.
    picture->setPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(MenuPicturePixels), MenuPictureWidth, MenuPictureHeight,
        MenuPictureWidth * 4, QImage::Format_RGB32)));
    std::array<QRadioButton*, VariantCount> options {};
    for (const OptionDesign& design : OptionDesigns) {
        options[design.Variant.Index()] = new QRadioButton(QString::number(design.Variant.Number()), &window);
        options[design.Variant.Index()]->setGeometry(TwipsRect(design.Twips));
    }
    options[FocusOrder.front().Index()]->setFocus(Qt::OtherFocusReason);
    window.show();
    return application.exec();
}
