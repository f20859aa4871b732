// StandardsHelpers.cpp - text, list and rounding helpers of the standards engine
#include "standards/StandardsHelpers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

namespace vlstd {

namespace {
// Multiples of a step computed in doubles land a hair off (0.1 * 3); a
// relative slack keeps an exact multiple from being pushed to the next one.
constexpr double kStepSlack = 1e-9;
}  // namespace

Trx_String removeLineComment(const Trx_String& line)
{
    // A line that starts with the marker becomes empty, which lets readDataRows drop it.
    int pos = line.find("//", true);
    return pos < 0 ? line : line.getSubStringAt(0, pos);
}

Trx_String removeComments(const Trx_String& line)
{
    Trx_String text = line;
    for (;;) {
        int open = text.find("/*", true);
        if (open < 0)
            return text;
        int close = text.find("*/", true, open + 2);
        if (close < 0)
            return text.getSubStringAt(0, open);
        text.removeAt(open, close + 2 - open);
    }
}

Trx_String stripQuotes(const Trx_String& text)
{
    // Each end is handled separately, so a quote on one side only is removed too. The second
    // length test covers a lone quote, which the first step has already used up.
    Trx_String s = text;
    if (s.length() > 0 && s.charAt(0) == '"')
        s.removeAt(0);
    if (s.length() > 0 && s.charAt(s.length() - 1) == '"')
        s.removeAt(s.length() - 1);
    return s;
}

Trx_String getAlfabet(int column)
{
    std::string letters;
    while (column > 0) {
        // Columns count from 1 and there is no zero digit, hence the minus 1. For 28 the rest is
        // 1, "B", and column becomes 1, which puts "A" in front: "AB". Zero or less gives an empty
        // text.
        int rest = (column - 1) % 26;
        letters.insert(letters.begin(), static_cast<char>('A' + rest));
        column = (column - 1) / 26;
    }
    return Trx_String(letters);
}

Trx_String getPath(const Trx_String& path)
{
    const std::string& s = path.str();
    size_t pos = s.find_last_of("\\/");
    // The last separator is kept, so a file name can be appended directly; a path without one
    // gives an empty text.
    return pos == std::string::npos ? Trx_String() : Trx_String(s.substr(0, pos + 1));
}

Trx_String ensureNoStartBSlash(const Trx_String& name)
{
    int i = 0;
    while (i < name.length() && (name.charAt(i) == '\\' || name.charAt(i) == '/'))
        ++i;
    return name.getSubStringAt(i);
}

Trx_StringArray splitAll(const Trx_String& text, char separator)
{
    Trx_StringArray parts;
    const std::string& s = text.str();
    size_t start = 0;
    for (;;) {
        size_t pos = s.find(separator, start);
        if (pos == std::string::npos) {
            // The remainder is added even when empty, so there is at least one part, and "a;;b"
            // split at ";" keeps its empty middle part and the column positions.
            parts.append(Trx_String(s.substr(start)));
            return parts;
        }
        parts.append(Trx_String(s.substr(start, pos - start)));
        start = pos + 1;
    }
}

bool hasASubstr(const Trx_String& text, const Trx_StringArray& list, Trx_String& found)
{
    for (int i = 0; i < list.logicalLength; ++i) {
        // Empty entries are skipped so they cannot count as a match. The order of the list decides
        // which entry is found, not the position in the text.
        if (list[i].length() > 0 && text.find(list[i], false) >= 0) {
            found = list[i];
            return true;
        }
    }
    return false;
}

std::vector<int> getDuplicates(const Trx_StringArray& names)
{
    // Names compare ignoring ASCII case, as Trx_String::equal does.
    std::vector<int> indices;
    std::unordered_set<std::string> seen;
    seen.reserve(static_cast<size_t>(std::max(names.logicalLength, 0)));
    for (int i = 0; i < names.logicalLength; ++i) {
        std::string folded = names[i].str();
        for (char& c : folded)
            c = trxFoldCase(c);
        // The insert fails for a name already seen, so the first occurrence is not listed: "A",
        // "b", "a", "A" gives 2 and 3.
        if (!seen.insert(std::move(folded)).second)
            indices.push_back(i);
    }
    return indices;
}

bool hasDuplicates(const Trx_StringArray& names, Trx_StringArray& duplicates)
{
    // Cleared before names is read, so the two arguments must be different arrays.
    duplicates.setLogicalLength(0);
    for (int i : getDuplicates(names)) {
        int known = -1;
        // A name repeated several times is listed once, in the spelling of its first repeat.
        if (!duplicates.find(names[i], known, false))
            duplicates.append(names[i]);
    }
    return duplicates.logicalLength > 0;
}

double roundTo(double value, double step)
{
    step = std::fabs(step);
    if (step == 0.0)
        return value;
    // Halves round away from zero: 7.5 with step 5 gives 10, and -7.5 gives -10.
    return std::round(value / step) * step;
}

double roundUp(double a, double step)
{
    step = std::fabs(step);
    if (step == 0.0)
        return a;
    // 0.1 * 3 divided by 0.1 comes out just above 3; the slack brings it below 3 again, so ceil
    // gives 3 and not 4.
    return std::ceil(a / step - kStepSlack) * step;
}

}  // namespace vlstd
