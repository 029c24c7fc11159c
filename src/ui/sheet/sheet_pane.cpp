#include "ui/sheet/sheet_pane.h"

#include "data/program_folder.h"
#include "ui/common/dialogs.h"

namespace corvana::ui {

SheetPane::SheetPane(const QString& programFolder, QWidget* window, QWidget* parent,
                     const QRectF& frameTwips, float pictureTopTwips)
    : m_programFolder(programFolder),
      m_canvas(QString::fromStdString(data::ProgramFolder(programFolder.toStdString()).logo())),
      m_viewport(std::make_unique<SheetViewport>(window, parent, frameTwips, pictureTopTwips))
{
    m_viewport->showPicture(m_canvas.image());
}

SheetPane::~SheetPane()
{
    // However the window goes, the wheel controls give the picture and the scroll bar back.
    m_viewport->unhookWheels();
}

void SheetPane::loadExtras()
{
    if (m_canvas.logoFailure())
        dialogs().message(m_canvas.logoFailure()->description(), base::kSystemTitle);
    m_contactLine = sheet::LoadContactLine(m_programFolder.toStdString());
}

void SheetPane::draw(const std::string& record, const engine::DrawingContext& context,
                     sheet::SheetVariant variant)
{
    m_inputs = sheet::SheetInputs{record, context, m_contactLine};
    const sheet::DrawOutcome outcome =
        sheet::DrawPic(m_inputs, variant, m_canvas, m_sheetBottom, dialogs());
    m_viewport->showPicture(m_canvas.image());
    if (!outcome.completed)
        throw *outcome.error;
    m_viewport->FitViewport(m_sheetBottom);
}

}  // namespace corvana::ui
