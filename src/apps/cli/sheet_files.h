// The sheet picture of corvana-cli sheet --out: drawn on the raster canvas and written as the
// 24-bit bitmap "保存图片" writes, as PNG, or as the PDF pages "打印方案" prints.
#pragma once

#include <iosfwd>
#include <string>

#include "base/dialogs.h"
#include "sheet/draw_pic.h"

namespace corvana::cli {

// The file type follows the ending: .bmp, .png or .pdf (any other is a bad command line).
int DrawSheetFile(const sheet::SheetInputs& inputs, sheet::SheetVariant variant,
                  const std::string& programFolder, const std::string& path, base::Dialogs& dialogs,
                  std::ostream& err);

}  // namespace corvana::cli
