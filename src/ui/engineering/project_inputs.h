// SPDX-License-Identifier: GPL-3.0-or-later
// What a project holds of 补偿容量计算's bills and of 方案报告's site, transformer and tariff is
// what the windows remember between runs: one site at a time, whichever window shows it. Opening a
// project puts its values there; saving takes them back.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "project/project_file.h"

namespace corvana::ui {

// The project's bills, site, transformer and price become what the windows remember; a project
// without bills leaves none remembered (another site's months would be taken for its own), one
// without a site leaves the site as the windows have it.
void RememberProjectInputs(const project::Project& project);

// The remembered inputs into the project: the bills as far as the table's months can be read
// (months that cannot be leave the project's own as they were), the site once the report window
// has remembered one, the transformer while its box is ticked, the price per kvar while given.
void TakeRememberedInputs(project::Project& project);

// The cabinet's items of the bill of materials, as 柜内附件 left them (items that are no longer
// valid are left out); remembering them tells the project it changed.
std::vector<engineering::CabinetItem> RememberedCabinetItems();
void RememberCabinetItems(const std::vector<engineering::CabinetItem>& items);
// The Qc of the load 补偿容量计算 or the project last gave, which 方案报告 measures the bank
// against; none: no load known.
std::optional<double> RememberedLoadNeedKvar();
void RememberLoadNeedKvar(const std::optional<double>& kvar);

// Every 方案报告 window open takes the remembered inputs again.
void TakeRememberedInputsInOpenReports();

// The design book of a project as a PDF at the path, with the models of the program folder.
std::function<void(const project::Project&, const QString&)> DesignBookWriter(
    const QString& programFolder);

}  // namespace corvana::ui
