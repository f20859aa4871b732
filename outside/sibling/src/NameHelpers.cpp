// NameHelpers.cpp - the sibling's helpers that make and take apart names.
#include "NameHelpers.h"

#include <string>
#include <unordered_set>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string folded(const Trx_String& text)
{
    std::string out = text.str();
    for (char& c : out)
        c = trxFoldCase(c);
    return out;
}

}  // namespace

Trx_String findNonExistingString(const Trx_StringArray& list, const Trx_String& wanted)
{
    if (!list.contains(wanted, false))
        return wanted;
    // Counting up past a run of taken names must not rescan the list each time.
    std::unordered_set<std::string> taken;
    for (int i = 0; i < list.logicalLength; ++i)
        taken.insert(folded(list[i]));
    const std::string& text = wanted.str();
    size_t digits = text.size();
    while (digits > 0 && isDigit(text[digits - 1]))
        --digits;
    const std::string stem = text.substr(0, digits);
    // Long digit runs would overflow a counter: count on the last nine only.
    std::string tail = text.substr(digits);
    std::string head = stem;
    if (tail.size() > 9) {
        head += tail.substr(0, tail.size() - 9);
        tail = tail.substr(tail.size() - 9);
    }
    long long n = tail.empty() ? 0 : std::stoll(tail);
    for (;;) {
        ++n;
        std::string candidate = head + std::to_string(n);
        if (!taken.count(folded(Trx_String(candidate))))
            return Trx_String(candidate);
    }
}

int findFirstNumbers(const Trx_String& text)
{
    for (int i = 0; i < text.length(); ++i)
        if (isDigit(text.charAt(i)))
            return i;
    return -1;
}

Trx_String appStrs(const Trx_String& first, const Trx_String& second)
{
    return first + second;
}

Trx_String append(const Trx_String& text, int number)
{
    return text + Trx_String(number);
}
