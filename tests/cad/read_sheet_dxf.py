#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every catalogue model's sheet, in both windows' variants and in both languages, written by
corvana-cli as DXF and read back by ezdxf, a reader of its own: the drawing must hold every text
of the sheet's operations (--ops) with its exact content, in order; one LINE for every line and
every rule, one SOLID for every larger box, one CIRCLE for every circle; and lie within the sheet's
extent, 179.05 mm (the printed width) by its height, which the header gives. Exits 77 (skipped)
when ezdxf (Debian: python3-ezdxf) is missing."""
import argparse
import math
import os
import subprocess
import sys
import tempfile

try:
    from ezdxf import recover
except ImportError:
    print("ezdxf (python3-ezdxf) reads the DXF back; not installed")
    sys.exit(77)

MM_PER_TWIP = 10151.0 / 11535.0 * 25.4 / 1440.0
PIXEL = 15.0  # twips: a box no thicker than two pixels is a rule


def run(cli, *args):
    done = subprocess.run([cli, *args], capture_output=True, text=True, check=False)
    if done.returncode != 0:
        raise AssertionError(f"corvana-cli {' '.join(args)}: exit {done.returncode}: {done.stderr}")
    return done.stdout


def expected_of(ops_text):
    """What the drawing's operations promise the DXF: texts in order, and counts."""
    texts, lines, solids, circles, height = [], 0, 0, 0, None
    for line in ops_text.splitlines():
        kind, _, rest = line.partition(" ")
        if kind == "text":
            fields = rest.split(" ", 5)
            if fields[5]:
                texts.append(fields[5])
        elif kind == "line":
            lines += 1
        elif kind == "circle":
            circles += 1
        elif kind == "box":
            x1, y1, x2, y2 = (float(v) for v in rest.split(" ")[:4])
            thin = min(abs(x2 - x1), abs(y2 - y1)) + PIXEL <= 2 * PIXEL
            lines, solids = (lines + 1, solids) if thin else (lines, solids + 1)
        elif kind == "height":
            height = float(rest)
    return texts, lines, solids, circles, height


def check(cli, data, folder, name, record, extra, failures):
    base = ["sheet", "--data", data, "--model", name, "--record", record, *extra]
    path = os.path.join(folder, "sheet.dxf")
    texts, lines, solids, circles, height = expected_of(run(cli, *base, "--ops"))
    run(cli, *base, "--out", path)
    doc, auditor = recover.readfile(path)
    label = f"{name} {record} {' '.join(extra)}"
    problems = []
    if doc.dxfversion != "AC1015" or auditor.has_errors:
        problems.append(f"version {doc.dxfversion}, errors {[str(e) for e in auditor.errors]}")
    msp = doc.modelspace()
    # recover turns \U+XXXX back into characters, as AutoCAD does; plain_text() undoes the
    # special-character codes.
    found = [text.plain_text() for text in msp.query("TEXT")]
    if found != texts:
        wrong = [(a, b) for a, b in zip(found, texts) if a != b][:3]
        problems.append(f"texts: {len(found)} read, {len(texts)} drawn, first differing {wrong}")
    # AutoCAD's readers draw every text in TrueType SimSun: the font file, and the family with
    # the GB2312 character set in the style's ACAD data.
    for style in {text.dxf.style for text in msp.query("TEXT")}:
        entry = doc.styles.get(style)
        xdata = entry.get_xdata("ACAD") if entry is not None and entry.has_xdata("ACAD") else []
        values = [value for _, value in xdata]
        if entry is None or entry.dxf.font != "simsun.ttc" or values[:1] != ["SimSun"] or \
                len(values) < 2 or (values[1] >> 8) & 0xFF != 134:
            problems.append(f"style {style!r}: {entry and entry.dxf.font}, ACAD data {values}")
    counts = {kind: len(msp.query(kind)) for kind in ("LINE", "SOLID", "CIRCLE")}
    if counts != {"LINE": lines, "SOLID": solids, "CIRCLE": circles}:
        problems.append(f"counts {counts}, drawn {lines} lines, {solids} boxes, {circles} circles")
    width, top = 11535.0 * MM_PER_TWIP, height * MM_PER_TWIP
    extent = doc.header["$EXTMAX"]
    if not (math.isclose(extent[0], width, abs_tol=1e-5) and math.isclose(extent[1], top, abs_tol=1e-5)):
        problems.append(f"$EXTMAX {extent}, the sheet is {width:.6f} by {top:.6f} mm")
    for entity in msp:
        points = []
        if entity.dxftype() == "LINE":
            points = [entity.dxf.start, entity.dxf.end]
        elif entity.dxftype() in ("TEXT", "CIRCLE"):
            points = [entity.dxf.insert if entity.dxftype() == "TEXT" else entity.dxf.center]
        for p in points:
            if not (-1e-6 <= p[0] <= width + 1e-6 and -1e-6 <= p[1] <= top + 1e-6):
                problems.append(f"{entity.dxftype()} at {p} outside the sheet")
                break
    if problems:
        failures.append(f"{label}: " + "; ".join(problems))
    return len(found)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--data", required=True, help="the folder that holds CCP/")
    args = parser.parse_args()
    failures, sheets, texts = [], 0, 0
    with tempfile.TemporaryDirectory() as folder:
        for line in run(args.cli, "models", "--data", args.data).splitlines():
            _, name, _, slaves, _, common_only = line.split("\t")[:6]
            # A model with common outputs alone takes capacities, not a total.
            loops = "4,0" if common_only == "1" else "4,2"
            wanted = ["--capacities", "100,0"] if common_only == "1" else ["--total", "150"]
            units = []
            if slaves == "1":
                # Common and split loops spread over the master and its two slave units.
                common, split = (int(v) for v in loops.split(","))
                total = common + 3 * split
                units = ["--units", f"{total // 3},{total // 3},{total - 2 * (total // 3)}"]
            records = run(args.cli, "generate", "--data", args.data, "--model", name, *wanted,
                          "--error", "20", "--loops", loops, *units, "--records")
            record = records.splitlines()[0]
            for extra in ([], ["--explorer"], ["--lang", "en"]):
                texts += check(args.cli, args.data, folder, name, record, units + extra, failures)
                sheets += 1
    for failure in failures:
        print(failure)
    print(f"{sheets} sheets read back, {texts} texts, {len(failures)} failing")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
