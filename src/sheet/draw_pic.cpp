// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/draw_pic.h"

#include <array>
#include <vector>

#include "base/message.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "base/text_util.h"
#include "base/translatable.h"
#include "data/program_folder.h"
#include "engine/coding_table.h"
#include "sheet/terminal_allocation.h"

namespace corvana::sheet {

using base::Data;
using base::Error;
using base::ErrorKind;
using base::Int16;
using base::Message;

namespace {

constexpr float kLeft = 200.0f;
constexpr float kRight = 11300.0f;
constexpr float kRow = 300.0f;
constexpr float kColumn = 1850.0f;                // a sixth of the usable width 11100
constexpr float kTerminalColumnsWidth = 9250.0f;  // five sixths of it
constexpr float kFigureWidth = 1350.0f;
constexpr int kFiguresPerRow = 8;

// A capacity with its unit, as the parameter table shows it.
Message kvarText(const std::string& value)
{
    return CORVANA_TEXT("Sheet", "%1 KVar").arg(value);
}

// A number of the sheet (a terminal, a coding number, a loop count): data in every language.
Message number(int value)
{
    return Data(std::to_string(value));
}

constexpr const char* kLegend[] = {
    QT_TRANSLATE_NOOP(
        "Sheet",
        "注:A1表示A相第1路分补，A2表示A相第2路分补，A3表示A相第3路分补...An表示A相第n路分补；"),
    QT_TRANSLATE_NOOP(
        "Sheet",
        "B1表示B相第1路分补，B2表示B相第2路分补，B3表示B相第3路分补...Bn表示B相第n路分补；"),
    QT_TRANSLATE_NOOP(
        "Sheet",
        "C1表示C相第1路分补，C2表示C相第2路分补，C3表示C相第3路分补...Cn表示C相第n路分补；"),
    QT_TRANSLATE_NOOP("Sheet",
                      "G1表示第1路共补，G2表示第2路共补，G3表示第3路共补...Gn表示第n路共补；"),
    QT_TRANSLATE_NOOP("Sheet", "空端子表示未使用。"),
};

class SheetDrawing {
public:
    SheetDrawing(const SheetInputs& inputs, SheetVariant variant, SheetCanvas& canvas,
                 float& sheetBottom, SheetNotices notices, std::vector<Error>& noticed)
        : m_inputs(inputs),
          m_context(inputs.context),
          m_variant(variant),
          m_canvas(canvas),
          m_bottom(sheetBottom),
          m_notices(notices),
          m_noticed(noticed)
    {
    }

    void draw()
    {
        allocate();
        setHeight();
        m_canvas.BeginPart(SheetPart::Title);
        drawTitle();
        m_canvas.BeginPart(SheetPart::ParameterTable);
        drawParameterTable();
        m_canvas.BeginPart(SheetPart::TerminalTable);
        drawTerminalTable();
        if (m_variant == SheetVariant::Details) {
            m_canvas.BeginPart(SheetPart::Legend);
            drawLegend();
        }
        m_canvas.BeginPart(SheetPart::Wiring);
        drawWiring();
        m_canvas.BeginPart(SheetPart::Footer);
        drawFooter();
    }

private:
    void notice(const Error& error)
    {
        if (m_notices == SheetNotices::StopAtFirst)
            throw error;
        m_noticed.push_back(error);
    }

    // A function code that could not be worked out is a notice wherever it is drawn, and the
    // drawing goes on with an empty code.
    std::string functionCode(int output)
    {
        const Computed<std::string>& code = m_allocation.output(output).functionCode;
        if (code.error) {
            notice(*code.error);
            return {};
        }
        return *code.value;
    }

    void text(float x, float y, const Message& value, float size, bool bold, Colour colour)
    {
        m_canvas.DrawText(x, y, value, size, bold, colour);
    }
    void rule(float y) { m_canvas.FillBox(kLeft, y, kRight, y, kBlack); }
    void line(float x1, float y1, float x2, float y2) { m_canvas.DrawLine(x1, y1, x2, y2, kBlack); }

    void allocate()
    {
        m_canvas.ClearCanvas();
        m_scheme = m_inputs.scheme;
        // Missing coding numbers are a notice at once; the columns that need one stop the
        // drawing where they are reached.
        m_allocation =
            AllocateTerminals(m_scheme, m_context, [&](const Error& error) { notice(error); });
        m_figures = base::checkedAdd(m_scheme.loopsCommon, m_scheme.loopsSplit);
        m_rows = m_figures / kFiguresPerRow + (m_figures % kFiguresPerRow != 0 ? 1 : 0);
    }

    void setHeight()
    {
        const double perBlock = m_context.hasSlaveUnits ? 7.5 : 4.5;
        const double rows = m_allocation.layout.blocks * perBlock + m_rows * 8.0;
        const double height = m_variant == SheetVariant::Details ? (rows + 9 + 4) * 300 + 1080
                                                                 : (rows + 9) * 300 + 760;
        // A sheet is a few pages by nature; a model file with thousands of outputs would ask
        // for a picture of gigabytes.
        if (height > kMaxSheetHeight)
            throw Error(ErrorKind::SheetTooLarge,
                        CORVANA_TEXT("Sheet", "高 %1 缇，上限为 %2 缇")
                            .arg(std::to_string(static_cast<long long>(height)))
                            .arg(std::to_string(static_cast<long long>(kMaxSheetHeight))));
        m_canvas.SetHeight(base::toSingle(height < 9000 ? 9000 : height));
    }

    void drawTitle()
    {
        text(3500, 150, CORVANA_TEXT("Sheet", "Dellmark 补偿方案参考"), 18, true, kBlue);
        m_canvas.FillBox(kLeft, 600, kRight, 612, kRed);
    }

    void drawParameterTable()
    {
        for (float y : {750.0f, 1050.0f, 1350.0f, 1650.0f})
            m_canvas.FillBox(kLeft, y, kRight, y + 12, kBlack);
        const std::array<std::pair<float, float>, 7> bars = {{
            {200, 750},
            {11300, 750},
            {2050, 750},
            {3900, 1050},
            {5750, 1050},
            {7600, 750},
            {9450, 750},
        }};
        for (const auto& [x, top] : bars)
            m_canvas.FillBox(x, top, x + 12, 1650, kBlack);

        const engine::CodingTable& table = engine::CodingTable::standard();
        auto cell = [&](int column, float y, const Message& value, bool label) {
            text(280 + kColumn * static_cast<float>(column), y, value, 10, false,
                 label ? kBlue : kBlack);
        };
        cell(0, 842, CORVANA_TEXT("Sheet", "仪表型号"), true);
        cell(1, 842, Data(m_context.modelName), false);
        cell(4, 842, CORVANA_TEXT("Sheet", "方案总补偿容量"), true);
        cell(5, 842, kvarText(std::to_string(m_scheme.total)), false);
        cell(0, 1142, CORVANA_TEXT("Sheet", "共补C1容量"), true);
        cell(1, 1142, kvarText(std::to_string(m_scheme.c1Common)), false);
        cell(2, 1142, CORVANA_TEXT("Sheet", "共补输出编码"), true);
        cell(3, 1142, Data(table.text(m_allocation.commonCodingIndex)), false);
        cell(4, 1142, CORVANA_TEXT("Sheet", "共补输出回路"), true);
        cell(5, 1142, Data(" " + std::to_string(m_scheme.loopsCommon)), false);
        cell(0, 1442, CORVANA_TEXT("Sheet", "分补C1容量"), true);
        cell(1, 1442, kvarText(SplitC1Text(m_scheme.c1Split)), false);
        cell(2, 1442, CORVANA_TEXT("Sheet", "分补输出编码"), true);
        cell(3, 1442, Data(table.text(m_allocation.splitCodingIndex)), false);
        cell(4, 1442, CORVANA_TEXT("Sheet", "分补输出回路"), true);
        cell(5, 1442, Data(" " + std::to_string(m_scheme.loopsSplit)), false);
    }

    void drawTerminalTable()
    {
        m_bottom = 1800;
        text(280, m_bottom + 92, CORVANA_TEXT("Sheet", "控制器的控制端子功能分配结果如下："), 10,
             true, kBlack);
        m_bottom += 380;

        const TerminalLayout& layout = m_allocation.layout;
        const int perBlock = layout.columnsPerBlock;
        for (int block = 0; block < layout.blocks; ++block) {
            const float y = m_bottom;
            float top = y;
            if (layout.slaveLayout) {
                for (float r : {y, y + 300, y + 600})
                    rule(r);
                m_canvas.FillBox(200, y, 212, y + 900, kBlack);
                m_canvas.FillBox(11300, y, 11312, y + 900, kBlack);
                m_canvas.FillBox(2050, y + 300, 2062, y + 600, kBlack);
                text(280, y + 380, CORVANA_TEXT("Sheet", "原控制端子编号"), 10, true, kBlue);
                text(4780, y + 680, CORVANA_TEXT("Sheet", "主副机统一端子编号"), 10, true, kBlue);
                top = y + 900;
            }
            for (int r = 0; r <= 4; ++r)
                rule(top + kRow * static_cast<float>(r));
            m_canvas.FillBox(200, top, 212, top + 1200, kBlack);
            text(280, top + 80, CORVANA_TEXT("Sheet", "控制端子编号"), 10, true, kBlue);
            text(280, top + 380, CORVANA_TEXT("Sheet", "分配功能编号"), 10, true, kBlue);
            text(280, top + 680, CORVANA_TEXT("Sheet", "编码编号"), 10, true, kBlue);
            text(280, top + 980, CORVANA_TEXT("Sheet", "驱动容量(KVar)"), 10, true, kBlue);

            for (int j = 0; j <= perBlock; ++j) {
                const float x = 2050.0f + static_cast<float>(j) * kTerminalColumnsWidth /
                                              static_cast<float>(perBlock);
                m_canvas.FillBox(x, top, x + 12, top + 1200, kBlack);
                if (j == perBlock)
                    break;
                const TerminalColumn& column =
                    layout.columns[static_cast<std::size_t>(block) *
                                       static_cast<std::size_t>(perBlock) +
                                   static_cast<std::size_t>(j)];
                drawColumn(column, x, top);
                if (layout.slaveLayout) {
                    m_canvas.FillBox(x, top - 600, x + 12, top - 300, kBlack);
                    text(x + 80, top - 520, number(column.unitNumber), 10, false, kBlack);
                }
            }
            if (layout.slaveLayout) {
                text(280, y + 80, m_allocation.caption, 10, true, kBlue);
                m_bottom = y + 2250;
            } else {
                m_bottom = y + 1350;
            }
        }
    }

    void drawColumn(const TerminalColumn& column, float x, float top)
    {
        if (column.kind == ColumnKind::Blank)
            return;
        text(x + 80, top + 80, number(column.shown), 10, false, kBlack);
        if (column.kind == ColumnKind::Empty) {
            text(x + 80, top + 380, CORVANA_TEXT("Sheet", "空"), 10, false, kBlack);
            return;
        }
        const OutputAssignment& output = m_allocation.output(column.output);
        text(x + 80, top + 380, Data(functionCode(column.output)), 10, false, kBlack);
        // An output beyond the coding numbers (unit loops adding up to more than the scheme's
        // outputs) has none: the drawing stops here.
        if (!output.codingNumber)
            throw Error(ErrorKind::SubscriptOutOfRange);
        text(x + 80, top + 680, number(*output.codingNumber), 10, false, kBlack);
        // A common capacity is a text of its own, a split one is printed at the position.
        if (output.common) {
            text(x + 80, top + 980, Data(output.capacityText.get()), 9, false, kBlack);
        } else {
            m_canvas.SetTextPosition(x + 80, top + 980);
            m_canvas.SetFontSize(9);
            m_canvas.PrintText(Data(output.capacityText.get()));
        }
    }

    void drawLegend()
    {
        for (int i = 0; i < 5; ++i) {
            text(i == 0 ? 280 : 680, m_bottom + 92, Message("Sheet", kLegend[i]), 10, false,
                 kBlack);
            m_bottom += i < 4 ? 300 : 380;
        }
    }

    void drawWiring()
    {
        text(280, m_bottom + 92, CORVANA_TEXT("Sheet", "控制器的控制端子接线图如下："), 10, true,
             kBlack);
        m_bottom += 380;

        if (m_rows == 0)
            throw Error(ErrorKind::DivisionByZero);  // a scheme without loops has no rows
        const int perRow = m_figures / m_rows + (m_figures % m_rows != 0 ? 1 : 0);
        int output = 0;
        for (int row = 0; row < m_rows; ++row) {
            const int figures = row < m_rows - 1 ? perRow : m_figures - perRow * (m_rows - 1);
            drawWiringRow(figures, output);
            m_bottom += 2400;
        }
    }

    void drawWiringRow(int figures, int& output)
    {
        const float y = m_bottom;
        const std::array<const char*, 4> buses = {"A", "B", "C", "N"};
        for (int b = 0; b < 4; ++b)
            text(280, y + 200.0f * static_cast<float>(b), Data(buses[static_cast<std::size_t>(b)]),
                 8, false, kBlack);
        for (int b = 0; b < 4; ++b)
            line(500, y + 200.0f * static_cast<float>(b), 11300,
                 y + 200.0f * static_cast<float>(b));

        const float width = 10800.0f / static_cast<float>(figures);
        const float spare = width - kFigureWidth;
        for (int j = 0; j < figures; ++j) {
            ++output;
            if (output > m_allocation.layout.usedOutputs)
                return;
            const std::string code = functionCode(output);
            if (code.rfind('G', 0) != 0) {
                drawThreeOutputFigure(width * static_cast<float>(j) + 500, spare, y, output);
                output += 2;
            } else {
                drawThreePhaseFigure(width * static_cast<float>(j) + 500 + spare / 3, y, code);
            }
        }
    }

    void drawThreeOutputFigure(float x0, float spare, float y, int firstOutput)
    {
        for (int m = 0; m < 3; ++m) {
            const float x =
                x0 + 150 + 450.0f * static_cast<float>(m) + static_cast<float>(m + 1) * spare / 4;
            const std::string code = functionCode(firstOutput + m);
            const float bus = code.find('A') != std::string::npos   ? y
                              : code.find('B') != std::string::npos ? y + 200
                                                                    : y + 400;
            m_canvas.DrawCircle(x, bus, 25);
            line(x, bus, x, y + 800);
            line(x, y + 800, x + 100, y + 1000);
            line(x, y + 1000, x, y + 1400);
            text(x + 80, y + 1080, Data(code), 8, false, kBlack);
            line(x - 80, y + 1400, x + 80, y + 1400);
            line(x - 80, y + 1500, x + 80, y + 1500);
            line(x, y + 1500, x, y + 1900);
            line(x - 80, y + 1900, x + 80, y + 1900);
            text(x, y + 1980, Data("N"), 8, false, kBlack);
        }
    }

    void drawThreePhaseFigure(float x, float y, const std::string& code)
    {
        m_canvas.DrawCircle(x + 150, y, 25);
        m_canvas.DrawCircle(x + 600, y + 200, 25);
        m_canvas.DrawCircle(x + 1050, y + 400, 25);
        line(x + 150, y, x + 150, y + 800);
        line(x + 600, y + 200, x + 600, y + 800);
        line(x + 1050, y + 400, x + 1050, y + 800);
        line(x + 150, y + 800, x + 250, y + 1000);
        line(x + 600, y + 800, x + 700, y + 1000);
        line(x + 1050, y + 800, x + 1150, y + 1000);
        for (int i = 0; i <= 20; ++i) {
            const float dash = x + 50 + 60.0f * static_cast<float>(i);
            line(dash, y + 900, dash + 40, y + 900);
        }
        text(x + 1130, y + 1080, Data(code), 8, false, kBlack);
        line(x + 150, y + 1000, x + 150, y + 1900);
        line(x + 600, y + 1000, x + 600, y + 1450);
        line(x + 1050, y + 1000, x + 1050, y + 1900);
        line(x + 150, y + 1900, x + 1055, y + 1900);
        line(x + 150, y + 1900, x + 610, y + 1440);
        line(x + 600, y + 1440, x + 1055, y + 1900);
        line(x + 390, y + 1750, x + 550, y + 1750);
        line(x + 650, y + 1750, x + 810, y + 1750);
        line(x + 550, y + 1700, x + 550, y + 1830);
        line(x + 650, y + 1700, x + 650, y + 1830);
    }

    void drawFooter()
    {
        m_canvas.FillBox(kLeft, m_bottom + 300, kRight, m_bottom + 312, kRed);
        text(4400, m_bottom + 380, Data(m_inputs.contactLine), 8, true, kBlack);
        m_bottom += 900;
    }

    const SheetInputs& m_inputs;
    const engine::DrawingContext& m_context;
    SheetVariant m_variant;
    SheetCanvas& m_canvas;
    float& m_bottom;
    SheetNotices m_notices;
    std::vector<Error>& m_noticed;

    engine::SchemeParams m_scheme;
    TerminalAllocation m_allocation;
    int m_figures = 0;
    int m_rows = 0;
};

}  // namespace

DrawOutcome DrawPic(const SheetInputs& inputs, SheetVariant variant, SheetCanvas& canvas,
                    float& sheetBottom, SheetNotices notices)
{
    DrawOutcome outcome;
    try {
        SheetDrawing(inputs, variant, canvas, sheetBottom, notices, outcome.notices).draw();
        outcome.completed = true;
    } catch (const Error& error) {
        outcome.error = error;
    }
    return outcome;
}

std::string LoadContactLine(const std::string& programFolder)
{
    const std::string path = data::ProgramFolder(programFolder).contactFile();
    if (!base::pathExists(path))
        return {};  // the footer then carries no contact line
    return base::decodeDataText(base::readFirstLine(path, base::kShortLineLimit));
}

std::string SplitC1Text(float c1Split)
{
    const std::string general = base::generalText(c1Split);
    return general.find('.') != std::string::npos ? base::formatHash0(c1Split) : general;
}

}  // namespace corvana::sheet
