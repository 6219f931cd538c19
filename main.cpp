// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "fonts.h"
#include "navigator.h"
#include "program.h"
#include "random_source.h"

#include <QApplication>

// KeepOnlyDesignFaces and GuardStartUp run before QApplication is constructed, SetUpApplication
// after; random is declared before navigator and so outlives it.
int main(int argc, char* argv[])
{
    KeepOnlyDesignFaces();
    GuardStartUp(argc, argv);
    QApplication application(argc, argv);
    SetUpApplication(application);
    ClockRandomSource random;
    Navigator navigator(random);
    return navigator.Run();
}
