// SPDX-License-Identifier: GPL-3.0-or-later
// DrawPic: the whole scheme sheet of one scheme — title, parameter table, terminal table,
// legend, wiring diagram, footer — drawn onto a canvas from the sheet inputs, with the running
// vertical position sheetBottom that tells the viewport and the printing how tall the sheet is.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "engine/scheme_params.h"
#include "sheet/sheet_canvas.h"

namespace corvana::sheet {

// The details window draws the full sheet; the explorer leaves out the legend and sizes its
// canvas without the legend's rows.
enum class SheetVariant { Details, Explorer };

struct SheetInputs {
    engine::SchemeParams scheme;
    engine::DrawingContext context;  // model, outputs, slave units, order, unit loops
    std::string contactLine;         // the footer's text
};

// The allocation's own error traps (a function code or the coding numbers that could not be
// worked out) leave a hole in the sheet and a notice. A window's user reads the notices and sees
// the sheet drawn on; a script would get a sheet with holes, so there the first notice ends the
// drawing as its error.
enum class SheetNotices { Collect, StopAtFirst };

struct DrawOutcome {
    bool completed = false;
    std::optional<base::Error> error;  // why the drawing stopped, when it did
    std::vector<base::Error> notices;  // in the order the drawing met them
};

// Draws the sheet anew. sheetBottom is the window's own value: it advances as the sheet is
// drawn and keeps its last value when an error stops the drawing (what was drawn stays). After a
// complete drawing the caller fits its viewport.
DrawOutcome DrawPic(const SheetInputs& inputs, SheetVariant variant, SheetCanvas& canvas,
                    float& sheetBottom, SheetNotices notices = SheetNotices::Collect);

// The sheet windows' outer width in twips: while no sheet is shown, and the one that fitting the
// viewport sets after a complete drawing.
inline constexpr int kWidthNoSheet = 11640;
inline constexpr int kWidthSheetFits = 11700;
inline constexpr int kWidthSheetOverflows = 11970;
inline constexpr float kVisibleSheetHeight = 9000.0f;
inline int FittedWidth(float sheetBottom)
{
    return sheetBottom >= kVisibleSheetHeight ? kWidthSheetOverflows : kWidthSheetFits;
}

// The tallest sheet DrawPic draws, in twips (13333 pixels on the raster canvas): about four
// times the sheet of a 99-output model with slave units. A taller one is the error 方案图过大.
inline constexpr double kMaxSheetHeight = 200000.0;

// The split C1 as the parameter table shows it: one decimal when it has a fraction (16.67 →
// 16.7), else its general text (5).
std::string SplitC1Text(float c1Split);

// The first line of CCP/contact under the program folder, decoded for showing (a line written on
// Chinese Windows is GB18030); empty when the file is missing. A file that is there but cannot be
// read, or whose line is longer than base::kShortLineLimit, is an error naming it.
std::string LoadContactLine(const std::string& programFolder);

}  // namespace corvana::sheet
