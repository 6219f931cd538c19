// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
//
// Draws the menu picture, a grey owl reading an open book, and saves it as a 24-bit BMP of 131 × 138 pixels.
// Redraw it from the root of the repository with:
//   cmake --build build --target draw_menu_picture && build/assets/draw_menu_picture assets/menu_picture.bmp
// A second argument also writes a copy enlarged four times as PNG, for looking at:
//   build/assets/draw_menu_picture assets/menu_picture.bmp /tmp/menu_picture_x4.png
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <cstdio>

namespace {

constexpr int Width = 131;
constexpr int Height = 138;

const QColor Outline(0x3b, 0x36, 0x3a);
const QColor Feathers(0x8e, 0x92, 0x9c);
const QColor FeathersDark(0x6c, 0x70, 0x7b);
const QColor Belly(0xc9, 0xcc, 0xd3);
const QColor FaceDisc(0xe4, 0xe6, 0xea);
const QColor Iris(0xff, 0xd2, 0x1f);
const QColor IrisRim(0xf0, 0x9a, 0x12);
const QColor Beak(0xf5, 0x9e, 0x1b);
const QColor Cover(0xc8, 0x66, 0x1e);
const QColor CoverDark(0x95, 0x47, 0x12);
const QColor Page(0xff, 0xf8, 0xe6);
const QColor PageShade(0xef, 0xe2, 0xc4);
const QColor PageLine(0xc9, 0xb9, 0x98);

QPen OutlinePen(qreal width = 1.6)
{
    return QPen(Outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void DrawBody(QPainter& painter)
{
    // Head and body in one rounded shape, with an ear tuft at each top corner.
    QPainterPath body;
    body.moveTo(65.5, 24);
    body.cubicTo(78, 24, 90, 22, 101, 12); // right tuft rises
    body.cubicTo(104, 24, 110, 34, 111, 52);
    body.cubicTo(114, 80, 112, 108, 98, 122);
    body.cubicTo(88, 131, 43, 131, 33, 122);
    body.cubicTo(19, 108, 17, 80, 20, 52);
    body.cubicTo(21, 34, 27, 24, 30, 12); // left tuft
    body.cubicTo(41, 22, 53, 24, 65.5, 24);
    body.closeSubpath();
    painter.setPen(OutlinePen(1.8));
    painter.setBrush(Feathers);
    painter.drawPath(body);

    // A lighter belly with a few feather marks.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Belly);
    painter.drawEllipse(QPointF(65.5, 96), 29, 28);
    painter.setPen(QPen(FeathersDark, 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (const QPointF mark : { QPointF(54, 80), QPointF(65.5, 78), QPointF(77, 80), QPointF(59, 88), QPointF(72, 88) }) {
        QPainterPath chevron;
        chevron.moveTo(mark + QPointF(-3.5, -1.5));
        chevron.quadTo(mark + QPointF(0, 2.5), mark + QPointF(3.5, -1.5));
        painter.drawPath(chevron);
    }
}

void DrawEye(QPainter& painter, QPointF centre)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(FaceDisc);
    painter.drawEllipse(centre, 19.5, 19);

    painter.setPen(OutlinePen(1.5));
    painter.setBrush(IrisRim);
    painter.drawEllipse(centre, 15, 15);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Iris);
    painter.drawEllipse(centre + QPointF(0, -0.8), 12.8, 12.8);

    // The pupils look down at the pages.
    const QPointF pupil = centre + QPointF(0, 4.5);
    painter.setBrush(Outline);
    painter.drawEllipse(pupil, 7.5, 7.5);
    painter.setBrush(Qt::white);
    painter.drawEllipse(pupil + QPointF(-2.8, -2.8), 2.6, 2.6);
    painter.drawEllipse(pupil + QPointF(2.6, 2.4), 1.1, 1.1);
}

void DrawFace(QPainter& painter)
{
    DrawEye(painter, QPointF(46, 49));
    DrawEye(painter, QPointF(85, 49));

    // Brows meeting above the beak.
    painter.setPen(QPen(Outline, 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath brows;
    brows.moveTo(36, 29);
    brows.quadTo(54, 24, 65.5, 34);
    brows.quadTo(77, 24, 95, 29);
    painter.drawPath(brows);

    QPainterPath beak;
    beak.moveTo(60, 59);
    beak.quadTo(65.5, 56, 71, 59);
    beak.quadTo(68, 67, 65.5, 72);
    beak.quadTo(63, 67, 60, 59);
    beak.closeSubpath();
    painter.setPen(OutlinePen(1.4));
    painter.setBrush(Beak);
    painter.drawPath(beak);

    // Rosy cheeks.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf4, 0xa6, 0xa6, 110));
    painter.drawEllipse(QPointF(30, 66), 5, 3);
    painter.drawEllipse(QPointF(101, 66), 5, 3);
}

void DrawFeet(QPainter& painter)
{
    painter.setPen(OutlinePen(1.3));
    painter.setBrush(Beak);
    for (const qreal x : { 50.0, 81.0 }) {
        for (const qreal dx : { -5.0, 0.0, 5.0 })
            painter.drawEllipse(QPointF(x + dx, 129.5), 2.8, 3.4);
    }
}

void DrawBook(QPainter& painter)
{
    // The cover shows below and beside the pages.
    QPainterPath cover;
    cover.moveTo(17, 96);
    cover.lineTo(65.5, 102);
    cover.lineTo(114, 96);
    cover.lineTo(112, 123);
    cover.lineTo(65.5, 128);
    cover.lineTo(19, 123);
    cover.closeSubpath();
    painter.setPen(OutlinePen(1.7));
    painter.setBrush(Cover);
    painter.drawPath(cover);

    // Two pages that bow down into the spine.
    for (const int side : { -1, 1 }) {
        const auto at = [side](qreal dx, qreal y) { return QPointF(65.5 + side * dx, y); };
        QPainterPath page;
        page.moveTo(at(0, 98));
        page.cubicTo(at(12, 88), at(30, 88), at(45, 91));
        page.lineTo(at(43, 118));
        page.cubicTo(at(30, 115), at(12, 116), at(0, 124));
        page.closeSubpath();
        painter.setPen(OutlinePen(1.4));
        painter.setBrush(Page);
        painter.drawPath(page);

        // A shade along the spine and lines of print, too small to read.
        painter.setPen(Qt::NoPen);
        painter.setBrush(PageShade);
        QPainterPath shade;
        shade.moveTo(at(0.8, 99));
        shade.cubicTo(at(4, 96), at(6, 95), at(7, 95));
        shade.lineTo(at(7, 118));
        shade.cubicTo(at(5, 119), at(3, 120.5), at(0.8, 122.5));
        shade.closeSubpath();
        painter.drawPath(shade);
        painter.setPen(QPen(PageLine, 1.1, Qt::SolidLine, Qt::RoundCap));
        for (int line = 0; line < 5; ++line) {
            const qreal y = 97 + line * 4.2;
            const qreal end = line == 4 ? 26 : 38;
            QPainterPath print;
            print.moveTo(at(11, y));
            print.quadTo(at(24, y - 2.2), at(end, y - 1.2));
            painter.drawPath(print);
        }
    }
    painter.setPen(QPen(CoverDark, 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(65.5, 99), QPointF(65.5, 124));
}

void DrawWings(QPainter& painter)
{
    // Each wing comes down the side and its tip holds the book's outer edge.
    for (const int side : { -1, 1 }) {
        const auto at = [side](qreal dx, qreal y) { return QPointF(65.5 + side * dx, y); };
        QPainterPath wing;
        wing.moveTo(at(40, 62));
        wing.cubicTo(at(50, 72), at(52, 92), at(47, 106));
        wing.cubicTo(at(44, 113), at(38, 113), at(36, 108));
        wing.cubicTo(at(39, 100), at(40, 88), at(36, 74));
        wing.closeSubpath();
        painter.setPen(OutlinePen(1.6));
        painter.setBrush(FeathersDark);
        painter.drawPath(wing);
        painter.setPen(QPen(Outline, 1.1, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(at(41, 104), at(44.5, 99.5));
        painter.drawLine(at(39.5, 100), at(43, 95.5));
    }
}

QImage DrawMenuPicture()
{
    QImage image(Width, Height, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A soft shadow to stand on.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xec, 0xed, 0xf0));
    painter.drawEllipse(QPointF(65.5, 133), 42, 4.5);

    DrawBody(painter);
    DrawFeet(painter);
    DrawFace(painter);
    DrawBook(painter);
    DrawWings(painter);
    painter.end();
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 3) {
        std::fputs("usage: draw_menu_picture OUTPUT.bmp [PREVIEW_X4.png]\n", stderr);
        return 2;
    }
    const QImage picture = DrawMenuPicture();
    if (!picture.save(QString::fromLocal8Bit(argv[1]), "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    if (argc == 3 && !picture.scaled(Width * 4, Height * 4).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
