// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/engineering/cabinet_items_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "base/error.h"
#include "base/number_text.h"
#include "engineering/value_ranges.h"
#include "language/shown_text.h"
#include "project/project_file.h"
#include "ui/common/dialogs.h"

namespace corvana::ui {

namespace {

// The order matches the header labels, the texts in addRow and the heads and keys in accept.
// Columns is the column count.
enum Column { Name, TypeRating, Unit, Quantity, Remarks, Columns };

// Cell text is trimmed. A cell with no item reads as empty.
QString cell(const QTableWidget& table, int row, int column)
{
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text().trimmed() : QString();
}

}  // namespace

CabinetItemsDialog::CabinetItemsDialog(QWidget* parent,
                                       const std::vector<engineering::CabinetItem>& items)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CabinetItemsDialog"));
    setWindowTitle(tr("柜内附件"));
    // The dialog is deleted after it closes, and m_items goes with it. items() can be read only
    // while the dialog still exists.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* hint = new QLabel(tr("手工添加的柜内附件列在材料清单末尾，随工程保存。"), this);
    hint->setWordWrap(true);
    m_table = new QTableWidget(0, Columns, this);
    m_table->setObjectName(QStringLiteral("cabinetItemsTable"));
    m_table->setHorizontalHeaderLabels(
        {tr("名称"), tr("型号规格"), tr("单位"), tr("数量"), tr("备注")});
    m_table->horizontalHeader()->setSectionResizeMode(TypeRating, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(Remarks, QHeaderView::Stretch);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    m_add = new QPushButton(tr("添加(&A)"), this);
    m_add->setObjectName(QStringLiteral("addItemButton"));
    m_remove = new QPushButton(tr("删除(&D)"), this);
    m_remove->setObjectName(QStringLiteral("removeItemButton"));
    // A new item starts with quantity 1, and its name cell opens for typing at once.
    connect(m_add, &QPushButton::clicked, this, [this] {
        engineering::CabinetItem item;
        item.quantity = 1.0;
        addRow(item);
        m_table->setCurrentCell(m_table->rowCount() - 1, Name);
        m_table->editItem(m_table->item(m_table->rowCount() - 1, Name));
    });
    // Only the current row is removed, even when more are selected.
    connect(m_remove, &QPushButton::clicked, this, [this] {
        const int row = m_table->currentRow();
        if (row >= 0)
            m_table->removeRow(row);
        updateButtons();
    });
    connect(m_table, &QTableWidget::currentCellChanged, this, [this] { updateButtons(); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(m_add);
    rowButtons->addWidget(m_remove);
    rowButtons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(m_table, 1);
    layout->addLayout(rowButtons);
    layout->addWidget(buttons);
    // Given items are added without the kMaxCabinetItems cap. That cap limits only the add button.
    for (const engineering::CabinetItem& item : items)
        addRow(item);
    updateButtons();
    resize(720, 360);
}

void CabinetItemsDialog::addRow(const engineering::CabinetItem& item)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    // The quantity is shown with up to two decimals through trimmedFixedText.
    const QString texts[Columns] = {
        QString::fromStdString(item.name), QString::fromStdString(item.typeRating),
        QString::fromStdString(item.unit),
        QString::fromStdString(base::trimmedFixedText(item.quantity, 2)),
        QString::fromStdString(item.remarks)};
    for (int column = 0; column < Columns; ++column)
        m_table->setItem(row, column, new QTableWidgetItem(texts[column]));
    updateButtons();
}

void CabinetItemsDialog::updateButtons()
{
    m_add->setEnabled(m_table->rowCount() < static_cast<int>(project::kMaxCabinetItems));
    m_remove->setEnabled(m_table->currentRow() >= 0);
}

void CabinetItemsDialog::accept()
{
    std::vector<engineering::CabinetItem> items;
    // Column names for the messages. They must match the header labels set in the constructor.
    const QString heads[Columns] = {tr("名称"), tr("型号规格"), tr("单位"), tr("数量"), tr("备注")};
    // Rows are numbered from 1 in the message. After the box, the cursor moves to the cell at
    // fault.
    const auto refuse = [&](int row, int column, const QString& why) {
        dialogs().message(
            base::Data(tr("第 %1 行“%2”：%3").arg(row + 1).arg(heads[column], why).toStdString()),
            base::Data(tr("柜内附件").toStdString()));
        m_table->setCurrentCell(row, column);
    };
    for (int row = 0; row < m_table->rowCount(); ++row) {
        bool empty = true;
        for (int column = 0; column < Columns; ++column)
            empty = empty && (column == Quantity || cell(*m_table, row, column).isEmpty());
        if (empty)
            continue;
        engineering::CabinetItem item;
        item.name = cell(*m_table, row, Name).toStdString();
        item.typeRating = cell(*m_table, row, TypeRating).toStdString();
        item.unit = cell(*m_table, row, Unit).toStdString();
        item.remarks = cell(*m_table, row, Remarks).toStdString();
        try {
            // A quantity that is not a number makes textToDouble throw. The row is refused at its
            // quantity cell.
            item.quantity = base::textToDouble(cell(*m_table, row, Quantity).toStdString());
        } catch (const base::Error&) {
            refuse(row, Quantity, tr("应为数值"));
            return;
        }
        // The fault's key picks the column to point at. A key matching none of them points at the
        // name column.
        if (const std::optional<project::CabinetItemFault> fault =
                project::CabinetItemProblem(item)) {
            static const char* const keys[Columns] = {"name", "type_rating", "unit", "quantity",
                                                      "remarks"};
            int column = Name;
            for (int c = 0; c < Columns; ++c)
                if (fault->key == keys[c])
                    column = c;
            refuse(row, column, language::ShownQText(fault->why));
            return;
        }
        items.push_back(std::move(item));
    }
    // The items are stored only once every row passes. Any refusal returns before this, and the
    // dialog stays open.
    m_items = std::move(items);
    QDialog::accept();
}

}  // namespace corvana::ui
