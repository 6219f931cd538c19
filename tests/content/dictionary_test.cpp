// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "word_bank.h"

#include "../support/texts.h"

#include <QProcess>
#include <QSet>
#include <QTest>

#include <algorithm>

// Every item of every bank with each of the four letters, spelt out and looked up in Debian's Russian dictionary
// (hunspell-ru, through `hunspell -l`, which prints the words it does not know): a letter the program takes as right
// makes a word the dictionary knows, and a word the dictionary knows is right in the program or refused in the bank
// with a reason.
class DictionaryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void shouldAgreeWithDictionary_data();
    void shouldAgreeWithDictionary();

private:
    QSet<QString> unknown;
};

namespace {

const QString UnknownWordHint = QStringLiteral("a second right letter of the item, or a refused one with its reason");

QStringList EveryWord()
{
    QStringList words;
    for (const VariantNumber variant : AllVariants) {
        for (const WordItem& item : GetWordBank(variant)) {
            for (const AnswerLetter letter : AnswerLetters)
                words.append(FromUtf8(WholeWord(item.Prompt, letter)));
        }
    }
    return words;
}

} // namespace

void DictionaryTest::initTestCase()
{
    // Two words of our own show that the dictionary answers at all: one it knows, one nobody does.
    const QStringList words = EveryWord() << QStringLiteral("услышал") << QStringLiteral("услышял");
    QProcess hunspell;
    hunspell.start(QStringLiteral(KORNYAVKA_HUNSPELL),
        { QStringLiteral("-d"), QStringLiteral("ru_RU"), QStringLiteral("-i"), QStringLiteral("UTF-8"), QStringLiteral("-l") });
    QVERIFY2(hunspell.waitForStarted(), qPrintable(hunspell.errorString()));
    hunspell.write((words.join(u'\n') + u'\n').toUtf8());
    hunspell.closeWriteChannel();
    QVERIFY(hunspell.waitForFinished(60000));
    QVERIFY2(hunspell.exitStatus() == QProcess::NormalExit && hunspell.exitCode() == 0, hunspell.readAllStandardError().constData());
    const QStringList lines = QString::fromUtf8(hunspell.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    unknown = QSet<QString>(lines.begin(), lines.end());
    QVERIFY2(!unknown.contains(QStringLiteral("услышал")) && unknown.contains(QStringLiteral("услышял")),
        "hunspell -d ru_RU does not tell Russian words from others");
}

void DictionaryTest::shouldAgreeWithDictionary_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("index");
    for (const VariantNumber variant : AllVariants) {
        for (int index = 0; index < PoolSize; ++index)
            QTest::addRow("v%d_%d_%s", variant.Number(), index, GetWordBank(variant)[index].Prompt.data()) << variant.Number() << index;
    }
}

void DictionaryTest::shouldAgreeWithDictionary()
{
    QFETCH(int, variant);
    QFETCH(int, index);

    const WordItem& item = GetWordBank(VariantNumber(variant))[index];
    for (const AnswerLetter letter : AnswerLetters) {
        const QString word = FromUtf8(WholeWord(item.Prompt, letter));
        const bool known = !unknown.contains(word);
        if (letter == item.Answer || letter == item.SecondAnswer)
            QVERIFY2(known, qPrintable(QStringLiteral("«%1» is right in the bank, but the dictionary does not know it").arg(word)));
        else if (letter == item.Refused.Letter)
            QVERIFY2(known, qPrintable(QStringLiteral("«%1» is refused in the bank, but the dictionary does not know it").arg(word)));
        else
            QVERIFY2(!known, qPrintable(QStringLiteral("the dictionary knows «%1»: ").arg(word) + UnknownWordHint));
    }
}

QTEST_GUILESS_MAIN(DictionaryTest)
#include "dictionary_test.moc"
