// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/book_workbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string_view>

#include "base/error.h"
#include "base/message.h"
#include "base/platform_file.h"
#include "base/text_file.h"
#include "base/text_util.h"

namespace fs = std::filesystem;

namespace corvana::project {

namespace {

// The design book writes its figures grouped and signed (236,400; +3.00; −0.75): the plain
// number they are. Any other text as it is.
std::string plainFigure(const std::string& shown)
{
    static const std::regex figure("^([+\\-]|\xE2\x88\x92)?[0-9]{1,3}(,[0-9]{3})*(\\.[0-9]+)?$");
    if (!std::regex_match(shown, figure))
        return shown;
    std::string plain;
    std::size_t at = 0;
    if (shown.compare(0, 3, "\xE2\x88\x92") == 0) {
        plain = "-";
        at = 3;
    } else if (shown[0] == '+') {
        at = 1;
    }
    for (; at < shown.size(); ++at)
        if (shown[at] != ',')
            plain += shown[at];
    return plain;
}

using base::Error;
using base::ErrorKind;

constexpr std::size_t kSheetNameLimit = 31;      // UTF-16 units, as Excel counts
constexpr int kSignificantDigits = 15;           // what an Excel number keeps
constexpr double kMinColumnWidth = 8.43;         // Excel's default column
constexpr double kMaxColumnWidth = 80.0;         // a long text is read in its cell, not the sheet
constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

// The characters of a UTF-8 text; a byte that starts no well-formed character is U+FFFD.
template <typename Visit>
void forEachCharacter(std::string_view text, Visit visit)
{
    while (!text.empty()) {
        char32_t character = 0;
        std::size_t length = base::utf8CharacterLength(text, character);
        if (length == 0) {
            character = 0xFFFD;
            length = 1;
        }
        visit(text.substr(0, length), character);
        text.remove_prefix(length);
    }
}

// Well-formed UTF-8: a stray byte would make the workbook's XML one Excel refuses as a whole.
std::string wellFormed(std::string_view text)
{
    if (base::isValidUtf8(text))
        return std::string(text);
    std::string result;
    forEachCharacter(text, [&](std::string_view bytes, char32_t character) {
        result += character == 0xFFFD ? std::string_view(kReplacement) : bytes;
    });
    return result;
}

// East Asian wide and full-width characters, which take two columns of a Latin font's digits.
bool isWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// The columns the widest line of a cell takes.
double textColumns(std::string_view text)
{
    double widest = 0;
    double line = 0;
    forEachCharacter(text, [&](std::string_view, char32_t character) {
        if (character == U'\n') {
            widest = std::max(widest, line);
            line = 0;
        } else {
            line += isWide(character) ? 2 : 1;
        }
    });
    return std::max(widest, line);
}

std::string asciiLower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The name cut to `limit` UTF-16 units, never inside a character.
std::string cutToUnits(std::string_view name, std::size_t limit)
{
    std::string result;
    std::size_t units = 0;
    bool full = false;
    forEachCharacter(name, [&](std::string_view bytes, char32_t character) {
        const std::size_t width = character > 0xFFFF ? 2 : 1;
        if (full || units + width > limit) {
            full = true;
            return;
        }
        units += width;
        result += bytes;
    });
    return result;
}

// A name Excel takes as it stands, before it is made unique.
std::string fittedName(const std::string& wanted, std::size_t place)
{
    std::string name;
    for (const char c : wellFormed(wanted))
        name += std::string_view("[]:*?/\\").find(c) == std::string_view::npos ? c : '_';
    // Excel quotes names in formulas with apostrophes, so none may stand at either end.
    const std::size_t first = name.find_first_not_of('\'');
    name = first == std::string::npos ? std::string() : name.substr(first);
    name = cutToUnits(name, kSheetNameLimit);
    while (!name.empty() && name.back() == '\'')
        name.pop_back();
    if (base::trimmedBlanks(name).empty())
        name = "Sheet" + std::to_string(place);
    return name;
}

// Rows and cells as libxlsxwriter counts them.
lxw_row_t rowIndex(std::size_t row)
{
    return static_cast<lxw_row_t>(std::min<std::size_t>(row, LXW_ROW_MAX));
}

lxw_col_t columnIndex(std::size_t column)
{
    return static_cast<lxw_col_t>(std::min<std::size_t>(column, LXW_COL_MAX));
}

struct WorkbookCloser {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};
using WorkbookHandle = std::unique_ptr<lxw_workbook, WorkbookCloser>;

class BookWriter {
public:
    BookWriter(lxw_workbook* workbook, const std::string& path) : m_workbook(workbook), m_path(path)
    {
        m_bold = workbook_add_format(m_workbook);
        format_set_bold(m_bold);
    }

    void addSheet(const WorkbookSheet& sheet, const std::string& name)
    {
        lxw_worksheet* worksheet = workbook_add_worksheet(m_workbook, name.c_str());
        if (worksheet == nullptr)
            throw Error(ErrorKind::DeviceIoError, m_path);
        m_sheet = name;
        std::vector<double> widths;
        std::size_t row = 0;
        if (!sheet.title.empty())
            text(worksheet, row++, 0, sheet.title, m_bold);
        if (!sheet.header.empty()) {
            for (std::size_t c = 0; c < sheet.header.size(); ++c)
                text(worksheet, row, c, sheet.header[c], m_bold, &widths);
            worksheet_freeze_panes(worksheet, rowIndex(++row), 0);
        }
        for (const std::vector<std::string>& cells : sheet.rows) {
            for (std::size_t c = 0; c < cells.size(); ++c) {
                int decimals = 0;
                const std::string plain = plainFigure(cells[c]);
                if (IsWorkbookNumber(plain, &decimals))
                    number(worksheet, row, c, plain, decimals, &widths);
                else
                    text(worksheet, row, c, cells[c], nullptr, &widths);
            }
            ++row;
        }
        if (!sheet.notes.empty())
            ++row;
        for (const std::string& note : sheet.notes)
            text(worksheet, row++, 0, note, nullptr);
        for (std::size_t c = 0; c < widths.size(); ++c) {
            // Two columns of margin, as Excel's own fitting leaves.
            const double width = std::clamp(widths[c] + 2, kMinColumnWidth, kMaxColumnWidth);
            check(worksheet_set_column(worksheet, columnIndex(c), columnIndex(c), width, nullptr),
                  0, c);
        }
    }

private:
    void text(lxw_worksheet* worksheet, std::size_t row, std::size_t column,
              const std::string& value, lxw_format* format, std::vector<double>* widths = nullptr)
    {
        const std::string cell = wellFormed(value);
        check(worksheet_write_string(worksheet, rowIndex(row), columnIndex(column), cell.c_str(),
                                     format),
              row, column);
        measure(widths, column, cell);
    }

    void number(lxw_worksheet* worksheet, std::size_t row, std::size_t column,
                const std::string& value, int decimals, std::vector<double>* widths)
    {
        double parsed = 0;
        std::from_chars(value.data(), value.data() + value.size(), parsed);
        check(worksheet_write_number(worksheet, rowIndex(row), columnIndex(column), parsed,
                                     numberFormat(value, decimals)),
              row, column);
        measure(widths, column, value);
    }

    // The format that shows the number as its text did: the same decimals, and no "0" before
    // the point where the text had none (".5").
    lxw_format* numberFormat(const std::string& value, int decimals)
    {
        const bool bareFraction = value.find('.') == (value[0] == '-' ? 1U : 0U);
        std::string pattern = bareFraction ? "#" : "0";
        if (decimals > 0)
            pattern += "." + std::string(static_cast<std::size_t>(decimals), '0');
        lxw_format*& format = m_numberFormats[pattern];
        if (format == nullptr) {
            format = workbook_add_format(m_workbook);
            format_set_num_format(format, pattern.c_str());
        }
        return format;
    }

    static void measure(std::vector<double>* widths, std::size_t column, const std::string& cell)
    {
        if (widths == nullptr)
            return;
        if (widths->size() <= column)
            widths->resize(column + 1, 0);
        (*widths)[column] = std::max((*widths)[column], textColumns(cell));
    }

    // A table beyond what a worksheet holds (rows, columns, a cell's length): no workbook, and
    // the user told which limit of Excel's it passed and where (row and column counted from 1).
    void check(lxw_error error, std::size_t row, std::size_t column) const
    {
        if (error == LXW_NO_ERROR)
            return;
        base::Message why;
        if (error == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
            why =
                CORVANA_TEXT("Project",
                             "工作表“%1”第 %2 行第 %3 列的文本超过 Excel 单元格的上限 32767 个字符")
                    .arg(m_sheet)
                    .arg(std::to_string(row + 1))
                    .arg(std::to_string(column + 1));
        else if (error == LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE)
            why =
                CORVANA_TEXT("Project", "工作表“%1”超过 Excel 工作表的上限（1048576 行、16384 列）")
                    .arg(m_sheet);
        else
            why = CORVANA_TEXT("Project", "工作表“%1”未能写成（libxlsxwriter：%2）")
                      .arg(m_sheet)
                      .arg(std::string(lxw_strerror(error)));
        throw Error(ErrorKind::InvalidValue, std::move(why)).withinFile(m_path);
    }

    lxw_workbook* m_workbook;
    const std::string& m_path;
    lxw_format* m_bold = nullptr;
    std::string m_sheet;  // the tab being written
    std::map<std::string, lxw_format*> m_numberFormats;
};

}  // namespace

bool IsWorkbookNumber(const std::string& text, int* decimals)
{
    std::string_view rest(text);
    if (!rest.empty() && rest.front() == '-')
        rest.remove_prefix(1);
    const std::size_t point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : rest.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(whole) || !digits(fraction))
        return false;
    if (point == std::string_view::npos ? whole.empty() : fraction.empty())
        return false;
    if (whole.size() > 1 && whole.front() == '0')
        return false;
    std::string significant = std::string(whole) + std::string(fraction);
    significant.erase(0, std::min(significant.find_first_not_of('0'), significant.size()));
    if (significant.size() > static_cast<std::size_t>(kSignificantDigits))
        return false;
    if (decimals != nullptr)
        *decimals = static_cast<int>(fraction.size());
    return true;
}

std::vector<std::string> WorkbookSheetNames(const std::vector<WorkbookSheet>& sheets)
{
    // Excel keeps "History" for its change tracking; names differing in case are one name.
    std::set<std::string> taken = {"history"};
    std::vector<std::string> names;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const std::string fitted = fittedName(sheets[i].name, i + 1);
        std::string name = fitted;
        for (int copy = 2; taken.count(asciiLower(name)) != 0; ++copy) {
            const std::string suffix = " (" + std::to_string(copy) + ")";
            name = cutToUnits(fitted, kSheetNameLimit - suffix.size()) + suffix;
        }
        taken.insert(asciiLower(name));
        names.push_back(name);
    }
    return names;
}

void WriteWorkbook(const std::vector<WorkbookSheet>& sheets, const std::string& path)
{
    const std::vector<std::string> names = WorkbookSheetNames(sheets);
    base::writeFileAtomicallyBy(path, [&](const fs::path& temporary) {
        // libxlsxwriter opens its files with the C runtime's narrow calls; its own temporary
        // files go beside the workbook too, where this user may certainly write (Windows's
        // tmpfile() writes to the drive's root, which needs an administrator).
        const std::string file = base::platform::narrowPath(temporary);
        const std::string folder = base::platform::narrowPath(temporary.parent_path());
        if (file.empty() || folder.empty())
            throw Error(ErrorKind::PathNotFound, path);
        // It prints the numbers of the workbook's XML with printf, in the user's locale.
        const base::platform::CNumericLocale cNumbers;
        lxw_workbook_options options{};
        options.tmpdir = const_cast<char*>(folder.c_str());
        WorkbookHandle workbook(workbook_new_opt(file.c_str(), &options));
        if (!workbook)
            throw Error(ErrorKind::DeviceIoError, path);
        BookWriter writer(workbook.get(), path);
        for (std::size_t i = 0; i < sheets.size(); ++i)
            writer.addSheet(sheets[i], names[i]);
        // Excel opens no workbook without a sheet.
        if (sheets.empty() && workbook_add_worksheet(workbook.get(), nullptr) == nullptr)
            throw Error(ErrorKind::DeviceIoError, path);
        // It tells its failures on standard error itself; the caller names this one.
        const base::platform::QuietStandardError quiet;
        const lxw_error closed = workbook_close(workbook.release());
        if (closed != LXW_NO_ERROR)
            throw Error(ErrorKind::DeviceIoError, path);
    });
}

}  // namespace corvana::project
