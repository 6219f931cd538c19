// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// The faces chosen through the toolkit's font database, as Windows lists its fonts.
#include "design_family.h"

#include <QFontDatabase>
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

// Installed and drawn at any size: a bitmap face would be shown at its nearest small size.
bool Usable(const QStringList& installed, const QString& family)
{
    return installed.contains(family, Qt::CaseInsensitive) && QFontDatabase::isSmoothlyScalable(family);
}

} // namespace

QString DesignFamily(DesignFace face)
{
    const QStringList installed = QFontDatabase::families(QFontDatabase::Cyrillic);
    for (const QString& family : PreferredFamilies(face)) {
        if (Usable(installed, family))
            return family;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// Windows keeps no font list to cut down: the toolkit asks the system for the faces it draws with.
void KeepOnlyDesignFaces()
{
}
