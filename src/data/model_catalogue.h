// SPDX-License-Identifier: GPL-3.0-or-later
// The controller model catalogue: the model files of CCP/CCD under the program folder, the
// ModelSpec read from a model file's first line, and the limits both windows derive from it.
#pragma once

#include <string>
#include <vector>

#include "base/arithmetic.h"
#include "base/error.h"
#include "base/message.h"

namespace corvana::data {

using base::Int16;

struct ModelSpec {
    std::string name;
    Int16 totalOutputs = 0;  // 0 stands for "no model chosen"
    bool hasSlaveUnits = false;
    bool commonOutputsFirst = false;
    bool commonOnly = false;
};

// Display names in catalogue order; an entry is its 0-based position and its name together.
using ModelCatalogue = std::vector<std::string>;

// One listed model file: the name the catalogue shows and the file's own name (its bytes as the
// file system gives them), by which the model is opened again.
struct ModelFile {
    std::string name;
    std::string fileName;
};

// The model folder as a window lists it: the model files in catalogue order, and the entries that
// carry a model's position prefix ("03 ") but are no readable file — a folder, a FIFO, a link to
// nothing or a loop of links — which drop out of the list and are named in ModelFolderNotice.
struct ModelFolderListing {
    std::vector<ModelFile> models;
    std::vector<std::string> broken;  // paths as a user reads them

    ModelCatalogue names() const;
    // The file the entry at the position was listed from, when the name shown for it is `name`;
    // otherwise (the position is no entry, or the box's text is another) the file rebuilt from
    // position and name (ModelFilePath).
    std::string pathOf(const std::string& programFolder, Int16 position,
                       const std::string& name) const;
};

// The model files of <programFolder>/CCP/CCD (sub-folders skipped), sorted by file name so
// that the position prefixes "01 ", "02 ", … match the positions; each name decoded for showing
// (base::decodeDataText) and taken from its fourth character on. A missing model folder is the
// path-not-found error.
ModelFolderListing ListModelFiles(const std::string& programFolder);

// The notice naming a listing's broken entries, a line each; empty when there are none.
base::Message ModelFolderNotice(const ModelFolderListing& listing);

// "01 A" for position 0 and name "A": the two-digit prefix of position + 1, a blank, the name.
std::string ModelFileName(Int16 position, const std::string& name);

// The path of the model file of a catalogue entry. A name that could leave CCP/CCD (a path
// separator, "..", a NUL) is refused with the file-not-found error before any file is touched.
// A file whose name is not UTF-8 (a folder copied from a Chinese Windows system) is opened by
// its own bytes when its decoded name is the one rebuilt from the entry.
std::string ModelFilePath(const std::string& programFolder, Int16 position,
                          const std::string& name);

// The first line of a model file, split at "||" into its fields, with the conversions of the
// fields the system reads. Every failure names the file (as the catalogue shows it), so that a
// user can tell which of the model files is damaged.
class ModelLine {
public:
    // Reads at most base::kShortLineLimit bytes of the first line.
    static ModelLine read(const std::string& programFolder, Int16 position,
                          const std::string& name);
    // The model of a listed entry, opened by the file it was listed from: a gap in the numbers
    // or a broken entry before it costs nothing.
    static ModelLine read(const std::string& programFolder, const ModelFolderListing& listing,
                          Int16 position, const std::string& name);
    // A line that comes from no file (the errors then name none).
    explicit ModelLine(const std::string& line, std::string shownPath = {});

    Int16 totalOutputs() const;       // field 0: decimal, rounded half to even
    bool hasSlaveUnits() const;       // field 1: exactly "1"
    bool commonOutputsFirst() const;  // field 2: exactly "1"
    bool commonOnly() const;          // field 3: exactly "1"

private:
    // Field i; a line with fewer fields is the subscript error.
    const std::string& field(std::size_t index) const;
    base::Error named(const base::Error& error) const;

    std::vector<std::string> m_fields;
    std::string m_shownPath;
};

// The whole ModelSpec of a first line: four fields at least.
ModelSpec ParseModelLine(const std::string& name, const std::string& line);
ModelSpec LoadModelSpec(const std::string& programFolder, Int16 position, const std::string& name);
ModelSpec LoadModelSpec(const std::string& programFolder, const ModelFolderListing& listing,
                        Int16 position);

enum class LoopKind { Common, Split, Master, Slave1, Slave2 };

// The entries of a loop combo box: "0" … totalOutputs for common loops, "0" … totalOutputs \ 3
// for split loops and for each unit; empty for a negative totalOutputs.
std::vector<std::string> LoopChoices(LoopKind kind, Int16 totalOutputs);

// The red hardware warning of step 1.
base::Message ModelWarningText(Int16 totalOutputs);

}  // namespace corvana::data
