// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/model_catalogue.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "base/error.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "base/text_util.h"
#include "base/translatable.h"
#include "data/program_folder.h"

namespace fs = std::filesystem;

namespace corvana::data {

using base::Error;
using base::ErrorKind;

namespace {

std::string modelFolder(const std::string& programFolder)
{
    return ProgramFolder(programFolder).modelFolder();
}

// The name from its fourth character on, counting UTF-8 characters, not bytes.
std::string withoutPrefix(const std::string& fileName)
{
    std::size_t at = 0;
    for (int skipped = 0; skipped < 3 && at < fileName.size(); ++skipped) {
        ++at;
        while (at < fileName.size() && (static_cast<unsigned char>(fileName[at]) & 0xC0U) == 0x80U)
            ++at;
    }
    return fileName.substr(at);
}

bool isSafeName(const std::string& name)
{
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

// "03 X": two digits and a blank, the mark of an entry meant as a model file.
bool hasPositionPrefix(const std::string& fileName)
{
    return fileName.size() >= 3 && std::isdigit(static_cast<unsigned char>(fileName[0])) != 0 &&
           std::isdigit(static_cast<unsigned char>(fileName[1])) != 0 && fileName[2] == ' ';
}

}  // namespace

ModelFolderListing ListModelFiles(const std::string& programFolder)
{
    const std::string folder = modelFolder(programFolder);
    std::error_code ec;
    if (!fs::is_directory(fs::u8path(folder), ec))
        throw Error(ErrorKind::PathNotFound, folder);

    std::vector<std::string> fileNames;
    std::vector<std::string> broken;
    fs::directory_iterator it(fs::u8path(folder), ec);
    if (ec)
        throw Error(ErrorKind::PermissionDenied, folder);
    for (const fs::directory_entry& entry : it) {
        std::error_code typeError;
        std::string fileName = entry.path().filename().u8string();
        if (entry.is_regular_file(typeError))
            fileNames.push_back(std::move(fileName));
        else if (hasPositionPrefix(fileName))
            broken.push_back(std::move(fileName));
    }
    std::sort(fileNames.begin(), fileNames.end());
    std::sort(broken.begin(), broken.end());

    ModelFolderListing listing;
    listing.models.reserve(fileNames.size());
    for (std::string& fileName : fileNames) {
        std::string name = withoutPrefix(base::decodeDataText(fileName));
        listing.models.push_back({std::move(name), std::move(fileName)});
    }
    for (const std::string& fileName : broken)
        listing.broken.push_back(folder + "/" + base::decodeDataText(fileName));
    return listing;
}

ModelCatalogue ModelFolderListing::names() const
{
    ModelCatalogue catalogue;
    catalogue.reserve(models.size());
    for (const ModelFile& model : models)
        catalogue.push_back(model.name);
    return catalogue;
}

std::string ModelFolderListing::pathOf(const std::string& programFolder, Int16 position,
                                       const std::string& name) const
{
    if (position >= 0 && static_cast<std::size_t>(position) < models.size() &&
        models[static_cast<std::size_t>(position)].name == name)
        return modelFolder(programFolder) + "/" +
               models[static_cast<std::size_t>(position)].fileName;
    return ModelFilePath(programFolder, position, name);
}

base::Message ModelFolderNotice(const ModelFolderListing& listing)
{
    std::vector<base::Message> lines;
    for (const std::string& path : listing.broken)
        lines.push_back(CORVANA_TEXT("Data", "不是可读的型号文件，未列入型号目录：%1").arg(path));
    return base::Message::Joined(std::move(lines), "\n");
}

std::string ModelFileName(Int16 position, const std::string& name)
{
    const Int16 number = base::checkedAdd(position, 1);
    const std::string prefix = (position < 9 ? "0" : "") + std::to_string(number);
    return prefix + " " + name;
}

std::string ModelFilePath(const std::string& programFolder, Int16 position, const std::string& name)
{
    const std::string folder = modelFolder(programFolder);
    const std::string fileName = ModelFileName(position, name);
    const std::string path = folder + "/" + fileName;
    if (!isSafeName(name))
        throw Error(ErrorKind::FileNotFound, path);
    std::error_code ec;
    if (fs::exists(fs::u8path(path), ec))
        return path;
    // The rebuilt name is the decoded one; a file named in another encoding is found by it.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::u8path(folder), ec)) {
        const std::string bytes = entry.path().filename().u8string();
        if (!base::isValidUtf8(bytes) && base::decodeDataText(bytes) == fileName)
            return folder + "/" + bytes;
    }
    return path;
}

ModelLine ModelLine::read(const std::string& programFolder, const ModelFolderListing& listing,
                          Int16 position, const std::string& name)
{
    const std::string path = listing.pathOf(programFolder, position, name);
    // Named as the catalogue shows it: file errors name the path they opened, whose bytes may be
    // in another encoding.
    const std::string folder = modelFolder(programFolder);
    const std::string shown = folder + "/" + base::decodeDataText(path.substr(folder.size() + 1));
    try {
        return ModelLine(base::readFirstLine(path, base::kShortLineLimit), shown);
    } catch (const Error& error) {
        throw Error(error.kind(), shown);
    }
}

ModelLine ModelLine::read(const std::string& programFolder, Int16 position, const std::string& name)
{
    // No listing: the file rebuilt from position and name.
    return read(programFolder, ModelFolderListing{}, position, name);
}

ModelLine::ModelLine(const std::string& line, std::string shownPath)
    : m_fields(base::splitText(line, "||")), m_shownPath(std::move(shownPath))
{
}

Error ModelLine::named(const Error& error) const
{
    return m_shownPath.empty() ? error : error.inFile(m_shownPath);
}

const std::string& ModelLine::field(std::size_t index) const
{
    if (index >= m_fields.size())
        throw named(Error(ErrorKind::SubscriptOutOfRange));
    return m_fields[index];
}

Int16 ModelLine::totalOutputs() const
{
    const std::string& text = field(0);
    Int16 outputs = 0;
    try {
        outputs = base::textToInt16(text);
    } catch (const Error& error) {
        throw named(error);
    }
    // A controller has no fewer than no outputs; a negative count would pass as a model with
    // empty loop lists and fail much later without naming its file.
    if (outputs < 0) {
        const std::string count = std::to_string(outputs);
        throw Error(
            ErrorKind::InvalidValue,
            m_shownPath.empty()
                ? CORVANA_TEXT("Data", "输出回路数不能为负（%1）").arg(count)
                : CORVANA_TEXT("Data", "输出回路数不能为负（%1）：%2").arg(count).arg(m_shownPath));
    }
    return outputs;
}

bool ModelLine::hasSlaveUnits() const
{
    return field(1) == "1";
}

bool ModelLine::commonOutputsFirst() const
{
    return field(2) == "1";
}

bool ModelLine::commonOnly() const
{
    return field(3) == "1";
}

namespace {

ModelSpec specOf(const std::string& name, const ModelLine& line)
{
    ModelSpec model;
    model.name = name;
    model.totalOutputs = line.totalOutputs();
    model.commonOnly = line.commonOnly();
    model.hasSlaveUnits = line.hasSlaveUnits();
    model.commonOutputsFirst = line.commonOutputsFirst();
    return model;
}

}  // namespace

ModelSpec ParseModelLine(const std::string& name, const std::string& line)
{
    return specOf(name, ModelLine(line));
}

ModelSpec LoadModelSpec(const std::string& programFolder, Int16 position, const std::string& name)
{
    return specOf(name, ModelLine::read(programFolder, position, name));
}

ModelSpec LoadModelSpec(const std::string& programFolder, const ModelFolderListing& listing,
                        Int16 position)
{
    if (position < 0 || static_cast<std::size_t>(position) >= listing.models.size())
        throw Error(ErrorKind::SubscriptOutOfRange);
    const std::string& name = listing.models[static_cast<std::size_t>(position)].name;
    return specOf(name, ModelLine::read(programFolder, listing, position, name));
}

std::vector<std::string> LoopChoices(LoopKind kind, Int16 totalOutputs)
{
    std::vector<std::string> choices;
    if (totalOutputs < 0)
        return choices;
    const int last = kind == LoopKind::Common ? totalOutputs : totalOutputs / 3;
    choices.reserve(static_cast<std::size_t>(last) + 1);
    for (int loops = 0; loops <= last; ++loops)
        choices.push_back(std::to_string(loops));
    return choices;
}

base::Message ModelWarningText(Int16 totalOutputs)
{
    return CORVANA_TEXT("Data",
                        "注意：受硬件的限制，该控制器总输出回路数不得大于%1，"
                        "请慎重规划每只电容器的容量使其总输出路数在允许范围内。")
        .arg(std::to_string(totalOutputs));
}

}  // namespace corvana::data
