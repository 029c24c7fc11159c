#include "data/model_catalogue.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/error.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "base/text_util.h"

namespace fs = std::filesystem;

namespace corvana::data {

using base::Error;
using base::ErrorKind;

namespace {

std::string modelFolder(const std::string& programFolder)
{
    return programFolder + "/CCP/CCD";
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

}  // namespace

ModelCatalogue ListModels(const std::string& programFolder)
{
    const std::string folder = modelFolder(programFolder);
    std::error_code ec;
    if (!fs::is_directory(fs::u8path(folder), ec))
        throw Error(ErrorKind::PathNotFound, folder);

    std::vector<std::string> fileNames;
    fs::directory_iterator it(fs::u8path(folder), ec);
    if (ec)
        throw Error(ErrorKind::PermissionDenied, folder);
    for (const fs::directory_entry& entry : it) {
        std::error_code typeError;
        if (entry.is_regular_file(typeError))
            fileNames.push_back(entry.path().filename().u8string());
    }
    std::sort(fileNames.begin(), fileNames.end());

    ModelCatalogue catalogue;
    catalogue.reserve(fileNames.size());
    for (const std::string& fileName : fileNames)
        catalogue.push_back(withoutPrefix(fileName));
    return catalogue;
}

std::string ModelFileName(Int16 position, const std::string& name)
{
    const Int16 number = base::checkedAdd(position, 1);
    const std::string prefix = (position < 9 ? "0" : "") + std::to_string(number);
    return prefix + " " + name;
}

std::string ModelFilePath(const std::string& programFolder, Int16 position, const std::string& name)
{
    const std::string path = modelFolder(programFolder) + "/" + ModelFileName(position, name);
    if (!isSafeName(name))
        throw Error(ErrorKind::FileNotFound, path);
    return path;
}

std::string ReadModelLine(const std::string& programFolder, Int16 position, const std::string& name)
{
    return base::readFirstLine(ModelFilePath(programFolder, position, name));
}

std::vector<std::string> SplitModelFields(const std::string& line)
{
    return base::splitText(line, "||");
}

const std::string& ModelField(const std::vector<std::string>& fields, std::size_t index)
{
    if (index >= fields.size())
        throw Error(ErrorKind::SubscriptOutOfRange);
    return fields[index];
}

Int16 ParseTotalOutputs(const std::string& field)
{
    return base::textToInt16(field);
}

bool ParseModelFlag(const std::string& field)
{
    return field == "1";
}

ModelSpec ParseModelLine(const std::string& name, const std::string& line)
{
    const std::vector<std::string> fields = SplitModelFields(line);
    ModelSpec model;
    model.name = name;
    model.totalOutputs = ParseTotalOutputs(ModelField(fields, 0));
    model.commonOnly = ParseModelFlag(ModelField(fields, 3));
    model.hasSlaveUnits = ParseModelFlag(ModelField(fields, 1));
    model.commonOutputsFirst = ParseModelFlag(ModelField(fields, 2));
    return model;
}

ModelSpec LoadModelSpec(const std::string& programFolder, Int16 position, const std::string& name)
{
    return ParseModelLine(name, ReadModelLine(programFolder, position, name));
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

std::string ModelWarningText(Int16 totalOutputs)
{
    return "注意：受硬件的限制，该控制器总输出回路数不得大于" + std::to_string(totalOutputs) +
           "，请慎重规划每只电容器的容量使其总输出路数在允许范围内。";
}

}  // namespace corvana::data
