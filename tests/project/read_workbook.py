#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The workbook workbook_fixture writes, read back by openpyxl, a reader of its own: the tab names
Excel accepts, every cell's value and type (a number Excel computes with, or text), the formats
that show a number with the decimals of its text, the bold title and header with the rows
scrolling below them, the notes, and columns as wide as their texts (a Chinese character two).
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
BOLD = {"A1", "A2", "B2", "C2", "D2"}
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
    # A sheet without title or header: its rows from the top, nothing frozen.
    bills = book[SHEET_NAMES[2]]
    assert (bills["A1"].value, bills["B1"].value) == ("x", 2), (bills["A1"].value, bills["B1"].value)
    assert bills.freeze_panes is None, bills.freeze_panes
    # Without a title the header is the first row.
    long_named = book[SHEET_NAMES[1]]
    assert long_named["A1"].value == "A" and long_named["A1"].font.b
    assert long_named["A2"].value == 1 and long_named.freeze_panes == "A2"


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
