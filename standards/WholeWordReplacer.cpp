// WholeWordReplacer.cpp - names replaced by their values as whole words, with the names indexed once
#include "standards/WholeWordReplacer.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

// Caps the searches for one name in one text, as a guard against a value
// that reproduces the name.
constexpr int kMaxSearchesPerName = 99999999;

bool isWordChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Empty, or white space only (blanks, tabs, line breaks).
bool isBlankName(const Trx_String& name)
{
    for (unsigned char c : name.str())
        if (!std::isspace(c))
            return false;
    return true;
}

bool isWord(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), isWordChar);
}

std::string folded(std::string s)
{
    for (char& c : s)
        c = trxFoldCase(c);
    return s;
}

// Position of name in text at or after start, ASCII case ignored; -1 when none.
int findIgnoringCase(const std::string& text, const std::string& name, int start)
{
    const size_t n = name.size();
    if (n == 0 || text.size() < n)
        return -1;
    const char first = trxFoldCase(name[0]);
    for (size_t i = static_cast<size_t>(start); i + n <= text.size(); ++i) {
        if (trxFoldCase(text[i]) != first)
            continue;
        size_t k = 1;
        while (k < n && trxFoldCase(text[i + k]) == trxFoldCase(name[k]))
            ++k;
        if (k == n)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

WholeWordReplacer::WholeWordReplacer(const Trx_StringArray& names, const Trx_StringArray& values, bool quote)
{
    const int count = std::min(names.logicalLength, values.logicalLength);
    names_.reserve(static_cast<size_t>(count));
    values_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        names_.push_back(names[i]);
        Trx_String value = values[i];
        if (quote && !isNumber(value))
            value = Trx_String("\"") + value + "\"";
        values_.push_back(value);
        // An empty name would match between any two characters, a blank one
        // at every blank between two operators.
        if (isBlankName(names[i]))
            continue;
        if (isWord(names[i].str()))
            wordNames_[folded(names[i].str())].push_back(i);
        else
            otherNames_.push_back(i);
    }
}

bool WholeWordReplacer::replace(Trx_String& text) const
{
    // The names still to search for, taken in list order. Whenever a value
    // goes in, the words of the text as it is then add the later names that
    // now stand in it.
    std::set<int> due(otherNames_.begin(), otherNames_.end());
    auto addWordsAfter = [&](int after) {
        const std::string& s = text.str();
        for (size_t i = 0; i < s.size();) {
            if (!isWordChar(s[i])) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < s.size() && isWordChar(s[end]))
                ++end;
            if (auto it = wordNames_.find(folded(s.substr(i, end - i))); it != wordNames_.end())
                for (int index : it->second)
                    if (index > after)
                        due.insert(index);
            i = end;
        }
    };
    addWordsAfter(-1);
    bool replaced = false;
    while (!due.empty()) {
        const int index = *due.begin();
        due.erase(due.begin());
        if (replaceName(text, index)) {
            replaced = true;
            addWordsAfter(index);
        }
    }
    return replaced;
}

bool WholeWordReplacer::replaceName(Trx_String& text, int index) const
{
    const Trx_String& name = names_[static_cast<size_t>(index)];
    const Trx_String& value = values_[static_cast<size_t>(index)];
    bool replaced = false;
    int start = 0;
    for (int searches = 0; searches < kMaxSearchesPerName; ++searches) {
        int pos = findIgnoringCase(text.str(), name.str(), start);
        if (pos < 0)
            break;
        const int after = pos + name.length();
        const bool wholeBefore = pos == 0 || !isWordChar(text.charAt(pos - 1));
        const bool wholeAfter = after >= text.length() || !isWordChar(text.charAt(after));
        if (!wholeBefore || !wholeAfter) {
            start = after;
            continue;
        }
        text.removeAt(pos, name.length());
        text.insertAt(pos, value);
        start = pos + value.length();
        replaced = true;
    }
    return replaced;
}
