// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/details/details_window.h"

#include <QCloseEvent>
#include <QShowEvent>

#include "sheet/draw_pic.h"
#include "ui/common/dialogs.h"
#include "ui/common/error_trap.h"
#include "ui/common/twips.h"
#include "ui/engineering/report_command.h"
#include "ui/sheet/sheet_actions.h"
#include "ui/sheet/sheet_commands.h"

namespace corvana::ui {

namespace {

// The window's client area; opening narrows it to the no-sheet width until a sheet is drawn.
constexpr double kClientWidth = 11850;
constexpr double kClientHeight = 9645;
constexpr double kOpenLeft = 9820;
constexpr double kOpenTop = 10;
constexpr double kOpenHeight = 10230;

}  // namespace

// m_pane is declared first, so it exists before the buttons and the commands that refer to it; the
// commands take a lambda, so the model text is read at each use rather than here.
DetailsWindow::DetailsWindow(const QString& programFolder, QWidget* parent)
    : ClientAreaWindow(parent),
      m_pane(programFolder, this, clientArea(), QRectF(0, -120, 11895, 9140),
             SheetViewport::kPictureTop),
      m_save(new QPushButton(tr("保存图片"), clientArea())),
      m_print(new QPushButton(tr("打印方案"), clientArea())),
      m_timer(new QTimer(this)),
      m_commands(new SheetCommands(
          m_pane, [this] { return modelText(); }, this))
{
    m_commands->install(*menuBar(), *m_pane.viewport().picture());
    (new ReportCommand(m_pane, this))->install(*menuBar());
    setObjectName(QStringLiteral("frmCompensatorPic"));
    setWindowTitle(tr("方案详情"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Sizes are in twips and go through px; this is the designed client size, which open narrows
    // on the first show.
    resizeClientArea(px(kClientWidth), px(kClientHeight));

    m_save->setObjectName(QStringLiteral("Command1"));
    m_save->setGeometry(twipsRect(7320, 9120, 1335, 420));
    m_print->setObjectName(QStringLiteral("Command2"));
    m_print->setGeometry(twipsRect(9195, 9120, 1335, 420));
    // Raised above sibling widgets created earlier in the client area, such as the pane's.
    m_save->raise();
    m_print->raise();

    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kDrawDelayMs);
    // Single-shot: each start gives one DrawPic kDrawDelayMs (1000 ms) later, and a restart before
    // it fires moves that one drawing rather than adding a second.
    m_timer->setSingleShot(true);
    // Each handler runs its action through runTrapped, as showEvent does with opening.
    connect(m_timer, &QTimer::timeout, this, [this] { runTrapped([&] { DrawPic(); }); });
    connect(m_save, &QPushButton::clicked, this,
            [this] { runTrapped([&] { SaveSheetBitmap(picture(), modelText()); }); });
    connect(m_print, &QPushButton::clicked, this,
            [this] { runTrapped([&] { PrintSheet(m_pane.document(), modelText()); }); });
}

DetailsWindow::~DetailsWindow() = default;

void DetailsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // m_opened lets opening run on the first show only; a window hidden and shown again is not
    // moved, resized or redrawn here.
    if (!m_opened) {
        m_opened = true;
        runTrapped([&] { open(); });
        // A damaged contact file or logo shows its box; the sheet is drawn without them.
        runTrapped([&] { m_pane.loadExtras(); });
    }
}

void DetailsWindow::open()
{
    move(px(kOpenLeft), px(kOpenTop));
    // Subtracting the frame from the client size makes the whole window, frame included,
    // kWidthNoSheet wide and kOpenHeight high.
    resizeClientArea(px(sheet::kWidthNoSheet - kFrameWidthTwips),
                     px(kOpenHeight - kFrameHeightTwips));
    // The designed place suits a wide screen; on a smaller one the window comes in whole.
    keepOnScreen();
    m_pane.viewport().collapse();
    m_pane.viewport().hookWheels();
    // The first drawing is left to the timer, so it runs after showEvent has returned.
    m_timer->start();
}

void DetailsWindow::closeEvent(QCloseEvent* event)
{
    // A pending first drawing never reaches a closed window.
    m_timer->stop();
    Q_EMIT closed();
    m_pane.viewport().unhookWheels();
    QWidget::closeEvent(event);
}

void DetailsWindow::setScheme(const engine::SchemeParams& scheme,
                              const engine::DrawingContext& context)
{
    m_scheme = scheme;
    m_context = context;
}

void DetailsWindow::DrawPic()
{
    m_pane.DrawPic(m_scheme, m_context, sheet::SheetVariant::Details);
}

QString DetailsWindow::modelText() const
{
    // A source set through setModelTextSource wins; while the function is empty, the context's
    // model name is used.
    return m_modelText ? m_modelText() : QString::fromStdString(m_context.modelName);
}

}  // namespace corvana::ui
