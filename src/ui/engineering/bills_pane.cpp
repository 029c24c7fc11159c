// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/engineering/bills_pane.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "base/error.h"
#include "engineering/compensation_need.h"
#include "engineering/scheme_report.h"
#include "engineering/tariff.h"
#include "engineering/value_ranges.h"
#include "language/shown_text.h"
#include "ui/common/error_trap.h"
#include "ui/engineering/bills_inputs.h"

namespace corvana::ui {

namespace {

// Count of the columns the user fills. Result columns are numbered on from here, so cells 0 up to
// kInputColumns - 1 of a row are inputs and the rest are read-only.
constexpr int kInputColumns = static_cast<int>(forms::kBillsColumns);
// The month's figures beside what the user gave, read-only.
enum ResultColumn {
    // Each result column follows the input columns in this order. The titles added in the
    // constructor must keep the same order. kColumnCount sizes both the table and kColumnSamples.
    kPowerFactorColumn = kInputColumns,
    kAdjustmentPercentColumn,
    kAdjustmentYuanColumn,
    kNeedColumn,
    kColumnCount
};
// A year of bills in view when the pane first shows.
constexpr int kMonthsInView = 12;

// Every figure in the pane is formatted by ReportNumber, with two decimals unless asked otherwise.
QString number(double value, int decimals = 2)
{
    return QString::fromStdString(engineering::ReportNumber(value, decimals));
}

// A surcharge carries its sign as a rebate does: "+2" beside "-0.75".
QString signedNumber(double value, int decimals = 2)
{
    // The sign is formatted separately from the number's text.
    const QString text = number(value, decimals);
    // A plus sign is added only for a positive value whose text is not exactly "0". A surcharge
    // rounded away to "0" therefore shows no sign.
    return value > 0.0 && text != QStringLiteral("0") ? QStringLiteral("+") + text : text;
}

QString shown(const base::Message& message)
{
    return language::ShownQText(message);
}

// A column's head with its unit on a line of its own: narrow columns, the whole table in view.
QString twoLineHead(const QString& title)
{
    // The unit starts at the last '(' in the title. A title with no '(' (index -1), or one that
    // starts with it (index 0), is kept on one line.
    const qsizetype unit = title.lastIndexOf(QLatin1Char('('));
    if (unit <= 0)
        return title;
    // Example: "调整(%)" splits at index 2 into "调整", a line break, then "(%)". Any spaces before
    // the '(' are trimmed off the first line.
    return title.left(unit).trimmed() + QLatin1Char('\n') + title.mid(unit);
}

// The widest figure each column usually holds: a month's name, a large site's energies and fee,
// its results.
const char* const kColumnSamples[kColumnCount] = {
    "0000-00", "000000000", "000000000", "000000000",  "00000000.00",
    "000.0",   "0.00",      "+00.00",    "+000000.00", "00000.00"};
// A month as it is named in either language: the column shows it whole.
const char* const kMonthSamples[] = {"0000-00", "0000年00月", "Sep 0000", "0000/00"};

// Width in pixels of the column's widest sample. For the month column, every month sample is also
// measured, and the widest is kept.
int sampleWidth(const QFontMetrics& metrics, int column)
{
    int widest = metrics.horizontalAdvance(QString::fromUtf8(kColumnSamples[column]));
    if (column == static_cast<int>(forms::BillsColumn::Month))
        for (const char* sample : kMonthSamples)
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(sample)));
    return widest;
}

// Every column and a year of months in view when the pane first shows, whatever they hold.
class MonthsTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

    // The hint counts the frame on both sides, the row header and the vertical scroll bar. The row
    // header is at least as wide as two digits plus padding. The hint then adds the current width
    // of every column.
    QSize sizeHint() const override
    {
        const int rowNumbers = fontMetrics().horizontalAdvance(QStringLiteral("00")) + 16;
        int width = 2 * frameWidth() + std::max(verticalHeader()->sizeHint().width(), rowNumbers) +
                    verticalScrollBar()->sizeHint().width();
        for (int column = 0; column < columnCount(); ++column)
            width += columnWidth(column);
        // The height fits the header and kMonthsInView rows at the default row height, whatever
        // the table holds now.
        return {width, 2 * frameWidth() + horizontalHeader()->sizeHint().height() +
                           kMonthsInView * verticalHeader()->defaultSectionSize()};
    }
};

// Cells typed within what a cell holds: the editor stops at the limit, as a spreadsheet's does.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The length limit is applied only when the base delegate's editor is a QLineEdit. Any other
    // editor is returned unchanged.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setMaxLength(static_cast<int>(forms::kMostCellChars));
        return editor;
    }

    // A text cut short at the column's edge shows whole in its tooltip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        // Only tooltip events are handled here. Every other help event, or one missing its event
        // or view, goes to the base delegate.
        if (event == nullptr || view == nullptr || event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        // The cell's own text; it is the tooltip shown when the cell cuts it short.
        const QString text = index.data(Qt::DisplayRole).toString();
        const QString own = index.data(Qt::ToolTipRole).toString();
        // A tooltip the item already has always wins. A text that fits needs none, so both cases
        // go to the base delegate.
        if (!own.isEmpty() || !IsCutShort(option, index, view))
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        // Passing the cell's rectangle lets Qt hide the tooltip once the pointer leaves that cell.
        QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
        return true;
    }

    // Whether the cell's text is wider than the room the cell gives it.
    bool IsCutShort(const QStyleOptionViewItem& option, const QModelIndex& index,
                    const QAbstractItemView* view) const
    {
        // The copy is filled in with the cell's own text and font, so the measurement matches what
        // is painted.
        QStyleOptionViewItem shown = option;
        initStyleOption(&shown, index);
        const QStyle* style = view->style();
        // The text area the style gives the cell, after any icon or check box.
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &shown, view);
        // One focus-frame margin plus a pixel is taken from each side. Text wider than what is
        // left counts as cut short.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        return shown.fontMetrics.horizontalAdvance(shown.text) > room.width() - 2 * margin;
    }
};

}  // namespace

BillsPane::BillsPane(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("billsPane"));

    // The three input boxes come from the bills_inputs helpers. They are read in recompute and
    // saved by remember.
    m_standard = NewStandardCombo(this);
    m_target = NewTargetSpin(this);
    m_hours = NewHoursSpin(this);

    auto* inputs = new QHBoxLayout;
    // Each label is the buddy of its box, so its &-mnemonic moves focus to that box.
    const auto field = [&](const QString& text, QWidget* box) {
        auto* label = new QLabel(text, this);
        label->setBuddy(box);
        inputs->addWidget(label);
        inputs->addWidget(box);
        inputs->addSpacing(12);
    };
    field(tr("考核标准(&S)："), m_standard);
    field(tr("目标功率因数(&T)："), m_target);
    field(tr("各月运行小时(&H)："), m_hours);
    inputs->addStretch();

    // The table starts with no rows. takeRemembered at the end of the constructor fills it through
    // setRows.
    m_table = new MonthsTable(0, kColumnCount, this);
    m_table->setObjectName(QStringLiteral("billsTable"));
    QStringList titles;
    // Input titles come from the forms column titles, in column order. The four result titles
    // follow in ResultColumn order.
    for (int column = 0; column < kInputColumns; ++column)
        titles << shown(forms::BillsColumnTitle(static_cast<forms::BillsColumn>(column)));
    titles << tr("功率因数") << tr("调整(%)") << tr("调整(元)") << tr("所需补偿(kvar)");
    for (QString& title : titles)
        title = twoLineHead(title);
    m_table->setHorizontalHeaderLabels(titles);
    // The four result columns carry explanations as header tooltips, since their titles are short.
    m_table->horizontalHeaderItem(kPowerFactorColumn)
        ->setToolTip(tr("按电费账单计算的月平均功率因数"));
    m_table->horizontalHeaderItem(kAdjustmentPercentColumn)
        ->setToolTip(tr("力调电费：正为增收，负为减收，占参与调整电费的百分比"));
    m_table->horizontalHeaderItem(kAdjustmentYuanColumn)
        ->setToolTip(tr("力调电费的金额：正为增收，负为减收"));
    m_table->horizontalHeaderItem(kNeedColumn)
        ->setToolTip(tr("达到目标功率因数该月所需的补偿容量：无功电量按运行小时平均"));
    // Widths that hold what a column usually holds, kept while the months change; the user may
    // widen them.
    for (int column = 0; column < kColumnCount; ++column)
        m_table->setColumnWidth(column,
                                std::max(m_table->horizontalHeader()->sectionSizeHint(column),
                                         sampleWidth(fontMetrics(), column) + 16));
    // The last column, the needed kvar, takes whatever width the header has left.
    m_table->horizontalHeader()->setStretchLastSection(true);
    // However the user widens a column, the table stays within a screen; longer texts are
    // elided.
    m_table->horizontalHeader()->setMaximumSectionSize(
        fontMetrics().horizontalAdvance(
            QString(static_cast<qsizetype>(forms::kMostCellChars), QLatin1Char('0'))) +
        16);
    // Longer text ends in an ellipsis. CellDelegate then shows the whole text as a tooltip.
    m_table->setTextElideMode(Qt::ElideRight);
    // The table owns the delegate.
    m_table->setItemDelegate(new CellDelegate(m_table));
    // Key presses reach eventFilter before the table handles them. This is how paste, delete and
    // Enter get their spreadsheet behaviour.
    m_table->installEventFilter(this);

    // With auto-default off, no pane button becomes the enclosing dialog's default when it takes
    // focus.
    const auto button = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromUtf8(name));
        b->setAutoDefault(false);
        return b;
    };
    m_add = button("addMonthButton", tr("添加月份(&A)"));
    m_remove = button("removeMonthButton", tr("删除月份(&D)"));
    // The paste and import buttons are used only by their connections, so they are not kept as
    // members.
    QPushButton* paste = button("pasteBillsButton", tr("粘贴(&P)"));
    paste->setToolTip(
        tr("粘贴从电子表格复制的各月账单（Ctrl+V）：有表头行时按列名读取，"
           "没有时从当前单元格起按表中各列的顺序填入"));
    QPushButton* import = button("importBillsButton", tr("导入…"));
    import->setToolTip(tr("从电费账单文件（CSV，逗号或制表符分隔）读入各月账单"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addWidget(paste);
    buttons->addWidget(import);
    buttons->addStretch();

    // The result is rich text: recompute writes markup into it, and showRefusal writes a red span.
    // Four lines of height are reserved below the table.
    m_result = new QLabel(this);
    m_result->setObjectName(QStringLiteral("billsResultLabel"));
    m_result->setTextFormat(Qt::RichText);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_result->setWordWrap(true);
    m_result->setMinimumHeight(m_result->fontMetrics().lineSpacing() * 4);
    m_result->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(inputs);
    // Stretch factor 1: the table takes the height the pane gains.
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_result);

    connect(m_add, &QPushButton::clicked, this, [this] { addMonth(); });
    connect(m_remove, &QPushButton::clicked, this, [this] { removeMonths(); });
    connect(paste, &QPushButton::clicked, this, [this] { pasteClipboard(); });
    connect(import, &QPushButton::clicked, this, [this] { chooseFile(); });
    // itemChanged fires on every cell the pane writes itself, too. recompute returns early while
    // m_writing is set.
    connect(m_table, &QTableWidget::itemChanged, this, [this] { recompute(); });
    connect(m_standard, &QComboBox::currentIndexChanged, this, [this] { recompute(); });
    for (QDoubleSpinBox* box : {m_target, m_hours})
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { recompute(); });

    // This runs last, after every widget and connection exists. Its setRows ends in recompute,
    // which fills in the result, remembers it and emits resultChanged.
    takeRemembered();
}

// Read from the report's bankKvar, which recompute sets from WholeBankKvar before building the
// report.
std::optional<double> BillsPane::wholeBankKvar() const
{
    if (!m_report)
        return std::nullopt;
    return m_report->bankKvar;
}

// Only key presses on the table are handled here. Everything else goes on unchanged.
bool BillsPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_table || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The standard paste shortcut is taken by the pane's own paste. The table never sees it.
    if (key->matches(QKeySequence::Paste)) {
        pasteClipboard();
        return true;
    }
    // The delete key clears the selected input cells through clearSelectedCells.
    if (key->matches(QKeySequence::Delete)) {
        clearSelectedCells();
        return true;
    }
    // Enter and Return are consumed even on the last row, where the cursor stays put.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // As in a spreadsheet: down to the next month, never the dialog's 填入.
        const int row = m_table->currentRow();
        // With no current cell (row -1), the cursor goes to row 0. With no current column (-1), it
        // goes to column 0.
        if (row + 1 < m_table->rowCount())
            m_table->setCurrentCell(row + 1, std::max(0, m_table->currentColumn()));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void BillsPane::addMonth()
{
    // A table already at kMostBilledMonths rows takes no more. recompute has disabled the button
    // at that point as well.
    if (m_table->rowCount() >= static_cast<int>(engineering::kMostBilledMonths))
        return;
    // The new row is blank, and the cursor is put on its first cell, ready to type.
    m_table->insertRow(m_table->rowCount());
    m_table->setCurrentCell(m_table->rowCount() - 1, 0);
    m_table->setFocus();
    recompute();
}

void BillsPane::removeMonths()
{
    // selectedIndexes gives one index per cell, so the set keeps each row once.
    QSet<int> chosen;
    for (const QModelIndex& index : m_table->selectionModel()->selectedIndexes())
        chosen.insert(index.row());
    // With nothing selected, only the current row goes, if there is one.
    if (chosen.isEmpty() && m_table->currentRow() >= 0)
        chosen.insert(m_table->currentRow());
    QList<int> rows = chosen.values();
    // Rows are removed from the bottom up, so earlier removals do not shift the rows still to go.
    // For rows 2 and 5, row 5 goes first, then row 2.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (const int row : rows)
        m_table->removeRow(row);
    recompute();
}

void BillsPane::clearSelectedCells()
{
    // The cells are cleared on a copy of the rows. setRows then rewrites the table once and
    // recomputes once. Selected cells in the result columns are skipped, since they hold no input.
    std::vector<forms::BillsRow> all = rows();
    for (const QModelIndex& index : m_table->selectionModel()->selectedIndexes())
        if (index.column() < kInputColumns)
            all[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())]
                .clear();
    setRows(all);
}

void BillsPane::pasteClipboard()
{
    paste(QApplication::clipboard()->text());
}

void BillsPane::paste(const QString& text)
{
    // In both branches setRows comes last. If reading throws, the table is left as it was.
    runTrapped([&] {
        const forms::PastedBills pasted = forms::ReadPastedBills(text.toStdString());
        // With a header row, the months that are read replace the whole table, and any notices
        // from the reading are shown.
        if (pasted.hasHeader) {
            setRows(forms::RowsOfMonths(pasted.months));
            ShowBillsNotices(pasted.notices);
            return;
        }
        // From the current cell on; without one, below the last month.
        const bool atCell = m_table->currentRow() >= 0 && m_table->currentColumn() >= 0 &&
                            m_table->currentColumn() < kInputColumns;
        const auto row =
            static_cast<std::size_t>(atCell ? m_table->currentRow() : m_table->rowCount());
        // Example: the cursor at row 3, column 2 writes from row 3, column 2. With no cursor and 5
        // rows, writing starts at row 5, column 0.
        const auto column = static_cast<std::size_t>(atCell ? m_table->currentColumn() : 0);
        // New rows are built from the current rows with the pasted cells written over them. Then
        // the whole table is replaced.
        setRows(forms::WithPastedCells(rows(), row, column, pasted.cells));
    });
}

void BillsPane::chooseFile()
{
    // An empty path, when no file was chosen, changes nothing.
    const QString path = ChooseBillsFile();
    if (!path.isEmpty())
        importFile(path);
}

void BillsPane::importFile(const QString& path)
{
    runTrapped([&] {
        const engineering::BillsRead read = engineering::ReadBillsFile(path.toStdString());
        const std::vector<forms::BillsRow> rows = forms::RowsOfMonths(read.months);
        // The cells are checked before the table changes, so a file that fails the check leaves
        // the table as it was.
        forms::RequireCellsFit(rows);
        setRows(rows);
        ShowBillsNotices(read.notices);
    });
}

// m_writing holds back the recompute that each setItem would trigger through itemChanged. One
// recompute runs at the end.
void BillsPane::setRows(const std::vector<forms::BillsRow>& rows)
{
    m_writing = true;
    // The row count follows the rows given, cutting or adding rows. Result cells are made afresh
    // by showMonthResults.
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (int column = 0; column < kInputColumns; ++column)
            m_table->setItem(static_cast<int>(row), column,
                             new QTableWidgetItem(QString::fromStdString(
                                 rows[row][static_cast<std::size_t>(column)])));
    m_writing = false;
    recompute();
}

std::vector<forms::BillsRow> BillsPane::rows() const
{
    // A cell with no item is left as the row holds it by default.
    std::vector<forms::BillsRow> all(static_cast<std::size_t>(m_table->rowCount()));
    for (int row = 0; row < m_table->rowCount(); ++row)
        for (int column = 0; column < kInputColumns; ++column)
            if (const QTableWidgetItem* item = m_table->item(row, column))
                all[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                    item->text().toStdString();
    return all;
}

void BillsPane::showMonthResults(const std::vector<forms::TableMonth>& months)
{
    // Setting alignment and text on items fires itemChanged. m_writing keeps that from re-entering
    // recompute.
    m_writing = true;
    // Numbers line up at the right, as in a spreadsheet; the month's name at the left.
    for (int row = 0; row < m_table->rowCount(); ++row)
        for (int column = 1; column < kInputColumns; ++column)
            if (QTableWidgetItem* item = m_table->item(row, column))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Result cells are made new on every pass. They can be selected but not edited, and the
    // window's background marks them read-only.
    const QBrush readOnly = palette().brush(QPalette::Window);
    for (int row = 0; row < m_table->rowCount(); ++row)
        for (int column = kInputColumns; column < kColumnCount; ++column) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            item->setBackground(readOnly);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, column, item);
        }
    // Without a report, the result cells stay blank.
    if (m_report) {
        for (std::size_t i = 0; i < months.size(); ++i) {
            // months[i] and report months[i] describe the same month. The month's row field gives
            // the table row it came from, which need not be i.
            const engineering::MonthReport& month = m_report->months[i];
            const int row = static_cast<int>(months[i].row);
            m_table->item(row, kPowerFactorColumn)
                ->setText(QString::fromStdString(
                    engineering::PowerFactorText(month.saving.billedBefore)));
            m_table->item(row, kAdjustmentPercentColumn)
                ->setText(signedNumber(month.saving.adjustmentBefore / 100.0));
            m_table->item(row, kAdjustmentYuanColumn)->setText(signedNumber(month.adjustmentYuan));
            m_table->item(row, kNeedColumn)->setText(number(month.requiredKvar));
        }
    }
    m_writing = false;
}

// Writes the pane makes itself stop here. The caller recomputes once it has finished writing.
void BillsPane::recompute()
{
    if (m_writing)
        return;
    // The old report is dropped first, so any path that builds none leaves none behind.
    m_report.reset();
    // The buttons follow the row count: adding stops at kMostBilledMonths, and removing needs a
    // row.
    m_add->setEnabled(m_table->rowCount() < static_cast<int>(engineering::kMostBilledMonths));
    m_remove->setEnabled(m_table->rowCount() > 0);
    std::vector<forms::TableMonth> months;
    QStringList withoutHours;
    try {
        months = forms::MonthsOfRows(rows());
        withoutHours = MonthsWithoutHours(months, m_hours);
        // A report is built only when there is at least one month and every month has its hours.
        if (!months.empty() && withoutHours.isEmpty()) {
            engineering::BillsInput input = BillsInputOf(months, m_standard, m_target, m_hours);
            // The bank is built in whole kvar: what the rounded-up bank saves.
            const engineering::BillsNeed need = engineering::NeedFromBills(
                engineering::BillsWithHours(input.months, input.hoursForAll),
                input.targetPowerFactor);
            // The needed bank is rounded to whole kvar and given as the installed bank. The
            // report's saving is then what that whole bank saves.
            input.bankKvar = engineering::WholeBankKvar(need.bankKvar);
            input.bankSource = engineering::BankSource::Given;
            m_report = engineering::BuildBillsReport(input);
        }
    } catch (const base::Error& error) {
        m_report.reset();
        MonthsWithoutHours({}, m_hours);
        showMonthResults({});
        showRefusal(shown(error.message()));
        remember();
        Q_EMIT resultChanged();
        return;
    }
    // Result cells are filled with the report's figures, or left blank when there is no report.
    showMonthResults(months);
    if (!withoutHours.isEmpty()) {
        // No bank until the user says how long the site runs: a guessed month would change it.
        showRefusal(MissingHoursText(withoutHours));
    } else if (!m_report) {
        m_result->setText(tr("在表中填入各月的电费账单，或粘贴、导入账单文件。"));
    } else if (m_report->need.bankKvar <= 0.0) {
        m_result->setText(tr("<b>各月均已达到目标功率因数，无需补偿。</b>"));
    } else {
        const engineering::BillsReport& report = *m_report;
        // Gives the name of the first month whose needed kvar equals the figure exactly, or no
        // text when none does. As the line below shows them, fixed is the smallest month's need
        // and the bank the largest. For needs of 40, 55 and 70, that is fixed 40, bank 70 and
        // switched 30.
        const auto monthOf = [&](double kvar) {
            for (const engineering::MonthReport& month : report.months)
                if (month.requiredKvar == kvar)
                    return QString::fromStdString(month.month).toHtmlEscaped();
            return QString();
        };
        QString text = tr("电费所需补偿容量：固定 %1 kvar + 投切 %2 kvar = <b>%3 kvar</b>，取整 "
                          "<b>%4 kvar</b><br>")
                           .arg(number(report.need.fixedKvar), number(report.need.switchedKvar),
                                number(report.need.bankKvar), number(report.bankKvar, 0));
        text += tr("运行小时：%1<br>").arg(HoursUsedText(months, m_hours).toHtmlEscaped());
        text += tr("各月所需最小 %1 kvar（%2），最大 %3 kvar（%4），相差 %5 kvar<br>")
                    .arg(number(report.need.fixedKvar), monthOf(report.need.fixedKvar),
                         number(report.need.bankKvar), monthOf(report.need.bankKvar),
                         number(report.need.switchedKvar));
        const QString saving = number(report.annualSavingYuan);
        // A scaled report states how many months' bills were scaled up to a year. The month count
        // is filled in by a separate arg, since it is a number, not text.
        text += report.scaled
                    ? tr("装设 %1 kvar 后年节省力调电费 <b>%2 元</b>（由 %3 个月的账单折算为 12 "
                         "个月）")
                          .arg(number(report.bankKvar, 0), saving)
                          .arg(report.months.size())
                    : tr("装设 %1 kvar 后年节省力调电费 <b>%2 元</b>")
                          .arg(number(report.bankKvar, 0), saving);
        m_result->setText(text);
    }
    // Reached on every path but a refusal, which remembers on its own.
    remember();
    Q_EMIT resultChanged();
}

void BillsPane::showRefusal(const QString& why)
{
    // The reason is HTML-escaped inside a red span, so its text cannot add markup to the rich-text
    // label.
    m_result->setText(QStringLiteral("<span style=\"color:#c00000\">") + why.toHtmlEscaped() +
                      QStringLiteral("</span>"));
}

void BillsPane::takeRemembered()
{
    // The boxes are set with m_writing on, so their change signals neither recompute nor remember
    // a half-restored state. setRows then recomputes once with everything in place.
    const RememberedBills bills = LoadRememberedBills();
    m_writing = true;
    SelectStandard(m_standard, bills.standard);
    m_target->setValue(bills.target);
    SetHoursForAll(m_hours, bills.hours);
    m_writing = false;
    setRows(bills.rows);
}

void BillsPane::remember() const
{
    // The standard is saved as its combo item's integer data, not as its position in the combo.
    RememberBills(
        {rows(), m_standard->currentData().toInt(), m_target->value(), HoursForAll(m_hours)});
}

}  // namespace corvana::ui
