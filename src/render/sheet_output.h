// SPDX-License-Identifier: GPL-3.0-or-later
// What "保存图片" does with a sheet picture, without a window: the whole picture as an
// uncompressed 24-bit Windows bitmap (or PNG), and the one way every sheet file is written.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace corvana::render {

// Writes the image as a 24-bit bitmap (bottom-up rows padded to four bytes); the file is
// replaced only when the whole picture was written, and only when it is a regular file (a
// symbolic link is followed). Failures throw base::Error naming the file.
void WriteSheetBitmap(const QImage& picture, const QString& path);

// The same picture as PNG, made in memory and written like the bitmap, so that a full disk or a
// special file at the path is reported, never half a file left.
void WriteSheetPng(const QImage& picture, const QString& path);

// Every sheet file goes through this one writer: it follows links, refuses special files, names a
// full disk and never leaves half a file (base::Error naming the file).
void WriteSheetBytes(const QByteArray& bytes, const QString& path);

}  // namespace corvana::render
