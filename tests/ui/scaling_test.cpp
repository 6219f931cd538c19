// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// Run once for each scale, with QT_SCALE_FACTOR set: the windows must look as designed on a high-resolution screen.
#include "display_scale.h"
#include "main_menu_window.h"
#include "variant_window.h"

#include "../support/driver.h"
#include "../support/scripted_random.h"
#include "../support/square_fills.h"
#include "../support/strip_check.h"
#include "../support/text_fit.h"
#include "../support/window_design.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace {

qreal ScaleInForce()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
}

void NoReturn(VariantNumber)
{
}
void NoExit()
{
}

// One of the seven windows, shown; form 1 is the menu, forms 2 to 7 the variants.
struct Shown {
    explicit Shown(int form)
    {
        if (form == 1)
            window = std::make_unique<MainMenuWindow>(NoReturn, NoExit);
        else
            window = std::make_unique<VariantWindow>(VariantNumber(form - 1), random, NoReturn, NoExit);
        window->show();
    }

    VariantWindow* Variant() const { return qobject_cast<VariantWindow*>(window.get()); }

    // Answers as a pupil does, with the mouse: right or wrong in the given order, until the run ends.
    void AnswerAll(const std::vector<bool>& right)
    {
        for (int k = 0; k < QuestionCount; ++k)
            PressAnswer(*Variant(), right[static_cast<std::size_t>(k) % right.size()]);
    }

    ScriptedRandom random { 11 };
    std::unique_ptr<QWidget> window;
};

// Where each control of a window belongs, in logical pixels.
std::vector<std::pair<QString, QRect>> DesignPlaces(int form)
{
    std::vector<std::pair<QString, QRect>> places;
    if (form == 1) {
        for (const ExpectedMenuControl& control : ExpectedMenuControls())
            places.emplace_back(QString::fromLatin1(control.Name), TwipsRect(control.Twips));
        return places;
    }
    for (const ExpectedControl& control : ExpectedControls(VariantNumber(form - 1)))
        places.emplace_back(control.Name, TwipsRect(control.Twips));
    for (int k = 0; k < QuestionCount; ++k)
        places.emplace_back(SquareName(k), TwipsRect(SquareTwips(k)));
    return places;
}

// The overlaps the design asks for: the caption and its number read as one line, and the squares form one strip.
bool OverlapDesigned(const QString& a, const QString& b)
{
    const auto pair = [&](const char* x, const char* y) { return (a == x && b == y) || (a == y && b == x); };
    if (pair("Label2", "Label5") || pair("Label4", "Label3"))
        return true;
    if (!a.startsWith(QStringLiteral("Shape1_")) || !b.startsWith(QStringLiteral("Shape1_")))
        return false;
    return qAbs(a.mid(7).toInt() - b.mid(7).toInt()) == 1;
}

void AddFormRows()
{
    QTest::addColumn<int>("form");
    for (int form = 1; form <= 7; ++form)
        QTest::addRow("Form%d", form) << form;
}

} // namespace

class ScalingTest : public QObject {
    Q_OBJECT

private slots:
    void shouldKeepDesignPlacesInLogicalPixels_data();
    void shouldKeepDesignPlacesInLogicalPixels();
    void shouldFitEveryTextInItsControl_data();
    void shouldFitEveryTextInItsControl();
    void shouldOverlapOnlyWhereDesigned_data();
    void shouldOverlapOnlyWhereDesigned();
    void shouldDrawOneBorderBetweenNeighbouringSquares_data();
    void shouldDrawOneBorderBetweenNeighbouringSquares();
    void shouldDrawEverySquareWholeWhenFitted_data();
    void shouldDrawEverySquareWholeWhenFitted();
    void cleanup();
};

void ScalingTest::cleanup()
{
    SetWindowScale(1);
}

void ScalingTest::shouldKeepDesignPlacesInLogicalPixels_data()
{
    AddFormRows();
}

void ScalingTest::shouldKeepDesignPlacesInLogicalPixels()
{
    QFETCH(int, form);
    const qreal scale = ScaleInForce();
    Shown shown(form);
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
    QCOMPARE(shown.window->devicePixelRatioF(), scale);
    QCOMPARE(shown.window->size(), DesignClientSize);
    const QPixmap grab = shown.window->grab();
    QCOMPARE(grab.devicePixelRatio(), scale);
    QCOMPARE(grab.size(), (QSizeF(DesignClientSize) * scale).toSize());

    const auto places = DesignPlaces(form);
    for (const auto& [name, box] : places) {
        const QWidget* control = Control(*shown.window, name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->geometry(), box);
    }
    // Nothing on the window that the design does not place, but a screen reader's voice, which takes no room.
    QList<QWidget*> children = shown.window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const auto voice = std::find_if(
        children.begin(), children.end(), [](const QWidget* child) { return child->objectName() == QStringLiteral("Announcer"); });
    if (voice != children.end()) {
        QVERIFY((*voice)->size().isEmpty());
        children.erase(voice);
    }
    QCOMPARE(children.size(), qsizetype(places.size()));
}

void ScalingTest::shouldFitEveryTextInItsControl_data()
{
    AddFormRows();
}

void ScalingTest::shouldFitEveryTextInItsControl()
{
    QFETCH(int, form);
    Shown shown(form);
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
    int checked = 0;
    for (const QWidget* control : shown.window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<const QLabel*>(control) && !qobject_cast<const QAbstractButton*>(control))
            continue;
        const QStringList texts = TextsOf(control);
        // Every control of a variant window has its texts written out; the menu's are read off the controls.
        QVERIFY2(form == 1 || !texts.isEmpty(), qPrintable(control->objectName()));
        for (const QString& text : texts) {
            const QString broken = BrokenTextFit(control, text);
            QVERIFY2(broken.isEmpty(), qPrintable(control->objectName() + QStringLiteral(": ") + broken));
            ++checked;
        }
    }
    QVERIFY(checked >= (form == 1 ? 9 : 11));
}

void ScalingTest::shouldOverlapOnlyWhereDesigned_data()
{
    AddFormRows();
}

void ScalingTest::shouldOverlapOnlyWhereDesigned()
{
    QFETCH(int, form);
    Shown shown(form);
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
    const QList<QWidget*> controls = shown.window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QString a = controls[i]->objectName();
            const QString b = controls[j]->objectName();
            const QRect shared = controls[i]->geometry() & controls[j]->geometry();
            const QString where = a + QStringLiteral(" and ") + b;
            if (!OverlapDesigned(a, b)) {
                QVERIFY2(shared.isEmpty(), qPrintable(where + QStringLiteral(" overlap")));
                continue;
            }
            // One column in common, the whole height of the shorter one.
            QCOMPARE(shared.width(), 1);
            QCOMPARE(shared.height(), std::min(controls[i]->height(), controls[j]->height()));
            // The left one's text stays clear of the column the right one paints over.
            const auto* left = qobject_cast<const QLabel*>(controls[i]->x() < controls[j]->x() ? controls[i] : controls[j]);
            if (left) {
                const QFontMetrics metrics(left->font());
                QVERIFY2(metrics.horizontalAdvance(left->text()) < left->width(), qPrintable(where));
            }
        }
    }
}

void ScalingTest::shouldDrawOneBorderBetweenNeighbouringSquares_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("finished");
    for (int form = 2; form <= 7; ++form) {
        QTest::addRow("Form%d/white", form) << form << false;
        QTest::addRow("Form%d/finished", form) << form << true;
    }
}

void ScalingTest::shouldDrawOneBorderBetweenNeighbouringSquares()
{
    QFETCH(int, form);
    QFETCH(bool, finished);
    Shown shown(form);
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));

    // Right and wrong answers in a pattern, so that green, red and green meet along the strip.
    const std::vector<bool> pattern { true, false, false, true, true };
    std::array<QColor, QuestionCount> fills;
    for (int k = 0; k < QuestionCount; ++k) {
        const bool right = pattern[static_cast<std::size_t>(k) % pattern.size()];
        fills[static_cast<std::size_t>(k)] = !finished ? FillOf(SquareColour::White)
            : right                                    ? FillOf(SquareColour::Green)
                                                       : FillOf(SquareColour::Red);
    }
    if (finished)
        shown.AnswerAll(pattern);

    const QImage image = shown.window->grab().toImage();
    QCOMPARE(image.devicePixelRatio(), ScaleInForce());
    const QString broken = BrokenStrip(image, shown.window->palette().color(QPalette::WindowText), fills);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

// The windows drawn smaller for a small screen, on top of the scale in force: fitted to the test's own 800 × 600
// screen as the program fits them, and at other scales a small screen may ask for.
void ScalingTest::shouldDrawEverySquareWholeWhenFitted_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<qreal>("windowScale");
    for (int form = 2; form <= 7; form += 5) {
        QTest::addRow("Form%d/fitted to 800x600", form) << form << qreal(0);
        for (const qreal scale : { 0.5, 0.5767, 0.75, 0.7927, 0.9, 0.9654 })
            QTest::addRow("Form%d/%g", form, scale) << form << scale;
    }
}

void ScalingTest::shouldDrawEverySquareWholeWhenFitted()
{
    QFETCH(int, form);
    QFETCH(qreal, windowScale);
    if (windowScale > 0)
        SetWindowScale(windowScale);
    else
        FitWindowsToScreen();
    Shown shown(form);
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
    const std::vector<bool> pattern { true, false, false, true, true };
    shown.AnswerAll(pattern);
    std::array<QColor, QuestionCount> fills;
    std::array<QRect, QuestionCount> squares;
    for (int k = 0; k < QuestionCount; ++k) {
        const auto index = static_cast<std::size_t>(k);
        fills[index] = pattern[index % pattern.size()] ? FillOf(SquareColour::Green) : FillOf(SquareColour::Red);
        squares[index] = TwipsRect(SquareTwips(k));
    }
    const QImage image = shown.window->grab().toImage();
    const QString broken = BrokenStripAtAnyScale(image, squares, shown.window->palette().color(QPalette::WindowText), fills);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

QTEST_MAIN(ScalingTest)
#include "scaling_test.moc"
