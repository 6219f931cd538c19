// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "navigator.h"

#include "main_menu_window.h"
#include "other_copies.h"
#include "variant_window.h"
#include "window_place.h"

#include <QApplication>

#include <cstdlib>

namespace {

// Nothing is saved and no question is asked, so the process ends on the spot, running no further handler.
[[noreturn]] void EndProcess()
{
    std::_Exit(EXIT_SUCCESS);
}

} // namespace

Navigator::Navigator(RandomSource& random, std::function<void()> exitAction)
    : random(random)
    , exitAction(exitAction ? std::move(exitAction) : EndProcess)
{
}

Navigator::~Navigator() = default;

int Navigator::Run()
{
    Open(CopyNumber());
    return QApplication::exec();
}

void Navigator::Open(int copyNumber)
{
    if (menu)
        return;
    menu = std::make_unique<MainMenuWindow>([this](VariantNumber variant) { OpenVariant(variant); }, [this] { ExitProgram(); });
    PlaceAsCopy(*menu, copyNumber);
    ShowInPlace(*menu);
}

// A press the window system had queued for a window before it was hidden still reaches it: a request from a
// window that is no longer on show is the pupil's click on what has gone, and is ignored.
void Navigator::OpenVariant(VariantNumber variant)
{
    if (!menu->isVisible())
        return;
    HideInPlace(*menu);
    VariantWindow& window = VariantWindowFor(variant);
    ShowInPlace(window);
    window.StartClock();
}

void Navigator::ReturnToMenu(VariantNumber variant)
{
    if (!VariantWindowFor(variant).isVisible())
        return;
    HideInPlace(VariantWindowFor(variant));
    ShowInPlace(*menu);
}

void Navigator::ExitProgram()
{
    exitAction();
}

VariantWindow& Navigator::VariantWindowFor(VariantNumber variant)
{
    auto& slot = variantWindows[variant.Index()];
    if (!slot) {
        slot = std::make_unique<VariantWindow>(
            variant, random, [this](VariantNumber from) { ReturnToMenu(from); }, [this] { ExitProgram(); });
    }
    return *slot;
}

VariantWindow* Navigator::ExistingVariantWindow(VariantNumber variant) const
{
    return variantWindows[variant.Index()].get();
}
