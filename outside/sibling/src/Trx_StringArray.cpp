// Trx_StringArray.cpp - the sibling's list of texts and its helpers.
#include "Trx_StringArray.h"

#include <cctype>

// Searches lists of texts and converts between lists and single texts: strToArr cuts a text at a
// separator, arrToStr joins one, and the split helpers cut at the first symbol only. An empty
// separator or symbol counts as not found, because a plain search would find it at once. When the
// search here misses, index is set to -1. isNumber stands apart and checks only how a text is
// written, not whether its value fits a type.
bool Trx_StringArray::find(const Trx_String& text, int& index, bool matchCase) const
{
    for (int i = 0; i < logicalLength; ++i) {
        if ((*this)[i].equal(text, matchCase)) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

bool Trx_StringArray::contains(const Trx_String& text, bool matchCase) const
{
    int index = -1;
    return find(text, index, matchCase);
}

Trx_StringArray stringArr(const Trx_String& s1, const Trx_String& s2, const Trx_String& s3, const Trx_String& s4,
                          const Trx_String& s5, const Trx_String& s6, const Trx_String& s7, const Trx_String& s8,
                          const Trx_String& s9, const Trx_String& s10)
{
    Trx_StringArray list;
    for (const Trx_String* s : {&s1, &s2, &s3, &s4, &s5, &s6, &s7, &s8, &s9, &s10}) {
        // The first empty argument ends the list, so ("a", "", "b") gives just "a".
        if (s->isEmpty())
            break;
        list.append(*s);
    }
    return list;
}

Trx_StringArray strToArr(const Trx_String& text, const Trx_String& separator)
{
    Trx_StringArray list;
    // An empty text gives an empty list, not a list with one empty item.
    if (text.isEmpty())
        return list;
    if (separator.isEmpty()) {
        list.append(text);
        return list;
    }
    int start = 0;
    // For "a;b;" the separator is found at 1 and 3, giving "a" and "b"; the rest after the loop
    // adds a final empty item. Neighbouring separators likewise give empty items.
    for (int at = text.find(separator, true); at >= 0; at = text.find(separator, true, start)) {
        list.append(text.getSubStringAt(start, at - start));
        start = at + separator.length();
    }
    list.append(text.getSubStringAt(start));
    return list;
}

Trx_String arrToStr(const Trx_StringArray& list, const Trx_String& separator)
{
    Trx_String text;
    for (int i = 0; i < list.logicalLength; ++i) {
        if (i > 0)
            text.append(separator);
        text.append(list[i]);
    }
    return text;
}

bool splitStringAtSymbol(const Trx_String& text, const Trx_String& symbol, Trx_String& before, Trx_String& after,
                         bool matchCase)
{
    const std::string& s = text.str();
    size_t at = std::string::npos;
    if (symbol.isEmpty())
        at = std::string::npos;
    else if (matchCase)
        at = s.find(symbol.str());
    else if (const int found = text.find(symbol, false); found >= 0)
        at = static_cast<size_t>(found);
    if (at == std::string::npos) {
        // before is set first: when text is the same object as after, clearing after first would
        // lose it.
        before = text;
        after = Trx_String();
        return false;
    }
    // Both parts made before either is set: text may be before or after
    // itself. Each then moves into its place.
    Trx_String head(s.substr(0, at));
    Trx_String tail(s.substr(at + symbol.str().size()));
    before = std::move(head);
    after = std::move(tail);
    return true;
}

// Without a hit the whole text comes back, so the result does not tell whether the symbol was
// there.
Trx_String getSubstrBefore(const Trx_String& text, const Trx_String& symbol, bool matchCase)
{
    int at = symbol.isEmpty() ? -1 : text.find(symbol, matchCase);
    return at < 0 ? text : text.getSubStringAt(0, at);
}

bool isNumber(const Trx_String& text)
{
    const std::string& s = text.str();
    size_t i = 0;
    // Moves i past a run of digits and answers how many there were.
    auto digits = [&] {
        size_t from = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i;
        return i - from;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, while "." and "-" fail.
    if (mantissa == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        // An exponent mark needs digits after it, so "1e" and "1e+" are refused.
        if (digits() == 0)
            return false;
    }
    // Anything left over, even a trailing blank, makes it no number.
    return i == s.size();
}
