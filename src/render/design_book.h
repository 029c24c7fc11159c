// SPDX-License-Identifier: GPL-3.0-or-later
// The design book as a document: A4 pages of vector text in the sheet's fonts, each inside a
// drawing frame with the title block in its bottom right corner as Chinese drawings carry it, the
// chapters laid out as the report lays out its sections, the scheme sheet's pages last.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "project/design_book.h"

namespace corvana::render {

// The book as an A4 PDF in the language of this run, the sheet drawn over the logo (null: none).
// base::Error for a sheet that cannot be drawn (its first notice ends it) and a device that fails.
QByteArray DesignBookPdf(const project::DesignBook& book, const QImage& logo);

// Written like every sheet file (a full disk or a special file at the path is named, never half a
// file left).
void WriteDesignBookPdf(const project::DesignBook& book, const QImage& logo, const QString& path);

}  // namespace corvana::render
