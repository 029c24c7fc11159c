// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/book_workbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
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

using base::Error;
using base::ErrorKind;

constexpr std::size_t kSheetNameLimit = 31;      // UTF-16 units, as Excel counts
constexpr int kSignificantDigits = 15;           // what an Excel number keeps
constexpr double kMinColumnWidth = 8.43;         // Excel's default column
constexpr double kMaxColumnWidth = 80.0;         // a long text is read in its cell, not the sheet
constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kTypographicMinus = "\xE2\x88\x92";  // U+2212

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

// Whether a header names a column of percents: "调整(%)", "Adjustment (%)", "调整（%）".
bool isPercentHeader(const std::string& header)
{
    const std::string text = base::trimmedBlanks(header);
    const auto endsWith = [&](std::string_view tail) {
        return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
    };
    return endsWith("(%)") || endsWith("\xEF\xBC\x88%\xEF\xBC\x89");
}

// A table's summing row, which the book starts with 合计 (Total in English).
bool isTotalRow(const std::vector<std::string>& cells)
{
    if (cells.empty())
        return false;
    const std::string first(base::trimmedBlanks(cells[0]));
    return first == "合计" || first == "总计" || asciiLower(first) == "total";
}

// The Excel number format that shows the number as its text did: the same decimals, grouping,
// sign and "%", and no "0" before the point where the text had none (".5").
std::string numberPattern(const WorkbookNumber& number, bool percent)
{
    std::string body = number.grouped ? "#,##0" : number.bareFraction ? "#" : "0";
    if (number.decimals > 0)
        body += "." + std::string(static_cast<std::size_t>(number.decimals), '0');
    if (percent)
        body += "%";
    if (!number.plus && !number.typographicMinus)
        return body;
    // A sign shown for either direction; zero, which the system shows without one, stays bare.
    return "+" + body + ";" + (number.typographicMinus ? "\"\xE2\x88\x92\"" : "-") + body + ";" +
           body;
}

// What a printed page holds across at 96 dpi: A4's 210 or 297 mm less Excel's default margins
// of 0.7" each side; a column of width w takes 7w + 5 pixels in Excel's default font.
constexpr double kPortraitPixels = (210.0 - 2 * 17.78) / 25.4 * 96;
constexpr std::size_t kPortraitColumns = 6;
constexpr std::uint8_t kPaperA4 = 9;

double columnPixels(double width)
{
    return width * 7 + 5;
}

// The sum a column's numbers since the table's start or its last total row come to.
struct ColumnSum {
    std::size_t firstRow = 0;
    double sum = 0;
    std::size_t numbers = 0;
    bool onlyNumbers = true;  // no text among them: a "-" makes a total no sum of the cells
};

class BookWriter {
public:
    BookWriter(lxw_workbook* workbook, const std::string& path) : m_workbook(workbook), m_path(path)
    {
    }

    void addSheet(const WorkbookSheet& sheet, const std::string& name)
    {
        lxw_worksheet* worksheet = workbook_add_worksheet(m_workbook, name.c_str());
        if (worksheet == nullptr)
            throw Error(ErrorKind::DeviceIoError, m_path);
        m_sheet = name;
        std::size_t columns = sheet.header.size();
        for (const std::vector<std::string>& cells : sheet.rows)
            columns = std::max(columns, cells.size());
        std::vector<double> widths(columns, 0);
        std::size_t row = 0;
        if (!sheet.title.empty())
            text(worksheet, row++, 0, sheet.title, format("", true, false));
        if (!sheet.header.empty()) {
            for (std::size_t c = 0; c < columns; ++c)
                text(worksheet, row, c, c < sheet.header.size() ? sheet.header[c] : std::string(),
                     format("", true, true), &widths);
            check(worksheet_repeat_rows(worksheet, rowIndex(row), rowIndex(row)), row, 0);
            worksheet_freeze_panes(worksheet, rowIndex(++row), 0);
        }
        std::vector<ColumnSum> sums(columns, ColumnSum{row});
        for (const std::vector<std::string>& cells : sheet.rows) {
            const bool total = isTotalRow(cells);
            for (std::size_t c = 0; c < columns; ++c) {
                const std::string cell = c < cells.size() ? cells[c] : std::string();
                const bool percent = c < sheet.header.size() && isPercentHeader(sheet.header[c]);
                const std::optional<WorkbookNumber> number = ParseWorkbookNumber(cell);
                if (!number) {
                    text(worksheet, row, c, cell, format("", total, true), &widths);
                    if (!base::trimmedBlanks(cell).empty())
                        sums[c].onlyNumbers = false;
                    continue;
                }
                const double value = percent ? number->value / 100 : number->value;
                lxw_format* shown = format(numberPattern(*number, percent), total, true);
                if (total && sumsTo(sums[c], *number)) {
                    char range[32];
                    lxw_rowcol_to_range(range, rowIndex(sums[c].firstRow), columnIndex(c),
                                        rowIndex(row - 1), columnIndex(c));
                    const std::string formula = std::string("=SUM(") + range + ")";
                    check(worksheet_write_formula_num(worksheet, rowIndex(row), columnIndex(c),
                                                      formula.c_str(), shown, value),
                          row, c);
                } else {
                    check(worksheet_write_number(worksheet, rowIndex(row), columnIndex(c), value,
                                                 shown),
                          row, c);
                }
                measure(&widths, c, percent ? cell + "%" : cell);
                sums[c].sum += number->value;
                ++sums[c].numbers;
            }
            ++row;
            if (total)
                sums.assign(columns, ColumnSum{row});
        }
        if (!sheet.notes.empty())
            ++row;
        for (const std::string& note : sheet.notes)
            text(worksheet, row++, 0, note, nullptr);
        double tablePixels = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            // Two columns of margin, as Excel's own fitting leaves.
            const double width = std::clamp(widths[c] + 2, kMinColumnWidth, kMaxColumnWidth);
            tablePixels += columnPixels(width);
            check(worksheet_set_column(worksheet, columnIndex(c), columnIndex(c), width, nullptr),
                  0, c);
        }
        // Printed for the customer's file: every page as wide as the paper, as many long as
        // the rows need, numbered at the foot.
        worksheet_set_paper(worksheet, kPaperA4);
        worksheet_fit_to_pages(worksheet, 1, 0);
        if (columns > kPortraitColumns || tablePixels > kPortraitPixels)
            worksheet_set_landscape(worksheet);
        check(worksheet_set_footer(worksheet, "&C&P / &N"), 0, 0);
    }

private:
    // Whether a total row's number is its column's sum above as the cells show it: then Excel
    // keeps it the sum when the engineer changes a month. A total of the unrounded figures that
    // the shown cells miss by a rounding stays the value the book prints.
    static bool sumsTo(const ColumnSum& column, const WorkbookNumber& total)
    {
        if (column.numbers == 0 || !column.onlyNumbers)
            return false;
        const double scale = std::pow(10.0, total.decimals);
        return std::llround(column.sum * scale) == std::llround(total.value * scale);
    }

    void text(lxw_worksheet* worksheet, std::size_t row, std::size_t column,
              const std::string& value, lxw_format* format, std::vector<double>* widths = nullptr)
    {
        const std::string cell = wellFormed(value);
        // An empty cell of the table is written blank, so that it keeps its borders.
        const lxw_error written =
            cell.empty()
                ? worksheet_write_blank(worksheet, rowIndex(row), columnIndex(column), format)
                : worksheet_write_string(worksheet, rowIndex(row), columnIndex(column),
                                         cell.c_str(), format);
        check(written, row, column);
        measure(widths, column, cell);
    }

    // One format per look: a number pattern ("" for text), bold, a table cell's thin borders.
    lxw_format* format(const std::string& pattern, bool bold, bool bordered)
    {
        lxw_format*& format =
            m_formats[pattern + (bold ? "\x01" : "\x02") + (bordered ? "\x01" : "\x02")];
        if (format == nullptr) {
            format = workbook_add_format(m_workbook);
            if (!pattern.empty())
                format_set_num_format(format, pattern.c_str());
            if (bold)
                format_set_bold(format);
            if (bordered)
                format_set_border(format, LXW_BORDER_THIN);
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
    std::string m_sheet;  // the tab being written
    std::map<std::string, lxw_format*> m_formats;
};

}  // namespace

std::optional<WorkbookNumber> ParseWorkbookNumber(const std::string& text)
{
    WorkbookNumber number;
    std::string_view rest(text);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        number.plus = rest.front() == '+';
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    } else if (rest.substr(0, kTypographicMinus.size()) == kTypographicMinus) {
        number.typographicMinus = negative = true;
        rest.remove_prefix(kTypographicMinus.size());
    }
    const std::size_t point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : rest.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // The whole digits without their grouping commas, which must stand between threes.
    std::string wholeDigits;
    const std::size_t firstComma = whole.find(',');
    if (firstComma == std::string_view::npos) {
        wholeDigits = std::string(whole);
    } else {
        if (firstComma == 0 || firstComma > 3 || (whole.size() - firstComma) % 4 != 0)
            return std::nullopt;
        for (std::size_t comma = firstComma; comma < whole.size(); comma += 4)
            if (whole[comma] != ',')
                return std::nullopt;
        for (const char c : whole)
            if (c != ',')
                wholeDigits += c;
        number.grouped = true;
    }
    if (!digits(wholeDigits) || !digits(fraction))
        return std::nullopt;
    if (point == std::string_view::npos ? wholeDigits.empty() : fraction.empty())
        return std::nullopt;
    if (wholeDigits.size() > 1 && wholeDigits.front() == '0')
        return std::nullopt;
    std::string significant = wholeDigits + std::string(fraction);
    significant.erase(0, std::min(significant.find_first_not_of('0'), significant.size()));
    if (significant.size() > static_cast<std::size_t>(kSignificantDigits))
        return std::nullopt;
    const std::string plain =
        wholeDigits + (point == std::string_view::npos ? "" : ".") + std::string(fraction);
    std::from_chars(plain.data(), plain.data() + plain.size(), number.value);
    if (negative)
        number.value = -number.value;
    number.decimals = static_cast<int>(fraction.size());
    number.bareFraction = wholeDigits.empty();
    return number;
}

bool IsWorkbookNumber(const std::string& text, int* decimals)
{
    const std::optional<WorkbookNumber> number = ParseWorkbookNumber(text);
    if (number && decimals != nullptr)
        *decimals = number->decimals;
    return number.has_value();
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
