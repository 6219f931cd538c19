// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "design.h"

#include <QFontDatabase>
#include <QLabel>
#include <QStringList>

namespace {

// The design's face if installed, else its stand-in: Liberation Sans has Arial's metrics; PT Sans is as narrow as
// MS Sans Serif, so the design's texts fit their boxes. DejaVu Sans is the last resort with Cyrillic letters.
QString ResolveFamily(const QStringList& candidates)
{
    for (const QString& family : candidates) {
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    return QStringLiteral("DejaVu Sans");
}

const QString& FamilyOf(DesignFace face)
{
    static const QString arial = ResolveFamily({ QStringLiteral("Arial"), QStringLiteral("Liberation Sans") });
    static const QString msSansSerif = ResolveFamily({ QStringLiteral("MS Sans Serif"), QStringLiteral("PT Sans") });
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

QLabel* PlaceLabel(QWidget* parent, const char* objectName, const QString& text, QRect box, const QFont& font, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setGeometry(box);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::NoFrame);
    return label;
}
