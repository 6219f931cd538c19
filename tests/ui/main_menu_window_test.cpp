// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "design.h"
#include "main_menu_window.h"

#include "../support/driver.h"
#include "../support/window_design.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The menu with its two callbacks recorded.
struct Menu {
    std::vector<int> chosen; // the numbers of the variants chosen, in order
    std::vector<int> selectedWhenChosen;
    int exits = 0;
    MainMenuWindow window {
        [this](VariantNumber variant) {
            chosen.push_back(variant.Number());
            selectedWhenChosen.push_back(Selected());
        },
        [this] { ++exits; },
    };

    QRadioButton* Option(int number) const
    {
        auto* option = Control<QRadioButton>(window, QStringLiteral("Option%1").arg(number));
        Q_ASSERT(option);
        return option;
    }

    // The number of the one selected option, 0 for none, -1 when several are selected.
    int Selected() const
    {
        int selected = 0;
        for (int number = 1; number <= VariantCount; ++number) {
            if (Option(number)->isChecked())
                selected = selected == 0 ? number : -1;
        }
        return selected;
    }

    bool Show()
    {
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }

    // Chooses a variant as a pupil does and forgets the call, to set up a selection.
    void Choose(int number)
    {
        QTest::mouseClick(Option(number), Qt::LeftButton);
        chosen.clear();
        selectedWhenChosen.clear();
    }
};

// The installed faces that may stand for the menu's "MS Sans Serif", written out apart from the program's choice.
const QStringList MenuFamilies { "MS Sans Serif", "Microsoft Sans Serif", "PT Sans" };

// The menu's face as drawn: one of those, and the one asked for, not a fallback the toolkit chose instead.
bool InMenuFace(const QFont& font)
{
    const QString drawn = QFontInfo(font).family();
    return MenuFamilies.contains(drawn) && drawn == font.family();
}

} // namespace

class MainMenuWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shouldOpenAsDesignedWindow();
    void shouldPlaceControlAsDesigned_data();
    void shouldPlaceControlAsDesigned();
    void shouldStartWithNoneSelectedAndFocusOnOption2();
    void shouldChooseVariantOnLeftPressOnly_data();
    void shouldChooseVariantOnLeftPressOnly();
    void shouldChooseAgainOnPressOfSelectedOption();
    void shouldKeepSelectionWhileHidden();
    void shouldChooseOnEachPressOfDoubleClick();
    void shouldOpenNothingFromKeyboard_data();
    void shouldOpenNothingFromKeyboard();
    void shouldFollowDesignedFocusOrder_data();
    void shouldFollowDesignedFocusOrder();
    void shouldIgnorePressesOnLabelsAndPicture_data();
    void shouldIgnorePressesOnLabelsAndPicture();
    void shouldFitFooterOnOneLineOfItsBox();
    void shouldShowMenuPictureAtNaturalSize();
    void shouldExitProgramOnClose();
    void shouldHintLeftButtonOnEveryOption();
    void shouldReadAsAWindow();

private:
    std::unique_ptr<Menu> menu;
};

// Every case starts from a fresh menu on show, with no choice made.
void MainMenuWindowTest::init()
{
    menu = std::make_unique<Menu>();
    QVERIFY(menu->Show());
}

void MainMenuWindowTest::cleanup()
{
    menu.reset();
}

void MainMenuWindowTest::shouldOpenAsDesignedWindow()
{
    QCOMPARE(menu->window.objectName(), QStringLiteral("Form1"));
    QCOMPARE(menu->window.windowTitle(), QStringLiteral("Корнявка"));
    QCOMPARE(menu->window.size(), QSize(609, 463));
    QVERIFY2(InMenuFace(menu->window.font()), qPrintable(QFontInfo(menu->window.font()).family()));
    QCOMPARE(menu->window.font().pointSizeF(), 13.5);
    QCOMPARE(menu->window.palette(), QApplication::palette(&menu->window));
    QVERIFY(!menu->window.layout());
}

void MainMenuWindowTest::shouldPlaceControlAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QSize>("windowSize");

    const std::vector<std::pair<const char*, QSize>> sizes { { "designed", DesignClientSize }, { "enlarged", QSize(1000, 760) },
        { "shrunk", QSize(300, 200) } };
    for (const auto& [sizeName, windowSize] : sizes) {
        for (const ExpectedMenuControl& row : ExpectedMenuControls())
            QTest::addRow("%s_%s", row.Name, sizeName)
                << QString::fromLatin1(row.Name) << row.Text << TwipsRect(row.Twips) << row.Font << row.AccessibleName << windowSize;
    }
}

void MainMenuWindowTest::shouldPlaceControlAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, box);
    QFETCH(QFont, font);
    QFETCH(QString, accessibleName);
    QFETCH(QSize, windowSize);

    menu->window.resize(windowSize);
    QTRY_COMPARE(menu->window.size(), windowSize);

    auto* control = Control(menu->window, name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), box);
    QVERIFY(control->isVisible());
    QVERIFY2(InMenuFace(control->font()), qPrintable(QFontInfo(control->font()).family()));
    QCOMPARE(control->font().pointSizeF(), font.pointSizeF());
    QCOMPARE(control->font().underline(), font.underline());
    QCOMPARE(control->font().weight(), QFont::Normal);
    QVERIFY(!control->font().italic());
    QVERIFY(!control->font().strikeOut());
    QCOMPARE(control->accessibleName(), accessibleName);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        if (!text.isEmpty()) {
            QVERIFY(label->wordWrap());
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, name == QLatin1String("Label2") ? Qt::AlignHCenter : Qt::AlignLeft);
        }
    } else {
        auto* option = qobject_cast<QRadioButton*>(control);
        QVERIFY(option);
        QCOMPARE(option->text(), text);
        QVERIFY(option->group());
        QVERIFY(option->group()->exclusive());
        QCOMPARE(option->group(), menu->Option(1)->group());
    }
}

void MainMenuWindowTest::shouldStartWithNoneSelectedAndFocusOnOption2()
{
    QCOMPARE(menu->Selected(), 0);
    QCOMPARE(QApplication::focusWidget(), menu->Option(2));
    QVERIFY(menu->chosen.empty());
}

void MainMenuWindowTest::shouldChooseVariantOnLeftPressOnly_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("number");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    for (int number = 1; number <= VariantCount; ++number)
        QTest::addRow("left_on_option%d_from_none", number) << 0 << number << Qt::LeftButton << Qt::KeyboardModifiers();
    QTest::addRow("left_on_option4_from_option2") << 2 << 4 << Qt::LeftButton << Qt::KeyboardModifiers();
    QTest::addRow("left_on_option1_from_option6") << 6 << 1 << Qt::LeftButton << Qt::KeyboardModifiers();
    QTest::addRow("left_with_shift_on_option3") << 5 << 3 << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::addRow("left_with_ctrl_on_option5") << 1 << 5 << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::addRow("left_with_alt_on_option6") << 0 << 6 << Qt::LeftButton << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::addRow("left_with_all_three_on_option2")
        << 3 << 2 << Qt::LeftButton << (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    QTest::addRow("right_on_option1_from_none") << 0 << 1 << Qt::RightButton << Qt::KeyboardModifiers();
    QTest::addRow("right_on_option4_from_option2") << 2 << 4 << Qt::RightButton << Qt::KeyboardModifiers();
    QTest::addRow("right_on_selected_option6") << 6 << 6 << Qt::RightButton << Qt::KeyboardModifiers();
    QTest::addRow("middle_on_option3_from_none") << 0 << 3 << Qt::MiddleButton << Qt::KeyboardModifiers();
    QTest::addRow("middle_on_option5_from_option1") << 1 << 5 << Qt::MiddleButton << Qt::KeyboardModifiers();
    QTest::addRow("right_with_shift_on_option2") << 3 << 2 << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::addRow("middle_with_ctrl_on_option6") << 4 << 6 << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void MainMenuWindowTest::shouldChooseVariantOnLeftPressOnly()
{
    QFETCH(int, before);
    QFETCH(int, number);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    if (before != 0)
        menu->Choose(before);
    // A left press chooses and marks the option; any other button leaves the choice and the mark as they were.
    const bool left = button == Qt::LeftButton;
    const std::vector<int> chosen = left ? std::vector<int> { number } : std::vector<int> {};
    const int selected = left ? number : before;

    QTest::mousePress(menu->Option(number), button, modifiers);
    QVERIFY(!menu->Option(number)->isDown());
    QCOMPARE(menu->chosen, chosen);
    if (left)
        QCOMPARE(menu->selectedWhenChosen, std::vector<int> { before });
    QCOMPARE(menu->Selected(), selected);

    // The release completes the click but neither chooses again nor changes the mark.
    QTest::mouseRelease(menu->Option(number), button, modifiers);
    QCOMPARE(menu->chosen, chosen);
    QCOMPARE(menu->Selected(), selected);
    QVERIFY(menu->window.isVisible());
}

void MainMenuWindowTest::shouldChooseAgainOnPressOfSelectedOption()
{
    QTest::mouseClick(menu->Option(3), Qt::LeftButton);
    QTest::mouseClick(menu->Option(3), Qt::LeftButton);
    QCOMPARE(menu->chosen, (std::vector<int> { 3, 3 }));
    QCOMPARE(menu->selectedWhenChosen, (std::vector<int> { 0, 3 }));
    QCOMPARE(menu->Selected(), 3);
}

void MainMenuWindowTest::shouldKeepSelectionWhileHidden()
{
    // The owner hides the menu inside the call, as the program does; the mark is set while hidden and stays.
    std::vector<bool> visibleWhenChosen;
    MainMenuWindow window(
        [&](VariantNumber) {
            visibleWhenChosen.push_back(window.isVisible());
            window.hide();
        },
        [] {});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* option4 = Control<QRadioButton>(window, QStringLiteral("Option4"));
    QTest::mousePress(option4, Qt::LeftButton);
    QCOMPARE(visibleWhenChosen, std::vector<bool> { true });
    QVERIFY(!window.isVisible());
    QVERIFY(option4->isChecked());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(option4->isChecked());
    const auto options = window.findChildren<QRadioButton*>();
    QCOMPARE(std::count_if(options.begin(), options.end(), [](QRadioButton* option) { return option->isChecked(); }), 1);
}

void MainMenuWindowTest::shouldChooseOnEachPressOfDoubleClick()
{
    // Through the window, so that Qt itself turns the second press into a double click.
    QWindow* window = menu->window.windowHandle();
    QTest::mouseDClick(window, Qt::LeftButton, Qt::KeyboardModifiers(), menu->Option(5)->geometry().center());
    QCOMPARE(menu->chosen, (std::vector<int> { 5, 5 }));
    QCOMPARE(menu->Selected(), 5);
    QVERIFY(!menu->Option(5)->isDown());
}

void MainMenuWindowTest::shouldOpenNothingFromKeyboard_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QList<int>>("keys");

    const QList<int> arrows { Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right };
    QTest::addRow("arrows_from_none") << 0 << arrows;
    QTest::addRow("arrows_from_option2") << 2 << arrows;
    QTest::addRow("space_from_none") << 0 << QList<int> { Qt::Key_Space };
    QTest::addRow("arrow_then_space_from_option2") << 2 << QList<int> { Qt::Key_Right, Qt::Key_Space };
    QTest::addRow("return_and_enter_from_option3") << 3 << QList<int> { Qt::Key_Return, Qt::Key_Enter };
    QTest::addRow("tab_and_space_from_option5") << 5 << QList<int> { Qt::Key_Tab, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Space };
}

void MainMenuWindowTest::shouldOpenNothingFromKeyboard()
{
    QFETCH(int, before);
    QFETCH(QList<int>, keys);

    if (before != 0)
        menu->Choose(before);

    for (const int key : keys) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, static_cast<Qt::Key>(key));
    }
    QVERIFY(menu->chosen.empty());
    QVERIFY(menu->Selected() >= 0);
    QVERIFY(menu->window.isVisible());
}

void MainMenuWindowTest::shouldFollowDesignedFocusOrder_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("before");
    QTest::addColumn<QList<int>>("order");

    QTest::addRow("tab_from_start") << Qt::KeyboardModifiers() << 0 << QList<int> { 3, 4, 5, 1, 6, 2, 3 };
    QTest::addRow("shift_tab_from_start") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0 << QList<int> { 6, 1, 5, 4, 3, 2, 6 };
    QTest::addRow("tab_with_option4_selected") << Qt::KeyboardModifiers() << 4 << QList<int> { 5, 1, 6, 2, 3, 4, 5 };
    QTest::addRow("shift_tab_with_option1_selected") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1 << QList<int> { 5, 4, 3, 2, 6, 1, 5 };
}

void MainMenuWindowTest::shouldFollowDesignedFocusOrder()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, before);
    QFETCH(QList<int>, order);

    if (before != 0) {
        menu->Choose(before);
        QCOMPARE(QApplication::focusWidget(), menu->Option(before));
    }
    for (const int number : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        QCOMPARE(QApplication::focusWidget(), menu->Option(number));
    }
    QVERIFY(menu->chosen.empty());
}

void MainMenuWindowTest::shouldIgnorePressesOnLabelsAndPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("before");

    for (const char* name : { "Label1", "Label2", "Label3", "Image1" }) {
        QTest::addRow("left_on_%s", name) << QString::fromLatin1(name) << Qt::LeftButton << 0;
        QTest::addRow("right_on_%s_with_option3", name) << QString::fromLatin1(name) << Qt::RightButton << 3;
    }
    QTest::addRow("left_on_Image1_with_option6") << QStringLiteral("Image1") << Qt::LeftButton << 6;
}

void MainMenuWindowTest::shouldIgnorePressesOnLabelsAndPicture()
{
    QFETCH(QString, name);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, before);

    if (before != 0)
        menu->Choose(before);
    QWidget* focus = QApplication::focusWidget();
    const QImage seen = menu->window.grab().toImage();

    auto* control = Control(menu->window, name);
    QVERIFY(control);
    QTest::mouseClick(control, button);
    QTest::mouseDClick(control, button);
    QVERIFY(menu->chosen.empty());
    QCOMPARE(menu->exits, 0);
    QCOMPARE(menu->Selected(), before);
    QCOMPARE(QApplication::focusWidget(), focus);
    // The pupil still sees the menu alone, as it was: nothing on it hidden, moved or redrawn otherwise.
    QCOMPARE(WindowsOnShow(), QList<QWidget*> { &menu->window });
    QVERIFY(!menu->window.isMinimized());
    QVERIFY(menu->window.isActiveWindow());
    QCOMPARE(menu->window.grab().toImage(), seen);
}

void MainMenuWindowTest::shouldFitFooterOnOneLineOfItsBox()
{
    auto* footer = Control<QLabel>(menu->window, QStringLiteral("Label3"));
    QVERIFY(footer);
    const QString text = footer->text();
    QVERIFY(!text.trimmed().isEmpty());
    QVERIFY(!text.contains(QLatin1Char('\n')));
    const QFontMetrics metrics(footer->font());
    QVERIFY2(metrics.horizontalAdvance(text) <= footer->width(),
        qPrintable(QStringLiteral("%1 px in a %2 px box").arg(metrics.horizontalAdvance(text)).arg(footer->width())));
    QVERIFY(metrics.height() <= footer->height());
    // Word wrap would still give one line.
    QCOMPARE(footer->heightForWidth(footer->width()), footer->heightForWidth(10000));
}

void MainMenuWindowTest::shouldShowMenuPictureAtNaturalSize()
{
    auto* image = Control<QLabel>(menu->window, QStringLiteral("Image1"));
    QVERIFY(image);
    QVERIFY(!image->hasScaledContents());
    QCOMPARE(image->pixmap().size(), QSize(131, 138));
    QCOMPARE(image->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
        QImage(QStringLiteral(":/assets/menu_picture.bmp")).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(image->grab().toImage().convertToFormat(QImage::Format_RGB32),
        QImage(QStringLiteral(":/assets/menu_picture.bmp")).convertToFormat(QImage::Format_RGB32));
}

void MainMenuWindowTest::shouldExitProgramOnClose()
{
    QVERIFY(!menu->window.close());
    QCOMPARE(menu->exits, 1);
    QVERIFY(menu->window.isVisible());
    QVERIFY(menu->chosen.empty());
}

void MainMenuWindowTest::shouldHintLeftButtonOnEveryOption()
{
    // A screen reader speaks the description after the name; Space, its usual way to press, does nothing here.
    for (int number = 1; number <= VariantCount; ++number) {
        QCOMPARE(menu->Option(number)->accessibleName(), QStringLiteral("Вариант %1").arg(number));
        QCOMPARE(menu->Option(number)->accessibleDescription(), QStringLiteral("косая или капс лок 7"));
    }
}

void MainMenuWindowTest::shouldReadAsAWindow()
{
    // A plain widget of the program's own would be passed over as a filler.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&menu->window);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
}

QTEST_MAIN(MainMenuWindowTest)
#include "main_menu_window_test.moc"
