# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
"""The teacher's answer sheet as a reader gets it on paper: Debian's headless Chromium prints the page to PDF, and
the test reads the PDF back with poppler (pdfinfo, pdftotext). Two A4 pages; every item of every variant with its
right letters and whole words, each variant whole on its page (variants 1 and 2 on the first, under the rule and the
grading, 3 to 6 on the second); the rule, the grading as the program grades, and no text running off the paper.

    answer_sheet_test.py SHEET.html ITEMS.txt

ITEMS.txt is the generator's list of what the sheet must show (docs/answer_sheet.cpp)."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from collections import Counter

A4 = (595.28, 841.89)  # points
# Chromium's page margins come from the sheet's @page rule (12 mm by 14 mm); text nearer the edge than 5 mm is cut
# by many printers, or has run out of its place.
EDGE = 5 / 25.4 * 72
PAGE_OF_VARIANT = {1: 1, 2: 1, 3: 2, 4: 2, 5: 2, 6: 2}
# The grading a teacher is told, as the program's windows grade a run of 20 answers.
GRADES = "20 — «Оценка 5», 19 — «Оценка 4», 18 — «Оценка 3», от 0 до 17 — «Учи правила!»"
RULE = ("В глаголе прошедшего времени перед суффиксом -л- пишется та же гласная, что и перед -ть в неопределённой "
        "форме: услышать — услышал, таять — таял.")

failures = []


def check(condition, what, detail=""):
    if not condition:
        failures.append(f"{what}: {detail}" if detail else what)


def run(*command, timeout=60):
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=timeout).stdout


def print_to_pdf(sheet, work):
    chromium = shutil.which("chromium")
    command = [chromium, "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync", f"--user-data-dir={work}/profile",
               "--no-pdf-header-footer", f"--print-to-pdf={work}/sheet.pdf"]
    # Chromium's sandbox refuses to run as root; as anyone else it stays on.
    if os.geteuid() == 0:
        command.append("--no-sandbox")
    command.append("file://" + os.path.abspath(sheet))
    result = subprocess.run(command, capture_output=True, text=True, timeout=120, stdin=subprocess.DEVNULL,
                            env=dict(os.environ, HOME=work))
    if result.returncode != 0 or not os.path.exists(f"{work}/sheet.pdf"):
        sys.exit(f"answer_sheet_test: chromium did not print the sheet (status {result.returncode}):\n{result.stderr}")
    return f"{work}/sheet.pdf"


def flat(text):
    return re.sub(r"\s+", " ", text).strip()


def main():
    sheet, items_file = sys.argv[1], sys.argv[2]
    items = []
    with open(items_file, encoding="utf-8") as lines:
        for line in lines:
            variant, number, prompt, letters, words = line.rstrip("\n").split("\t")
            items.append((int(variant), int(number), prompt, letters.split(" "), words.split(" ")))
    check(len(items) == 126, "the generator lists 126 items", f"{len(items)}")

    with tempfile.TemporaryDirectory(prefix="answer_sheet_test.") as work:
        pdf = print_to_pdf(sheet, work)
        info = run("pdfinfo", "-l", "99", pdf)
        pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
        check(pages == 2, "the sheet prints on two pages", f"{pages} pages")
        sizes = re.findall(r"^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts", info, re.M)
        for number, (width, height) in enumerate(sizes, 1):
            check(abs(float(width) - A4[0]) < 1 and abs(float(height) - A4[1]) < 1, f"page {number} is A4",
                  f"{width} x {height} pts")

        # Every word of the text on the paper, away from the edges.
        boxes = ET.fromstring(re.sub(r"<!DOCTYPE[^>]*>", "", run("pdftotext", "-bbox", pdf, "-")))
        space = "{http://www.w3.org/1999/xhtml}"
        for number, page in enumerate(boxes.iter(f"{space}page"), 1):
            width, height = float(page.get("width")), float(page.get("height"))
            for word in page.iter(f"{space}word"):
                box = [float(word.get(k)) for k in ("xMin", "yMin", "xMax", "yMax")]
                check(box[0] >= EDGE and box[1] >= EDGE and box[2] <= width - EDGE and box[3] <= height - EDGE,
                      f"page {number}: «{word.text}» is within the printable area", f"{box}")

        texts = [run("pdftotext", "-layout", "-f", str(n), "-l", str(n), pdf, "-") for n in range(1, pages + 1)]
        first = flat(texts[0]) if texts else ""
        check(RULE in first, "the first page states the rule", first[:400])
        check(f"Оценка по числу верных ответов из 20: {GRADES}." in first, "the first page grades as the program does",
              first[:800])
        check("на оценку не влияет" in first, "the first page says that time does not count")
        check("Программа ничего не записывает" in first, "the first page says that nothing is recorded")

        # Each item as its table row reads on one line: number, prompt, the right letters, the whole words; on the
        # page of its variant and on no other. A row that two variants share (the same prompt at the same number) is
        # there once for each of them.
        expected = Counter()
        rows = {}
        for variant, number, prompt, letters, words in items:
            key = (number, prompt, " или ".join(letters), ", ".join(words))
            rows[key] = re.compile(r"(?:^|(?<=\s))" + r"\s+".join(re.escape(str(part)) for part in key) + r"(?=\s|$)", re.M)
            expected[key, PAGE_OF_VARIANT[variant]] += 1
        for key, row in rows.items():
            for page, text in enumerate(texts, 1):
                found = len(row.findall(text))
                check(found == expected[key, page], f"the row {' | '.join(map(str, key))} is on page {page} "
                      f"{expected[key, page]} times", f"{found} times")
        for variant, page in PAGE_OF_VARIANT.items():
            found = [n for n, text in enumerate(texts, 1) if re.search(rf"\bВариант {variant}\b", text)]
            check(found == [page], f"the heading of variant {variant} is on page {page}", f"found on pages {found}")

    for failure in failures:
        print(f"answer_sheet_test: FAILED: {failure}", file=sys.stderr)
    if failures:
        sys.exit(1)
    print(f"answer_sheet_test: {pages} A4 pages, {len(items)} items with their letters and words, each on its page")


if __name__ == "__main__":
    main()
