// SPDX-License-Identifier: GPL-3.0-or-later
// The report of one scheme at its site: for each group (common, split) its steps with nameplate
// and effective kvar, currents and fuses, the controller's C/k, the switching levels and the
// resolution; the bank's totals and current; and the bill of materials.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/message.h"
#include "engine/scheme_params.h"
#include "engineering/cable_size.h"
#include "engineering/site_conditions.h"

namespace corvana::engineering {

enum class GroupKind { Common, Split };

// One controller output and the capacitor behind it.
struct StepReport {
    std::string output;  // G1 …, A1 …, B1 …, C1 … as the sheet names them
    int factor = 0;
    double kvar = 0.0;  // nameplate: factor × C1
    double effectiveKvar = 0.0;
    double currentA = 0.0;
    double designCurrentA = 0.0;
    std::optional<int> fuseA;  // none beyond the largest standard rating
    // The copper cable for the design current; none beyond the largest cross-section (parallel
    // cables) and for a step that draws no current.
    std::optional<CableSize> cable;
};

struct GroupReport {
    GroupKind kind = GroupKind::Common;
    std::string coding;
    int loops = 0;
    double c1Kvar = 0.0;
    double c1EffectiveKvar = 0.0;
    double c1CurrentA = 0.0;
    std::optional<double> cK;  // C/k with a transformer ratio
    // The distinct sums of the loops' factors the controller can switch, 0 first (for the split
    // group those of one phase).
    std::vector<int> levels;
    double resolutionPercent = 0.0;  // C1 as a percentage of the group's total
    double totalKvar = 0.0;          // a split group counts all three phases
    double totalEffectiveKvar = 0.0;
    std::vector<StepReport> steps;  // in sheet order
};

struct BomItem {
    enum class Kind { Capacitor, Switch, Fuse, Cable };
    Kind kind = Kind::Capacitor;
    int phases = 3;
    std::optional<double> kvar;             // capacitors, switches
    std::optional<double> ratedVoltageV;    // capacitors
    std::optional<double> ratingA;          // switches (design current), fuses, cables (capacity)
    std::optional<double> crossSectionMm2;  // cables; none: beyond the largest, in parallel
    int count = 0;
};

// An item of the cabinet the user adds by hand (terminals, a fan, the enclosure): the bill lists
// it as written.
struct CabinetItem {
    std::string name;
    std::string typeRating;
    std::string unit;
    double quantity = 1.0;
    std::string remarks;

    bool operator==(const CabinetItem& o) const
    {
        return name == o.name && typeRating == o.typeRating && unit == o.unit &&
               quantity == o.quantity && remarks == o.remarks;
    }
    bool operator!=(const CabinetItem& o) const { return !(*this == o); }
};

// A row of the bill a buyer orders from: 序号 is its place in the list.
struct MaterialRow {
    base::Message name;
    base::Message typeRating;
    base::Message unit;
    std::optional<double> quantity;  // none: the buyer fills it in (a cable's length)
    base::Message remarks;
};

struct SchemeReport {
    SiteConditions site;
    std::vector<GroupReport> groups;  // those with loops: common, then split
    double totalKvar = 0.0;
    double totalEffectiveKvar = 0.0;
    double bankCurrentA = 0.0;
    // Capacitors, switches, fuses and cables (a count: their lengths are the site's); three-phase
    // first, then ascending.
    std::vector<BomItem> bom;
    // What the buyer orders beyond the steps, as the callers know it: the controller's model (none:
    // no controller row), the loops each of its slave units drives where the model has them, and
    // the cabinet's items the user added.
    std::string controllerModel;
    std::vector<int> slaveUnitLoops;
    std::vector<CabinetItem> cabinetItems;
    // The kvar the load needs (补偿容量计算's Qc) where a load is known: the bank is measured
    // against it.
    std::optional<double> loadNeedKvar;
};

// Checks the site and the C1 of each group with loops (数值无效) and reports the scheme; a coding
// that is none of the table's is a subscript error, as on the sheet.
SchemeReport BuildSchemeReport(const engine::SchemeParams& scheme, const SiteConditions& site);

// The controller of the drawing context into the report: its model, and the slave units that drive
// loops (a model without slave units has none, whatever its unit loops say).
void TakeController(SchemeReport& report, const engine::DrawingContext& context);

// The bill as a buyer orders: the controller and its slave units, the capacitors, the detuning
// reactors, the switches, the fuses, the cables, the current transformer, then the cabinet's items.
std::vector<MaterialRow> Materials(const SchemeReport& report);

// How much the bank at its site falls short of the load's need; none where it delivers it all or
// no load is known.
std::optional<double> LoadShortfallKvar(const SchemeReport& report);

// The item's name and kind as the report shows them: 电容器/投切开关/熔断器/铜芯电缆 with its
// cross-section, 三相/单相.
base::Message BomItemName(const BomItem& item);
base::Message PhasesName(int phases);
// The buyer's bill's column heads (序号, 名称, 型号规格, 单位, 数量, 备注), in the report's table,
// its CSV, the book and the workbook alike.
std::vector<base::Message> BomColumns();

// The buyer's bill of materials as CSV: UTF-8 with a byte-order mark and CRLF line ends, so that
// spreadsheet programs on Chinese Windows open it as a table; its texts in the catalogue's
// language (empty: Chinese).
std::string BomCsv(const SchemeReport& report, const base::TextCatalogue& catalogue = {});

// A number as the report shows it: at most `decimals` decimals, trailing zeros dropped.
std::string ReportNumber(double value, int decimals = 2);

}  // namespace corvana::engineering
