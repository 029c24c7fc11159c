#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The workbook workbook_fixture writes, read back by openpyxl, a reader of its own: the tab names
Excel accepts, every cell's value and type (a number Excel computes with, or text), the formats
that show a number with the decimals of its text, the bold title and header with the rows
scrolling below them, the notes, and columns as wide as their texts (a Chinese character two);
grouped, signed and percent numbers, the 合计 row's sums, the table's borders and how its pages
print.
Written once in the C.UTF-8 locale and once in German's, whose decimal comma must not reach the
workbook's numbers. Exits 77 (skipped) when openpyxl (Debian: python3-openpyxl) is missing."""
import argparse
import locale
import os
import subprocess
import sys
import tempfile

try:
    import openpyxl
except ImportError:
    print("openpyxl (python3-openpyxl) reads the workbook back; not installed")
    sys.exit(77)

LONG = "补" * 31
SHEET_NAMES = [
    "补偿方案 Scheme",
    "A sheet name far longer than th",
    "Bills _2025_01__ __",
    "补偿方案 SCHEME (2)",
    LONG,
    "补" * 27 + " (2)",
    "Sheet7",
    "History (2)",
    "各月电费",
    "Wide",
]

# (cell, value, number format or None for text); the first sheet.
CELLS = [
    ("A1", "方案报告 — DMK-24", None),
    ("A2", "项目 Item", None), ("B2", "容量 kvar", None), ("C2", "电流", None),
    ("D2", "Record", None),
    ("A3", "共补 C1", None), ("B3", 174.97, "0.00"), ("C3", -0.75, "0.00"),
    ("D3", "2025-01", None),
    ("A4", "分补 C2", None), ("B4", 12, "0"), ("C4", 0.5, "#.0"), ("D4", "1:2:2", None),
    ("A5", "Total", None), ("B5", "6.2E+5", None), ("C5", "0012", None),
    ("D5", 12.5, "0.00"),
    ("A6", None, None), ("B6", None, None), ("C6", "电容器组合计（三相）", None),
    ("D6", 0, "0"),
    ("A7", None, None),
    ("A8", "注：容量按 450 V 计。", None), ("A9", "Prices in CNY.", None),
]
# The title, the header and the Total row.
BOLD = {"A1", "A2", "B2", "C2", "D2", "A5", "B5", "C5", "D5"}
SIGNED = "+{0};-{0};{0}"
TYPOGRAPHIC = '+{0};"\u2212"{0};{0}'
# The bills sheet: grouped and signed numbers, percents written as fractions in a column whose
# header ends with (%) or （%）, and its 合计 row: sums where the cells add up to the total, the
# total as shown where they miss it by a rounding, all bold. (cell, value, number format, what
# a reader computing the formulas sees; None: the value).
BILLS = [
    ("B3", 236400, "#,##0", None), ("C3", 0.03, SIGNED.format("0.00%"), None),
    ("D3", 1234.5, SIGNED.format("#,##0.00"), None), ("E3", 142842.92, "#,##0.00", None),
    ("G3", "-", None, None), ("H3", -0.0075, TYPOGRAPHIC.format("0.00%"), None),
    ("B4", 1000, "#,##0", None), ("C4", -0.0075, TYPOGRAPHIC.format("0.00%"), None),
    ("D4", -120, TYPOGRAPHIC.format("0.00"), None), ("H4", 0, "0%", None),
    ("A5", "合计", None, None), ("B5", "=SUM(B3:B4)", "#,##0", 237400),
    ("D5", "=SUM(D3:D4)", SIGNED.format("#,##0.00"), 1114.5),
    ("E5", 150000.01, "#,##0.00", None),
]
# Each sheet's table as (first row, last row, last column), the rows printed on every page, and
# the orientation: portrait up to six columns that fit its width, landscape beyond.
TABLES = {
    SHEET_NAMES[0]: ((2, 6, 4), "$2:$2", "portrait"),
    SHEET_NAMES[1]: ((1, 2, 1), "$1:$1", "portrait"),
    SHEET_NAMES[8]: ((2, 5, 8), "$2:$2", "landscape"),
    SHEET_NAMES[9]: ((1, 2, 3), "$1:$1", "landscape"),
}
A4 = 9
# The columns each column's widest cell takes (the title and notes do not count).
COLUMNS = {"A": 9, "B": 9, "C": 20, "D": 7}


def check(path):
    book = openpyxl.load_workbook(path)
    assert book.sheetnames == SHEET_NAMES, book.sheetnames
    sheet = book[SHEET_NAMES[0]]
    for ref, value, number_format in CELLS:
        cell = sheet[ref]
        assert cell.value == value, f"{ref}: {cell.value!r}, expected {value!r}"
        if value is None:
            continue
        if number_format is None:
            assert cell.data_type == "s", f"{ref} is no text: {cell.data_type}"
        else:
            assert cell.data_type == "n", f"{ref} is no number: {cell.data_type}"
            assert cell.number_format == number_format, f"{ref}: {cell.number_format}"
        assert bool(cell.font.b) == (ref in BOLD), f"{ref}: bold {cell.font.b}"
    assert sheet.max_row == 9, sheet.max_row
    assert sheet.freeze_panes == "A3", sheet.freeze_panes
    for column, columns in COLUMNS.items():
        width = sheet.column_dimensions[column].width
        # Two columns of margin, and what Excel adds for the cell's padding.
        assert columns + 2 <= width <= columns + 3, f"column {column}: {width}"
    check_bills(path)
    for name, ((first, last, columns), titles, orientation) in TABLES.items():
        check_printing(book[name], name, titles, orientation)
        check_borders(book[name], name, first, last, columns)
    # A sheet without title or header: its rows from the top, nothing frozen.
    bills = book[SHEET_NAMES[2]]
    assert (bills["A1"].value, bills["B1"].value) == ("x", 2), (bills["A1"].value, bills["B1"].value)
    assert bills.freeze_panes is None, bills.freeze_panes
    # Without a title the header is the first row.
    long_named = book[SHEET_NAMES[1]]
    assert long_named["A1"].value == "A" and long_named["A1"].font.b
    assert long_named["A2"].value == 1 and long_named.freeze_panes == "A2"


def check_bills(path):
    sheet = openpyxl.load_workbook(path)["各月电费"]
    computed = openpyxl.load_workbook(path, data_only=True)["各月电费"]
    for ref, value, number_format, result in BILLS:
        cell = sheet[ref]
        assert cell.value == value, f"bills {ref}: {cell.value!r}, expected {value!r}"
        if number_format is None:
            assert cell.data_type == "s", f"bills {ref} is no text: {cell.data_type}"
        else:
            assert cell.number_format == number_format, f"bills {ref}: {cell.number_format}"
            assert cell.data_type == ("f" if result is not None else "n"), \
                f"bills {ref}: {cell.data_type}"
        if result is not None:
            assert computed[ref].value == result, f"bills {ref} shows {computed[ref].value!r}"
    for column in "ABCDEFGH":
        assert sheet[f"{column}5"].font.b, f"bills {column}5 is not bold"
        assert not sheet[f"{column}4"].font.b, f"bills {column}4 is bold"


def check_printing(sheet, name, titles, orientation):
    setup = sheet.page_setup
    assert sheet.print_title_rows == titles, f"{name}: print titles {sheet.print_title_rows!r}"
    assert sheet.sheet_properties.pageSetUpPr.fitToPage, f"{name}: not fit to pages"
    # One page wide (the attribute's default, 1, where it is left out), as long as it takes.
    assert setup.fitToWidth in (None, 1) and setup.fitToHeight == 0, \
        f"{name}: fit {setup.fitToWidth} x {setup.fitToHeight}"
    assert setup.orientation == orientation, f"{name}: {setup.orientation}"
    assert setup.paperSize == A4, f"{name}: paper {setup.paperSize}"


def check_borders(sheet, name, first, last, columns):
    """Thin borders on every cell of the table, empty ones too, and on nothing else."""
    for row in range(1, sheet.max_row + 1):
        for column in range(1, max(columns, sheet.max_column) + 1):
            border = sheet.cell(row, column).border
            sides = {border.left.style, border.right.style, border.top.style, border.bottom.style}
            inside = first <= row <= last and column <= columns
            expected = {"thin"} if inside else {None}
            assert sides == expected, f"{name} row {row} column {column}: borders {sides}"


def comma_locale(folder):
    """A German locale compiled into the folder (LOCPATH), or None where localedef cannot."""
    try:
        subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(folder, "de_DE.UTF-8")],
                       check=True, capture_output=True)
    except (OSError, subprocess.CalledProcessError):
        # localedef warns with status 1 and still writes the locale.
        if not os.path.isdir(os.path.join(folder, "de_DE.UTF-8")):
            return None
    os.environ["LOCPATH"] = folder
    try:
        locale.setlocale(locale.LC_NUMERIC, "de_DE.UTF-8")
        comma = locale.localeconv()["decimal_point"] == ","
    except locale.Error:
        comma = False
    finally:
        locale.setlocale(locale.LC_NUMERIC, "C")
        del os.environ["LOCPATH"]
    return {"LOCPATH": folder, "LC_ALL": "de_DE.UTF-8"} if comma else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--fixture", required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        runs = [("C.UTF-8", {})]
        german = comma_locale(folder)
        if german:
            runs.append(("de_DE.UTF-8", german))
        else:
            print("no German locale could be made: the decimal comma is not tried")
        for name, environment in runs:
            path = os.path.join(folder, f"设计书 {name}.xlsx")
            done = subprocess.run([args.fixture, path], env={**os.environ, **environment},
                                  capture_output=True, text=True, check=False)
            assert done.returncode == 0 and not done.stderr, (done.returncode, done.stderr)
            try:
                check(path)
            except AssertionError as failure:
                raise AssertionError(f"written in {name}: {failure}") from failure
            print(f"written in {name}: read back as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
