// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// Writes the teacher's answer sheet, a printable A4 page in Russian, from the word banks and the quiz's own grading:
// answer_sheet SHEET.html [ITEMS.txt]. Built and run at build time, so that the sheet always shows the banks the
// program asks. ITEMS.txt, for the sheet's test, lists what the sheet must show: one line an item, with tabs between
// the variant's number, the item's number from 1, the prompt, the right letters and the whole words (the last two
// parted by spaces).
#include "quiz.h"
#include "word_bank.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::vector<AnswerLetter> RightLetters(const WordItem& item)
{
    std::vector<AnswerLetter> letters { item.Answer };
    if (!item.SecondAnswer.empty())
        letters.push_back(item.SecondAnswer);
    return letters;
}

std::string Joined(const std::vector<std::string>& parts, std::string_view between)
{
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty())
            joined += between;
        joined += part;
    }
    return joined;
}

// "20 — «Оценка 5», 19 — «Оценка 4», 18 — «Оценка 3», от 0 до 17 — «Учи правила!»", from the quiz's own grading.
std::string Grades()
{
    std::vector<std::string> parts;
    int top = QuestionCount;
    while (top >= 0) {
        const std::string_view text = Quiz::GradeMessage(static_cast<std::int16_t>(top));
        int bottom = top;
        while (bottom > 0 && Quiz::GradeMessage(static_cast<std::int16_t>(bottom - 1)) == text)
            --bottom;
        const std::string counts = bottom == top ? std::to_string(top) : "от " + std::to_string(bottom) + " до " + std::to_string(top);
        parts.push_back(counts + " — «" + std::string(text) + "»");
        top = bottom - 1;
    }
    return Joined(parts, ", ");
}

void WriteVariant(std::ostream& out, VariantNumber variant)
{
    out << "<section class=\"variant\" id=\"variant-" << variant.Number() << "\">\n<h2>Вариант " << variant.Number()
        << "</h2>\n<table>\n<tr><th>№</th><th>Задание</th><th>Буква</th><th>Слово</th></tr>\n";
    const WordBank& bank = GetWordBank(variant);
    for (int index = 0; index < PoolSize; ++index) {
        const WordItem& item = bank[index];
        std::vector<std::string> letters, words;
        for (const AnswerLetter letter : RightLetters(item)) {
            letters.emplace_back(letter);
            words.push_back(WholeWord(item.Prompt, letter));
        }
        out << "<tr><td>" << index + 1 << "</td><td>" << Escaped(item.Prompt) << "</td><td>" << Escaped(Joined(letters, " или "))
            << "</td><td>" << Escaped(Joined(words, ", ")) << "</td></tr>\n";
    }
    out << "</table>\n</section>\n";
}

void WriteSheet(std::ostream& out)
{
    out << R"(<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8">
<title>Корнявка — ответы к вариантам</title>
<style>
@page { size: A4; margin: 12mm 14mm; }
html { font-family: "PT Sans", "Liberation Sans", "DejaVu Sans", sans-serif; font-size: 10pt; line-height: 1.2; }
body { margin: 0; max-width: 182mm; }
h1 { font-size: 15pt; margin: 0 0 2mm; }
h2 { font-size: 12pt; margin: 0 0 1mm; }
p, ul { margin: 0 0 1.5mm; }
ul { padding-left: 5mm; }
.pair { display: flex; gap: 6mm; break-inside: avoid; margin-top: 4mm; }
.pair.new-page { break-before: page; margin-top: 0; }
.variant { flex: 1; }
table { width: 100%; border-collapse: collapse; }
th, td { border: 0.25mm solid #888; padding: 0.3mm 1.5mm; text-align: left; vertical-align: top; white-space: nowrap; }
th { background: #eee; }
td:first-child { text-align: right; width: 6mm; }
</style>
</head>
<body>
<h1>Корнявка — ответы к шести вариантам</h1>
<p><b>Правило.</b> В глаголе прошедшего времени перед суффиксом -л- пишется та же гласная, что и перед -ть в неопределённой форме: услышать — услышал, таять — таял.</p>
)";
    out << "<p><b>Как проходит прогон.</b> В каждом варианте " << PoolSize << " слово; за один прогон программа наугад предлагает "
        << QuestionCount
        << " из них, и ученик вставляет пропущенную гласную кнопкой «и», «е», «а» или «Я». После каждого ответа квадратик "
           "внизу окна становится зелёным (верно) или красным (неверно).</p>\n";
    out << "<p><b>Оценка</b> по числу верных ответов из " << QuestionCount << ": " << Escaped(Grades())
        << ". Время, которое показывает окно, на оценку не влияет. Программа ничего не записывает и не хранит: результат "
           "виден только в окне варианта, пока ученик не нажмёт «Повторить» или «Выход».</p>\n";
    out << "<p><b>Две буквы.</b> Где пропуск дополняют до прошедшего времени двух разных глаголов (та...л — таял и таил), "
           "засчитываются обе буквы: ученик не может знать, какой глагол задуман.</p>\n";

    // The refused words, grouped by their reason, each word once.
    std::map<std::string_view, std::vector<std::string>> refused;
    for (const VariantNumber variant : AllVariants) {
        for (const WordItem& item : GetWordBank(variant)) {
            if (item.Refused.Letter.empty())
                continue;
            std::vector<std::string>& words = refused[item.Refused.Reason];
            const std::string word = WholeWord(item.Prompt, item.Refused.Letter);
            if (std::find(words.begin(), words.end(), word) == words.end())
                words.push_back(word);
        }
    }
    if (!refused.empty()) {
        out << "<p><b>Не засчитываются</b>, хотя такие слова в словаре есть:</p>\n<ul>\n";
        for (const auto& [reason, words] : refused)
            out << "<li>" << Escaped(Joined(words, ", ")) << " — " << Escaped(reason) << ";</li>\n";
        out << "</ul>\n";
    }

    // Two variants side by side; the first two on the first page under the text above, the other four on the second.
    for (std::size_t first = 0; first < AllVariants.size(); first += 2) {
        out << "<div class=\"pair" << (first == 2 ? " new-page" : "") << "\">\n";
        WriteVariant(out, AllVariants[first]);
        WriteVariant(out, AllVariants[first + 1]);
        out << "</div>\n";
    }
    out << "</body>\n</html>\n";
}

void WriteItems(std::ostream& out)
{
    for (const VariantNumber variant : AllVariants) {
        const WordBank& bank = GetWordBank(variant);
        for (int index = 0; index < PoolSize; ++index) {
            std::vector<std::string> letters, words;
            for (const AnswerLetter letter : RightLetters(bank[index])) {
                letters.emplace_back(letter);
                words.push_back(WholeWord(bank[index].Prompt, letter));
            }
            out << variant.Number() << '\t' << index + 1 << '\t' << bank[index].Prompt << '\t' << Joined(letters, " ") << '\t'
                << Joined(words, " ") << '\n';
        }
    }
}

bool Write(const char* path, void (*write)(std::ostream&))
{
    std::ostringstream text;
    write(text);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text.str();
    file.close();
    if (!file) {
        std::fprintf(stderr, "answer_sheet: cannot write %s\n", path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: answer_sheet SHEET.html [ITEMS.txt]\n");
        return 2;
    }
    if (!Write(argv[1], WriteSheet))
        return 1;
    if (argc == 3 && !Write(argv[2], WriteItems))
        return 1;
    return 0;
}
