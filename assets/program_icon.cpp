// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "program_icon.h"

#include "program_icon_pixels.h"

#include <QImage>
#include <QPixmap>

// Turns each entry of the pixel table into a pixmap and collects them in one icon.
QIcon ProgramIcon()
{
    QIcon icon;
    for (const ProgramIconPicture& picture : ProgramIconPictures) {
        // The image borrows the array without copying it; rows are unpadded, 64 bytes for a side
        // of 16.
        const QImage image(
            reinterpret_cast<const uchar*>(picture.Pixels), picture.Side, picture.Side, picture.Side * 4, QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
