// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// Writes what the program shows, says and grades, from the program's own functions, for the tests that drive the
// real program from outside: program_texts OUTPUT_FILE. Built and run at build time, so that those tests expect what
// the program does and never a copy of it of their own; whether the program does it right is the unit tests' concern.
//
// One line a fact, its fields parted by tabs:
//   prompt VARIANT SHOWN SPOKEN   every prompt of every bank, as shown and as worded for the ear
//   grade COUNT TEXT SPOKEN       the grade a count of right answers earns, and the result row as it is heard
//   verdict right|wrong SPOKEN    what is heard after an answer, with {} where what has come on show follows
#include "quiz.h"
#include "spoken_text.h"
#include "utf8.h"
#include "word_bank.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: program_texts OUTPUT_FILE\n");
        return 2;
    }
    // Written whole or not at all: a failed run leaves no file half written for the build to take as done.
    QSaveFile file(arguments.at(1));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "program_texts: cannot write %s\n", qPrintable(file.fileName()));
        return 1;
    }
    QTextStream out(&file);
    out << "# What the program shows, says and grades, fields parted by tabs. Written at build time by program_texts\n"
           "# from the program's own functions.\n";
    for (const VariantNumber variant : AllVariants) {
        for (const WordItem& item : GetWordBank(variant)) {
            const QString prompt = FromUtf8(item.Prompt);
            out << "prompt\t" << variant.Number() << '\t' << prompt << '\t' << SpokenPrompt(prompt) << '\n';
        }
    }
    for (std::int16_t count = 0; count <= QuestionCount; ++count) {
        const QString grade = FromUtf8(Quiz::GradeMessage(count));
        out << "grade\t" << count << '\t' << grade << '\t' << SpokenResult(count, grade) << '\n';
    }
    const QString next = QStringLiteral("{}");
    out << "verdict\tright\t" << SpokenVerdict(true, next) << '\n';
    out << "verdict\twrong\t" << SpokenVerdict(false, next) << '\n';
    out.flush();
    return file.commit() ? 0 : 1;
}
