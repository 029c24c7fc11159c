// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_pane.h"

#include "data/program_folder.h"
#include "language/shown_text.h"
#include "ui/common/dialogs.h"

namespace corvana::ui {

SheetPane::SheetPane(const QString& programFolder, QWidget* window, QWidget* parent,
                     const QRectF& frameTwips, float pictureTopTwips)
    : m_programFolder(programFolder),
      m_logo(render::LoadSheetLogo(
          QString::fromStdString(data::ProgramFolder(programFolder.toStdString()).logo()))),
      m_canvas(m_logo, sheet::kVisibleSheetHeight, language::CurrentCatalogue()),
      m_viewport(std::make_unique<SheetViewport>(window, parent, frameTwips, pictureTopTwips))
{
    m_document.logo = m_logo.image;
    m_document.catalogue = language::CurrentCatalogue();
    m_viewport->showPicture(m_canvas.image());
    m_viewport->picture()->setVectorPainter([this](QPainter& painter, float top, float bottom) {
        render::PaintSheet(m_document, painter, top, bottom);
    });
}

SheetPane::~SheetPane()
{
    // However the window goes, the wheel controls give the picture and the scroll bar back.
    m_viewport->unhookWheels();
}

void SheetPane::loadExtras()
{
    if (m_logo.failure)
        dialogs().message(m_logo.failure->message(), base::kSystemTitle);
    m_contactLine = sheet::LoadContactLine(m_programFolder.toStdString());
}

void SheetPane::DrawPic(const engine::SchemeParams& scheme, const engine::DrawingContext& context,
                        sheet::SheetVariant variant)
{
    m_inputs = sheet::SheetInputs{scheme, context, m_contactLine};
    m_document.modelName = context.modelName;
    // Drawn once (the boxes of its error traps show once), then painted into the picture.
    const sheet::DrawOutcome outcome =
        sheet::DrawPic(m_inputs, variant, m_document.drawing, m_document.sheetBottom);
    for (const base::Error& notice : outcome.notices)
        dialogs().message(notice.message(), base::kSystemTitle);
    m_completed = outcome.completed;
    m_document.drawing.Replay(m_canvas);
    m_viewport->showPicture(m_canvas.image());
    if (!outcome.completed)
        throw *outcome.error;
    m_viewport->FitViewport(m_document.sheetBottom);
    if (m_drawn)
        m_drawn();
}

}  // namespace corvana::ui
