// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "variant_window.h"

#include "announcer.h"
#include "design.h"
#include "progress_square.h"
#include "spoken_text.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

#include <string_view>
#include <utility>

namespace {

struct TwipsPlace {
    int Left;
    int Top;
};

enum class TabOrder { A, B };

// What differs between the six windows; everything else is the same in all of them.
struct VariantLayout {
    const char* Title; // UTF-8
    TwipsPlace Label1;
    TwipsPlace Command6;
    TwipsPlace Command2;
    TwipsPlace Command1;
    TwipsPlace Command5;
    int Label6PointSize;
    TabOrder Order;
};

// clang-format off
constexpr std::array<VariantLayout, VariantCount> Layouts { {
    //  title          Label1        Command6      Command2      Command1       Command5      Label6  tab order
    { "Вариант 1", { 240, 1680 }, { 6000, 120 }, { 7680, 735 }, { 7680, 2160 }, { 6000, 3240 }, 24, TabOrder::A },
    { "Вариант 2", { 240, 1680 }, { 6000, 120 }, { 7680, 720 }, { 7680, 2145 }, { 6000, 3120 }, 18, TabOrder::B },
    { "Вариант 3", { 240, 1680 }, { 6000, 120 }, { 7680, 720 }, { 7680, 2145 }, { 6000, 3240 }, 24, TabOrder::B },
    { "Вариант 4", { 240, 1800 }, { 6000, 120 }, { 7680, 720 }, { 7680, 2145 }, { 6000, 3240 }, 24, TabOrder::B },
    { "Вариант 5", { 120, 1560 }, { 5880, 120 }, { 7560, 720 }, { 7560, 2145 }, { 5880, 3000 }, 24, TabOrder::B },
    { "Вариант 6", { 240, 1680 }, { 6000, 120 }, { 7680, 720 }, { 7680, 2145 }, { 6000, 3240 }, 24, TabOrder::B },
} };
// clang-format on

const VariantLayout& LayoutOf(VariantNumber variant)
{
    return Layouts[static_cast<std::size_t>(std::clamp(variant, 1, VariantCount) - 1)];
}

QRect PlaceRect(TwipsPlace place, int width, int height)
{
    return TwipsRect(place.Left, place.Top, width, height);
}

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPushButton* PlaceButton(QWidget* parent, const char* objectName, const QString& caption, QRect box, const QFont& font)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setGeometry(box);
    button->setFont(font);
    // The keyboard acts only on the focused button: no default button takes Return.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setAccessibleName(caption);
    return button;
}

// Tells the accessibility bus about a label that has come on show. A screen reader that looked at the label while it
// was hidden goes on taking it for hidden in its review of the window; a selection notice makes it ask again.
void AnnounceShown(QWidget* widget)
{
    QAccessibleEvent nameChanged(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    QAccessibleEvent selection(widget, QAccessible::Selection);
    QAccessible::updateAccessibility(&selection);
}

} // namespace

VariantWindow::VariantWindow(VariantNumber variant, RandomSource& random, std::function<void(VariantNumber)> returnToMenu,
    std::function<void()> exitProgram, QWidget* parent)
    : QWidget(parent)
    , variant(std::clamp(variant, 1, VariantCount))
    , quiz(this->variant, random)
    , returnToMenu(std::move(returnToMenu))
    , exitProgram(std::move(exitProgram))
{
    ExposeClassAs(staticMetaObject, QAccessible::Window);
    const VariantLayout& layout = LayoutOf(this->variant);
    setObjectName(QStringLiteral("Form%1").arg(this->variant + 1));
    setWindowTitle(QString::fromUtf8(layout.Title));
    resize(DesignClientSize);

    const QFont answerFont = DesignFont(DesignFace::MsSansSerif, 48);
    const QFont rowFont = DesignFont(DesignFace::MsSansSerif, 24);

    label1
        = PlaceLabel(this, "Label1", QString(), PlaceRect(layout.Label1, 7215, 1095), DesignFont(DesignFace::Arial, 36), Qt::AlignCenter);
    command6 = PlaceButton(
        this, "Command6", QStringLiteral("Я"), PlaceRect(layout.Command6, 1455, 1215), DesignFont(DesignFace::MsSansSerif, 33));
    command2 = PlaceButton(this, "Command2", QStringLiteral("е"), PlaceRect(layout.Command2, 1335, 1080), answerFont);
    command1 = PlaceButton(this, "Command1", QStringLiteral("и"), PlaceRect(layout.Command1, 1335, 1080), answerFont);
    command5 = PlaceButton(this, "Command5", QStringLiteral("а"), PlaceRect(layout.Command5, 1575, 1095), answerFont);
    for (int k = 0; k < QuestionCount; ++k) {
        auto* square = new ProgressSquare(k, this);
        square->setObjectName(QStringLiteral("Shape1_%1").arg(k));
        square->setGeometry(TwipsRect(840 + 360 * k, 4560, 375, 375));
        shape1[static_cast<std::size_t>(k)] = square;
    }
    label2 = PlaceLabel(this, "Label2", QStringLiteral("Правильных ответов - "), TwipsRect(120, 5160, 4815, 615), rowFont);
    label5 = PlaceLabel(this, "Label5", QString(), TwipsRect(4920, 5160, 975, 615), rowFont);
    label6 = PlaceLabel(
        this, "Label6", QString(), TwipsRect(6120, 5160, 2895, 615), DesignFont(DesignFace::MsSansSerif, layout.Label6PointSize));
    label6->setVisible(false);
    label4 = PlaceLabel(this, "Label4", QStringLiteral("Время -"), TwipsRect(120, 6000, 1815, 615), rowFont);
    label3 = PlaceLabel(this, "Label3", QStringLiteral("0"), TwipsRect(1920, 6000, 2175, 615), rowFont);
    command4 = PlaceButton(this, "Command4", QStringLiteral("Повторить"), TwipsRect(4440, 6000, 2415, 735), rowFont);
    command3 = PlaceButton(this, "Command3", QStringLiteral("Выход"), TwipsRect(7080, 6000, 1815, 735), rowFont);
    for (QLabel* label : { label2, label4, label3 })
        label->setAccessibleName(label->text());
    // Reset acts on a left press only, which a screen reader's own click gives; the keyboard does not.
    command4->setAccessibleDescription(QStringLiteral("срабатывает от левой кнопки мыши"));
    announcer = new Announcer(this);

    timer1 = new QTimer(this);
    timer1->setObjectName(QStringLiteral("Timer1"));
    timer1->setInterval(1000);
    timer1->setTimerType(Qt::PreciseTimer);

    for (QPushButton* answer : { command1, command2, command5, command6 })
        connect(answer, &QPushButton::clicked, this, [this, answer] { AnswerClick(answer); });
    connect(timer1, &QTimer::timeout, this, &VariantWindow::Timer1Timer);
    // Reset acts at the press of the left button, so it watches the press itself and has no Click.
    command4->installEventFilter(this);
    connect(command3, &QPushButton::clicked, this, &VariantWindow::Command3Click);

    const std::array<QPushButton*, 6> order = layout.Order == TabOrder::A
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
    const bool leftButton = (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (watched != command4 || !leftButton)
        return QWidget::eventFilter(watched, event);
    // The second press of a double click comes as a press and then a double-click event; only the press acts.
    if (event->type() == QEvent::MouseButtonPress)
        Command4MouseDown();
    // The window is on its way out at the press, so the button never goes down.
    return true;
}

void VariantWindow::closeEvent(QCloseEvent* event)
{
    // The frame's close button ends the program like "Выход": the menu is hidden, so no window would be left.
    event->ignore();
    exitProgram();
}

void VariantWindow::Load()
{
    quiz.Start();
    ShowQuizState();
}

void VariantWindow::AnswerClick(const QPushButton* button)
{
    const int answered = quiz.AnsweredCount();
    quiz.SubmitAnswer(button->text().toStdString());
    // The count is written at every answer only, also while it is hidden and after the run.
    const QString correct = QString::number(quiz.CorrectDisplay());
    label5->setText(correct);
    label5->setAccessibleName(correct);
    ShowQuizState();
    // A sighted pupil sees the square change colour and the next prompt at once; a blind one hears both as one.
    if (quiz.AnsweredCount() > answered) {
        const bool right = quiz.SquareColours()[static_cast<std::size_t>(answered)] == SquareColour::Green;
        announcer->Say((right ? QStringLiteral("верно. ") : QStringLiteral("неверно. ")) + StateForTheEar());
    }
}

void VariantWindow::Timer1Timer()
{
    quiz.Tick();
    ShowSeconds();
}

void VariantWindow::Command4MouseDown()
{
    quiz.Reset();
    ShowQuizState();
    returnToMenu(variant);
}

void VariantWindow::Command3Click()
{
    exitProgram();
}

void VariantWindow::ShowQuizState()
{
    // Every control is written before control returns to the event loop, so the last answer of a run repaints once.
    const bool resultAppears = quiz.ResultVisible() && !label5->isVisibleTo(this);
    const bool gradeAppears = quiz.GradeVisible() && !label6->isVisibleTo(this);

    const QString prompt = FromUtf8(quiz.PromptText());
    label1->setText(prompt);
    label1->setAccessibleName(prompt);
    label1->setVisible(quiz.PromptVisible());

    for (std::size_t k = 0; k < shape1.size(); ++k)
        shape1[k]->SetColour(quiz.SquareColours()[k]);

    label2->setVisible(quiz.ResultVisible());
    label5->setVisible(quiz.ResultVisible());

    const QString grade = FromUtf8(quiz.GradeText());
    label6->setText(grade);
    label6->setAccessibleName(grade);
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
    label3->setText(seconds);
    label3->setAccessibleName(seconds);
}

void VariantWindow::SyncTimer1()
{
    // Restarting a running timer would shift its phase, so it is only started when it stands.
    if (quiz.ClockRunning() && !timer1->isActive())
        timer1->start();
    else if (!quiz.ClockRunning() && timer1->isActive())
        timer1->stop();
}
