// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// Writes where every named control of the program's windows is, as the windows themselves place it, for the tests
// that drive the real program from outside: control_places OUTPUT_FILE. Built and run at build time, so that a
// control moved in the windows moves in the tests too.
//
// One line a control, WINDOW_CONTROL=LEFT,TOP,WIDTH,HEIGHT in device-independent pixels from the corner of the
// window's client area, and one line a window, WINDOW=0,0,WIDTH,HEIGHT, its client area. The windows are Menu and
// Variant1 to Variant6. The lines are shell assignments as they stand and easy to read from any other language.
#include "main_menu_window.h"
#include "random_source.h"
#include "variant_window.h"

#include <QApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

void WritePlaces(QTextStream& out, const QString& window, const QWidget& widget)
{
    const auto line = [&out](const QString& name, const QRect& box) {
        out << name << '=' << box.left() << ',' << box.top() << ',' << box.width() << ',' << box.height() << '\n';
    };
    line(window, QRect(QPoint(0, 0), widget.size()));
    for (const QWidget* control : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")))
            continue;
        line(window + u'_' + name, control->geometry());
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Nothing is shown: the places are the windows' own, whatever display the build runs on.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: control_places OUTPUT_FILE\n");
        return 2;
    }
    // Written whole or not at all: a failed run leaves no file half written for the build to take as done.
    QSaveFile file(arguments.at(1));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "control_places: cannot write %s\n", qPrintable(file.fileName()));
        return 1;
    }
    QTextStream out(&file);
    out << "# Where the controls of the windows are: left, top, width and height in device-independent pixels from\n"
           "# the corner of the client area. Written at build time by control_places from the windows themselves.\n";

    const auto noVariant = [](VariantNumber) {};
    const auto nothing = [] {};
    WritePlaces(out, QStringLiteral("Menu"), MainMenuWindow(noVariant, nothing));
    ClockRandomSource random;
    random.SeedFromClock();
    for (const VariantNumber variant : AllVariants) {
        const VariantWindow window(variant, random, noVariant, nothing);
        WritePlaces(out, QStringLiteral("Variant%1").arg(variant.Number()), window);
    }
    out.flush();
    return file.commit() ? 0 : 1;
}
