// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// The faces chosen through the toolkit's font database, as Windows lists its fonts.
#include "design_family.h"

#include <QFontDatabase>
#include <QList>
#include <QStringList>

namespace {

// The design's faces are Windows' own. "MS Sans Serif" is a bitmap face there, drawn at a few small pixel sizes only;
// its TrueType successor "Microsoft Sans Serif", made to its metrics, serves at the design's sizes. Where neither
// is installed, the stand-ins are those of the Linux build: Liberation Sans with Arial's metrics, PT Sans as narrow
// as MS Sans Serif, and DejaVu Sans as the last resort with Cyrillic letters.
QStringList PreferredFamilies(DesignFace face)
{
    if (face == DesignFace::Arial)
        return { QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") };
    return { QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("PT Sans"),
        QStringLiteral("DejaVu Sans") };
}

// Installed, with Cyrillic letters, and drawn at any size: a bitmap face would be shown at its nearest small size.
// Each question reads the faces of that family alone; the list of every family's writing systems would make the
// toolkit ask Windows about each installed family in turn, which grows the start with the fonts installed.
bool Usable(const QString& family)
{
    return QFontDatabase::hasFamily(family) && QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic)
        && QFontDatabase::isSmoothlyScalable(family);
}

} // namespace

QString DesignFamily(DesignFace face)
{
    for (const QString& family : PreferredFamilies(face)) {
        if (Usable(family))
            return family;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// Windows keeps no font list to cut down: the toolkit asks the system for the faces it draws with.
void KeepOnlyDesignFaces()
{
}
