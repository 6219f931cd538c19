// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "variant_window.h"

#include "accessible_roles.h"
#include "announcer.h"
#include "design.h"
#include "hidden_window.h"
#include "owner_call.h"
#include "progress_square.h"
#include "spoken_text.h"
#include "system_accessibility.h"
#include "utf8.h"
#include "variant_design.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyleHints>
#include <QTimer>

#include <utility>

namespace {

// Square k of the strip: each begins 360 twips right of the one before and is 375 wide, one pixel more, so that
// neighbours share a border. The square reaches one pixel past where the next begins at every scale, so the shared
// border stays one line when the windows are drawn smaller.
QRect SquareRect(int k)
{
    return TwipsRect({ 840 + 360 * k, 4560, 360, 360 }).adjusted(0, 0, 1, 1);
}

// A label about to come on show becomes a new object to assistive technology, of which nothing is known yet. The
// toolkit tells a screen reader that a label is showing but never that it is visible, so one that looked at the label
// while it was hidden would go on taking it for hidden in its review of the window. Orca 43 asks again at a
// selection notice (AnnounceShown); Orca 48 does not.
void RenewForAssistiveTechnology(QWidget* widget)
{
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

// Tells the accessibility bus about a label that has come on show.
void AnnounceShown(QWidget* widget)
{
    QAccessibleEvent nameChanged(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    QAccessibleEvent selection(widget, QAccessible::Selection);
    QAccessible::updateAccessibility(&selection);
}

// "Повторить" acts at a press of the left button alone, so it offers assistive technology no press action of its own:
// the toolkit's would click it as the keyboard does, which does nothing. A screen reader that prefers an object's
// action to a click of the mouse (Orca 48 does) then presses the real left button on it, as Orca 43 always did. To
// assistive technology it is a push button named by its caption whose only action is to take the focus.
class ResetButton : public QPushButton {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "Button")
public:
    using QPushButton::QPushButton;
};

} // namespace

VariantWindow::VariantWindow(VariantNumber variant, RandomSource& random, std::function<void(VariantNumber)> returnToMenu,
    std::function<void()> exitProgram, QWidget* parent)
    : QWidget(parent)
    , variant(variant)
    , quiz(variant, random)
    , returnToMenu(std::move(returnToMenu))
    , exitProgram(std::move(exitProgram))
{
    ExposeClassRoles();
    const VariantDesign design = DesignOf(variant);
    setObjectName(QStringLiteral("Form%1").arg(variant.Number() + 1));
    setWindowTitle(QString::fromUtf8(design.Title));
    resize(ClientSize());

    label1 = PlaceLabel(this, design.Label1);
    command6 = PlaceButton(this, design.Command6);
    command2 = PlaceButton(this, design.Command2);
    command1 = PlaceButton(this, design.Command1);
    command5 = PlaceButton(this, design.Command5);
    for (int k = 0; k < QuestionCount; ++k) {
        auto* square = new ProgressSquare(k, this);
        square->setObjectName(QStringLiteral("Shape1_%1").arg(k));
        square->setGeometry(SquareRect(k));
        shape1[static_cast<std::size_t>(k)] = square;
    }
    label2 = PlaceLabel(this, design.Label2);
    label5 = PlaceLabel(this, design.Label5);
    label6 = PlaceLabel(this, design.Label6);
    label6->setVisible(false);
    label4 = PlaceLabel(this, design.Label4);
    label3 = PlaceLabel(this, design.Label3);
    // Review reads the captions before their values, without the dash that a speech server would name.
    label2->setAccessibleName(SpokenCaption(label2->text()));
    label4->setAccessibleName(SpokenCaption(label4->text()));
    command4 = PlaceButton(new ResetButton(this), design.Command4);
    command3 = PlaceButton(this, design.Command3);
    // Reset acts on a left press only, which a screen reader's own click gives; the keyboard does not.
    command4->setAccessibleDescription(SpokenResetHint());
    ExposeAsPressOnly(command4);
    announcer = new Announcer(this);

    timer1 = new QTimer(this);
    timer1->setObjectName(QStringLiteral("Timer1"));
    timer1->setInterval(1000);
    timer1->setTimerType(Qt::PreciseTimer);

    // Each answer button is graded by the letter it was made with: a desktop may rewrite the texts of a program's
    // buttons (automatic accelerators insert "&"), and what it shows then is no answer.
    const std::array<std::pair<QPushButton*, const char*>, 4> answers { { { command1, design.Command1.Text },
        { command2, design.Command2.Text }, { command5, design.Command5.Text }, { command6, design.Command6.Text } } };
    for (const auto& [answer, letter] : answers)
        connect(answer, &QPushButton::clicked, this, [this, letter = std::string(letter)] { AnswerClick(letter); });
    connect(timer1, &QTimer::timeout, this, &VariantWindow::Timer1Timer);
    // Reset acts at the press of the left button, so it watches the press itself and has no Click.
    command4->installEventFilter(this);
    connect(command3, &QPushButton::clicked, this, &VariantWindow::Command3Click);
    // Every press in the window is seen first here, the buttons' own and, carried up, the others'.
    installEventFilter(this);
    for (QPushButton* button : { command1, command2, command3, command5, command6 })
        button->installEventFilter(this);

    const std::array<QPushButton*, 6> order = design.Order == TabOrder::A
        ? std::array<QPushButton*, 6> { command3, command2, command1, command4, command5, command6 }
        : std::array<QPushButton*, 6> { command4, command3, command1, command2, command6, command5 };
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    order.front()->setFocus(Qt::OtherFocusReason);

    timer1->start();
    Load();
}

void VariantWindow::StartClock()
{
    quiz.StartClock();
    SyncTimer1();
}

bool VariantWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (SwallowsLeftOverClick(watched, event))
        return true;
    QuietResetHintAtOpening(watched, event);
    if (watched != command4 || !IsLeftPress(event))
        return QWidget::eventFilter(watched, event);
    Command4MouseDown();
    // The window is on its way out at the press, so the button never goes down.
    return true;
}

bool VariantWindow::SwallowsLeftOverClick(const QObject* watched, const QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == this && type == QEvent::Show) {
        shownFor.start();
        pressedSinceShown = false;
        leftOver.reset();
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
        return false;
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    const QStyleHints& hints = *QGuiApplication::styleHints();
    const bool near = leftOver && (mouse.globalPosition() - leftOver->Place).manhattanLength() <= hints.mouseDoubleClickDistance();
    if (type == QEvent::MouseMove) {
        // The pointer has left the place of the clicks: what comes next is the pupil's own.
        if (!near)
            leftOver.reset();
        return false;
    }
    // A triple click goes on from the double click: each press near the last and within the interval after it.
    if (near && mouse.timestamp() - leftOver->Timestamp < static_cast<quint64>(hints.mouseDoubleClickInterval())) {
        leftOver->Timestamp = mouse.timestamp();
        return true;
    }
    leftOver.reset();
    // A double click whose first press this window never saw began elsewhere; it reaches this window only when this
    // one came up under the pointer within the desktop's double-click interval.
    const bool begunElsewhere = type == QEvent::MouseButtonDblClick && !pressedSinceShown && shownFor.isValid()
        && shownFor.elapsed() < hints.mouseDoubleClickInterval();
    pressedSinceShown = true;
    if (begunElsewhere)
        leftOver = LeftOverClicks { mouse.globalPosition(), mouse.timestamp() };
    return begunElsewhere;
}

void VariantWindow::QuietResetHintAtOpening(const QObject* watched, const QEvent* event)
{
    // A screen reader tells the window's title and the button in focus, with its hint, before the opening prompt; the
    // reset button's hint would hold the prompt back by two seconds. So the window opens on it without the hint, and
    // the hint is back once the focus has left it, for every later pass.
    // Not when the window merely loses the activation: the focus stays on the button, and a screen reader speaks a
    // new hint of the control it is on.
    const auto movedOn = [event] {
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    };
    if (watched == this && event->type() == QEvent::Show && focusWidget() == command4) {
        command4->setAccessibleDescription(QString());
        // A screen reader that has met the button keeps its hint (Orca 48 does): it meets the button anew.
        RenewForAssistiveTechnology(command4);
    } else if (watched == command4 && event->type() == QEvent::FocusOut && movedOn() && command4->accessibleDescription().isEmpty())
        // Queued behind the new focus, so that the screen reader is on that one already.
        QTimer::singleShot(0, command4, [this] { command4->setAccessibleDescription(SpokenResetHint()); });
}

void VariantWindow::closeEvent(QCloseEvent* event)
{
    // The frame's close button ends the program like "Выход": the menu is hidden, so no window would be left.
    event->ignore();
    CallOwner(exitProgram);
}

void VariantWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const ProgressSquare* square : shape1)
        square->PaintOnWindow(painter);
}

void VariantWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        hiddenByProgram = true;
    ReleaseWhileHidden(*this, *event);
}

void VariantWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    hiddenByProgram = false;
}

void VariantWindow::Load()
{
    quiz.Start();
    ShowQuizState();
}

void VariantWindow::AnswerClick(const std::string& letter)
{
    if (!TakesInput())
        return;
    const int answered = quiz.AnsweredCount();
    quiz.SubmitAnswer(letter);
    // The count is written at every answer only, also while it is hidden and after the run.
    const QString correct = QString::number(quiz.CorrectDisplay());
    ShowText(label5, correct);
    ShowQuizState();
    // A sighted pupil sees the square change colour and the next prompt at once; a blind one hears both as one.
    if (quiz.AnsweredCount() > answered) {
        const bool right = quiz.SquareColours()[static_cast<std::size_t>(answered)] == SquareColour::Green;
        announcer->Say(SpokenVerdict(right, StateForTheEar()));
    }
}

void VariantWindow::Timer1Timer()
{
    quiz.Tick();
    ShowSeconds();
}

void VariantWindow::Command4MouseDown()
{
    if (!TakesInput())
        return;
    quiz.Reset();
    ShowQuizState();
    CallOwner(returnToMenu, variant);
}

void VariantWindow::Command3Click()
{
    if (!TakesInput())
        return;
    CallOwner(exitProgram);
}

void VariantWindow::ShowQuizState()
{
    // Every control is written before control returns to the event loop, so the last answer of a run repaints once.
    const bool resultAppears = quiz.ResultVisible() && !label5->isVisibleTo(this);
    const bool gradeAppears = quiz.GradeVisible() && !label6->isVisibleTo(this);

    const QString prompt = FromUtf8(quiz.PromptText());
    label1->setText(prompt);
    label1->setAccessibleName(PromptName(prompt));
    label1->setVisible(quiz.PromptVisible());

    for (std::size_t k = 0; k < shape1.size(); ++k)
        shape1[k]->SetColour(quiz.SquareColours()[k]);
    const auto counted = [this](SquareColour colour) {
        return static_cast<int>(std::count(quiz.SquareColours().begin(), quiz.SquareColours().end(), colour));
    };
    announcer->SetStripSummary(shape1.front()->geometry().united(shape1.back()->geometry()), counted(SquareColour::Green),
        counted(SquareColour::Red), counted(SquareColour::White));

    if (resultAppears) {
        RenewForAssistiveTechnology(label2);
        RenewForAssistiveTechnology(label5);
    }
    label2->setVisible(quiz.ResultVisible());
    label5->setVisible(quiz.ResultVisible());

    const QString grade = FromUtf8(quiz.GradeText());
    ShowText(label6, grade);
    if (gradeAppears)
        RenewForAssistiveTechnology(label6);
    label6->setVisible(quiz.GradeVisible());

    ShowSeconds();
    SyncTimer1();

    // Heard as the window comes up, with its title: the prompt that was drawn last, after a reset too.
    announcer->SetStanding(StateForTheEar());

    if (resultAppears) {
        AnnounceShown(label2);
        AnnounceShown(label5);
    }
    if (gradeAppears)
        AnnounceShown(label6);
}

QString VariantWindow::StateForTheEar() const
{
    if (quiz.PromptVisible())
        return SpokenPrompt(label1->text());
    return SpokenResult(quiz.CorrectDisplay(), label6->text());
}

void VariantWindow::ShowSeconds()
{
    const QString seconds = QString::number(quiz.SecondsDisplay());
    ShowText(label3, seconds);
}

void VariantWindow::SyncTimer1()
{
    // Restarting a running timer would shift its phase, so it is only started when it stands.
    if (quiz.ClockRunning() && !timer1->isActive())
        timer1->start();
    else if (!quiz.ClockRunning() && timer1->isActive())
        timer1->stop();
}

#include "variant_window.moc"
