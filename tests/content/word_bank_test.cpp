// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "word_bank.h"

#include "../support/texts.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <type_traits>

// A variant's number is made and read in so many words: no int becomes one unnoticed, and none is taken for an int;
// it reads from 1 and indexes from 0.
static_assert(!std::is_convertible_v<int, VariantNumber>);
static_assert(!std::is_constructible_v<int, VariantNumber>);
static_assert(VariantNumber(1).Number() == 1 && VariantNumber(1).Index() == 0);
static_assert(VariantNumber(6).Number() == 6 && VariantNumber(6).Index() == 5);

class WordBankTest : public QObject {
    Q_OBJECT

private slots:
    void shouldHoldBankAsTabled_data();
    void shouldHoldBankAsTabled();
    void shouldGiveRecurringPromptTheSameAnswer();
    void shouldKeepAnchorItems_data();
    void shouldKeepAnchorItems();
    void shouldWriteWholeWord_data();
    void shouldWriteWholeWord();
};

void WordBankTest::shouldHoldBankAsTabled_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QList<int>>("letterCounts"); // и, е, а, Я

    QTest::addRow("bank1") << 1 << QList<int> { 8, 1, 7, 5 };
    QTest::addRow("bank2") << 2 << QList<int> { 7, 2, 7, 5 };
    QTest::addRow("bank3") << 3 << QList<int> { 6, 4, 7, 4 };
    QTest::addRow("bank4") << 4 << QList<int> { 9, 3, 5, 4 };
    QTest::addRow("bank5") << 5 << QList<int> { 9, 2, 6, 4 };
    QTest::addRow("bank6") << 6 << QList<int> { 6, 3, 7, 5 };
}

void WordBankTest::shouldHoldBankAsTabled()
{
    QFETCH(int, variant);
    QFETCH(QList<int>, letterCounts);

    // A lower-case Cyrillic stem (no ё), a gap of full stops, an ending that begins with л.
    static const QRegularExpression form(QStringLiteral("^[а-я]{2,10}(\\.{3,4})(л|ла|ло|ли|лся|лась|лись)$"));
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));

    const WordBank& bank = GetWordBank(VariantNumber(variant));
    QList<int> counts(4, 0);
    QSet<QString> prompts;
    for (int index = 0; index < PoolSize; ++index) {
        const QString prompt = FromUtf8(bank[index].Prompt);
        const QString answer = FromUtf8(bank[index].Answer);
        const auto match = form.match(prompt);
        QVERIFY2(match.hasMatch(), qPrintable(prompt));
        const bool fourDots = match.captured(1).size() == 4;
        QCOMPARE(fourDots, variant >= 2 && index == 11);
        QVERIFY2(!prompts.contains(prompt), qPrintable(prompt));
        prompts.insert(prompt);
        QVERIFY(!latin.match(prompt + answer).hasMatch());

        const auto letter = std::find(AnswerLetters.begin(), AnswerLetters.end(), bank[index].Answer);
        QVERIFY2(letter != AnswerLetters.end(), qPrintable(answer));
        ++counts[static_cast<int>(letter - AnswerLetters.begin())];

        // A second letter and a refused one are answer letters, neither of them the bank's, and a refusal says why.
        const auto isLetter
            = [](AnswerLetter other) { return std::find(AnswerLetters.begin(), AnswerLetters.end(), other) != AnswerLetters.end(); };
        const WordItem& item = bank[index];
        QVERIFY2(item.SecondAnswer.empty() || (isLetter(item.SecondAnswer) && item.SecondAnswer != item.Answer), qPrintable(prompt));
        QVERIFY2(item.Refused.Letter.empty() == item.Refused.Reason.empty(), qPrintable(prompt));
        QVERIFY2(item.Refused.Letter.empty()
                || (isLetter(item.Refused.Letter) && item.Refused.Letter != item.Answer && item.Refused.Letter != item.SecondAnswer),
            qPrintable(prompt));
    }
    QCOMPARE(counts, letterCounts);
}

void WordBankTest::shouldGiveRecurringPromptTheSameAnswer()
{
    QHash<QString, QString> answerOf;
    int recurring = 0;
    for (const VariantNumber variant : AllVariants) {
        for (const WordItem& item : GetWordBank(variant)) {
            const QString prompt = FromUtf8(item.Prompt);
            const QString answer = FromUtf8(item.Answer);
            // The letters right and refused, all three, are the same wherever the prompt stands.
            const QString letters = answer + u'|' + FromUtf8(item.SecondAnswer) + u'|' + FromUtf8(item.Refused.Letter);
            if (answerOf.contains(prompt)) {
                QCOMPARE(letters, answerOf.value(prompt));
                ++recurring;
            }
            answerOf.insert(prompt, letters);
        }
    }
    // 126 items over 101 different prompts.
    QCOMPARE(answerOf.size(), 101);
    QCOMPARE(recurring, 25);
}

void WordBankTest::shouldKeepAnchorItems_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("answer");

    QTest::addRow("first_of_bank1") << 1 << 0 << QStringLiteral("услыш...л") << QStringLiteral("а");
    QTest::addRow("single_ie_of_bank1") << 1 << 9 << QStringLiteral("увид...л") << QStringLiteral("е");
    QTest::addRow("four_dot_gap") << 2 << 11 << QStringLiteral("завис....ли") << QStringLiteral("е");
    QTest::addRow("mended_item_of_bank3") << 3 << 20 << QStringLiteral("раста...ло") << QStringLiteral("Я");
    QTest::addRow("recurring_in_bank5") << 5 << 3 << QStringLiteral("разве...л") << QStringLiteral("Я");
    QTest::addRow("last_of_bank6") << 6 << 20 << QStringLiteral("топ...ли") << QStringLiteral("а");
}

void WordBankTest::shouldWriteWholeWord_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("word");

    QTest::addRow("three_dots") << QStringLiteral("услыш...л") << QStringLiteral("а") << QStringLiteral("услышал");
    QTest::addRow("capital_ya_written_small") << QStringLiteral("та...л") << QStringLiteral("Я") << QStringLiteral("таял");
    QTest::addRow("four_dots") << QStringLiteral("завис....ли") << QStringLiteral("е") << QStringLiteral("зависели");
    QTest::addRow("long_ending") << QStringLiteral("принюхив...лась") << QStringLiteral("а") << QStringLiteral("принюхивалась");
}

void WordBankTest::shouldWriteWholeWord()
{
    QFETCH(QString, prompt);
    QFETCH(QString, letter);
    QFETCH(QString, word);

    QCOMPARE(FromUtf8(WholeWord(prompt.toStdString(), letter.toStdString())), word);
}

void WordBankTest::shouldKeepAnchorItems()
{
    QFETCH(int, variant);
    QFETCH(int, index);
    QFETCH(QString, prompt);
    QFETCH(QString, answer);

    const WordItem& item = GetWordBank(VariantNumber(variant))[index];
    QCOMPARE(FromUtf8(item.Prompt), prompt);
    QCOMPARE(FromUtf8(item.Answer), answer);
}

QTEST_GUILESS_MAIN(WordBankTest)
#include "word_bank_test.moc"
