// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's screenshots: the wizard with a listed scheme, its 补偿容量计算 dialog (by a
// load, and by a year of bills) and its details window, the explorer with a sheet and its
// 方案报告 (behind a reactor, with a supply transformer's resonance check, and with the site's
// bills), each driven through its named controls as a user would, grabbed into the given folder
// (in English with --lang en).
// With --message-box also the box the wizard shows when 生成方案 finds no required total.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <utility>

#include "language/language.h"
#include "language/shown_text.h"
#include "ui/common/dialogs.h"
#include "ui/details/details_window.h"
#include "ui/engineering/bills_pane.h"
#include "ui/engineering/compensation_dialog.h"
#include "ui/engineering/project_inputs.h"
#include "ui/engineering/report_window.h"
#include "ui/explorer/explorer_window.h"
#include "ui/wizard/wizard_window.h"

namespace {

template <typename T>
T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromUtf8(name));
    if (found == nullptr)
        std::fprintf(stderr, "no control %s\n", name);
    return found;
}

void pick(QWidget* window, const char* name, int index)
{
    QComboBox* box = child<QComboBox>(window, name);
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

void type(QWidget* window, const char* name, const QString& text)
{
    QLineEdit* edit = child<QLineEdit>(window, name);
    edit->setText(text);
    Q_EMIT edit->textEdited(text);
}

// The real boxes, but a project begun for the pictures is never kept: closing asks nothing.
class ScreenshotDialogs : public corvana::ui::MessageBoxDialogs {
public:
    SaveChoice saveChanges(const corvana::base::Message&, const corvana::base::Message&) override
    {
        return SaveChoice::Discard;
    }
};

// The window with its 文件 menu open, as the user sees it: the menu is a window of its own, put
// over the window's picture where it shows.
void grabWithFileMenu(QWidget* window, const QString& path)
{
    QMenu* file = child<QMenu>(window, "menuFile");
    window->findChild<QMenuBar*>()->setActiveAction(file->menuAction());
    QCoreApplication::processEvents();
    QPixmap shot = window->grab();
    {
        QPainter painter(&shot);
        painter.drawPixmap(window->mapFromGlobal(file->pos()), file->grab());
    }
    shot.save(path);
    file->hide();
}

// 工程信息 filled in as an engineer does for a customer's file, grabbed, then taken.
void fillTitleBlock(QWidget* window, const QString& path)
{
    window->findChild<QAction*>(QStringLiteral("actionTitleBlock"))->trigger();
    auto* dialog = window->findChild<QDialog*>(QStringLiteral("titleBlockDialog"));
    const std::pair<const char*, const char*> fields[] = {{"projectEdit", "1# 配电房无功补偿"},
                                                          {"customerEdit", "某机械厂"},
                                                          {"siteEdit", "某市经济开发区"},
                                                          {"drawingNumberEdit", "CV-2026-017"},
                                                          {"designerEdit", "张工"},
                                                          {"checkerEdit", "李工"},
                                                          {"approverEdit", "王工"},
                                                          {"dateEdit", "2026-12-14"},
                                                          {"revisionEdit", "A"}};
    for (const auto& [name, text] : fields)
        child<QLineEdit>(dialog, name)->setText(QString::fromUtf8(text));
    QCoreApplication::processEvents();
    if (!path.isEmpty())
        dialog->grab().save(path);
    dialog->accept();
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ScreenshotDialogs dialogs;
    corvana::ui::setDialogs(&dialogs);
    // --lang en takes them in English.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const auto language = corvana::language::LanguageArgument(arguments);
    corvana::language::InstallLanguage(language.value_or(corvana::language::Language::Chinese));
    arguments.removeAll(QStringLiteral("--lang"));
    arguments.removeAll(QStringLiteral("en"));
    arguments.removeAll(QStringLiteral("zh"));
    const bool messageBox = arguments.removeAll(QStringLiteral("--message-box")) > 0;
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString target = arguments.isEmpty() ? QStringLiteral(".") : arguments.first();
    QDir().mkpath(target);

    corvana::ui::WizardWindow wizard(programFolder);
    wizard.setPacingIntervals(0, 0);
    wizard.show();
    pick(&wizard, "Combo1", 3);  // DMK-24
    if (messageBox) {
        // The real box, grabbed from inside its own event loop and then answered.
        QTimer::singleShot(300, &app, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->grab().save(target + QStringLiteral("/message.png"));
                box->accept();
            }
        });
        child<QPushButton>(&wizard, "Command3")->click();
    }
    type(&wizard, "Text4", QStringLiteral("150"));
    wizard.form().keyReleased(corvana::forms::TextId::RequiredTotal);
    pick(&wizard, "Combo8", 4);
    pick(&wizard, "Combo9", 2);
    child<QPushButton>(&wizard, "Command3")->click();
    pick(&wizard, "Combo10", 0);
    wizard.grab().save(target + QStringLiteral("/wizard.png"));
    // 工具 → 补偿容量计算… beside it.
    wizard.openCompensationDialog();
    wizard.compensationDialog()->grab().save(target + QStringLiteral("/compensation.png"));
    // Its bills way with a factory's year of bills pasted from a spreadsheet.
    wizard.compensationDialog()->setGiven(corvana::ui::CompensationDialog::Given::Bills);
    child<QComboBox>(wizard.compensationDialog(), "standardCombo")->setCurrentIndex(0);
    child<QDoubleSpinBox>(wizard.compensationDialog(), "billsTargetSpin")->setValue(0.95);
    child<QDoubleSpinBox>(wizard.compensationDialog(), "hoursSpin")->setValue(720);
    wizard.compensationDialog()->findChild<corvana::ui::BillsPane*>()->paste(
        QStringLiteral("月份\t有功电量\t无功电量\t反向无功电量\t电费\t运行小时\n"
                       "2025-01\t412,000\t338,000\t\t620,000\t560\n"
                       "2025-02\t298,500\t251,000\t\t452,300\t410\n"
                       "2025-03\t436,800\t301,200\t\t655,200\t600\n"
                       "2025-04\t451,250\t287,600\t\t676,900\t620\n"
                       "2025-05\t468,900\t263,400\t\t703,350\t640\n"
                       "2025-06\t502,300\t240,100\t1,200\t753,450\t660\n"
                       "2025-07\t525,600\t310,500\t\t788,400\t700\n"
                       "2025-08\t531,000\t342,800\t\t796,500\t\n"
                       "2025-09\t489,700\t296,300\t\t734,550\t650\n"
                       "2025-10\t455,300\t270,900\t\t682,950\t630\n"
                       "2025-11\t430,100\t325,700\t\t645,150\t590\n"
                       "2025-12\t418,600\t346,200\t\t627,900\t570\n"));
    // The table lays its scroll bars out in posted events.
    QApplication::processEvents();
    wizard.compensationDialog()->grab().save(target + QStringLiteral("/compensation-bills.png"));
    wizard.compensationDialog()->close();
    // Its details window, drawn at once instead of after its second.
    child<QPushButton>(&wizard, "Command4")->click();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* details = qobject_cast<corvana::ui::DetailsWindow*>(window)) {
            details->timer()->stop();
            details->DrawPic();
            details->grab().save(target + QStringLiteral("/details.png"));
            // Its 工具 → 方案报告… at the default site.
            details->findChild<QAction*>(QStringLiteral("actionSchemeReport"))->trigger();
            if (auto* report = details->findChild<corvana::ui::ReportWindow*>()) {
                report->setSite({});
                report->grab().save(target + QStringLiteral("/details-report.png"));
                report->close();
            }
            details->close();
        }
    }
    // 文件 with a project begun: its name and the mark of unsaved changes beside the menus.
    fillTitleBlock(&wizard, target + QStringLiteral("/title-block.png"));
    grabWithFileMenu(&wizard, target + QStringLiteral("/wizard-project.png"));
    wizard.close();

    corvana::ui::ExplorerWindow explorer(programFolder);
    explorer.show();
    pick(&explorer, "Combo1", 3);
    child<QSlider>(&explorer, "Slider1")->setValue(25);
    child<QSlider>(&explorer, "Slider2")->setValue(10);
    pick(&explorer, "Combo8", 4);
    pick(&explorer, "Combo9", 2);
    QTimer::singleShot(200, &app, [&] {
        explorer.grab().save(target + QStringLiteral("/explorer.png"));
        // 工具 → 方案报告… for the scheme on screen, behind a 7 % reactor with 500/5 A.
        explorer.findChild<QAction*>(QStringLiteral("actionSchemeReport"))->trigger();
        if (auto* report = explorer.findChild<corvana::ui::ReportWindow*>()) {
            corvana::engineering::SiteConditions site;
            site.ratedVoltageV = 450;
            site.detuningPercent = 7;
            site.ctRatio = 100;
            report->setSite(site);
            report->grab().save(target + QStringLiteral("/report.png"));
            // The bill a buyer orders, with two items of the cabinet, and 柜内附件 that edits them.
            corvana::ui::RememberCabinetItems({{"柜体", "800×600×2200, IP30", "面", 1, "含底座"},
                                               {"接线端子", "UK 6N", "只", 24, ""}});
            report->takeRemembered();
            report->show();
            QCoreApplication::processEvents();
            const QTextCursor materials = report->view()->document()->find(
                corvana::language::ShownQText(CORVANA_TEXT("Engineering", "材料清单")));
            report->view()->verticalScrollBar()->setValue(
                static_cast<int>(report->view()
                                     ->document()
                                     ->documentLayout()
                                     ->blockBoundingRect(materials.block())
                                     .top()));
            QCoreApplication::processEvents();
            report->grab().save(target + QStringLiteral("/report-materials.png"));
            QDialog* cabinet = report->editCabinetItems();
            QCoreApplication::processEvents();
            cabinet->grab().save(target + QStringLiteral("/cabinet-items.png"));
            cabinet->reject();
            corvana::ui::RememberCabinetItems({});
            report->takeRemembered();
            // With no reactor and a 1,000 kVA transformer of 5.3 %: the resonance check, its
            // warnings and its chart.
            report->setSite({});
            corvana::engineering::SupplyTransformer transformer;
            transformer.ratingKva = 1000;
            transformer.shortCircuitVoltagePercent = 5.3;
            transformer.noLoadCurrentPercent = 1.5;
            report->setTransformer(transformer);
            report->show();
            report->view()->setFocus();
            QCoreApplication::processEvents();
            const QTextCursor at = report->view()->document()->find(
                corvana::language::ShownQText(CORVANA_TEXT("Engineering", "谐振校验")));
            report->view()->verticalScrollBar()->setValue(static_cast<int>(
                report->view()->document()->documentLayout()->blockBoundingRect(at.block()).top()));
            QCoreApplication::processEvents();
            report->grab().save(target + QStringLiteral("/report-transformer.png"));
            report->setTransformer(std::nullopt);
            // With the factory's year of bills the wizard's dialog took, at 180 yuan a kvar: the
            // months before and after the scheme's bank, the saving and the payback.
            child<QGroupBox>(report, "tariffBox")->setChecked(true);
            child<QDoubleSpinBox>(report, "pricePerKvarSpin")->setValue(180);
            QCoreApplication::processEvents();
            const QTextCursor months = report->view()->document()->find(
                corvana::language::ShownQText(CORVANA_TEXT("Engineering", "各月电费")));
            report->view()->verticalScrollBar()->setValue(
                static_cast<int>(report->view()
                                     ->document()
                                     ->documentLayout()
                                     ->blockBoundingRect(months.block())
                                     .top()));
            QCoreApplication::processEvents();
            report->grab().save(target + QStringLiteral("/report-bills.png"));
            child<QGroupBox>(report, "tariffBox")->setChecked(false);
            report->close();
        }
        fillTitleBlock(&explorer, {});
        grabWithFileMenu(&explorer, target + QStringLiteral("/explorer-project.png"));
        app.quit();
    });
    return QApplication::exec();
}
