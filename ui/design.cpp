// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "design.h"

#include "display_scale.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// A design length in twips as a device-independent pixel edge at the windows' scale.
int ScaledEdge(int twips)
{
    return qRound(twips * WindowScale() / 15);
}

template <typename Control> Control* Place(Control* control, const ControlDesign& design)
{
    control->setText(QString::fromUtf8(design.Text));
    control->setObjectName(QString::fromLatin1(design.ObjectName));
    control->setGeometry(TwipsRect(design.Twips));
    control->setFont(PlacedFont(design.Face, design.Points, design.Underline));
    return control;
}

} // namespace

QRect TwipsRect(TwipsBox box)
{
    const int left = ScaledEdge(box.Left);
    const int top = ScaledEdge(box.Top);
    return { left, top, ScaledEdge(box.Left + box.Width) - left, ScaledEdge(box.Top + box.Height) - top };
}

QSize ClientSize()
{
    return TwipsRect(DesignClient).size();
}

QFont PlacedFont(DesignFace face, qreal points, bool underline)
{
    return DesignFont(face, points * WindowScale(), underline);
}

QLabel* PlaceLabel(QWidget* parent, const ControlDesign& design)
{
    auto* label = Place(new QLabel(parent), design);
    label->setAlignment(design.Alignment);
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::NoFrame);
    label->setAccessibleName(label->text());
    return label;
}

void ShowText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setAccessibleName(text);
}

QPushButton* PlaceButton(QWidget* parent, const ControlDesign& design)
{
    return PlaceButton(new QPushButton(parent), design);
}

QPushButton* PlaceButton(QPushButton* button, const ControlDesign& design)
{
    Place(button, design);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setAccessibleName(button->text());
    return button;
}

bool IsLeftPress(const QEvent* event)
{
    return (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}
