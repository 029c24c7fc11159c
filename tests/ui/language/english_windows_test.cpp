// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in English: started in English, each window, dialog and menu and the sheet show
// no Chinese but the data the user wrote (model names, the contact line), and no caption is
// clipped by the place the Chinese layout gives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "control_lookup.h"
#include "language/language.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"
#include "ui/details/details_window.h"
#include "ui/engineering/compensation_dialog.h"
#include "ui/engineering/report_window.h"
#include "ui/explorer/explorer_window.h"
#include "ui/wizard/wizard_window.h"
#include "visible_texts.h"

namespace corvana::ui {
namespace {

const QString kContact = QStringLiteral("联系电话：010-1");
// The language menu names each language in itself, in either language.
const QStringList kData = {kContact, QStringLiteral("语言/Language"), QStringLiteral("中文")};

class InEnglish : public ::testing::Test {
protected:
    InEnglish()
    {
        language::InstallLanguage(language::Language::English);
        folder.models({{"Single-24", "24||0||0||0"}, {"Master-24", "24||1||0||0"}});
        folder.libraries("10;15;20;25;30", "5;10;16.67");
        folder.contact(kContact.toStdString());
        QFile::copy(QStringLiteral(CORVANA_SOURCE_DIR "/resources/CCP/logo.png"),
                    QString::fromStdString(folder.path() + "/CCP/logo.png"));
    }
    ~InEnglish() override { language::InstallLanguage(language::Language::Chinese); }

    static void pick(const QWidget* window, const char* name, int index)
    {
        test::chooseEntry(test::control<QComboBox>(window, name), index);
    }
    static void click(const QWidget* window, const char* name)
    {
        auto* target = window->findChild<QAbstractButton*>(QString::fromUtf8(name));
        ASSERT_NE(target, nullptr) << name;
        QTest::mouseClick(target, Qt::LeftButton);
    }

    // Captions, option buttons and push buttons show their whole text in the place they have.
    static QStringList clipped(const QWidget* window)
    {
        QStringList found;
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            QString text;
            int needed = 0;
            if (const auto* label = qobject_cast<const QLabel*>(w);
                label != nullptr && !label->wordWrap()) {
                text = label->text();
                needed = label->sizeHint().width();
            } else if (const auto* push = qobject_cast<const QPushButton*>(w)) {
                // A push button's hint has the style's minimum width; its text needs less.
                text = push->text();
                needed = push->fontMetrics().horizontalAdvance(text) + 6;
            } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
                text = button->text();
                needed = button->sizeHint().width();
            }
            if (text.isEmpty() || w->width() == 0)
                continue;
            if (needed > w->width())
                found << w->objectName() + QStringLiteral(": ") + text +
                             QStringLiteral(" (%1 > %2)").arg(needed).arg(w->width());
        }
        return found;
    }

    test::ProgramFolderFixture folder;
    test::ScriptedDialogs dialogs;
};

TEST_F(InEnglish, TheWizardAndEveryWindowItOpens)
{
    WizardWindow window(QString::fromStdString(folder.path()));
    window.setPacingIntervals(0, 0);
    window.show();
    pick(&window, "Combo1", 1);  // a master unit: the warning and the unit lists
    pick(&window, "Combo1", 0);
    auto* total = test::control<QLineEdit>(&window, "Text4");
    total->selectAll();
    QTest::keyClicks(total, QStringLiteral("150"));
    pick(&window, "Combo8", 4);
    pick(&window, "Combo9", 2);
    click(&window, "Command3");
    pick(&window, "Combo10", 0);
    click(&window, "Command4");
    DetailsWindow* details = window.detailsWindow();
    ASSERT_NE(details, nullptr);
    details->DrawPic();
    window.openCompensationDialog();
    details->findChild<QAction*>(QStringLiteral("actionSchemeReport"))->trigger();
    auto* report = details->findChild<ReportWindow*>();
    ASSERT_NE(report, nullptr);

    QStringList texts = test::VisibleTexts(&window);
    for (const QWidget* other :
         {static_cast<const QWidget*>(details), static_cast<const QWidget*>(report),
          static_cast<const QWidget*>(window.compensationDialog())})
        texts << test::VisibleTexts(other);
    const QStringList sheet = test::SheetTexts(details->document()).texts;
    EXPECT_TRUE(sheet.contains(kContact)) << "the contact line is data and stays as written";
    texts << sheet;
    EXPECT_EQ(test::WithChinese(texts, kData), QStringList())
        << test::WithChinese(texts, kData).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(clipped(&window), QStringList())
        << clipped(&window).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(clipped(details), QStringList());
    EXPECT_TRUE(dialogs.shown().empty());
    delete details;
}

TEST_F(InEnglish, TheExplorer)
{
    ExplorerWindow window(QString::fromStdString(folder.path()));
    window.show();
    pick(&window, "Combo1", 1);
    test::control<QComboBox>(&window, "Combo11")->setCurrentIndex(4);
    ASSERT_FALSE(window.collapsed());
    window.findChild<QAction*>(QStringLiteral("actionSchemeReport"))->trigger();
    auto* report = window.findChild<ReportWindow*>();
    ASSERT_NE(report, nullptr);

    QStringList texts = test::VisibleTexts(&window) + test::VisibleTexts(report);
    texts << test::SheetTexts(window.document()).texts;
    EXPECT_EQ(test::WithChinese(texts, kData), QStringList())
        << test::WithChinese(texts, kData).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(clipped(&window), QStringList())
        << clipped(&window).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dialogs.shown().empty());
}

// The same windows without a choice: today's Chinese, the menu of languages included.
TEST(InChinese, TheLanguageMenuOffersBothAndTheWindowsSpeakChinese)
{
    test::ProgramFolderFixture folder;
    test::ScriptedDialogs dialogs;
    folder.models({{"Single-24", "24||0||0||0"}});
    WizardWindow window(QString::fromStdString(folder.path()));
    EXPECT_EQ(test::control<QPushButton>(&window, "Command3")->text(), QStringLiteral("生成方案"));
    auto* menu = window.findChild<QMenu*>(QStringLiteral("menuLanguage"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("语言/Language"));
    EXPECT_TRUE(window.findChild<QAction*>(QStringLiteral("actionLanguageChinese"))->isChecked());
    EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("actionLanguageEnglish"))->isChecked());
}

}  // namespace
}  // namespace corvana::ui
