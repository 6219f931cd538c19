// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "quiz.h"
#include "random_source.h"

#include "../support/answers.h"
#include "../support/quiz_invariants.h"
#include "../support/scripted_random.h"
#include "../support/seed.h"
#include "../support/texts.h"

#include <QHash>
#include <QSet>
#include <QTest>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

namespace {

// Answers the rest of the run: the first `right` answers right, the others wrong.
void AnswerRun(Quiz& quiz, int right)
{
    for (int answer = quiz.AnsweredCount(); answer < QuestionCount; ++answer)
        quiz.SubmitAnswer(answer < right ? quiz.CurrentAnswer() : WrongLetter(quiz.CurrentAnswer(), quiz.CurrentSecondAnswer()));
}

} // namespace

class QuizTest : public QObject {
    Q_OBJECT

private slots:
    void shouldNeverReachOneFromRandomBits();
    void shouldSpreadClockSeededDrawsOverEveryItem();
    void shouldSpanFirstDrawByVariant_data();
    void shouldSpanFirstDrawByVariant();
    void shouldAskTwentyDifferentItemsBeforeFirstReset_data();
    void shouldAskTwentyDifferentItemsBeforeFirstReset();
    void shouldGradeRunByRightAnswers_data();
    void shouldGradeRunByRightAnswers();
    void shouldColourSquaresAsDesigned_data();
    void shouldColourSquaresAsDesigned();
    void shouldCompareLettersExactly_data();
    void shouldCompareLettersExactly();
    void shouldAcceptSecondLetterWhereverStemStands_data();
    void shouldAcceptSecondLetterWhereverStemStands();
    void shouldIgnoreAnswersWhenDone();
    void shouldKeepItemOnShowAcrossReset();
    void shouldCountSecondsOnlyAsTheClockSays();
    void shouldKeepInvariantsUnderRandomOperations();
};

void QuizTest::shouldNeverReachOneFromRandomBits()
{
    const float largest = ClockRandomSource::FractionFromBits(std::numeric_limits<std::uint32_t>::max());
    QVERIFY(largest < 1.0f);
    QCOMPARE(IndexFromFraction(largest, 21), 20);
    QCOMPARE(IndexFromFraction(largest, 19), 18);
    QCOMPARE(ClockRandomSource::FractionFromBits(0), 0.0f);
    // The float just below 1 that a standard distribution could round to must still index in range.
    QCOMPARE(IndexFromFraction(std::nextafter(1.0f, 0.0f), 21), 20);
}

void QuizTest::shouldSpreadClockSeededDrawsOverEveryItem()
{
    // The program's own source, as a quiz draws from it: every one of 21 items comes up about as often as the others.
    // Each count is allowed 10 % either side of its share, more than seven standard deviations of a fair draw, so a
    // fair source never fails here while a source that is stuck, skewed or short of its range does.
    constexpr int Span = 21;
    constexpr int Share = 5000;
    ClockRandomSource source;
    source.SeedFromClock();
    std::array<int, Span> counts {};
    for (int draw = 0; draw < Span * Share; ++draw) {
        const float r = source.NextFraction();
        QVERIFY(r >= 0.0f && r < 1.0f);
        ++counts[static_cast<std::size_t>(IndexFromFraction(r, Span))];
    }
    for (int index = 0; index < Span; ++index) {
        const int count = counts[static_cast<std::size_t>(index)];
        QVERIFY2(std::abs(count - Share) <= Share / 10,
            qPrintable(QStringLiteral("item %1 drawn %2 times of %3").arg(index).arg(count).arg(Span * Share)));
    }
}

void QuizTest::shouldSpanFirstDrawByVariant_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<float>("fraction");
    QTest::addColumn<int>("index");

    const float belowOne = std::nextafter(1.0f, 0.0f);
    QTest::addRow("v1_zero") << 1 << 0.0f << 0;
    QTest::addRow("v1_below_one") << 1 << belowOne << 20;
    for (int variant = 2; variant <= VariantCount; ++variant) {
        QTest::addRow("v%d_below_one", variant) << variant << belowOne << 18;
        QTest::addRow("v%d_half", variant) << variant << 0.5f << 9;
    }
}

void QuizTest::shouldSpanFirstDrawByVariant()
{
    QFETCH(int, variant);
    QFETCH(float, fraction);
    QFETCH(int, index);

    ScriptedRandom random;
    random.queued.push_back(fraction);
    Quiz quiz(VariantNumber(variant), random);
    quiz.Start();

    QCOMPARE(random.seedCount, 2);
    QCOMPARE(quiz.CurrentIndex(), index);
    QCOMPARE(quiz.PromptText(), std::string(GetWordBank(VariantNumber(variant))[index].Prompt));
    QCOMPARE(quiz.CurrentAnswer(), std::string(GetWordBank(VariantNumber(variant))[index].Answer));
    QCOMPARE(quiz.ShownCount(), 1);
    QVERIFY(quiz.PromptVisible() && quiz.ClockRunning() && !quiz.ResultVisible() && !quiz.GradeVisible());
    QVERIFY(quiz.GradeText().empty());
    QCOMPARE(quiz.SecondsDisplay(), 0);
}

void QuizTest::shouldAskTwentyDifferentItemsBeforeFirstReset_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<unsigned>("seed");
    for (int variant = 1; variant <= VariantCount; ++variant)
        for (unsigned seed : { 1u, 2u, 3u })
            QTest::addRow("v%d_seed%u", variant, seed) << variant << seed;
}

void QuizTest::shouldAskTwentyDifferentItemsBeforeFirstReset()
{
    QFETCH(int, variant);
    QFETCH(unsigned, seed);

    ScriptedRandom random(seed);
    Quiz quiz(VariantNumber(variant), random);
    quiz.Start();
    QSet<int> asked;
    for (int answer = 0; answer < QuestionCount; ++answer) {
        QVERIFY(!asked.contains(quiz.CurrentIndex()));
        asked.insert(quiz.CurrentIndex());
        quiz.SubmitAnswer(quiz.CurrentAnswer());
    }
    QCOMPARE(asked.size(), 20);
    // The 21st item is drawn at the 20th answer and hidden.
    QVERIFY(!asked.contains(quiz.CurrentIndex()));
    QCOMPARE(quiz.ShownCount(), 21);
    QVERIFY(std::all_of(quiz.Used().begin(), quiz.Used().end(), [](auto flag) { return flag == 1; }));
    QVERIFY(quiz.Finished() && !quiz.PromptVisible());
}

void QuizTest::shouldColourSquaresAsDesigned_data()
{
    // The design's fills, written out here once; the window tests expect what RgbOf gives.
    QTest::addColumn<SquareColour>("colour");
    QTest::addColumn<QList<int>>("rgb");
    QTest::addRow("unanswered_white") << SquareColour::White << QList<int> { 255, 255, 255 };
    QTest::addRow("right_green") << SquareColour::Green << QList<int> { 0, 255, 0 };
    QTest::addRow("wrong_red") << SquareColour::Red << QList<int> { 255, 0, 0 };
}

void QuizTest::shouldColourSquaresAsDesigned()
{
    QFETCH(SquareColour, colour);
    QFETCH(QList<int>, rgb);
    const Rgb fill = RgbOf(colour);
    QCOMPARE((QList<int> { fill.Red, fill.Green, fill.Blue }), rgb);
}

void QuizTest::shouldGradeRunByRightAnswers_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("grade");

    QTest::addRow("none") << 0 << QStringLiteral("Учи правила!");
    QTest::addRow("seventeen") << 17 << QStringLiteral("Учи правила!");
    QTest::addRow("eighteen") << 18 << QStringLiteral("Оценка 3");
    QTest::addRow("nineteen") << 19 << QStringLiteral("Оценка 4");
    QTest::addRow("all") << 20 << QStringLiteral("Оценка 5");
}

void QuizTest::shouldGradeRunByRightAnswers()
{
    QFETCH(int, right);
    QFETCH(QString, grade);

    ScriptedRandom random;
    Quiz quiz(VariantNumber(2), random);
    quiz.Start();
    quiz.SubmitAnswer(quiz.CurrentAnswer());
    quiz.Reset(); // a second run grades the same way
    quiz.StartClock();
    AnswerRun(quiz, right);

    QCOMPARE(FromUtf8(quiz.GradeText()), grade);
    QCOMPARE(quiz.CorrectCount(), right);
    QCOMPARE(quiz.CorrectDisplay(), right);
    QVERIFY(quiz.GradeVisible() && quiz.ResultVisible() && !quiz.PromptVisible() && !quiz.ClockRunning());
    for (int k = 0; k < QuestionCount; ++k)
        QCOMPARE(quiz.SquareColours()[k], k < right ? SquareColour::Green : SquareColour::Red);
}

void QuizTest::shouldCompareLettersExactly_data()
{
    QTest::addColumn<int>("index"); // in bank 1: 0 is "услыш...л" / а, 2 is "пон...л" / Я, 9 is "увид...л" / е
    QTest::addColumn<QString>("letter");
    QTest::addColumn<bool>("right");

    QTest::addRow("cyrillic_a") << 0 << QStringLiteral("а") << true;
    QTest::addRow("latin_a") << 0 << QStringLiteral("a") << false;
    QTest::addRow("a_with_space") << 0 << QStringLiteral("а ") << false;
    QTest::addRow("capital_ya") << 2 << QStringLiteral("Я") << true;
    QTest::addRow("small_ya") << 2 << QStringLiteral("я") << false;
    QTest::addRow("latin_e") << 9 << QStringLiteral("e") << false;
    QTest::addRow("other_letter") << 9 << QStringLiteral("и") << false;
    // 6 is "та...л": таял and таил; 14 is "брос...л": бросил and бросал.
    QTest::addRow("second_letter") << 6 << QStringLiteral("и") << true;
    QTest::addRow("second_letter_a") << 14 << QStringLiteral("а") << true;
    QTest::addRow("neither_letter") << 14 << QStringLiteral("е") << false;
    QTest::addRow("second_latin_a") << 14 << QStringLiteral("a") << false;
    QTest::addRow("small_ya_with_second") << 6 << QStringLiteral("я") << false;
    QTest::addRow("empty_without_second") << 0 << QString() << false;
    QTest::addRow("empty_with_second") << 6 << QString() << false;
}

void QuizTest::shouldCompareLettersExactly()
{
    QFETCH(int, index);
    QFETCH(QString, letter);
    QFETCH(bool, right);

    ScriptedRandom random;
    random.QueueIndex(index);
    Quiz quiz(VariantNumber(1), random);
    quiz.Start();
    quiz.SubmitAnswer(letter.toStdString());

    QCOMPARE(quiz.SquareColours()[0], right ? SquareColour::Green : SquareColour::Red);
    QCOMPARE(quiz.CorrectCount(), right ? 1 : 0);
}

void QuizTest::shouldAcceptSecondLetterWhereverStemStands_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("right");

    // The stems that make the past tense of two verbs, each with the letter that is not the bank's.
    const QHash<QString, QString> second {
        { QStringLiteral("та...л"), QStringLiteral("и") },
        { QStringLiteral("брос...л"), QStringLiteral("а") },
        { QStringLiteral("выбр...лись"), QStringLiteral("и") },
        { QStringLiteral("завис....ли"), QStringLiteral("а") },
        { QStringLiteral("завис....ло"), QStringLiteral("а") },
        { QStringLiteral("замет...л"), QStringLiteral("а") },
        { QStringLiteral("замет...ли"), QStringLiteral("а") },
        { QStringLiteral("наполн...л"), QStringLiteral("Я") },
        { QStringLiteral("заполн...ла"), QStringLiteral("Я") },
        { QStringLiteral("выгор...ла"), QStringLiteral("а") },
        { QStringLiteral("вып...л"), QStringLiteral("а") },
        { QStringLiteral("плав...ли"), QStringLiteral("и") },
        { QStringLiteral("топ...ли"), QStringLiteral("и") },
    };
    int seconds = 0;
    for (const VariantNumber variant : AllVariants) {
        for (int index = 0; index < PoolSize; ++index) {
            const WordItem& item = GetWordBank(variant)[index];
            QStringList right { FromUtf8(item.Answer) };
            if (const auto found = second.find(FromUtf8(item.Prompt)); found != second.end()) {
                right.append(found.value());
                ++seconds;
            }
            QTest::addRow("v%d_%d_%s", variant.Number(), index, item.Prompt.data()) << variant.Number() << index << right;
        }
    }
    // Every stem of the list stands in a bank, some in several.
    QCOMPARE(seconds, 17);
}

// Every item of every bank, asked second in a run, graded with each of the four letters.
void QuizTest::shouldAcceptSecondLetterWhereverStemStands()
{
    QFETCH(int, variant);
    QFETCH(int, index);
    QFETCH(QStringList, right);

    for (const AnswerLetter letter : AnswerLetters) {
        ScriptedRandom random;
        const int first = index == 0 ? 1 : 0;
        random.QueueIndex(first, variant == 1 ? PoolSize : 19);
        random.QueueIndex(index);
        Quiz quiz(VariantNumber(variant), random);
        quiz.Start();
        quiz.SubmitAnswer(quiz.CurrentAnswer());
        QCOMPARE(quiz.CurrentIndex(), index);
        quiz.SubmitAnswer(letter);

        const bool accepted = right.contains(FromUtf8(letter));
        QVERIFY2(quiz.SquareColours()[1] == (accepted ? SquareColour::Green : SquareColour::Red),
            qPrintable(QStringLiteral("%1 with %2").arg(FromUtf8(GetWordBank(VariantNumber(variant))[index].Prompt), FromUtf8(letter))));
        QCOMPARE(quiz.CorrectCount(), accepted ? 2 : 1);
    }
}

void QuizTest::shouldIgnoreAnswersWhenDone()
{
    ScriptedRandom random;
    Quiz quiz(VariantNumber(4), random);
    quiz.Start();
    AnswerRun(quiz, 19);
    quiz.Tick();
    const std::string prompt = quiz.PromptText();
    const auto squares = quiz.SquareColours();
    for (AnswerLetter letter : AnswerLetters)
        quiz.SubmitAnswer(letter);

    QCOMPARE(quiz.PromptText(), prompt);
    QCOMPARE(quiz.SquareColours(), squares);
    QCOMPARE(quiz.CorrectCount(), 19);
    QCOMPARE(quiz.CorrectDisplay(), 19);
    QCOMPARE(quiz.AnsweredCount(), 20);
    QCOMPARE(quiz.SecondsDisplay(), 1);
    QCOMPARE(quiz.GradeText(), "Оценка 4");
}

void QuizTest::shouldKeepItemOnShowAcrossReset()
{
    ScriptedRandom random;
    random.QueueIndex(4, 19);
    for (int index : { 5, 6, 7 })
        random.QueueIndex(index);
    Quiz quiz(VariantNumber(3), random);
    quiz.Start();
    for (int answer = 0; answer < 3; ++answer)
        quiz.SubmitAnswer(quiz.CurrentAnswer());
    QCOMPARE(quiz.CurrentIndex(), 7);
    const std::string kept = quiz.PromptText();

    quiz.Reset();
    QCOMPARE(quiz.PromptText(), kept);
    QCOMPARE(quiz.SecondsDisplay(), 0);
    QCOMPARE(quiz.CorrectDisplay(), 3); // the hidden count keeps its text until the next answer
    QVERIFY(quiz.PromptVisible() && !quiz.ClockRunning() && !quiz.ResultVisible());
    QVERIFY(std::all_of(quiz.SquareColours().begin(), quiz.SquareColours().end(), [](auto c) { return c == SquareColour::White; }));

    // The next run grades its first answer against the kept item, whose flag is clear, so it may come again.
    quiz.StartClock();
    random.QueueIndex(7);
    quiz.SubmitAnswer(GetWordBank(VariantNumber(3))[7].Answer);
    QCOMPARE(quiz.SquareColours()[0], SquareColour::Green);
    QCOMPARE(quiz.CorrectDisplay(), 1);
    QCOMPARE(quiz.PromptText(), kept);
    QCOMPARE(quiz.ShownCount(), 2);
}

void QuizTest::shouldCountSecondsOnlyAsTheClockSays()
{
    ScriptedRandom random;
    Quiz quiz(VariantNumber(1), random);
    quiz.Start();
    for (int second = 1; second <= 3; ++second) {
        quiz.Tick();
        QCOMPARE(quiz.SecondsDisplay(), second);
    }
    quiz.Reset();
    QCOMPARE(quiz.SecondsDisplay(), 0);
    QVERIFY(!quiz.ClockRunning());
    quiz.StartClock();
    QVERIFY(quiz.ClockRunning());
    QCOMPARE(quiz.SecondsDisplay(), 0);
    quiz.Tick();
    QCOMPARE(quiz.ElapsedSeconds(), 1);

    AnswerRun(quiz, 0);
    QVERIFY(!quiz.ClockRunning());
    QCOMPARE(quiz.SecondsDisplay(), 1); // the last value stays on show
}

void QuizTest::shouldKeepInvariantsUnderRandomOperations()
{
    const unsigned seed = SeedFromEnvironment();
    qInfo("seed %u; replay with KORNYAVKA_SEED=%u", seed, seed);
    std::mt19937 choose(seed);
    ScriptedRandom random(seed);
    const std::array<std::string, 7> letters { "и", "е", "а", "Я", "я", "a", "" };

    for (const VariantNumber variant : AllVariants) {
        Quiz quiz(variant, random);
        quiz.Start();
        bool resetSeen = false;
        for (int step = 0; step < 5000; ++step) {
            switch (choose() % 8) {
            case 0:
                quiz.Tick();
                break;
            case 1:
                if (choose() % 4 == 0) {
                    quiz.Reset();
                    resetSeen = true;
                }
                break;
            case 2:
                quiz.StartClock();
                break;
            case 3:
                quiz.SubmitAnswer(quiz.CurrentAnswer());
                break;
            default:
                quiz.SubmitAnswer(letters[choose() % letters.size()]);
            }
            const std::string broken = BrokenQuizInvariant(quiz, resetSeen);
            const QString where = QStringLiteral("seed %1, variant %2, step %3: ").arg(seed).arg(variant.Number()).arg(step);
            QVERIFY2(broken.empty(), qPrintable(where + QString::fromStdString(broken)));
        }
    }
}

QTEST_GUILESS_MAIN(QuizTest)
#include "quiz_test.moc"
