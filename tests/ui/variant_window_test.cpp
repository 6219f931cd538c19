// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "design.h"
#include "spoken_text.h"
#include "system_accessibility.h"
#include "variant_window.h"
#include "word_bank.h"

#include "../support/driver.h"
#include "../support/scripted_random.h"
#include "../support/square_fills.h"
#include "../support/strip_check.h"
#include "../support/texts.h"
#include "../support/window_design.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtMath>
#include <functional>

#include <optional>

namespace {

// The installed faces that may stand for each design face; anything else would be a fallback the program never meant.
QStringList AcceptedFamilies(DesignFace face)
{
    return face == DesignFace::Arial ? QStringList { "Arial", "Liberation Sans" }
                                     : QStringList { "MS Sans Serif", "Microsoft Sans Serif", "PT Sans" };
}

// One window with the calls its owner would get.
struct Harness {
    // The variant by its number, 1 to 6.
    explicit Harness(int number)
        : window(VariantNumber(number), random, std::bind_front(&Harness::Returned, this), std::bind_front(&Harness::Exited, this))
    {
    }

    void Returned(VariantNumber n)
    {
        ++returns;
        returnedVariant = n;
    }
    void Exited() { ++exits; }

    template <class T = QWidget> T* Find(const QString& name) { return Control<T>(window, name); }

    QLabel* Label(const QString& name) { return Find<QLabel>(name); }
    QPushButton* Button(const QString& name) { return Find<QPushButton>(name); }
    QTimer* Timer1() { return Find<QTimer>(QStringLiteral("Timer1")); }

    // The window comes up as on a desktop: active, and with its opening prompt said, which waits for the activation.
    bool Show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window) && QTest::qWaitFor([this] { return Announcer()->isVisible(); });
    }

    void Answer(bool right) { PressAnswer(window, right); }

    // Answers `count` items: the first `right` of them right, the rest wrong.
    void AnswerItems(int count, int right)
    {
        for (int k = 0; k < count; ++k)
            Answer(k < right);
    }

    // The screen reader's voice in the window, with a count of its showings: each is one utterance.
    QWidget* Announcer()
    {
        auto* announcer = Find(QStringLiteral("Announcer"));
        if (announcer && !announcerWatched) {
            announcer->installEventFilter(&showings);
            announcerWatched = true;
        }
        return announcer;
    }

    QColor PixelAt(QPoint logical)
    {
        const QImage image = window.grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        return image.pixelColor(qRound(logical.x() * ratio), qRound(logical.y() * ratio));
    }

    // Also notes whether its window was the active one at each showing.
    struct ShowCounter : QObject {
        int count = 0;
        bool allWhileActive = true;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show) {
                ++count;
                allWhileActive = allWhileActive && static_cast<QWidget*>(watched)->isActiveWindow();
            }
            return false;
        }
    };

    ScriptedRandom random { 5 };
    ShowCounter showings;
    bool announcerWatched = false;
    int returns = 0;
    std::optional<VariantNumber> returnedVariant; // none until the window has returned
    int exits = 0;
    VariantWindow window;
};

QPoint SquareCentre(int k)
{
    return TwipsRect(SquareTwips(k)).center();
}

} // namespace

class VariantWindowTest : public QObject {
    Q_OBJECT

private slots:
    void shouldPlaceEveryControlAsDesigned_data();
    void shouldPlaceEveryControlAsDesigned();
    void shouldDrawStripCleanlyAtEveryScale_data();
    void shouldDrawStripCleanlyAtEveryScale();
    void shouldRunClockFromCreation();
    void shouldShowPromptOnShowAndNextAfterAnswer();
    void shouldGradeByTheButtonsLetterWhateverItShows_data();
    void shouldGradeByTheButtonsLetterWhateverItShows();
    void shouldTakeEitherLetterOfTwoVerbStem_data();
    void shouldTakeEitherLetterOfTwoVerbStem();
    void shouldEndRunWithCountAndGrade_data();
    void shouldEndRunWithCountAndGrade();
    void shouldResetAtLeftPressMidRun();
    void shouldIgnoreOtherWaysOntoReset_data();
    void shouldIgnoreOtherWaysOntoReset();
    void shouldOpenWithFocusOnFirstOfTabOrder_data();
    void shouldOpenWithFocusOnFirstOfTabOrder();
    void shouldActOnSpaceOnlyWhereFocusOpens_data();
    void shouldActOnSpaceOnlyWhereFocusOpens();
    void shouldChangeNothingVisibleOnAnswersAfterRun();
    void shouldKeepLastPromptCountAndGradeAcrossReset();
    void shouldCountSecondsOnTimer1Ticks();
    void shouldExitOnCloseRequest();
    void shouldActAloneWithoutAnOwner();
    void shouldNameSquaresAndPromptForAssistiveTechnology();
    void shouldNameCountAndGradeWhenRunEnds();
    void shouldNameTheGapForTheEar_data();
    void shouldNameTheGapForTheEar();
    void shouldNameTheGapOfEveryPromptOnce();
    void shouldSpeakAsTheRunGoes_data();
    void shouldSpeakAsTheRunGoes();
    void shouldKeepTheVoiceOutOfSightAndFocus();
    void shouldSumUpTheSquaresOnALineOfTheirOwn();
    void shouldReadAsAWindowOfSquaresThatAreTexts();
    void shouldHintLeftButtonOnResetOnly();
    void shouldOpenOnResetWithoutItsHint_data();
    void shouldOpenOnResetWithoutItsHint();
    void shouldGiveTheEarNoSymbolThatASpeechServerNames_data();
    void shouldGiveTheEarNoSymbolThatASpeechServerNames();
    void shouldOfferNoPressOfItsOwnOnReset();
    void shouldShowTheResultAsNewObjectsToAssistiveTechnology();
    void shouldSpeakThroughTheToolkitsAnnouncementWhereItHasOne();
};

void VariantWindowTest::shouldPlaceEveryControlAsDesigned_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("face");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    for (const char* size : { "designed", "resized", "maximised" }) {
        for (int variant = 1; variant <= VariantCount; ++variant) {
            for (const ExpectedControl& control : ExpectedControls(VariantNumber(variant))) {
                QTest::addRow("Form%d/%s/%s", variant + 1, qPrintable(control.Name), size)
                    << variant << QString::fromLatin1(size) << control.Name << TwipsRect(control.Twips) << static_cast<int>(control.Face)
                    << control.Points << control.Text << control.VisibleAtStart;
            }
            // The squares: a place, and nothing to read.
            for (int k = 0; k < QuestionCount; ++k) {
                QTest::addRow("Form%d/%s/%s", variant + 1, qPrintable(SquareName(k)), size)
                    << variant << QString::fromLatin1(size) << SquareName(k) << TwipsRect(SquareTwips(k)) << 0 << qreal(0) << QString()
                    << true;
            }
        }
    }
}

void VariantWindowTest::shouldPlaceEveryControlAsDesigned()
{
    QFETCH(int, variant);
    QFETCH(QString, size);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(int, face);
    QFETCH(qreal, points);
    QFETCH(QString, text);
    QFETCH(bool, visible);

    Harness harness(variant);
    QVERIFY(harness.Show());
    QCOMPARE(harness.window.objectName(), QStringLiteral("Form%1").arg(variant + 1));
    QCOMPARE(harness.window.windowTitle(), QStringLiteral("Вариант %1").arg(variant));
    if (size == QStringLiteral("designed")) {
        QCOMPARE(harness.window.size(), QSize(609, 463));
    } else {
        if (size == QStringLiteral("maximised"))
            harness.window.showMaximized();
        else
            harness.window.resize(900, 700);
        QTRY_VERIFY(harness.window.size() != QSize(609, 463));
        QApplication::processEvents();
    }

    QWidget* control = harness.Find(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(control->isVisible(), visible);
    if (name.startsWith(QStringLiteral("Shape1_")))
        return;

    const QFont font = control->font();
    const QFontInfo resolved(font);
    QVERIFY2(AcceptedFamilies(static_cast<DesignFace>(face)).contains(resolved.family()), qPrintable(resolved.family()));
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(resolved.weight(), static_cast<int>(QFont::Normal));
    QCOMPARE(resolved.italic(), false);
    QCOMPARE(font.underline(), false);
    QCOMPARE(font.strikeOut(), false);

    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), name == "Label1" ? QString::fromStdString(harness.window.VariantQuiz().PromptText()) : text);
        const Qt::Alignment horizontal = name == "Label1" ? Qt::AlignHCenter : Qt::AlignLeft;
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, horizontal);
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(label->backgroundRole()), harness.window.palette().color(QPalette::Window));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else {
        auto* button = qobject_cast<QPushButton*>(control);
        QVERIFY(button);
        QCOMPARE(button->text(), text);
        QVERIFY(!button->autoDefault());
        QVERIFY(!button->isDefault());
        QCOMPARE(button->accessibleName(), text);
    }
}

void VariantWindowTest::shouldDrawStripCleanlyAtEveryScale_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("answered");
    for (int variant = 1; variant <= VariantCount; ++variant)
        QTest::addRow("Form%d/white", variant + 1) << variant << 1.0 << 0;
    QTest::addRow("scale_100") << 1 << 1.0 << 3;
    QTest::addRow("scale_125") << 1 << 1.25 << 3;
    QTest::addRow("scale_150") << 1 << 1.5 << 3;
    QTest::addRow("scale_200") << 1 << 2.0 << 3;
}

// Answered rows: two right, then one wrong; the rest of the strip stays white.
void VariantWindowTest::shouldDrawStripCleanlyAtEveryScale()
{
    QFETCH(int, variant);
    QFETCH(qreal, scale);
    QFETCH(int, answered);
    Harness harness(variant);
    // The conversion itself, once in plain pixels: the strip starts at 56, 304 and steps by 24.
    QCOMPARE(harness.Find(SquareName(0))->geometry(), QRect(56, 304, 25, 25));
    QCOMPARE(harness.Find(SquareName(19))->geometry(), QRect(56 + 19 * 24, 304, 25, 25));
    harness.AnswerItems(answered, 2);
    QImage image(QSize(qCeil(609 * scale), qCeil(463 * scale)), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    harness.window.render(&image);

    const QColor green = FillOf(SquareColour::Green), red = FillOf(SquareColour::Red), white = FillOf(SquareColour::White);
    std::array<QColor, QuestionCount> fills;
    fills.fill(white);
    for (int k = 0; k < answered; ++k)
        fills[static_cast<std::size_t>(k)] = k < 2 ? green : red;
    const QString broken = BrokenStrip(image, harness.window.palette().color(QPalette::WindowText), fills);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    // Right of the strip's last border, the window.
    const int right = qRound(56 * scale) + QuestionCount * qRound(24 * scale);
    QCOMPARE(image.pixelColor(right + 1, qFloor((304 + 12) * scale)), harness.window.palette().color(QPalette::Window));
}

void VariantWindowTest::shouldRunClockFromCreation()
{
    Harness harness(3);
    QTimer* timer = harness.Timer1();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QVERIFY(!timer->isSingleShot());
    harness.window.StartClock();
    QVERIFY(timer->isActive());
    QVERIFY(harness.window.VariantQuiz().ClockRunning());
}

void VariantWindowTest::shouldShowPromptOnShowAndNextAfterAnswer()
{
    Harness harness(4);
    const Quiz& quiz = harness.window.VariantQuiz();
    // The load step has run before the first show: the first item is on show already.
    QCOMPARE(quiz.ShownCount(), 1);
    QLabel* label1 = harness.Label("Label1");
    QCOMPARE(label1->text(), QString::fromStdString(quiz.PromptText()));
    QVERIFY(!label1->text().isEmpty());
    QVERIFY(harness.Show());
    QVERIFY(label1->isVisible());

    const QString first = label1->text();
    harness.Answer(true);
    QCOMPARE(label1->text(), QString::fromStdString(quiz.PromptText()));
    QVERIFY(label1->text() != first);
    QCOMPARE(harness.PixelAt(SquareCentre(0)), FillOf(SquareColour::Green));
    harness.Answer(false);
    QCOMPARE(harness.PixelAt(SquareCentre(1)), FillOf(SquareColour::Red));
    QCOMPARE(harness.PixelAt(SquareCentre(2)), FillOf(SquareColour::White));
    QVERIFY(!harness.Label("Label5")->isVisible());
    QCOMPARE(harness.Label("Label5")->text(), QStringLiteral("1"));
}

void VariantWindowTest::shouldGradeByTheButtonsLetterWhateverItShows_data()
{
    // What the desktop makes the pressed button show; %1 is the right letter for the item on show.
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QColor>("square");
    QTest::addRow("accelerator_on_right_button") << true << "&%1" << FillOf(SquareColour::Green);
    QTest::addRow("right_letter_on_wrong_button") << false << "%1" << FillOf(SquareColour::Red);
}

void VariantWindowTest::shouldGradeByTheButtonsLetterWhateverItShows()
{
    QFETCH(bool, right);
    QFETCH(QString, shown);
    QFETCH(QColor, square);

    Harness harness(3);
    QVERIFY(harness.Show());
    QPushButton* button = AnswerButton(harness.window, right);
    const QString text = shown.arg(QString::fromStdString(harness.window.VariantQuiz().CurrentAnswer()));
    button->setText(text);
    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(harness.PixelAt(SquareCentre(0)), square);
    QCOMPARE(harness.Label("Label5")->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(button->text(), text);
}

void VariantWindowTest::shouldTakeEitherLetterOfTwoVerbStem_data()
{
    QTest::addColumn<int>("index"); // in bank 1: 6 is "та...л" (таял, таил), 14 is "брос...л" (бросил, бросал)
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("right");
    QTest::addRow("bank_letter") << 6 << "Command6" << true;
    QTest::addRow("second_letter") << 6 << "Command1" << true;
    QTest::addRow("neither_letter") << 6 << "Command2" << false;
    QTest::addRow("second_letter_a") << 14 << "Command5" << true;
    QTest::addRow("neither_letter_ya") << 14 << "Command6" << false;
}

// The second answer of the run is the two-verb item; the pupil clicks a letter's button, and sees and hears the verdict.
void VariantWindowTest::shouldTakeEitherLetterOfTwoVerbStem()
{
    QFETCH(int, index);
    QFETCH(QString, button);
    QFETCH(bool, right);

    Harness harness(1);
    QWidget* announcer = harness.Announcer();
    QVERIFY(harness.Show());
    QVERIFY(harness.window.VariantQuiz().CurrentIndex() != index);
    harness.random.QueueIndex(index);
    harness.Answer(true);
    QCOMPARE(harness.Label("Label1")->text(), FromUtf8(GetWordBank(VariantNumber(1))[index].Prompt));
    QTest::mouseClick(harness.Button(button), Qt::LeftButton);

    QCOMPARE(harness.PixelAt(SquareCentre(1)), right ? FillOf(SquareColour::Green) : FillOf(SquareColour::Red));
    QCOMPARE(harness.Label("Label5")->text(), right ? QStringLiteral("2") : QStringLiteral("1"));
    QVERIFY2(announcer->accessibleName().startsWith(right ? QStringLiteral("верно. ") : QStringLiteral("неверно. ")),
        qPrintable(announcer->accessibleName()));
}

void VariantWindowTest::shouldEndRunWithCountAndGrade_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("grade");
    QTest::addRow("all_right") << 1 << 20 << "Оценка 5";
    QTest::addRow("nineteen_right") << 2 << 19 << "Оценка 4";
    QTest::addRow("eighteen_right") << 5 << 18 << "Оценка 3";
    QTest::addRow("seventeen_right") << 6 << 17 << "Учи правила!";
    QTest::addRow("all_wrong") << 3 << 0 << "Учи правила!";
}

void VariantWindowTest::shouldEndRunWithCountAndGrade()
{
    QFETCH(int, variant);
    QFETCH(int, right);
    QFETCH(QString, grade);

    Harness harness(variant);
    QVERIFY(harness.Show());
    harness.window.StartClock();
    harness.AnswerItems(QuestionCount - 1, right);
    QVERIFY(harness.Label("Label1")->isVisible());
    QVERIFY(!harness.Label("Label6")->isVisible());
    harness.Answer(right == QuestionCount);

    QVERIFY(!harness.Label("Label1")->isVisible());
    QVERIFY(harness.Label("Label2")->isVisible());
    QCOMPARE(harness.Label("Label2")->text(), QStringLiteral("Правильных ответов - "));
    QVERIFY(harness.Label("Label5")->isVisible());
    QCOMPARE(harness.Label("Label5")->text(), QString::number(right));
    QVERIFY(harness.Label("Label6")->isVisible());
    QCOMPARE(harness.Label("Label6")->text(), grade);
    QVERIFY(!harness.Timer1()->isActive());
    QCOMPARE(harness.returns, 0);

    const QImage image = harness.window.grab().toImage();
    for (int k = 0; k < QuestionCount; ++k) {
        const QColor expected = k < right ? FillOf(SquareColour::Green) : FillOf(SquareColour::Red);
        QCOMPARE(image.pixelColor(SquareCentre(k)), expected);
    }
}

void VariantWindowTest::shouldResetAtLeftPressMidRun()
{
    Harness harness(4);
    QVERIFY(harness.Show());
    harness.window.StartClock();
    harness.AnswerItems(7, 4);
    const QString prompt = harness.Label("Label1")->text();
    QCOMPARE(harness.PixelAt(SquareCentre(6)), FillOf(SquareColour::Red));

    QTest::mousePress(harness.Button("Command4"), Qt::LeftButton);

    // All of it at the press, before any release.
    QCOMPARE(harness.returns, 1);
    QCOMPARE(harness.returnedVariant, VariantNumber(4));
    const QImage image = harness.window.grab().toImage();
    for (int k = 0; k < QuestionCount; ++k)
        QCOMPARE(image.pixelColor(SquareCentre(k)), FillOf(SquareColour::White));
    QCOMPARE(harness.Label("Label3")->text(), QStringLiteral("0"));
    QVERIFY(!harness.Timer1()->isActive());
    QCOMPARE(harness.Label("Label1")->text(), prompt);
    QVERIFY(harness.Label("Label1")->isVisible());
    QVERIFY(!harness.Label("Label2")->isVisible());
    QVERIFY(!harness.Label("Label5")->isVisible());
    QVERIFY(!harness.Label("Label6")->isVisible());
    QVERIFY(!harness.Button("Command4")->isDown());

    QTest::mouseRelease(harness.Button("Command4"), Qt::LeftButton);
    QCOMPARE(harness.returns, 1);

    // A double click comes as Qt delivers it on xcb, press, release, double click, release: two presses, two resets.
    QPushButton* command4 = harness.Button("Command4");
    QTest::mousePress(command4, Qt::LeftButton);
    QTest::mouseRelease(command4, Qt::LeftButton);
    QTest::mouseDClick(command4, Qt::LeftButton);
    QTest::mouseRelease(command4, Qt::LeftButton);
    QCOMPARE(harness.returns, 3);
    QVERIFY(!harness.Button("Command4")->isDown());
}

void VariantWindowTest::shouldIgnoreOtherWaysOntoReset_data()
{
    QTest::addColumn<QString>("way");
    QTest::addRow("right_button") << "right";
    QTest::addRow("middle_button") << "middle";
    QTest::addRow("space_key") << "space";
    QTest::addRow("return_key") << "return";
    QTest::addRow("escape_key") << "escape";
}

void VariantWindowTest::shouldIgnoreOtherWaysOntoReset()
{
    QFETCH(QString, way);

    // Variant 2 opens with the focus on "Повторить", so the keys reach it.
    Harness harness(2);
    QVERIFY(harness.Show());
    QVERIFY(QTest::qWaitForWindowActive(&harness.window));
    harness.window.StartClock();
    harness.AnswerItems(3, 2);
    QPushButton* command4 = harness.Button("Command4");
    command4->setFocus();
    QCOMPARE(QApplication::focusWidget(), command4);
    const QImage before = harness.window.grab().toImage();
    const int answered = harness.window.VariantQuiz().AnsweredCount();

    if (way == "right")
        QTest::mouseClick(command4, Qt::RightButton);
    else if (way == "middle")
        QTest::mouseClick(command4, Qt::MiddleButton);
    else if (way == "space")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    else if (way == "return")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    QCOMPARE(harness.returns, 0);
    QCOMPARE(harness.exits, 0);
    QCOMPARE(harness.window.VariantQuiz().AnsweredCount(), answered);
    QVERIFY(harness.Timer1()->isActive());
    QVERIFY(harness.window.isVisible());
    QCOMPARE(harness.window.grab().toImage(), before);
}

void VariantWindowTest::shouldOpenWithFocusOnFirstOfTabOrder_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("order");
    for (int variant = 1; variant <= VariantCount; ++variant)
        QTest::addRow("Form%d", variant + 1) << variant << ExpectedVariants.at(VariantNumber(variant)).TabOrder;
}

void VariantWindowTest::shouldOpenWithFocusOnFirstOfTabOrder()
{
    QFETCH(int, variant);
    QFETCH(QStringList, order);

    Harness harness(variant);
    QVERIFY(harness.Show());
    QVERIFY(QTest::qWaitForWindowActive(&harness.window));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), order.first());

    // Tab walks the buttons in the design's order and comes back to the first; labels and squares take no focus.
    QStringList walked;
    for (int step = 0; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(walked, order.mid(1) + order.mid(0, 1));
}

void VariantWindowTest::shouldActOnSpaceOnlyWhereFocusOpens_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("exits");
    QTest::addRow("Form2_exits") << 1 << 1;
    QTest::addRow("Form3_does_nothing") << 2 << 0;
}

void VariantWindowTest::shouldActOnSpaceOnlyWhereFocusOpens()
{
    QFETCH(int, variant);
    QFETCH(int, exits);

    Harness harness(variant);
    QVERIFY(harness.Show());
    QVERIFY(QTest::qWaitForWindowActive(&harness.window));
    const QImage before = harness.window.grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    QCOMPARE(harness.exits, exits);
    QCOMPARE(harness.returns, 0);
    QCOMPARE(harness.window.VariantQuiz().AnsweredCount(), 0);
    QVERIFY(harness.Timer1()->isActive());
    if (exits == 0)
        QCOMPARE(harness.window.grab().toImage(), before);
}

void VariantWindowTest::shouldChangeNothingVisibleOnAnswersAfterRun()
{
    Harness harness(3);
    QVERIFY(harness.Show());
    harness.AnswerItems(QuestionCount, 12);
    QCOMPARE(harness.Label("Label6")->text(), QStringLiteral("Учи правила!"));

    for (const QString& name : QStringList { "Command1", "Command2", "Command5", "Command6" }) {
        QPushButton* button = harness.Button(name);
        // The first press moves the focus onto the button; the second must then change nothing at all.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(harness.Label("Label5")->text(), QStringLiteral("12"));
        const QImage before = harness.window.grab().toImage();
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(harness.window.grab().toImage(), before);
    }
    QCOMPARE(harness.window.VariantQuiz().AnsweredCount(), QuestionCount);
    QCOMPARE(harness.returns, 0);
}

void VariantWindowTest::shouldKeepLastPromptCountAndGradeAcrossReset()
{
    Harness harness(6);
    QVERIFY(harness.Show());
    harness.AnswerItems(QuestionCount, 19);
    const Quiz& quiz = harness.window.VariantQuiz();
    const QString drawnLast = QString::fromStdString(quiz.PromptText());
    QCOMPARE(harness.Label("Label1")->text(), drawnLast);

    QTest::mousePress(harness.Button("Command4"), Qt::LeftButton);
    QTest::mouseRelease(harness.Button("Command4"), Qt::LeftButton);
    QCOMPARE(harness.returns, 1);
    QVERIFY(harness.Label("Label1")->isVisible());
    QCOMPARE(harness.Label("Label1")->text(), drawnLast);
    QVERIFY(!harness.Label("Label5")->isVisible());
    QCOMPARE(harness.Label("Label5")->text(), QStringLiteral("19"));
    QVERIFY(!harness.Label("Label6")->isVisible());
    QCOMPARE(harness.Label("Label6")->text(), QStringLiteral("Оценка 4"));

    // Chosen again: the clock runs, and the next answer is graded against the prompt left on show.
    harness.window.StartClock();
    QVERIFY(harness.Timer1()->isActive());
    harness.Answer(true);
    QCOMPARE(harness.PixelAt(SquareCentre(0)), FillOf(SquareColour::Green));
    QCOMPARE(harness.Label("Label5")->text(), QStringLiteral("1"));
    QVERIFY(!harness.Label("Label5")->isVisible());
}

void VariantWindowTest::shouldCountSecondsOnTimer1Ticks()
{
    Harness harness(5);
    QVERIFY(harness.Show());
    harness.window.StartClock();
    QLabel* label3 = harness.Label("Label3");
    QCOMPARE(label3->text(), QStringLiteral("0"));
    QSignalSpy ticks(harness.Timer1(), &QTimer::timeout);

    // The one wait for a real tick of the clock.
    QTRY_COMPARE_WITH_TIMEOUT(label3->text(), QStringLiteral("1"), 3000);
    QCOMPARE(ticks.count(), 1);

    harness.AnswerItems(QuestionCount, 20);
    QVERIFY(!harness.Timer1()->isActive());
    const QString final = label3->text();
    QCOMPARE(final, QString::number(harness.window.VariantQuiz().ElapsedSeconds()));

    QTest::mousePress(harness.Button("Command4"), Qt::LeftButton);
    QCOMPARE(label3->text(), QStringLiteral("0"));
    QVERIFY(!harness.Timer1()->isActive());
}

void VariantWindowTest::shouldExitOnCloseRequest()
{
    Harness harness(2);
    QVERIFY(harness.Show());
    QVERIFY(!harness.window.close());
    QCOMPARE(harness.exits, 1);
    QVERIFY(harness.window.isVisible());
}

void VariantWindowTest::shouldActAloneWithoutAnOwner()
{
    // Made without the calls to its owner, as for a picture: its own controls still work and the window stays.
    ScriptedRandom random(5);
    VariantWindow window(VariantNumber(3), random, {}, {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PressAnswer(window, false);
    QCOMPARE(window.grab().toImage().pixelColor(SquareCentre(0)), FillOf(SquareColour::Red));

    QTest::mousePress(Control<QPushButton>(window, QStringLiteral("Command4")), Qt::LeftButton);
    QCOMPARE(window.grab().toImage().pixelColor(SquareCentre(0)), FillOf(SquareColour::White));
    QTest::mouseClick(Control<QPushButton>(window, QStringLiteral("Command3")), Qt::LeftButton);
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
}

void VariantWindowTest::shouldNameSquaresAndPromptForAssistiveTechnology()
{
    Harness harness(1);
    QVERIFY(harness.Show());
    QCOMPARE(harness.Find(SquareName(2))->accessibleName(), QStringLiteral("Ответ 3 из 20, нет ответа"));
    harness.Answer(true);
    harness.Answer(false);
    QCOMPARE(harness.Find(SquareName(0))->accessibleName(), QStringLiteral("Ответ 1 из 20, верно"));
    QCOMPARE(harness.Find(SquareName(1))->accessibleName(), QStringLiteral("Ответ 2 из 20, неверно"));
    QCOMPARE(harness.Find(SquareName(2))->accessibleName(), QStringLiteral("Ответ 3 из 20, нет ответа"));
    QCOMPARE(harness.Label("Label1")->accessibleName(), PromptName(harness.Label("Label1")->text()));
    QCOMPARE(harness.Button("Command6")->accessibleName(), QStringLiteral("Я"));
    QCOMPARE(harness.Button("Command4")->accessibleName(), QStringLiteral("Повторить"));

    QTest::mousePress(harness.Button("Command4"), Qt::LeftButton);
    QCOMPARE(harness.Find(SquareName(0))->accessibleName(), QStringLiteral("Ответ 1 из 20, нет ответа"));
}

void VariantWindowTest::shouldNameCountAndGradeWhenRunEnds()
{
    Harness harness(2);
    QVERIFY(harness.Show());
    harness.AnswerItems(QuestionCount, 19);
    QCOMPARE(harness.Label("Label5")->accessibleName(), QStringLiteral("19"));
    QCOMPARE(harness.Label("Label6")->accessibleName(), QStringLiteral("Оценка 4"));
    // Read without the dash that leads on to the count: a speech server would name it.
    QCOMPARE(harness.Label("Label2")->text(), QStringLiteral("Правильных ответов - "));
    QCOMPARE(harness.Label("Label2")->accessibleName(), QStringLiteral("Правильных ответов"));
    QCOMPARE(harness.Label("Label4")->text(), QStringLiteral("Время -"));
    QCOMPARE(harness.Label("Label4")->accessibleName(), QStringLiteral("Время"));
}

void VariantWindowTest::shouldNameTheGapForTheEar_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("spoken");
    QTest::addRow("three_dot_gap") << "услыш...л"
                                   << "услыш, пропуск, л";
    QTest::addRow("four_dot_gap") << "почувствов....ло"
                                  << "почувствов, пропуск, ло";
    QTest::addRow("reflexive_ending") << "прохажив...лся"
                                      << "прохажив, пропуск, лся";
    QTest::addRow("ellipsis_character") << "услыш…л"
                                        << "услыш, пропуск, л";
    QTest::addRow("gap_at_the_end") << "услыш..."
                                    << "услыш, пропуск";
    QTest::addRow("gap_at_the_start") << "...л"
                                      << "пропуск, л";
    QTest::addRow("two_dots_are_no_gap") << "а..б"
                                         << "а..б";
    QTest::addRow("no_gap") << "Оценка 5"
                            << "Оценка 5";
    QTest::addRow("empty") << ""
                           << "";
}

void VariantWindowTest::shouldNameTheGapForTheEar()
{
    QFETCH(QString, prompt);
    QFETCH(QString, spoken);
    QCOMPARE(SpokenPrompt(prompt), spoken);
}

void VariantWindowTest::shouldNameTheGapOfEveryPromptOnce()
{
    for (const QString& prompt : AllPrompts()) {
        const QString spoken = SpokenPrompt(prompt);
        QVERIFY2(spoken.count(QStringLiteral(", пропуск, ")) == 1 && !spoken.contains(u'.'), qPrintable(prompt + " → " + spoken));
    }
}

void VariantWindowTest::shouldSpeakAsTheRunGoes_data()
{
    // The answers given once the window is up (true for right), whether «Повторить» is then pressed and the window
    // comes back after another had the activation, the last words on record ("{prompt}" for the prompt on show,
    // as spoken) and how often they were spoken in all.
    QTest::addColumn<int>("variant");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("comeBack");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<int>("showings");

    const auto run = [](int right, int wrong) {
        QList<bool> answers(right, true);
        answers.append(QList<bool>(wrong, false));
        return answers;
    };
    QTest::addRow("prompt_as_the_window_comes_up") << 3 << QList<bool> {} << false << "{prompt}" << 1;
    QTest::addRow("verdict_and_next_prompt_right") << 4 << run(3, 0) << false << "верно. {prompt}" << 4;
    QTest::addRow("verdict_and_next_prompt_wrong") << 4 << run(0, 3) << false << "неверно. {prompt}" << 4;
    QTest::addRow("count_and_grade_all_right") << 2 << run(QuestionCount, 0) << false << "верно. 20 из 20, оценка 5" << 1 + QuestionCount;
    QTest::addRow("count_and_grade_last_wrong") << 2 << run(19, 1) << false << "неверно. 19 из 20, оценка 4" << 1 + QuestionCount;
    QTest::addRow("count_and_grade_all_wrong") << 2 << run(0, QuestionCount) << false << "неверно. 0 из 20, учи правила!"
                                               << 1 + QuestionCount;
    // Kept for the window's next showing, not spoken.
    QTest::addRow("nothing_on_answers_after_run")
        << 5 << run(18, 2) + QList<bool> { true, false } << false << "18 из 20, оценка 3" << 1 + QuestionCount;
    QTest::addRow("last_prompt_after_reset") << 6 << run(QuestionCount, 0) << true << "{prompt}" << 2 + QuestionCount;
}

void VariantWindowTest::shouldSpeakAsTheRunGoes()
{
    QFETCH(int, variant);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, comeBack);
    QFETCH(QString, heard);
    QFETCH(int, showings);

    Harness harness(variant);
    QWidget* announcer = harness.Announcer();
    QVERIFY(announcer);
    const auto prompt = [&harness] { return SpokenPrompt(harness.Label("Label1")->text()); };
    // Not shown with its window, which a screen reader would cut short as it presents the window switch, but once
    // the window is active and its focus set, so that it is spoken after them.
    QVERIFY(harness.Show());
    QCOMPARE(harness.showings.count, 1);
    QCOMPARE(announcer->accessibleName(), prompt());

    for (const bool right : answers) {
        const bool running = !harness.window.VariantQuiz().Finished();
        const QString before = harness.Label("Label1")->text();
        const int spoken = harness.showings.count;
        harness.Answer(right);
        // One showing per answer of the run: one utterance, at once; none after it.
        QCOMPARE(harness.showings.count, spoken + (running ? 1 : 0));
        if (running && !harness.window.VariantQuiz().Finished()) {
            QVERIFY(harness.Label("Label1")->text() != before);
            QCOMPARE(announcer->accessibleName(), (right ? QStringLiteral("верно. ") : QStringLiteral("неверно. ")) + prompt());
        }
    }
    QCOMPARE(harness.Label("Label1")->accessibleName(), PromptName(harness.Label("Label1")->text()));

    if (comeBack) {
        QTest::mousePress(harness.Button("Command4"), Qt::LeftButton);
        harness.window.hide();
        // The menu has the activation meanwhile, as in the program.
        QWidget menu;
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        const int spoken = harness.showings.count;
        QVERIFY(harness.Show());
        QCOMPARE(harness.showings.count, spoken + 1);
    }

    QCOMPARE(announcer->accessibleName(), QString(heard).replace(QStringLiteral("{prompt}"), prompt()));
    QCOMPARE(harness.showings.count, showings);
    QVERIFY(harness.showings.allWhileActive);
    // A status bar's notification, whose role a screen reader does not name, with the words in a text of its own to
    // braille (the notification's own name left empty, else the text would be dropped as the same).
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(announcer);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::StatusBar);
    QAccessibleInterface* notification = accessible->child(0);
    QCOMPARE(notification->role(), QAccessible::Notification);
    QVERIFY(notification->text(QAccessible::Name).isEmpty());
    QCOMPARE(notification->childCount(), 1);
    QCOMPARE(notification->child(0)->role(), QAccessible::StaticText);
    QCOMPARE(notification->child(0)->text(QAccessible::Name), announcer->accessibleName());
}

void VariantWindowTest::shouldSumUpTheSquaresOnALineOfTheirOwn()
{
    Harness harness(3);
    QVERIFY(harness.Show());
    harness.AnswerItems(3, 2);
    auto* summary = harness.Find(QStringLiteral("StripSummary"));
    QVERIFY(summary);
    QCOMPARE(summary->accessibleName(), QStringLiteral("Верно 2, неверно 1, без ответа 17"));
    // One pixel high, just below the strip and as wide: a screen reader's review reads it as a line of its own.
    const QRect first(harness.Find(SquareName(0))->mapToGlobal(QPoint(0, 0)), harness.Find(SquareName(0))->size());
    const QRect last(harness.Find(SquareName(19))->mapToGlobal(QPoint(0, 0)), harness.Find(SquareName(19))->size());
    const QRect strip = first.united(last);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(summary);
    QVERIFY(accessible);
    QCOMPARE(accessible->rect(), QRect(strip.left(), strip.bottom() + 1, strip.width(), 1));
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    QVERIFY(!accessible->state().invisible);
    // Never painted, never in the way of the mouse.
    QVERIFY(summary->visibleRegion().isEmpty());
    QVERIFY(summary->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(summary->focusPolicy(), Qt::NoFocus);
}

void VariantWindowTest::shouldReadAsAWindowOfSquaresThatAreTexts()
{
    // Plain widgets of the program's own would be passed over as fillers.
    Harness harness(5);
    QVERIFY(harness.Show());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&harness.window);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    for (int k = 0; k < QuestionCount; ++k) {
        QAccessibleInterface* square = QAccessible::queryAccessibleInterface(harness.Find(SquareName(k)));
        QVERIFY(square);
        QCOMPARE(square->role(), QAccessible::StaticText);
    }
}

void VariantWindowTest::shouldKeepTheVoiceOutOfSightAndFocus()
{
    Harness harness(2);
    QWidget* announcer = harness.Announcer();
    QVERIFY(harness.Show());
    // Nothing of it is painted, wherever the system puts it.
    const QImage heard = harness.window.grab().toImage();
    announcer->setVisible(false);
    QCOMPARE(harness.window.grab().toImage(), heard);
    announcer->setVisible(true);
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    harness.Answer(true);
    QVERIFY(!announcer->hasFocus());
    const QPoint middle = announcer->mapTo(&harness.window, announcer->rect().center());
    QCOMPARE(QApplication::widgetAt(harness.window.mapToGlobal(middle)), &harness.window);
}

void VariantWindowTest::shouldHintLeftButtonOnResetOnly()
{
    Harness harness(3);
    QCOMPARE(harness.Button("Command4")->accessibleDescription(), QStringLiteral("косая или капс лок 7"));
    for (const char* name : { "Command1", "Command2", "Command3", "Command5", "Command6" })
        QVERIFY2(harness.Button(QString::fromLatin1(name))->accessibleDescription().isEmpty(), name);
}

void VariantWindowTest::shouldOpenOnResetWithoutItsHint_data()
{
    // The variant and the button the window opens on.
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("opensOn");
    QTest::addRow("order_b_on_reset") << 3 << "Command4";
    QTest::addRow("order_a_on_exit") << 1 << "Command3";
}

void VariantWindowTest::shouldOpenOnResetWithoutItsHint()
{
    QFETCH(int, variant);
    QFETCH(QString, opensOn);
    Harness harness(variant);
    QPushButton* reset = harness.Button("Command4");
    const QString hint = SpokenResetHint();
    const auto heardOnReset = [&] { return opensOn == QStringLiteral("Command4") ? QString() : hint; };
    for (int showing = 0; showing < 2; ++showing) {
        QVERIFY(harness.Show());
        QCOMPARE(QApplication::focusWidget(), harness.Button(opensOn));
        // The opening prompt follows the button's name at once.
        QCOMPARE(reset->accessibleDescription(), heardOnReset());
        QTest::keyClick(&harness.window, Qt::Key_Tab);
        QVERIFY(QTest::qWaitFor([&] { return reset->accessibleDescription() == hint; }));
        // Back on it by the keyboard, it has its hint.
        while (QApplication::focusWidget() != reset)
            QTest::keyClick(&harness.window, Qt::Key_Tab);
        QCOMPARE(reset->accessibleDescription(), hint);
        // Back from the menu, which has the activation meanwhile, as in the program.
        harness.Button(opensOn)->setFocus();
        harness.window.hide();
        QWidget menu;
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
    }
}

void VariantWindowTest::shouldGiveTheEarNoSymbolThatASpeechServerNames_data()
{
    // The answers given (true for right) before every name and description in the window is read.
    QTest::addColumn<QList<bool>>("answers");
    QTest::addRow("at_the_start") << QList<bool> {};
    QTest::addRow("mid_run") << QList<bool> { true, false, true };
    QTest::addRow("run_over_with_grade") << QList<bool>(QuestionCount, true);
    QList<bool> failed(QuestionCount, false);
    QTest::addRow("run_over_told_to_learn") << failed;
}

void VariantWindowTest::shouldGiveTheEarNoSymbolThatASpeechServerNames()
{
    QFETCH(QList<bool>, answers);
    Harness harness(4);
    QVERIFY(harness.Show());
    for (bool right : answers)
        harness.Answer(right);
    // What Debian's speech server names at a screen reader's usual punctuation level, outside a sentence's end.
    static const QRegularExpression named(QStringLiteral("[-‐‑–—:;/\\\\\"()\\[\\]{}|_~^*#@&%<>=+«»]"));
    QStringList texts;
    QList<QAccessibleInterface*> queue { QAccessible::queryAccessibleInterface(&harness.window) };
    while (!queue.isEmpty()) {
        QAccessibleInterface* item = queue.takeFirst();
        texts << item->text(QAccessible::Name) << item->text(QAccessible::Description);
        for (int k = 0; k < item->childCount(); ++k)
            queue << item->child(k);
    }
    QVERIFY(texts.contains(harness.Announcer()->accessibleName()));
    for (const QString& text : texts)
        QVERIFY2(!text.contains(named), qPrintable(text));
}

void VariantWindowTest::shouldOfferNoPressOfItsOwnOnReset()
{
    // A screen reader that prefers an object's own press to a click of the mouse (Orca 48) would click Повторить as the
    // keyboard does, which does nothing; without one it presses the real left button.
    Harness harness(4);
    for (const char* name : { "Command1", "Command2", "Command3", "Command4", "Command5", "Command6" }) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(harness.Button(QString::fromLatin1(name)));
        QVERIFY2(button, name);
        QCOMPARE(button->role(), QAccessible::Button);
        // The Windows program offers the reset button no actions at all (nothing to invoke), elsewhere none but focus.
        const QStringList actions = button->actionInterface() ? button->actionInterface()->actionNames() : QStringList();
        const bool reset = QLatin1String(name) == QLatin1String("Command4");
        QCOMPARE(actions.contains(QAccessibleActionInterface::pressAction()), !reset);
    }
    QAccessibleInterface* reset = QAccessible::queryAccessibleInterface(harness.Button("Command4"));
    QCOMPARE(reset->text(QAccessible::Name), QStringLiteral("Повторить"));
    QCOMPARE(reset->text(QAccessible::Description), SpokenResetHint());
}

void VariantWindowTest::shouldShowTheResultAsNewObjectsToAssistiveTechnology()
{
    // A screen reader that looked at the result while it was hidden goes on taking it for hidden, unless the result
    // it is told of on show is new to it.
    Harness harness(3);
    QVERIFY(harness.Show());
    harness.AnswerItems(QuestionCount - 1, 10);
    QMap<QString, QAccessible::Id> hidden;
    for (const QString& name : { QStringLiteral("Label2"), QStringLiteral("Label5"), QStringLiteral("Label6") }) {
        QVERIFY2(!harness.Label(name)->isVisible(), qPrintable(name));
        hidden[name] = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(harness.Label(name)));
    }
    harness.Answer(true);
    for (auto known = hidden.cbegin(); known != hidden.cend(); ++known) {
        QVERIFY2(harness.Label(known.key())->isVisible(), qPrintable(known.key()));
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(harness.Label(known.key()));
        QVERIFY(QAccessible::uniqueId(shown) != known.value());
        QCOMPARE(shown->text(QAccessible::Name), harness.Label(known.key())->accessibleName());
    }
}

namespace {

// What the window tells assistive technology, once accessibility is on: the toolkit's announcements.
QStringList& Announced()
{
    static QStringList announced;
    return announced;
}

void RecordAnnouncement(QAccessibleEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        Announced().append(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
#else
    Q_UNUSED(event);
#endif
}

} // namespace

void VariantWindowTest::shouldSpeakThroughTheToolkitsAnnouncementWhereItHasOne()
{
    // On Windows the words go to UI Automation as a value change instead (windows_screen_reader_test hears them).
    if (QGuiApplication::platformName() == QStringLiteral("windows"))
        QSKIP("the Windows program hands its words over as a value change");
    Harness harness(2);
    QWidget* announcer = harness.Announcer();
    QWidget* notification = harness.Find(QStringLiteral("AnnouncedNotification"));
    QVERIFY(announcer && notification);
    Announced().clear();
    QAccessible::setActive(true);
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(RecordAnnouncement);
    QVERIFY(harness.Show());
    harness.AnswerItems(2, 1);
    QAccessible::installUpdateHandler(before);
    QAccessible::setActive(false);
    const QString prompt = SpokenPrompt(harness.Label("Label1")->text());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Each utterance whole, once; the notification shown as well would be heard with its role, and twice.
    QCOMPARE(Announced().size(), 3);
    QCOMPARE(Announced().last(), QStringLiteral("неверно. ") + prompt);
    QVERIFY(!notification->isVisible());
#else
    // No announcement of its own: the notification is spoken as it is shown with the announcer.
    QVERIFY(Announced().isEmpty());
    QVERIFY(notification->isVisible());
#endif
    QCOMPARE(announcer->accessibleName(), QStringLiteral("неверно. ") + prompt);
}

QTEST_MAIN(VariantWindowTest)
#include "variant_window_test.moc"
