// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "main_menu_window.h"
#include "navigator.h"
#include "variant_window.h"

#include "driver.h"
#include "scripted_random.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

// The menu and the six variant windows, made through the navigator as the program makes them.
class AllWindows {
public:
    AllWindows()
    {
        navigator.Open();
        windows.append(&navigator.Menu());
        for (const VariantNumber variant : AllVariants)
            windows.append(&navigator.VariantWindowFor(variant));
    }

    const QList<QWidget*>& Windows() const { return windows; }

private:
    ScriptedRandom random;
    Navigator navigator { random, [] {} };
    QList<QWidget*> windows;
};

// A control that shows text: where it is ("Form3.Label1") and every text it can show.
struct ShownText {
    QString Where;
    const QWidget* Control;
    QStringList Texts;
};

inline QList<ShownText> TextsOnShow(const QList<QWidget*>& windows)
{
    QList<ShownText> shown;
    for (const QWidget* window : windows) {
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            const QStringList texts = TextsOf(control);
            if (!texts.isEmpty())
                shown.append({ window->objectName() + u'.' + control->objectName(), control, texts });
        }
    }
    return shown;
}

// Why a control's texts are not drawn as designed, in a face with Cyrillic letters that has every letter of them, at
// the control's own size; empty where they are.
inline QString DrawingFault(const ShownText& shown)
{
    const QFontInfo resolved(shown.Control->font());
    if (!QFontDatabase::writingSystems(resolved.family()).contains(QFontDatabase::Cyrillic))
        return resolved.family() + QStringLiteral(" has no Cyrillic letters");
    if (resolved.pointSizeF() != shown.Control->font().pointSizeF())
        return QStringLiteral("drawn at %1 pt, not %2").arg(resolved.pointSizeF()).arg(shown.Control->font().pointSizeF());
    const QFontMetrics metrics(shown.Control->font());
    for (const QString& text : shown.Texts) {
        for (const char32_t letter : text.toUcs4()) {
            if (letter != U' ' && !metrics.inFontUcs4(letter))
                return resolved.family() + QStringLiteral(" lacks a letter of «%1»").arg(text);
        }
    }
    return {};
}
