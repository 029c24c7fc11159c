#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The DMK-24 sheet's DXF drawn by LibreCAD itself (its dxf2pdf, at 1:1 on A4), text by text,
against the sheet's own picture and against the same drawing with every character beyond ASCII
turned into the placeholder LibreCAD draws for a character its font lacks:

- every text the sheet's picture shows, LibreCAD draws at the same place;
- every text with Chinese that LibreCAD's font can draw shows, for each such character, the ink
  of a character's strokes more than its placeholders would: the style names a font LibreCAD
  has, with the Chinese in it. (A style LibreCAD cannot
  resolve draws in its standard font, which has no Chinese: placeholders only.)

LibreCAD's fonts, of the JIS and KS sets, lack some simplified characters; the test names them.
Fails where librecad or pdftoppm is missing."""
import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

MM_PER_TWIP = 10151.0 / 11535.0 * 25.4 / 1440.0
SIMSUN_ASCENT = 220.0 / 256.0
TWIPS_PER_PIXEL = 15.0
DPI = 150
PX_PER_MM = DPI / 25.4
RECORD = "150|25|8.33|1:1:1:1:1|1:2:2:2:2|4|2||"
# The font LibreCAD draws the sheet's styles in, and where Debian puts it.
FONT = "/usr/share/librecad/fonts/kst32b.lff"
# A Chinese character LibreCAD draws darkens this share of its em square more than its placeholder
# does: its strokes cover 9 to 23 % of the em at the sheet's sizes, a placeholder next to nothing.
GAIN = 0.04


def run(command, env=None):
    done = subprocess.run(command, capture_output=True, text=True, check=False, env=env)
    if done.returncode != 0:
        raise AssertionError(f"{' '.join(command)}: exit {done.returncode}: {done.stderr}")
    return done.stdout


def read_pgm(path):
    with open(path, "rb") as file:
        data = file.read()
    fields = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    width, height = int(fields.group(1)), int(fields.group(2))
    return width, height, data[fields.end():]


def read_png_grey(path):
    """An 8-bit RGB or RGBA PNG, as the sheet's picture is written, in grey levels."""
    with open(path, "rb") as file:
        data = file.read()
    position, chunks, header = 8, [], None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        position += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace != 0:
        raise AssertionError(f"{path}: a PNG of depth {depth}, colour type {colour}")
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    previous = bytearray(stride)
    grey = bytearray()
    for row in range(height):
        kind = raw[row * (stride + 1)]
        line = bytearray(raw[row * (stride + 1) + 1:(row + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                pa, pb, pc = abs(guess - left), abs(guess - up), abs(guess - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else
                                      corner)) & 0xFF
        grey += bytes(min(line[i:i + 3]) for i in range(0, stride, channels))
        previous = line
    return width, height, bytes(grey)


def ink(picture, left, top, right, bottom):
    """Dark pixels in the box; a coloured text is dark in its darkest channel."""
    width, height, pixels = picture
    count = 0
    for y in range(max(0, int(top)), min(height, int(bottom) + 1)):
        row = pixels[y * width:(y + 1) * width]
        count += sum(1 for value in row[max(0, int(left)):min(width, int(right) + 1)]
                     if value < 160)
    return count


def render(librecad, dxf, folder):
    """LibreCAD's drawing of the file at 1:1, the DXF's origin at the A4 page's bottom-left."""
    base = os.path.splitext(dxf)[0]
    # LibreCAD's settings and user fonts away from the user's own.
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=folder,
               XDG_CONFIG_HOME=os.path.join(folder, "config"))
    # The PDF goes beside the drawing, by its name (this LibreCAD's -o takes no file name).
    run([librecad, "dxf2pdf", "-s", "1", "-f", "0,0,0,0", dxf], env)
    if not os.path.exists(base + ".pdf"):
        raise AssertionError(f"librecad wrote no PDF of {dxf}")
    run(["pdftoppm", "-r", str(DPI), "-gray", "-singlefile", base + ".pdf", base])
    return read_pgm(base + ".pgm")


def placeholders(dxf_text):
    """The drawing with every escaped character drawn as LibreCAD's placeholder."""
    return re.sub(r"\\U\+[0-9A-F]{4}", r"\\U+FFFD", dxf_text)


def texts_of(ops):
    """(x, y, size, content) of every text the sheet draws, in twips from the top-left."""
    texts, height = [], None
    for line in ops.splitlines():
        kind, _, rest = line.partition(" ")
        if kind == "text":
            fields = rest.split(" ", 5)
            if fields[5].strip():
                texts.append((float(fields[0]), float(fields[1]), float(fields[2]), fields[5]))
        elif kind == "height":
            height = float(rest)
    return texts, height


def wide(character):
    return ord(character) >= 0x2E80


def boxes(text, sheet_height, page_height):
    """The text's box on LibreCAD's page and on the sheet's picture (pixels, left top right
    bottom): its line cell, a full em for a Chinese character and most of one for the rest."""
    x, y, size, content = text
    em = size * 20.0
    advance = sum(em * (1.1 if wide(c) else 0.7) for c in content)
    top_mm = (sheet_height - y) * MM_PER_TWIP
    bottom_mm = (sheet_height - y - em * 1.1) * MM_PER_TWIP
    page = (x * MM_PER_TWIP * PX_PER_MM, page_height - top_mm * PX_PER_MM,
            (x + advance) * MM_PER_TWIP * PX_PER_MM, page_height - bottom_mm * PX_PER_MM)
    picture = tuple(v / TWIPS_PER_PIXEL for v in (x, y, x + advance, y + em * 1.1))
    return page, picture


def font_characters():
    with open(FONT, encoding="utf-8", errors="replace") as file:
        return {int(m.group(1), 16) for m in
                (re.match(r"\[#?([0-9A-Fa-f]{4,6})\]", line) for line in file) if m}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--data", required=True, help="the folder that holds CCP/")
    args = parser.parse_args()
    librecad = shutil.which("librecad")
    if librecad is None or shutil.which("pdftoppm") is None:
        print("librecad (Debian: librecad) and pdftoppm (poppler-utils) draw the DXF: missing")
        return 1
    base = ["sheet", "--data", args.data, "--model", "DMK-24", "--record", RECORD]
    with tempfile.TemporaryDirectory() as folder:
        dxf = os.path.join(folder, "sheet.dxf")
        run([args.cli, *base, "--out", dxf])
        run([args.cli, *base, "--out", os.path.join(folder, "sheet.png")])
        texts, sheet_height = texts_of(run([args.cli, *base, "--ops"]))
        with open(dxf, encoding="ascii", newline="") as file:
            written = file.read()
        control = os.path.join(folder, "control.dxf")
        with open(control, "w", encoding="ascii", newline="") as file:
            file.write(placeholders(written))
        drawn, blanked = render(librecad, dxf, folder), render(librecad, control, folder)
        picture = read_png_grey(os.path.join(folder, "sheet.png"))
    page_height = drawn[1]
    known = font_characters()
    failures, chinese, lacking = [], 0, set()
    for text in texts:
        page, own = boxes(text, sheet_height, page_height)
        content = text[3]
        if ink(picture, *own) > 0 and ink(drawn, *page) == 0:
            failures.append(f"{content!r}: in the sheet's picture, not where LibreCAD drew it")
        han = [c for c in content if wide(c)]
        lacking.update(c for c in han if ord(c) not in known)
        if not any(ord(c) in known for c in han):
            continue
        chinese += 1
        shown, blank = ink(drawn, *page), ink(blanked, *page)
        em = text[2] * 20.0 * MM_PER_TWIP * PX_PER_MM
        wanted = GAIN * em * em * sum(1 for c in han if ord(c) in known)
        if shown - blank < wanted:
            failures.append(f"{content!r}: {shown} dark pixels, {blank} as placeholders, "
                            f"{wanted:.0f} more wanted")
    if chinese == 0:
        failures.append("no text with Chinese that LibreCAD's font holds")
    for failure in failures:
        print(failure)
    print(f"{len(texts)} texts, {chinese} with Chinese LibreCAD's font draws; its font lacks "
          f"{''.join(sorted(lacking)) or 'none'}; {len(failures)} failing")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
