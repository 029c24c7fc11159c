// SPDX-License-Identifier: GPL-3.0-or-later
// The 补偿容量计算 dialog: the result follows the fields for each kind of load, a refused value
// says why and fills nothing, and 填入 hands over the whole kvar or says why it cannot.
#include "ui/engineering/compensation_dialog.h"

#include <gtest/gtest.h>

#include <QTest>

#include "box_edits.h"
#include "control_lookup.h"
#include "language/language.h"
#include "scripted_dialogs.h"

namespace corvana::ui {
namespace {

class CompensationDialogTest : public ::testing::Test {
protected:
    CompensationDialogTest()
        : dialog([this](int kvar) {
              filled.push_back(kvar);
              return accepting;
          })
    {
    }

    QDoubleSpinBox* spin(const char* name) { return test::control<QDoubleSpinBox>(&dialog, name); }
    QString result() { return test::control<QLabel>(&dialog, "resultLabel")->text(); }
    QPushButton* fill() { return test::control<QPushButton>(&dialog, "fillButton"); }

    test::ScriptedDialogs dialogs;
    std::vector<int> filled;
    bool accepting = true;
    CompensationDialog dialog;
};

TEST_F(CompensationDialogTest, TheResultFollowsEachKindOfLoad)
{
    const struct {
        CompensationDialog::Given given;
        const char* field;
        double value;
        double rounded;
        const char* shown;
    } cases[] = {
        // 1239 · (0.75 − 0.328684) = 522.01 from 0.80 to the default target 0.95
        {CompensationDialog::Given::ActivePower, "powerSpin", 1239, 523, "522.01 kvar"},
        // 500 kVA at 0.80: 400 kW, 168.53 kvar
        {CompensationDialog::Given::ApparentPower, "apparentSpin", 500, 169, "168.53 kvar"},
        // √3 · 400 · 180 A = 124.71 kVA at 0.80: 99.77 kW, 42.03 kvar
        {CompensationDialog::Given::VoltageCurrent, "voltageSpin", 400, 43, "42.03 kvar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        dialog.setGiven(c.given);
        spin(c.field)->setValue(c.value);
        EXPECT_TRUE(spin(c.field)->isEnabled());
        ASSERT_TRUE(dialog.need().has_value());
        EXPECT_EQ(dialog.need()->requiredRoundedKvar, c.rounded);
        EXPECT_TRUE(result().contains(QString::fromUtf8(c.shown))) << result().toStdString();
        EXPECT_TRUE(
            result().contains(QStringLiteral("装设 %1 kvar 后功率因数 0.95").arg(c.rounded)))
            << result().toStdString();
        EXPECT_TRUE(fill()->isEnabled());
    }
    EXPECT_FALSE(spin("powerSpin")->isEnabled()) << "only the fields of the given load";
    EXPECT_TRUE(result().contains(QStringLiteral("补偿后线电流"))) << "with a voltage";
}

TEST_F(CompensationDialogTest, ARefusedValueSaysWhyAndFillsNothing)
{
    // Each box holds only what its range takes; together they can still give a load beyond one.
    dialog.setGiven(CompensationDialog::Given::ApparentPower);
    spin("apparentSpin")->setValue(0.01);  // 0.008 kW at cos φ 0.80
    EXPECT_FALSE(dialog.need().has_value());
    EXPECT_TRUE(result().contains(QStringLiteral(
        "由视在功率与功率因数得出的有功功率须在 0.01 kW 至 100000 kW 之间（给出 0.008 kW）")))
        << result().toStdString();
    EXPECT_FALSE(fill()->isEnabled());

    dialog.setGiven(CompensationDialog::Given::ActivePower);

    spin("powerFactorSpin")->setValue(0.97);  // already above the target
    EXPECT_TRUE(result().contains(QStringLiteral("无需补偿")));
    EXPECT_FALSE(fill()->isEnabled());
}

TEST_F(CompensationDialogTest, NoBoxHoldsAValueTheComputationRefuses)
{
    const struct {
        CompensationDialog::Given given;
        const char* box;
    } cases[] = {
        {CompensationDialog::Given::ActivePower, "powerSpin"},
        {CompensationDialog::Given::ApparentPower, "apparentSpin"},
        {CompensationDialog::Given::VoltageCurrent, "voltageSpin"},
        {CompensationDialog::Given::VoltageCurrent, "currentSpin"},
        {CompensationDialog::Given::ActivePower, "powerFactorSpin"},
        {CompensationDialog::Given::ActivePower, "targetSpin"},
    };
    for (const auto& c : cases) {
        dialog.setGiven(c.given);
        // At cos φ 1 every load is its active power: only the box tried can be refused.
        spin("powerFactorSpin")->setValue(1.0);
        spin("targetSpin")->setValue(1.0);
        const double before = spin(c.box)->value();
        for (const double tried : {-1e308, 0.0, 1e308}) {
            spin(c.box)->setValue(tried);
            EXPECT_TRUE(dialog.need().has_value())
                << c.box << " holding " << spin(c.box)->value() << ": " << result().toStdString();
        }
        spin(c.box)->setValue(before);
    }
}

TEST_F(CompensationDialogTest, FillHandsOverTheWholeKvarOrSaysWhyNot)
{
    spin("powerSpin")->setValue(355);  // 149.57 kvar
    QTest::mouseClick(fill(), Qt::LeftButton);
    EXPECT_EQ(filled, std::vector<int>{150});
    EXPECT_TRUE(dialogs.shown().empty());

    accepting = false;
    QTest::mouseClick(fill(), Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].text, "第 3 步的补偿总容量现在不能更改，未填入");

    spin("powerSpin")->setValue(100000);  // 42132 kvar: beyond the total's range
    QTest::mouseClick(fill(), Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 2U);
    EXPECT_EQ(dialogs.shown()[1].text,
              "所需补偿容量 42132 kvar 超出补偿总容量的范围（至多 32767）");
    EXPECT_EQ(filled.size(), 2U);
}

// The number boxes take the standard editing keys; their own filter refuses a paste their number
// cannot hold as a whole, and a copied spreadsheet cell loses the blanks around it.
TEST_F(CompensationDialogTest, EveryBoxEditsAsBoxesDo)
{
    using test::overAll;
    using test::pasteByKeys;
    using test::pasteFromMenu;
    using test::typing;
    const struct {
        const char* box;
        double start;
        const char* what;
        test::BoxEdit edit;
        double value;
    } cases[] = {
        {"powerSpin", 100, "Ctrl+A, 250", overAll(typing("250")), 250},
        {"powerSpin", 100, "Ctrl+A, Ctrl+V of 1a", overAll(pasteByKeys("1a")), 100},
        {"powerSpin", 100, "Ctrl+A, menu paste of a spreadsheet cell",
         overAll(pasteFromMenu("\t315\r\n")), 315},
        {"powerFactorSpin", 0.8, "Ctrl+A, Ctrl+V of 0.9", overAll(pasteByKeys("0.9")), 0.9},
        {"targetSpin", 0.95, "Shift+Home, Delete, 0.98",
         [](QWidget* box) {
             test::deleteToStart()(box);
             typing("0.98")(box);
         },
         0.98},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + ": " + c.what);
        QDoubleSpinBox* box = spin(c.box);
        box->setValue(c.start);
        c.edit(box);
        EXPECT_DOUBLE_EQ(box->value(), c.value) << box->text().toStdString();
    }
}

// Started in English, a refusal reads in English: the kind, the value's name and its range.
TEST(CompensationDialogInEnglish, ARefusalSaysWhyInEnglish)
{
    struct English {
        English() { language::InstallLanguage(language::Language::English); }
        ~English() { language::InstallLanguage(language::Language::Chinese); }
    } english;
    test::ScriptedDialogs dialogs;
    CompensationDialog dialog([](int) { return true; });
    dialog.setGiven(CompensationDialog::Given::ApparentPower);
    test::control<QDoubleSpinBox>(&dialog, "apparentSpin")->setValue(0.01);
    const QString result = test::control<QLabel>(&dialog, "resultLabel")->text();
    EXPECT_TRUE(result.contains(QStringLiteral(
        "Invalid value: Active power from apparent power and power factor must be between 0.01 kW "
        "and 100000 kW (given: 0.008 kW)")))
        << result.toStdString();
}

}  // namespace
}  // namespace corvana::ui
