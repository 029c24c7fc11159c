#include "ui/details/details_window.h"

#include <QCloseEvent>
#include <QShowEvent>

#include "ui/common/dialogs.h"
#include "ui/common/error_trap.h"
#include "ui/common/twips.h"
#include "ui/sheet/sheet_actions.h"

namespace corvana::ui {

namespace {

// The window's client area; opening narrows it to 11640 twips outside until a sheet is drawn.
constexpr double kClientWidth = 11850;
constexpr double kClientHeight = 9645;
constexpr double kOpenLeft = 9820;
constexpr double kOpenTop = 10;
constexpr double kOpenHeight = 10230;

}  // namespace

DetailsWindow::DetailsWindow(const QString& programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_programFolder(programFolder),
      m_canvas(programFolder + QStringLiteral("/CCP/logo.png")),
      m_save(new QPushButton(QStringLiteral("保存图片"), this)),
      m_print(new QPushButton(QStringLiteral("打印方案"), this)),
      m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmCompensatorPic"));
    setWindowTitle(QStringLiteral("方案详情"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(px(kClientWidth), px(kClientHeight));

    m_viewport = std::make_unique<SheetViewport>(this, this, QRectF(0, -120, 11895, 9140),
                                                 SheetViewport::kPictureTop);
    m_viewport->showPicture(m_canvas.image());
    m_save->setObjectName(QStringLiteral("Command1"));
    m_save->setGeometry(twipsRect(7320, 9120, 1335, 420));
    m_print->setObjectName(QStringLiteral("Command2"));
    m_print->setGeometry(twipsRect(9195, 9120, 1335, 420));
    m_save->raise();
    m_print->raise();

    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kDrawDelayMs);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] { runTrapped([&] { DrawPic(); }); });
    connect(m_save, &QPushButton::clicked, this,
            [this] { runTrapped([&] { SaveSheetBitmap(picture(), modelText()); }); });
    connect(m_print, &QPushButton::clicked, this,
            [this] { runTrapped([&] { PrintSheet(picture(), m_sheetBottom); }); });
}

DetailsWindow::~DetailsWindow()
{
    // Whatever way the window goes, its wheel controls give the widgets back first.
    m_viewport->unhookWheels();
}

void DetailsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        runTrapped([&] { open(); });
        // A damaged contact file or logo shows its box; the sheet is drawn without them.
        runTrapped([&] { loadSheetExtras(); });
    }
}

void DetailsWindow::loadSheetExtras()
{
    if (m_canvas.logoFailure())
        dialogs().message(m_canvas.logoFailure()->description(), base::kSystemTitle);
    m_contactLine = sheet::LoadContactLine(m_programFolder.toStdString());
}

void DetailsWindow::open()
{
    move(px(kOpenLeft), px(kOpenTop));
    resize(px(SheetViewport::kNoSheetWidthTwips - kFrameWidthTwips),
           px(kOpenHeight - kFrameHeightTwips));
    m_viewport->collapse();
    m_viewport->hookWheels();
    m_timer->start();
}

void DetailsWindow::closeEvent(QCloseEvent* event)
{
    // A pending first drawing never reaches a closed window.
    m_timer->stop();
    handover().detailsOpen = false;
    Q_EMIT closed();
    m_viewport->unhookWheels();
    QWidget::closeEvent(event);
}

void DetailsWindow::DrawPic()
{
    const Handover& values = handover();
    sheet::SheetInputs inputs;
    inputs.record = values.currentSchemeRecord;
    inputs.context.modelName = values.currentModelName;
    inputs.context.totalOutputs = values.currentTotalOutputs;
    inputs.context.hasSlaveUnits = values.hasSlaveUnits;
    inputs.context.commonOutputsFirst = values.commonOutputsFirst;
    inputs.context.masterLoops = values.masterLoops;
    inputs.context.slave1Loops = values.slave1Loops;
    inputs.context.slave2Loops = values.slave2Loops;
    inputs.contactLine = m_contactLine;

    const sheet::DrawOutcome outcome =
        sheet::DrawPic(inputs, sheet::SheetVariant::Details, m_canvas, m_sheetBottom, dialogs());
    m_viewport->showPicture(m_canvas.image());
    if (!outcome.completed)
        throw *outcome.error;
    m_viewport->FitViewport(m_sheetBottom);
}

QString DetailsWindow::modelText() const
{
    return m_modelText ? m_modelText() : QString::fromStdString(handover().currentModelName);
}

}  // namespace corvana::ui
