#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""corvana-cli book's workbook of a project with every section, in Chinese and in English, read
back by openpyxl (python3-openpyxl) as an engineer and a printer take it: the title block on the
cover sheet, no figure of a table left as text, percents as percents, a bold header and 合计 row,
bordered tables, and every table's pages A4, one page wide, its header on each, landscape where
it is wide. Exits 77 (skipped) where openpyxl is missing."""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

try:
    import openpyxl
except ImportError:
    print("openpyxl (python3-openpyxl) reads the workbook back; not installed")
    sys.exit(77)

BLOCK_KEYS = ["project", "customer", "site", "drawing_number", "designer", "checker", "approver",
              "date", "revision"]
COVER = {"zh": ("工程信息", ["工程名称", "建设单位", "工程地点", "图号", "设计", "校核", "审定",
                             "日期", "版次"]),
         "en": ("Project information", None)}
TOTALS = {"合计", "总计", "Total"}
# A text a reader would take for a figure: digits with a sign, grouping commas or a point.
FIGURE = re.compile(r"^[+\-\u2212]?(\d{1,3}(,\d{3})+|\d+)?(\.\d+)?$")
PORTRAIT_PIXELS = (210 - 2 * 17.78) / 25.4 * 96
A4 = 9

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def is_figure(text):
    return any(c.isdigit() for c in text) and FIGURE.match(text) is not None


def check_cover(book, lang, block):
    name, labels = COVER[lang]
    check(book.sheetnames[0] == name, f"{lang}: the first sheet is {book.sheetnames[0]!r}")
    cover = book[book.sheetnames[0]]
    rows = [(cover.cell(r, 1).value, cover.cell(r, 2).value) for r in range(3, 12)]
    check([value for _, value in rows] == [block[key] for key in BLOCK_KEYS],
          f"{lang}: the cover holds {rows}")
    if labels:
        check([label for label, _ in rows] == labels, f"{lang}: the cover's labels {rows}")


def header_row(sheet):
    """The table's header row: the one printed on every page."""
    titles = sheet.print_title_rows
    return int(titles.split(":")[0].strip("$")) if titles else None


def check_table(sheet, lang):
    where = f"{lang} {sheet.title}"
    header = header_row(sheet)
    setup = sheet.page_setup
    check(setup.paperSize == A4, f"{where}: paper {setup.paperSize}")
    check(sheet.sheet_properties.pageSetUpPr.fitToPage and setup.fitToWidth in (None, 1)
          and setup.fitToHeight == 0, f"{where}: not one page wide")
    if header is None:
        return
    columns = 0
    while sheet.cell(header, columns + 1).value is not None:
        columns += 1
    pixels = sum((sheet.column_dimensions[sheet.cell(header, c).column_letter].width or 8.43) * 7
                 + 5 for c in range(1, columns + 1))
    wide = columns > 6 or pixels > PORTRAIT_PIXELS
    check(setup.orientation == ("landscape" if wide else "portrait"),
          f"{where}: {columns} columns, {pixels:.0f} px printed {setup.orientation}")
    percent = {c for c in range(1, columns + 1)
               if re.search(r"[(（]%[)）]$", str(sheet.cell(header, c).value).strip())}
    row = header
    while row == header or sheet.cell(row, 1).border.left.style == "thin":
        cells = [sheet.cell(row, c) for c in range(1, columns + 1)]
        total = row > header and str(cells[0].value).strip() in TOTALS
        for cell in cells:
            ref = f"{where} {cell.coordinate}"
            check(cell.border.left.style == "thin" and cell.border.bottom.style == "thin",
                  f"{ref}: no border")
            check(bool(cell.font.b) == (row == header or total), f"{ref}: bold {cell.font.b}")
            if row == header:
                continue
            if isinstance(cell.value, str):
                check(not is_figure(cell.value), f"{ref}: the figure {cell.value!r} is text")
            if cell.column in percent and cell.data_type in ("n", "f") and cell.value is not None:
                check("%" in cell.number_format, f"{ref}: percent shown {cell.number_format}")
        row += 1
    check(row > header + 1, f"{where}: a header without rows")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--project", required=True)
    args = parser.parse_args()
    with open(args.project, encoding="utf-8") as f:
        block = json.load(f)["title_block"]
    with tempfile.TemporaryDirectory() as folder:
        for lang in ("zh", "en"):
            path = os.path.join(folder, f"设计书-{lang}.xlsx")
            done = subprocess.run([args.cli, "book", "--project", args.project, "--out", path,
                                   "--lang", lang], capture_output=True, text=True)
            check(done.returncode == 0, f"{lang}: exit {done.returncode}: {done.stderr}")
            if done.returncode != 0:
                continue
            book = openpyxl.load_workbook(path)
            check_cover(book, lang, block)
            for sheet in book:
                check_table(sheet, lang)
            # The bills' adjustments are percents, whichever the language.
            months = book[book.sheetnames[2]]
            header = header_row(months)
            formats = [months.cell(header + 1, c).number_format
                       for c in range(1, months.max_column + 1)]
            check(any("%" in f for f in formats), f"{lang}: no percent among the bills {formats}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
