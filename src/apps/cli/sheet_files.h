// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet files of corvana-cli sheet --out: the picture as the 24-bit bitmap "保存图片" writes
// or as PNG, the pages "打印方案" prints as a vector PDF, or the whole sheet as SVG.
#pragma once

#include <iosfwd>
#include <string>

#include "apps/cli/cli_options.h"
#include "base/translatable.h"
#include "sheet/draw_pic.h"

namespace corvana::cli {

// The file type follows the ending: .bmp, .png, .pdf or .svg (any other is a bad command line);
// the build without Qt writes .svg alone.
int DrawSheetFile(const SheetRequest& request, sheet::SheetVariant variant,
                  const std::string& programFolder, const std::string& path,
                  const base::TextTranslator& translate, std::ostream& err);

}  // namespace corvana::cli
