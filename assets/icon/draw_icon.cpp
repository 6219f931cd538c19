// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
//
// Draws the program icon, a small application window with lines of writing and a pencil, and writes it as PNGs of
// 16, 20, 24, 32, 40, 48, 64 and 128 pixels, as the same pixels uncompressed (.argb, built into the program as its
// window icon) and as an .ico of three paletted images (32 × 32 in 2 colours, 32 × 32 and 16 × 16 in 16 colours)
// followed by true-colour ones at the other sizes Windows asks for at 125 % to 200 % and in Explorer (20, 24, 40,
// 48, 64 and 256).
// Redraw them from the root of the repository with:
//   cmake --build build --target draw_icon && build/assets/draw_icon assets/icon
// A second argument also writes each PNG enlarged eight times into that folder, for looking at:
//   build/assets/draw_icon assets/icon /tmp/icon_preview
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// The parts of the picture; each palette gives every part its colour.
enum class Part {
    Outline,
    Shadow,
    TitleBar,
    TitleText,
    CloseBox,
    CloseMark,
    Face,
    Page,
    PageEdge,
    Writing,
    PencilBody,
    PencilShade,
    PencilWood,
    PencilLead,
    PencilFerrule,
    PencilEraser,
    Count
};

using Palette = std::array<QColor, static_cast<int>(Part::Count)>;

// The sixteen colours of the standard paletted icon, in the usual order.
const std::array<QRgb, 16> StandardColours { 0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff };

const QColor Black(0x00, 0x00, 0x00);
const QColor Navy(0x00, 0x00, 0x80);
const QColor Olive(0x80, 0x80, 0x00);
const QColor Silver(0xc0, 0xc0, 0xc0);
const QColor Grey(0x80, 0x80, 0x80);
const QColor Red(0xff, 0x00, 0x00);
const QColor Yellow(0xff, 0xff, 0x00);
const QColor White(0xff, 0xff, 0xff);
const QColor None(0, 0, 0, 0);

// Every colour is one of the sixteen, so the 16-colour images need no dithering.
const Palette Colour { Black, Grey, Navy, White, Silver, Black, Silver, White, Grey, Navy, Yellow, Olive, White, Black, Silver, Red };

// Black on white, for the 2-colour image: the shadow goes, the pencil keeps a black edge.
const Palette Mono { Black, None, Black, White, White, Black, White, White, Black, Black, White, Black, White, Black, White, Black };

QColor Of(const Palette& palette, Part part)
{
    return palette[static_cast<int>(part)];
}

// The pencil, lying at 45° with its tip down on the left. Its measures are in diagonal steps: `across` runs from its
// axis towards its lower right, `along` from the tip towards the eraser, and one pixel further right is one step of
// each. Edges between parts sit at half steps, so that each part takes whole diagonal rows of pixels.
struct Pencil {
    QPointF Tip; // a corner of the grid
    qreal HalfWidth; // of the painted wood, without the outline
    qreal Shade; // the width of the darker side, from its lower right edge
    qreal Cone; // the sharpened wood, from the tip
    qreal Lead;
    qreal Body; // where the ferrule starts
    qreal Ferrule; // where the eraser starts
    qreal End;
};

// Where the parts sit, in units of one pixel of the grid the layout is drawn on (16 or 32 units a side).
struct Layout {
    int Grid;
    QRectF Window;
    qreal TitleHeight;
    QRectF TitleText;
    QRectF CloseBox; // with a cross when there is room for one
    QRectF Page; // white, with a grey edge one unit wide around it when it is inset in the window's face
    bool PageEdge;
    std::vector<QRectF> Writing;
    Pencil Pen;
};

const Layout Small { 16, QRectF(0, 1, 15, 14), 4, QRectF(2, 3, 5, 2), QRectF(11, 3, 2, 2), QRectF(1, 6, 13, 8), false,
    { QRectF(3, 8, 6, 1), QRectF(3, 10, 4, 1), QRectF(3, 12, 3, 1) }, { QPointF(6, 13), 0.5, 0, 3.5, 1.5, 9.5, 10.5, 12.5 } };

const Layout Large { 32, QRectF(1, 2, 29, 27), 7, QRectF(4, 5, 9, 2), QRectF(22, 4, 5, 5), QRectF(4, 12, 22, 14), true,
    { QRectF(6, 16, 10, 1), QRectF(6, 19, 7, 1), QRectF(6, 22, 5, 1) }, { QPointF(11, 23), 2.5, 1, 6.5, 2.5, 16.5, 18.5, 21.5 } };

QPointF OnPencil(const Pencil& pencil, qreal across, qreal along)
{
    return pencil.Tip + QPointF((across + along) / 2, (across - along) / 2);
}

QPolygonF PencilBand(const Pencil& pencil, qreal left, qreal right, qreal from, qreal to)
{
    return QPolygonF(
        { OnPencil(pencil, left, from), OnPencil(pencil, left, to), OnPencil(pencil, right, to), OnPencil(pencil, right, from) });
}

void Fill(QPainter& painter, const QPolygonF& shape, const QColor& colour)
{
    if (colour.alpha() == 0)
        return;
    painter.setBrush(colour);
    painter.drawPolygon(shape);
}

void Fill(QPainter& painter, const QRectF& box, const QColor& colour)
{
    if (colour.alpha() != 0)
        painter.fillRect(box, colour);
}

void DrawPencil(QPainter& painter, const Pencil& pencil, const Palette& palette)
{
    const qreal half = pencil.HalfWidth;
    // An outline one step wide all round, so that the pencil keeps its shape in black and white too.
    const qreal outer = half + 1;
    Fill(painter,
        QPolygonF({ OnPencil(pencil, 0, -1), OnPencil(pencil, -outer, pencil.Cone), OnPencil(pencil, -outer, pencil.End + 1),
            OnPencil(pencil, outer, pencil.End + 1), OnPencil(pencil, outer, pencil.Cone) }),
        Of(palette, Part::Outline));
    Fill(painter, QPolygonF({ OnPencil(pencil, 0, 0), OnPencil(pencil, -half, pencil.Cone), OnPencil(pencil, half, pencil.Cone) }),
        Of(palette, Part::PencilWood));
    const qreal leadHalf = half * pencil.Lead / pencil.Cone;
    Fill(painter,
        QPolygonF({ OnPencil(pencil, 0, -0.5), OnPencil(pencil, -leadHalf, pencil.Lead), OnPencil(pencil, leadHalf, pencil.Lead) }),
        Of(palette, Part::PencilLead));
    Fill(painter, PencilBand(pencil, -half, half - pencil.Shade, pencil.Cone, pencil.Body), Of(palette, Part::PencilBody));
    if (pencil.Shade > 0)
        Fill(painter, PencilBand(pencil, half - pencil.Shade, half, pencil.Cone, pencil.Body), Of(palette, Part::PencilShade));
    Fill(painter, PencilBand(pencil, -half, half, pencil.Body, pencil.Ferrule), Of(palette, Part::PencilFerrule));
    Fill(painter, PencilBand(pencil, -half, half, pencil.Ferrule, pencil.End), Of(palette, Part::PencilEraser));
}

// Draws the picture on an image of `size` pixels: a whole multiple of the layout's grid unless smoothed.
QImage DrawIcon(const Layout& layout, int size, const Palette& palette, bool smooth)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setPen(Qt::NoPen);
    painter.scale(qreal(size) / layout.Grid, qreal(size) / layout.Grid);

    const QRectF window = layout.Window;
    Fill(painter, window.translated(1, 1), Of(palette, Part::Shadow));
    Fill(painter, window, Of(palette, Part::Outline));
    const QRectF inside = window.adjusted(1, 1, -1, -1);
    Fill(painter, inside, Of(palette, Part::Face));
    Fill(painter, QRectF(inside.left(), inside.top(), inside.width(), layout.TitleHeight), Of(palette, Part::TitleBar));
    Fill(painter, layout.TitleText, Of(palette, Part::TitleText));

    const QRectF box = layout.CloseBox;
    Fill(painter, box, Of(palette, Part::CloseBox));
    if (box.width() >= 5) {
        // A cross of five pixels in the middle of the box.
        const qreal x = box.left() + 1;
        const qreal y = box.top() + 1;
        for (const QPointF& dot : { QPointF(x, y), QPointF(x + 2, y), QPointF(x + 1, y + 1), QPointF(x, y + 2), QPointF(x + 2, y + 2) })
            Fill(painter, QRectF(dot, QSizeF(1, 1)), Of(palette, Part::CloseMark));
    }

    const QRectF page = layout.Page;
    if (layout.PageEdge)
        Fill(painter, page.adjusted(-1, -1, 1, 1), Of(palette, Part::PageEdge));
    Fill(painter, page, Of(palette, Part::Page));
    for (const QRectF& line : layout.Writing)
        Fill(painter, line, Of(palette, Part::Writing));

    DrawPencil(painter, layout.Pen, palette);
    return image;
}

// The palette index of each pixel, and whether it is see-through; not valid when a pixel has no index.
struct Indexed {
    int Size = 0;
    std::vector<int> Index;
    std::vector<bool> Transparent;
    bool Valid = false;
};

Indexed ToIndexed(const QImage& image, const std::vector<QRgb>& colours)
{
    Indexed result;
    result.Size = image.width();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool transparent = qAlpha(pixel) == 0;
            int index = 0;
            if (!transparent) {
                if (qAlpha(pixel) != 255)
                    return {};
                index = -1;
                for (int i = 0; i < int(colours.size()); ++i) {
                    if (colours[i] == pixel)
                        index = i;
                }
                if (index < 0)
                    return {};
            }
            result.Index.push_back(index);
            result.Transparent.push_back(transparent);
        }
    }
    result.Valid = true;
    return result;
}

void Put16(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void Put32(QByteArray& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xff));
}

// Packs rows of `bits`-bit values bottom-up, each row padded to four bytes, as a device-independent bitmap keeps them.
QByteArray PackRows(int size, int bits, const std::vector<int>& values)
{
    QByteArray out;
    const int rowBytes = ((size * bits + 31) / 32) * 4;
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < size; ++x) {
            const int bit = x * bits;
            const int shift = 8 - bits - bit % 8;
            row[bit / 8] = char(row[bit / 8] | (values[y * size + x] << shift));
        }
        out.append(row);
    }
    return out;
}

// The bitmap header of one image of the .ico; every palette entry is used, and the resolution is left unsaid.
QByteArray BitmapHeader(int size, int bits, int dataSize)
{
    QByteArray out;
    Put32(out, 40); // size of the header
    Put32(out, size);
    Put32(out, size * 2); // colour bits and mask together
    Put16(out, 1); // planes
    Put16(out, bits);
    Put32(out, 0); // no compression
    Put32(out, dataSize);
    for (int i = 0; i < 4; ++i)
        Put32(out, 0);
    return out;
}

// One image of the .ico: a bitmap header, the palette, the colour bits and the see-through mask.
QByteArray IconImage(const Indexed& image, int bits, const std::vector<QRgb>& colours)
{
    const int size = image.Size;
    const QByteArray pixels = PackRows(size, bits, image.Index);
    std::vector<int> mask;
    for (const bool transparent : image.Transparent)
        mask.push_back(transparent ? 1 : 0);
    const QByteArray maskBits = PackRows(size, 1, mask);

    QByteArray out = BitmapHeader(size, bits, pixels.size() + maskBits.size());
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb colour = i < int(colours.size()) ? colours[i] : 0;
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append('\0');
    }
    out.append(pixels);
    out.append(maskBits);
    return out;
}

// One image of the .ico in 32 bits with its alpha channel, and the mask that older readers go by.
QByteArray TrueColourImage(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int size = image.width();
    QByteArray pixels;
    std::vector<int> mask;
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x)
            Put32(pixels, image.pixel(x, y));
    }
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            mask.push_back(qAlpha(image.pixel(x, y)) == 0 ? 1 : 0);
    }
    const QByteArray maskBits = PackRows(size, 1, mask);

    QByteArray out = BitmapHeader(size, 32, pixels.size() + maskBits.size());
    out.append(pixels);
    out.append(maskBits);
    return out;
}

// The 256-pixel image is kept as a PNG, as Windows reads it at that size.
QByteArray PngImage(const QImage& image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

struct IcoEntry {
    int Size;
    int Bits;
    int Colours; // in the palette, 0 for none
    QByteArray Data;
};

IcoEntry PalettedEntry(const Indexed& image, int bits, const std::vector<QRgb>& colours)
{
    return { image.Size, bits, 1 << bits, IconImage(image, bits, colours) };
}

IcoEntry TrueColourEntry(const QImage& image)
{
    return { image.width(), 32, 0, image.width() >= 256 ? PngImage(image) : TrueColourImage(image) };
}

QByteArray Ico(const std::vector<IcoEntry>& entries)
{
    QByteArray out;
    Put16(out, 0);
    Put16(out, 1); // an icon, not a cursor
    Put16(out, int(entries.size()));
    std::uint32_t offset = 6 + 16 * entries.size();
    for (const IcoEntry& entry : entries) {
        // 256 is written as 0, as the byte cannot hold it.
        out.append(char(entry.Size & 0xff));
        out.append(char(entry.Size & 0xff));
        out.append(char(entry.Colours));
        out.append('\0');
        Put16(out, 1); // planes
        Put16(out, entry.Bits);
        Put32(out, entry.Data.size());
        Put32(out, offset);
        offset += entry.Data.size();
    }
    for (const IcoEntry& entry : entries)
        out.append(entry.Data);
    return out;
}

// The image enlarged eight times, pixel for pixel, on a pale background that shows what is see-through.
QImage Enlarged(const QImage& image)
{
    QImage large(image.size() * 8, QImage::Format_RGB32);
    large.fill(QColor(0xd8, 0xe0, 0xe8));
    QPainter painter(&large);
    painter.drawImage(large.rect(), image);
    return large;
}

bool Save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// The pixels as the program builds them in (argb_to_pixels.cmake): 32-bit little-endian words 0xAARRGGBB, not
// premultiplied, top row first, no header.
bool SaveArgb(const QImage& image, const QString& path)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            for (int shift = 0; shift < 32; shift += 8)
                bytes.append(static_cast<char>((pixel >> shift) & 0xff));
        }
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 3) {
        std::fputs("usage: draw_icon OUTPUT_FOLDER [PREVIEW_FOLDER]\n", stderr);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    const bool previewed = argc == 3;
    const QDir preview(previewed ? QString::fromLocal8Bit(argv[2]) : QString());
    if (previewed)
        preview.mkpath(QStringLiteral("."));

    // 16 and 32 pixels are drawn on their own grid without smoothing, so that every pixel keeps a plain colour;
    // the other sizes are the same two drawings enlarged, smoothed: the 16-unit one up to 24 and at 48, where its
    // bolder strokes read better, the 32-unit one above.
    const QImage small = DrawIcon(Small, 16, Colour, false);
    const QImage large = DrawIcon(Large, 32, Colour, false);
    const QImage mono = DrawIcon(Large, 32, Mono, false);
    const auto drawn = [&](int size) {
        return size == 16 ? small : size == 32 ? large : DrawIcon(size <= 24 || size == 48 ? Small : Large, size, Colour, true);
    };
    std::vector<std::pair<int, QImage>> pngs;
    for (const int size : { 16, 20, 24, 32, 40, 48, 64, 128 })
        pngs.emplace_back(size, drawn(size));
    for (const auto& [size, image] : pngs) {
        const QString name = QStringLiteral("kornyavka-%1.png").arg(size);
        if (!Save(image, output.filePath(name)) || !SaveArgb(image, output.filePath(QStringLiteral("kornyavka-%1.argb").arg(size))))
            return 1;
        if (previewed && !Save(Enlarged(image), preview.filePath(name)))
            return 1;
    }
    if (previewed && !Save(Enlarged(mono), preview.filePath(QStringLiteral("kornyavka-32-mono.png"))))
        return 1;

    const std::vector<QRgb> standard(StandardColours.begin(), StandardColours.end());
    const std::vector<QRgb> blackAndWhite { 0xff000000, 0xffffffff };
    const Indexed paletted[] = { ToIndexed(mono, blackAndWhite), ToIndexed(large, standard), ToIndexed(small, standard) };
    for (const Indexed& image : paletted) {
        if (!image.Valid) {
            std::fputs("a pixel of the icon is not one of its palette's colours\n", stderr);
            return 1;
        }
    }
    std::vector<IcoEntry> entries { PalettedEntry(paletted[0], 1, blackAndWhite), PalettedEntry(paletted[1], 4, standard),
        PalettedEntry(paletted[2], 4, standard) };
    for (const int size : { 20, 24, 40, 48, 64, 256 })
        entries.push_back(TrueColourEntry(drawn(size)));
    QFile ico(output.filePath(QStringLiteral("kornyavka.ico")));
    if (!ico.open(QIODevice::WriteOnly) || ico.write(Ico(entries)) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(ico.fileName()));
        return 1;
    }
    return 0;
}
