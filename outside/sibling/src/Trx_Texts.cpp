// Trx_Texts.cpp - the product's language texts, read from the library.
#include "Trx_Texts.h"

#include <map>
#include <memory>
#include <vector>

#include "ObjectExportFiles.h"
#include "Trx_Settings.h"

namespace {

std::string folded(const Trx_String& text)
{
    Trx_String copy = text;
    return copy.toLower().str();
}

// "\n" is a line break, "\\" a backslash; any other backslash stays.
std::string unescape(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
            out += text[i + 1] == 'n' ? '\n' : '\\';
            // Skips the second character of the pair, so an escaped backslash followed by n gives
            // a backslash and an n, not a line break.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool skipped(const Trx_String& line)
{
    return line.isEmpty() || line.charAt(0) == ';';
}

using Numbered = std::map<int, std::string>;
using Keyed = std::map<std::string, std::string>;  // "section\x01key", folded

struct Language {
    Numbered dialog;
    Numbered strings;
    Keyed macro;
};

struct Texts {
    bool loaded = false;
    std::vector<std::string> languages;                       // codes, in order
    std::map<std::string, std::unique_ptr<Language>> byCode;  // folded code
    // Stand-in texts handed out, kept so their pointers stay valid.
    std::map<std::string, std::string> standIns;
};

struct Store {
    std::unique_ptr<Texts> current = std::make_unique<Texts>();
    // The texts the last reload replaced; kept because callers may still
    // hold pointers into them. One generation only: a library reloaded again
    // and again (a folder chooser, a watcher) must not grow without end.
    std::unique_ptr<Texts> retired;
};

// Made on first use and not deleted, so it is there for static objects both while they are set up
// and while they are destroyed.
Store& store()
{
    static Store* s = new Store;
    return *s;
}

Trx_String languagesFolder()
{
    return gSettings.libDir() + "Languages\\";
}

Numbered readNumbered(const Trx_String& path)
{
    Numbered table;
    Trx_StringArray lines;
    if (!ObjectExportReadFile(path, lines))
        return table;
    for (int i = 0; i < lines.logicalLength; ++i) {
        const Trx_String& line = lines[i];
        if (skipped(line))
            continue;
        Trx_String number, text;
        // Lines without a tab or without a number before it are passed over; one bad line does not
        // cost the rest of the table.
        if (!splitStringAtSymbol(line, "\t", number, text, true) || !isNumber(number))
            continue;
        // A number given twice keeps its last text.
        table[std::atoi(number.c_str())] = unescape(text.str());
    }
    return table;
}

Keyed readKeyed(const Trx_String& path)
{
    Keyed table;
    Trx_StringArray lines;
    if (!ObjectExportReadFile(path, lines))
        return table;
    std::string section;
    for (int i = 0; i < lines.logicalLength; ++i) {
        const Trx_String& line = lines[i];
        if (skipped(line))
            continue;
        if (line.charAt(0) == '[' && line.endsWith("]", true)) {
            section = folded(line.getSubStringAt(1, line.length() - 2));
            continue;
        }
        Trx_String key, text;
        // The \x01 keeps section and key apart, so "ab" with "c" does not meet "a" with "bc". Keys
        // before the first heading get an empty section, which GetString reaches with an empty
        // section too.
        if (splitStringAtSymbol(line, "=", key, text, true))
            table[section + '\x01' + folded(key)] = unescape(text.str());
    }
    return table;
}

Texts& texts()
{
    Texts& t = *store().current;
    if (t.loaded)
        return t;
    // Set before reading, so the files are tried once per set of texts; files added later show up
    // only after reloadTexts.
    t.loaded = true;
    Trx_StringArray codes;
    ObjectExportReadFile(languagesFolder() + "languages.txt", codes);
    for (int i = 0; i < codes.logicalLength; ++i) {
        if (skipped(codes[i]))
            continue;
        t.languages.push_back(codes[i].str());
        Trx_String folder = languagesFolder() + codes[i] + "\\";
        auto language = std::make_unique<Language>();
        language->dialog = readNumbered(folder + "dialog.txt");
        language->strings = readNumbered(folder + "string.txt");
        language->macro = readKeyed(folder + "macro.txt");
        // The folder name uses the code as spelled in the list; only the map key is folded, so
        // language() finds a code in any case.
        t.byCode[folded(codes[i])] = std::move(language);
    }
    return t;
}

const Language* language(const Trx_String& code)
{
    Texts& t = texts();
    auto it = t.byCode.find(folded(code));
    return it == t.byCode.end() ? nullptr : it->second.get();
}

const char* standIn(const std::string& text)
{
    auto& standIns = texts().standIns;
    // emplace keeps an entry already there, so asking again for the same missing text gives the
    // same pointer and adds nothing.
    return standIns.emplace(text, text).first->second.c_str();
}

// The member pointer picks the table, dialog or strings. An unknown language and a missing number
// end alike: dialog text 12 becomes "#12", string 12 becomes "#S12".
const char* numbered(const Numbered Language::*table, int n, const char* prefix, const Trx_String& code)
{
    if (const Language* l = language(code)) {
        auto it = (l->*table).find(n);
        if (it != (l->*table).end())
            return it->second.c_str();
    }
    return standIn(prefix + std::to_string(n));
}

}  // namespace

const char* dialString(int n)
{
    return numbered(&Language::dialog, n, "#", gSettings.language);
}

const char* string(int n)
{
    return numbered(&Language::strings, n, "#S", gSettings.language);
}

Trx_StringArray dialStringAllLangs(int n)
{
    Trx_StringArray all;
    for (const std::string& code : texts().languages)
        all.append(numbered(&Language::dialog, n, "#", code));
    return all;
}

Trx_String Trx_MacroLanguages::GetString(const Trx_String& section, const Trx_String& key) const
{
    if (const Language* l = language(gSettings.language)) {
        auto it = l->macro.find(folded(section) + '\x01' + folded(key));
        if (it != l->macro.end())
            return it->second;
    }
    return section.isEmpty() ? "#" + key : "#" + section + ":" + key;
}

Trx_String Trx_MacroLanguages::GetStringChopSymbols(const Trx_String& section, const Trx_String& key, bool chop,
                                                    char symbol) const
{
    Trx_String text = GetString(section, key);
    size_t cut = key.str().find(symbol);
    if (!chop || !text.startsWith("#", true) || cut == std::string::npos || cut == 0)
        return text;
    Trx_String shorter = GetString(section, Trx_String(key.str().substr(0, cut)));
    return shorter.startsWith("#", true) ? text : shorter;
}

Trx_StringArray Trx_MacroLanguages::GetAllLanguages() const
{
    Trx_StringArray all;
    for (const std::string& code : texts().languages)
        all.append(code);
    return all;
}

int Trx_MacroLanguages::GetNrLanguages() const
{
    return static_cast<int>(texts().languages.size());
}

Trx_String Trx_MacroLanguages::GetCurLanguage() const
{
    return gSettings.language;
}

Trx_MacroLanguages& gMacroLangs = *new Trx_MacroLanguages;

void reloadTexts()
{
    Store& s = store();
    // This assignment frees the set retired before, ending the pointers into it. current is null
    // until the next line, and texts() dereferences it unchecked.
    s.retired = std::move(s.current);
    s.current = std::make_unique<Texts>();
}
