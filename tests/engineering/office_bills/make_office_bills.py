#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the office-made bills files the tests read: each sheet is built as a workbook with
# openpyxl (Debian's python3-openpyxl) and saved as CSV or Unicode text by LibreOffice Calc
# headless, the way a clerk's spreadsheet program saves it. Not run by the tests or CI (which have
# no LibreOffice); run it by hand and commit what it writes:
#     /usr/bin/python3 tests/engineering/office_bills/make_office_bills.py
import datetime
import os
import shutil
import subprocess
import sys
import tempfile

import openpyxl

HERE = os.path.dirname(os.path.abspath(__file__))

# One plant's year: kWh, kvarh, fee in yuan.
MONTHS = [
    (412000, 338000, 620000), (298500, 251000, 452300), (436800, 301200, 655200),
    (401000, 290500, 601500), (455300, 322100, 683000), (470200, 348800, 705300),
    (502600, 361900, 753900), (498100, 357000, 747100), (451700, 310400, 677500),
    (428900, 296600, 643300), (417300, 305800, 626000), (440500, 331200, 660700),
]
UNIT_HEADER = ["月份", "有功电量(kWh)", "无功电量（kvarh）", "电费(元)"]


def month_date(i):
    return datetime.date(2026, i + 1, 1)


def sheet(rows, formats=None):
    book = openpyxl.Workbook()
    ws = book.active
    for r, row in enumerate(rows, start=1):
        for c, value in enumerate(row, start=1):
            cell = ws.cell(row=r, column=c, value=value)
            if formats and isinstance(value, (datetime.date, datetime.datetime)):
                cell.number_format = formats
    return book


def body(month_of, extra=lambda i: []):
    return [[month_of(i), *MONTHS[i], *extra(i)] for i in range(12)]


def totals():
    return [sum(m[k] for m in MONTHS) for k in range(3)]


SHEETS = {
    # The months typed as text, the program's own English keywords.
    "clean": (lambda: sheet([["month", "kwh", "kvarh", "fee_yuan"],
                             *body(lambda i: "2026-%02d" % (i + 1))]), None),
    # A title and a date line above the header, units in it, extra columns, a 合计 row.
    "titled-total": (lambda: sheet([
        ["某某机械厂 2026 年电费台账"],
        ["户号 3100456789", None, None, "单位：元"],
        [*UNIT_HEADER, "功率因数", "备注"],
        *body(lambda i: "%d年%d月" % (2026, i + 1),
              lambda i: [round(MONTHS[i][0] / (MONTHS[i][0] ** 2 + MONTHS[i][1] ** 2) ** 0.5, 2),
                         "抄表" if i == 5 else None]),
        ["合计", *totals(), None, None],
    ]), None),
    # The months as dates formatted as months, a 平均 row whose fee does not agree.
    "dates-average": (lambda: sheet([
        UNIT_HEADER,
        *body(month_date),
        ["平均：", round(totals()[0] / 12, 2), round(totals()[1] / 12, 2), 1],
    ], "yyyy-mm"), None),
    # Dates as American settings show them (month first, two-digit year), months out of order.
    "us-dates-unsorted": (lambda: sheet([
        ["Month", "Active (kWh)", "Reactive (kvarh)", "Fee (yuan)"],
        *[[month_date(i), *MONTHS[i]] for i in [6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 5]],
    ], "mm/dd/yy"), None),
    # Jan-26 as a spreadsheet's month-year format shows it, a Total row.
    "mmm-yy-total": (lambda: sheet([
        ["month", "kwh", "kvarh", "fee_yuan"],
        *body(month_date),
        ["Total:", *totals()],
    ], "mmm-yy"), None),
    # A month that is no month: refused naming its line.
    "foo-month": (lambda: sheet([
        UNIT_HEADER, *body(lambda i: "foo" if i == 4 else "2026-%02d" % (i + 1))]), None),
    # A month twice: refused naming both lines.
    "twice": (lambda: sheet([
        UNIT_HEADER, *body(lambda i: "2026-%02d" % (i + 1 if i != 7 else 7))]), None),
}

# (file name, sheet, LibreOffice filter options: separator, quote, character set)
# Character sets: 76 UTF-8, 85 GB18030, 65535 UTF-16 (little-endian with its mark).
OUTPUTS = [
    ("clean.csv", "clean", "44,34,76"),
    ("titled-total-gb18030.csv", "titled-total", "44,34,85"),
    ("titled-total-utf8-semicolon.csv", "titled-total", "59,34,76"),
    ("titled-total-unicode.txt", "titled-total", "9,34,65535"),
    ("dates-average-gb18030.csv", "dates-average", "44,34,85"),
    ("us-dates-unsorted.csv", "us-dates-unsorted", "44,34,76"),
    ("mmm-yy-total-semicolon.csv", "mmm-yy-total", "59,34,76"),
    ("foo-month-gb18030.csv", "foo-month", "44,34,85"),
    ("twice-unicode.txt", "twice", "9,34,65535"),
]


def main():
    soffice = shutil.which("soffice")
    if soffice is None:
        sys.exit("LibreOffice Calc is needed: apt-get install libreoffice-calc-nogui")
    with tempfile.TemporaryDirectory() as work:
        profile = "file://" + os.path.join(work, "profile")
        for name, sheet_name, options in OUTPUTS:
            book_path = os.path.join(work, sheet_name + ".xlsx")
            if not os.path.exists(book_path):
                SHEETS[sheet_name][0]().save(book_path)
            out = os.path.join(work, "out")
            os.makedirs(out, exist_ok=True)
            extension = os.path.splitext(name)[1][1:]
            subprocess.run([soffice, "-env:UserInstallation=" + profile, "--headless",
                            "--convert-to", extension + ":Text - txt - csv (StarCalc):" + options,
                            "--outdir", out, book_path], check=True, stdout=subprocess.DEVNULL)
            shutil.move(os.path.join(out, sheet_name + "." + extension), os.path.join(HERE, name))
            print(name)


if __name__ == "__main__":
    main()
