// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "fonts.h"

#include "design_family.h"

namespace {

// Each face is chosen once, when a window first asks for it.
const QString& FamilyOf(DesignFace face)
{
    static const QString arial = DesignFamily(DesignFace::Arial);
    static const QString msSansSerif = DesignFamily(DesignFace::MsSansSerif);
    return face == DesignFace::Arial ? arial : msSansSerif;
}

} // namespace

QFont DesignFont(DesignFace face, qreal pointSize, bool underline)
{
    QFont font(FamilyOf(face));
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(underline);
    font.setStrikeOut(false);
    return font;
}
