// SPDX-License-Identifier: GPL-3.0-or-later
// A wizard without a window that adds capacities to its program folder's libraries through the
// list editor, one save after each addition, as a user of a second window on the same folder
// would. Arguments: program folder, first capacity, count; every fourth capacity also goes to the
// split library. Exit status 0 when every addition was saved.
#include <iostream>
#include <optional>
#include <string>

#include "base/error.h"
#include "forms/wizard_form.h"

int main(int argc, char* argv[])
{
    using namespace corvana;
    if (argc != 4)
        return 64;
    const std::string folder = argv[1];
    const int first = std::stoi(argv[2]);
    const int count = std::stoi(argv[3]);
    forms::FolderLibraryStore store(folder);
    forms::WizardForm form(folder, store);
    std::optional<forms::Refusal> refused;
    try {
        if (base::Message notices = form.InitWizard(); !notices.empty())
            refused = forms::Refusal{std::move(notices), base::kSystemTitle};
        form.userSelect(forms::OptionId::CustomList);
        for (int i = 0; i < count; ++i) {
            const std::string capacity = std::to_string(first + i);
            for (const forms::OptionId kind :
                 {forms::OptionId::AddToCommon, forms::OptionId::AddToSplit}) {
                if (kind == forms::OptionId::AddToSplit && i % 4 != 0)
                    continue;
                form.select(kind);
                form.setText(forms::TextId::CustomCapacity, capacity);
                if (auto refusal = form.clickAddCustom(); refusal && !refused)
                    refused = std::move(refusal);
            }
        }
    } catch (const base::Error& error) {
        std::cerr << error.description() << '\n';
        return 4;
    }
    if (refused) {
        std::cerr << refused->text.text() << '\n';
        return 2;
    }
    return 0;
}
