#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""corvana-cli book run as a process on a project with every section, its PDF read back by
pdftotext (poppler-utils) page by page and its workbook by openpyxl (python3-openpyxl): every
chapter's title, the title block's texts and "第 n 页 共 N 页" on every page, no figure broken
over two lines of its cell, the bills' chart drawn as searchable text, in Chinese and in English;
the workbook's sheets and a few of its values; and the exit codes of a project that
cannot be read (4, naming the file and the key) and of a bad command line (64). Exits 77
(skipped) where pdftotext or openpyxl is missing."""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

try:
    import openpyxl
except ImportError:
    print("openpyxl (python3-openpyxl) reads the workbook back; not installed")
    sys.exit(77)
if shutil.which("pdftotext") is None or shutil.which("pdfinfo") is None:
    print("pdftotext and pdfinfo (poppler-utils) read the PDF back; not installed")
    sys.exit(77)

CHAPTERS_ZH = ["设计计算书", "负荷与补偿容量", "电费分析", "补偿方案", "变压器与谐振校验",
               "节省与回收", "材料清单", "方案图"]
CHAPTERS_EN = ["Design Book", "Load and required compensation", "Electricity bills",
               "Compensation scheme", "Transformer and resonance check", "Savings and payback",
               "Bill of materials", "Scheme sheet"]
BLOCK_VALUES = ["某厂 1# 配电房无功补偿", "CV-2026-001", "张工", "李工", "王工", "2026-12-14"]
LABELS_ZH = ["工程名称", "图名", "图号", "设计", "校核", "审定", "日期", "版次"]
LABELS_EN = ["Project", "Title", "Drawing No.", "Designed", "Checked", "Approved", "Date",
             "Revision"]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(cli, *args):
    return subprocess.run([cli, *args], capture_output=True, text=True)


def layout_text(pdf, page):
    return subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), "-layout", pdf, "-"],
                          capture_output=True, text=True, check=True).stdout


def page_text(pdf, page):
    # The title block's cells may be set apart by any run of blanks: compare without them.
    return "".join(layout_text(pdf, page).split())


# A number cut after its point, its decimals on the next line of the cell ("0." over "76").
BROKEN_FIGURE = re.compile(r"(?<![\w.])\d+\.(?!\S)")


# The right edge of the drawing frame, in points: A4's 210 mm less the 10 mm margin.
FRAME_RIGHT_PT = (210 - 10) / 25.4 * 72


def words_beyond_frame(pdf):
    """The words whose right edge lies past the frame's, on any page."""
    xhtml = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True,
                           check=True).stdout
    return [(m.group(2), float(m.group(1))) for m in
            re.finditer(r'<word xMin="[\d.]+" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)',
                        xhtml) if float(m.group(1)) > FRAME_RIGHT_PT + 0.5]


def page_count(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    return int(next(l for l in info.splitlines() if l.startswith("Pages:")).split()[1])


def check_pdf(cli, project, folder, lang):
    pdf = os.path.join(folder, f"book-{lang}.pdf")
    result = run(cli, "book", "--project", project, "--out", pdf, "--lang", lang)
    check(result.returncode == 0, f"{lang}: exit {result.returncode}: {result.stderr}")
    if result.returncode != 0:
        return
    chapters, labels = (CHAPTERS_ZH, LABELS_ZH) if lang == "zh" else (CHAPTERS_EN, LABELS_EN)
    pages = page_count(pdf)
    check(pages >= len(chapters), f"{lang}: only {pages} pages")
    seen = ""
    for page in range(1, pages + 1):
        text = page_text(pdf, page)
        seen += text
        broken = BROKEN_FIGURE.findall(layout_text(pdf, page))
        check(not broken, f"{lang}: page {page} breaks figures in their cells: {broken}")
        for value in BLOCK_VALUES + labels:
            check("".join(value.split()) in text, f"{lang}: page {page} lacks {value!r}")
        corner = f"第{page}页共{pages}页" if lang == "zh" else f"Page{page}of{pages}"
        check(corner in text, f"{lang}: page {page} lacks {corner!r}")
    for title in chapters:
        check("".join(title.split()) in seen, f"{lang}: no chapter {title!r}")
    # The bills' chart is drawn on its page, not pasted as a picture: its legend can be searched.
    title = "".join(chapters[2].split())
    bills = next((page for page in range(2, pages + 1) if title in page_text(pdf, page)), 0)
    legend = "补偿前" if lang == "zh" else "Before"
    check(bills and legend in page_text(pdf, bills), f"{lang}: the bills' chart has no {legend!r}")
    # The sheet's own texts are searchable on its page, drawn inside the frame.
    check("DMK-24" in page_text(pdf, pages), f"{lang}: the last page is no sheet")
    # What the customer reads: no record of the program's, no option of its command line; the
    # year's figures grouped under the months, as the book writes every figure.
    text = "".join(layout_text(pdf, page) for page in range(1, pages))
    check("|" not in text, f"{lang}: a record string in the book")
    check("--" not in text, f"{lang}: an option name in the book")
    check("KVar" not in text, f"{lang}: kvar spelt otherwise")
    total = "合计" if lang == "zh" else "Total"
    check(re.search(total + r"\s+2,190,000\s+1,794,000\s+4,800\s+1,596,000\.00\s+"
                    r"\+102,100\.00\s+88,000\.00", text),
          f"{lang}: no {total} row under the months")
    check("+7.00" in text and "122,000.00" in text, f"{lang}: no grouped, signed figures")
    first, last = ("2025-01", "2025-12") if lang == "zh" else ("Jan 2025", "Dec 2025")
    check(f"{first}…{last}" in text, f"{lang}: no hours line naming {first} to {last}")
    beyond = words_beyond_frame(pdf)
    check(not beyond, f"{lang}: text runs off the page: {beyond[:5]}")


def check_workbook(cli, project, folder):
    book = os.path.join(folder, "book.xlsx")
    result = run(cli, "book", "--project", project, "--out", book)
    check(result.returncode == 0, f"xlsx: exit {result.returncode}: {result.stderr}")
    if result.returncode != 0:
        return
    workbook = openpyxl.load_workbook(book)
    check(workbook.sheetnames[:3] == ["工程信息", "负荷", "各月电费"],
          f"xlsx: sheets {workbook.sheetnames}")
    for name in ["方案参数", "谐振校验", "节省与回收", "材料清单"]:
        check(name in workbook.sheetnames, f"xlsx: no sheet {name}")
    info = workbook["工程信息"]
    check(info["A3"].value == "工程名称" and info["B3"].value == "某厂 1# 配电房无功补偿",
          f"xlsx: title block row {info['A3'].value!r} {info['B3'].value!r}")
    load = workbook["负荷"]
    check(load["B3"].value == 1239, f"xlsx: P is {load['B3'].value!r}, no number")
    months = workbook["各月电费"]
    check(months["A3"].value == "2025-01" and months["B3"].value == 155000,
          f"xlsx: first month {months['A3'].value!r} {months['B3'].value!r}")
    check(months["A14"].value == "2025-12", f"xlsx: twelfth month {months['A14'].value!r}")


def check_refusals(cli, project, folder):
    damaged = os.path.join(folder, "damaged.cvproj")
    with open(project, encoding="utf-8") as f:
        data = json.load(f)
    data["bills"]["months"][3]["kvarh"] = "many"
    with open(damaged, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False)
    result = run(cli, "book", "--project", damaged, "--out", os.path.join(folder, "x.pdf"))
    check(result.returncode == 4, f"damaged project: exit {result.returncode}")
    check("damaged.cvproj" in result.stderr and "bills.months[3].kvarh" in result.stderr,
          f"damaged project: {result.stderr!r}")
    check(not os.path.exists(os.path.join(folder, "x.pdf")), "damaged project: a PDF written")

    result = run(cli, "book", "--project", project, "--out", os.path.join(folder, "x.docx"))
    check(result.returncode == 64 and ".xlsx" in result.stderr,
          f"bad ending: exit {result.returncode}: {result.stderr!r}")
    result = run(cli, "book", "--out", os.path.join(folder, "x.pdf"))
    check(result.returncode == 64, f"no project: exit {result.returncode}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--project", required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        for lang in ("zh", "en"):
            check_pdf(args.cli, args.project, folder, lang)
        check_workbook(args.cli, args.project, folder)
        check_refusals(args.cli, args.project, folder)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
