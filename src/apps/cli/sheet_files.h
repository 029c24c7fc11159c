// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet files of corvana-cli sheet --out: the picture as the 24-bit bitmap "保存图片" writes
// or as PNG, the pages "打印方案" prints as a vector PDF, or the whole sheet as SVG or as a DXF
// drawing for CAD programs.
#pragma once

#include <iosfwd>
#include <string>

#include "apps/cli/cli_options.h"
#include "base/message.h"
#include "project/design_book.h"
#include "sheet/draw_pic.h"

namespace corvana::cli {

// The file type follows the ending: .bmp, .png, .pdf, .svg or .dxf (any other is a bad command
// line); the build without Qt writes .svg and .dxf alone. The sheet's texts, its title and the
// errors written to err are in the catalogue's language.
int DrawSheetFile(const SheetRequest& request, sheet::SheetVariant variant,
                  const std::string& programFolder, const std::string& path,
                  const base::TextCatalogue& catalogue, std::ostream& err);

// The design book's PDF with the program folder's logo under its sheet; its texts in the language
// of this run. The build without Qt has none: a bad command line.
void WriteBookPdf(const project::DesignBook& book, const std::string& programFolder,
                  const std::string& path, const base::TextCatalogue& catalogue, std::ostream& err);

}  // namespace corvana::cli
