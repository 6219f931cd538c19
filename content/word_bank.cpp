// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "word_bank.h"

#include <algorithm>

namespace {

// The words the dictionary knows that are not the literary past tense the drill asks for.
constexpr RefusedLetter UvidatColloquial { "а", "разговорная форма глагола «увидать»; верный ответ — от глагола «увидеть»" };
constexpr RefusedLetter VidatColloquial { "а", "разговорная форма глагола «видать»; верный ответ — от глагола «видеть»" };
constexpr RefusedLetter VidatsyaColloquial { "а", "разговорная форма глагола «видаться»; верный ответ — от глагола «видеться»" };
constexpr RefusedLetter PoveseliImperative { "е", "повелительное наклонение глагола «повеселить», а не прошедшее время" };

// Index order matters: the first draw of variants 2 to 6 reaches only items 0 to 18 (the span after each bank). An item's third field is a
// second right letter, where the stem makes the past tense of two verbs; its fourth, a letter whose word Debian's
// Russian dictionary (hunspell-ru) knows but the drill counts wrong, with the reason the teacher's answer sheet
// gives. The dictionary test holds both against every letter of every item.
// One item a line, whatever the formatter would pack.
// clang-format off
constexpr VariantTable<VariantBank> Banks = RowPerVariant<VariantBank>({
    { VariantNumber(1), { {
        { "услыш...л", "а" },
        { "встрет...л", "и" },
        { "пон...л", "Я" },
        { "се...л", "Я" },
        { "плак...л", "а" },
        { "ве...л", "Я" },
        { "та...л", "Я", "и" }, // таял, таил
        { "поправ...лся", "и" },
        { "нач...л", "а" },
        { "увид...л", "е", {}, UvidatColloquial },
        { "почувствов...л", "а" },
        { "рез...л", "а" },
        { "вер...л", "и" },
        { "чу...л", "Я" },
        { "брос...л", "и", "а" }, // бросил, бросал
        { "прикле...л", "и" },
        { "успоко...л", "и" },
        { "буд...ла", "и" },
        { "выбр...лись", "а", "и" }, // выбрались, выбрились
        { "спор...ли", "и" },
        { "закутыв...лся", "а" },
    } }, 21 },
    { VariantNumber(2), { {
        { "развес...л", "и" },
        { "помн...л", "и" },
        { "посе...л", "Я" },
        { "разве...л", "Я" },
        { "встрет...л", "и" },
        { "бле...л", "Я" },
        { "раста...л", "Я" },
        { "направ...лся", "и" },
        { "нач...ла", "а" },
        { "увид...ла", "е", {}, UvidatColloquial },
        { "почувствов...ли", "а" },
        { "завис....ли", "е", "а" }, // зависели, зависали
        { "замет...л", "и", "а" }, // заметил, заметал
        { "почу...л", "Я" },
        { "выскоч...л", "и" },
        { "постав...л", "и" },
        { "выискив...л", "а" },
        { "угощ...л", "а" },
        { "бульк...л", "а" },
        { "чувствов...ли", "а" },
        { "пожалов...л", "а" },
    } }, 19 },
    { VariantNumber(3), { {
        { "наполн...л", "и", "Я" }, // наполнил, наполнял
        { "приблиз...лся", "и" },
        { "посе...ла", "Я" },
        { "та...л", "Я", "и" }, // таял, таил
        { "замет...л", "и", "а" }, // заметил, заметал
        { "последов...ли", "а" },
        { "зала...ла", "Я" },
        { "направ...лся", "и" },
        { "сып...л", "а" },
        { "увид...ло", "е", {}, UvidatColloquial },
        { "послыш...лся", "а" },
        { "завис....ло", "е", "а" }, // зависело, зависало
        { "замет...ли", "и", "а" }, // заметили, заметали
        { "высматрив...ли", "а" },
        { "выскоч...ла", "и" },
        { "прохажив...лся", "а" },
        { "использов...ли", "а" },
        { "прят...лась", "а" },
        { "ненавид...ла", "е" },
        { "обид...ла", "е" },
        // растаяло, from растаять
        { "раста...ло", "Я" },
    } }, 19 },
    { VariantNumber(4), { {
        { "заполн...ла", "и", "Я" }, // заполнила, заполняла
        { "приблиз...лась", "и" },
        { "вид...л", "е", {}, VidatColloquial },
        { "разве...л", "Я" },
        { "замет...л", "и", "а" }, // заметил, заметал
        { "забле...ла", "Я" },
        { "зала...ла", "Я" },
        { "попискив...ли", "а" },
        { "чирик...ла", "а" },
        { "увид...ло", "е", {}, UvidatColloquial },
        { "почувствов...ло", "а" },
        { "требов....ли", "а" },
        { "устро...ли", "и" },
        { "почу...ли", "Я" },
        { "повес...ли", "и", {}, PoveseliImperative },
        { "постав...ла", "и" },
        { "хлоп...ли", "а" },
        { "окле...ли", "и" },
        { "постав...ли", "и" },
        { "вычист...ла", "и" },
        { "выгор...ла", "е", "а" }, // выгорела, выгорала
    } }, 19 },
    { VariantNumber(5), { {
        { "отправ...лись", "и" },
        { "готов...лась", "и" },
        { "вид...лся", "е", {}, VidatsyaColloquial },
        { "разве...л", "Я" },
        { "вып...л", "и", "а" }, // выпил, выпал
        { "забле...ла", "Я" },
        { "прин...лись", "Я" },
        { "плав...ли", "а", "и" }, // плавали, плавили
        { "чирик...ла", "а" },
        { "увид...ло", "е", {}, UvidatColloquial },
        { "почувствов...ло", "а" },
        { "требов....ли", "а" },
        { "встрет...ли", "и" },
        { "почу...ли", "Я" },
        { "повес...ли", "и", {}, PoveseliImperative },
        { "рыбач...ла", "и" },
        { "испорт...ли", "и" },
        { "замет...ли", "и", "а" }, // заметили, заметали
        { "законч...ли", "и" },
        { "бег...ли", "а" },
        { "принюхив...лась", "а" },
    } }, 19 },
    { VariantNumber(6), { {
        { "замороз...ла", "и" },
        { "законч...лась", "и" },
        { "вид...л", "е", {}, VidatColloquial },
        { "пове...ло", "Я" },
        { "развес...л", "и" },
        { "почу...ла", "Я" },
        { "обла...ла", "Я" },
        { "выглядыв...ла", "а" },
        { "разрез...ла", "а" },
        { "ненавид...ла", "е" },
        { "обид...ла", "е" },
        { "требов....ли", "а" },
        { "мяук...ли", "а" },
        { "почу...ли", "Я" },
        { "испорт...лась", "и" },
        { "постав...ла", "и" },
        { "хлоп...ли", "а" },
        { "пон...ли", "Я" },
        { "готов...лись", "и" },
        { "нач...ли", "а" },
        { "топ...ли", "а", "и" }, // топали, топили
    } }, 19 },
});
// clang-format on

static_assert(
    std::ranges::all_of(Banks, [](const VariantBank& bank) { return bank.FirstDrawSpan >= 1 && bank.FirstDrawSpan <= PoolSize; }));

} // namespace

std::string WholeWord(std::string_view prompt, AnswerLetter letter)
{
    const std::size_t gap = prompt.find('.');
    const std::size_t end = prompt.find_first_not_of('.', gap);
    // The capital Я of the button is the small я inside a word.
    const std::string_view written = letter == "Я" ? std::string_view("я") : letter;
    return std::string(prompt.substr(0, gap)).append(written).append(prompt.substr(end));
}

const VariantBank& GetVariantBank(VariantNumber variant)
{
    return Banks[variant.Index()];
}

const WordBank& GetWordBank(VariantNumber variant)
{
    return GetVariantBank(variant).Items;
}
