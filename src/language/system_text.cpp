// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/system_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "base/text_util.h"
#include "base/translatable.h"
#include "language/language.h"
#include "language/system_text_catalogue.h"

namespace corvana::language {

namespace {

// The contexts the core layers name; the windows' own contexts are their classes.
bool isCoreContext(const QString& context)
{
    static const QStringList core = {QStringLiteral("Base"),        QStringLiteral("Data"),
                                     QStringLiteral("Engine"),      QStringLiteral("Sheet"),
                                     QStringLiteral("Engineering"), QStringLiteral("Cli")};
    return core.contains(context);
}

// A source with placeholders, taken apart: literal pieces around the placeholders' numbers.
struct Template {
    const SourceText* text = nullptr;
    std::vector<std::string> literals;  // one more than numbers
    std::vector<int> numbers;           // 1 … 9
    std::size_t literalSize = 0;
};

struct Catalogue {
    std::vector<SourceText> sources;
    std::unordered_map<std::string, std::vector<const SourceText*>> exact;  // one per context
    std::vector<Template> templates;  // the most literal text first: the most specific wins
};

Catalogue& catalogue()
{
    static Catalogue instance;
    return instance;
}

std::once_flag loaded;

// Finished texts already translated, by context and text.
std::unordered_map<std::string, std::string>& translatedTexts()
{
    static std::unordered_map<std::string, std::string> memo;
    return memo;
}

Template takeApart(const SourceText& text)
{
    Template t;
    t.text = &text;
    t.literals.emplace_back();
    const std::string& s = text.source;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 1 < s.size() && s[i + 1] >= '1' && s[i + 1] <= '9') {
            t.numbers.push_back(s[i + 1] - '0');
            t.literals.emplace_back();
            ++i;
        } else {
            t.literals.back() += s[i];
        }
    }
    for (const std::string& literal : t.literals)
        t.literalSize += literal.size();
    return t;
}

void readCatalogue()
{
    Catalogue& c = catalogue();
    QFile file(QStringLiteral(":/i18n/sources/corvana_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source") && isCoreContext(context)) {
            c.sources.push_back({context.toStdString(), xml.readElementText().toStdString()});
        }
    }
    for (const SourceText& text : c.sources) {
        if (text.source.find('%') == std::string::npos) {
            c.exact[text.source].push_back(&text);
            continue;
        }
        Template t = takeApart(text);
        if (t.numbers.empty()) {
            c.exact[text.source].push_back(&text);
            continue;
        }
        // Two placeholders side by side could split their text anywhere: never written so.
        const bool separated = std::none_of(t.literals.begin() + 1, t.literals.end() - 1,
                                            [](const std::string& l) { return l.empty(); });
        // An error's kind and detail are joined by the separator alone: found by the rule below.
        if (separated && t.literalSize > 3)
            c.templates.push_back(std::move(t));
    }
    std::stable_sort(
        c.templates.begin(), c.templates.end(),
        [](const Template& a, const Template& b) { return a.literalSize > b.literalSize; });
}

// Fills args[number] with the text each placeholder took, trying every place a literal between
// two placeholders occurs; a number that occurs twice must take the same text twice.
// `budget` bounds the tries: a text that repeats a template's literals many times over (a long
// name made of them) gives up instead of trying every way to split it.
bool matchFrom(const Template& t, const std::string& text, std::size_t pos, std::size_t k,
               std::vector<std::optional<std::string>>& args, int& budget)
{
    if (--budget < 0)
        return false;
    if (k == t.numbers.size())
        return pos == text.size();
    const std::string& next = t.literals[k + 1];
    const auto take = [&](std::size_t end) {
        std::string value = text.substr(pos, end - pos);
        std::optional<std::string>& slot = args[static_cast<std::size_t>(t.numbers[k])];
        const std::optional<std::string> before = slot;
        if (before && *before != value)
            return false;
        slot = std::move(value);
        if (matchFrom(t, text, end + next.size(), k + 1, args, budget))
            return true;
        slot = before;
        return false;
    };
    if (k + 1 == t.numbers.size()) {
        // The last placeholder runs up to the closing literal.
        if (text.size() < pos + next.size() ||
            text.compare(text.size() - next.size(), next.size(), next) != 0)
            return false;
        return take(text.size() - next.size());
    }
    for (std::size_t end = text.find(next, pos); end != std::string::npos;
         end = text.find(next, end + 1))
        if (take(end))
            return true;
    return false;
}

// A list of numbers with Chinese punctuation (the switching levels "1，2，4"): the punctuation
// an English text uses.
std::string withLatinPunctuation(const std::string& text)
{
    // Only a list of numbers: names and other data stay exactly as written.
    const QString q = QString::fromStdString(text);
    static const QString allowed = QStringLiteral("0123456789.- …，、；：（）");
    for (const QChar c : q)
        if (!allowed.contains(c))
            return text;
    static const std::pair<const char*, const char*> marks[] = {
        {"，", ", "}, {"、", ", "}, {"；", "; "}, {"：", ": "}, {"（", " ("}, {"）", ")"},
    };
    std::string result = text;
    for (const auto& [from, to] : marks)
        result = base::replaceAll(result, from, to);
    return result;
}

std::string translated(const SourceText& source)
{
    return QCoreApplication::translate(source.context.c_str(), source.source.c_str()).toStdString();
}

// A text several layers write alike may read differently in each (a short table head on the
// sheet, a whole name in a message): the layer that wrote it is preferred.
const SourceText& preferred(const std::vector<const SourceText*>& texts, const char* context)
{
    if (context != nullptr)
        for (const SourceText* text : texts)
            if (text->context == context)
                return *text;
    return *texts.front();
}

std::string translate(const std::string& text, int depth, const char* context)
{
    const Catalogue& c = catalogue();
    if (text.empty())
        return text;
    if (const auto found = c.exact.find(text); found != c.exact.end())
        return translated(preferred(found->second, context));
    if (depth < 4) {
        std::vector<std::optional<std::string>> args(10);
        for (const Template& t : c.templates) {
            const std::string& first = t.literals.front();
            if (text.compare(0, first.size(), first) != 0)
                continue;
            std::fill(args.begin(), args.end(), std::nullopt);
            int budget = 10000;
            if (!matchFrom(t, text, first.size(), 0, args, budget))
                continue;
            const std::string pattern = translated(*t.text);
            std::vector<std::string> values;
            for (std::size_t n = 1; n < args.size(); ++n)
                values.push_back(translate(args[n].value_or(std::string()), depth + 1, context));
            return base::FillText(pattern, {values[0], values[1], values[2], values[3], values[4],
                                            values[5], values[6], values[7], values[8]});
        }
        // An error's description: its kind, "：", and what it names.
        const std::string colon = "：";
        const std::size_t at = text.find(colon);
        if (at != std::string::npos) {
            const auto kind = c.exact.find(text.substr(0, at));
            if (kind != c.exact.end() && preferred(kind->second, "Base").context == "Base")
                return translated(preferred(kind->second, "Base")) + ": " +
                       translate(text.substr(at + colon.size()), depth + 1, context);
        }
    }
    // A text standing alone that is none of the layers' stays exactly as written (a contact
    // line, a model name); only what filled a template is given English punctuation.
    return depth > 0 ? withLatinPunctuation(text) : text;
}

}  // namespace

void ForgetTranslatedTexts()
{
    translatedTexts().clear();
}

void LoadSystemTextCatalogue()
{
    std::call_once(loaded, readCatalogue);
}

const std::vector<SourceText>& SystemTextSources()
{
    return catalogue().sources;
}

std::string SystemText(const std::string& text, const char* context)
{
    if (CurrentLanguage() == Language::Chinese)
        return text;
    LoadSystemTextCatalogue();
    // The windows put the same texts on screen again after every action (a list of a thousand
    // scheme entries): each is traced back to its template once. Bounded, for a long session.
    std::unordered_map<std::string, std::string>& memo = translatedTexts();
    std::string key = std::string(context != nullptr ? context : "") + '\x1f' + text;
    if (const auto found = memo.find(key); found != memo.end())
        return found->second;
    if (memo.size() >= 8192)
        memo.clear();
    return memo.emplace(std::move(key), translate(text, 0, context)).first->second;
}

QString SystemQText(const std::string& text, const char* context)
{
    return QString::fromStdString(SystemText(text, context));
}

base::TextTranslator SystemTextTranslator(const char* context)
{
    if (CurrentLanguage() == Language::Chinese)
        return {};
    return [context](const std::string& text) { return SystemText(text, context); };
}

}  // namespace corvana::language
