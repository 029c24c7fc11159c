// The build without Qt draws no pictures (--out is refused, --ops still lists the drawing) and
// carries no English catalogue (--lang en is refused).
#include "apps/cli/cli.h"
#include "apps/cli/cli_options.h"
#include "apps/cli/sheet_files.h"
#include "base/translatable.h"

namespace corvana::cli {

int DrawSheetFile(const sheet::SheetInputs&, sheet::SheetVariant, const std::string&,
                  const std::string&, base::Dialogs&, const base::TextTranslator&, std::ostream&)
{
    throw BadCommandLine{
        QT_TRANSLATE_NOOP("Cli", "此版本的 corvana-cli 不写图片与 PDF 文件（--out），请用 --ops")};
}

EnglishCatalogue EnglishCatalogueOfThisBuild()
{
    return {};
}

}  // namespace corvana::cli
