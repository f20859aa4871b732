// Trx_String.cpp - the sibling's text value type.
#include "Trx_String.h"

#include <algorithm>
#include <cstdio>

namespace {

// Wraps the std::string text_ with number formatting, editing and searching. Comparisons and
// searches meet in matchesAt, which tests one position, either exactly or through trxFoldCase.
// Indices count from 0, and one out of range is clamped, ignored or answered with a zero character
// instead of raising an error. The editing methods change the object itself and return it, so
// calls can be chained.
bool sameChar(char a, char b, bool matchCase)
{
    return matchCase ? a == b : trxFoldCase(a) == trxFoldCase(b);
}

bool matchesAt(const std::string& text, size_t at, const std::string& part, bool matchCase)
{
    if (at + part.size() > text.size())
        return false;
    for (size_t i = 0; i < part.size(); ++i)
        if (!sameChar(text[at + i], part[i], matchCase))
            return false;
    return true;
}

size_t clampIndex(int index, size_t size)
{
    if (index < 0)
        return 0;
    return std::min(static_cast<size_t>(index), size);
}

}  // namespace

Trx_String::Trx_String(int value) : text_(std::to_string(value))
{
}

Trx_String::Trx_String(double value, int decimals, bool stripZeros)
{
    decimals = std::clamp(decimals, 0, 30);
    // The largest double has 309 digits before the point; with sign, point, 30 decimals and the
    // ending zero that is 342 characters, so nothing is cut off.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    text_ = buffer;
    // Zeros go only when there is a point, or "100" would shrink to "1". "2.50" becomes "2.5" and
    // "3.00" becomes "3".
    if (stripZeros && text_.find('.') != std::string::npos) {
        while (!text_.empty() && text_.back() == '0')
            text_.pop_back();
        if (!text_.empty() && text_.back() == '.')
            text_.pop_back();
        // With two decimals -0.001 prints as "-0.00", which the stripping has just turned into
        // "-0".
        if (text_ == "-0")
            text_ = "0";
    }
}

char Trx_String::charAt(int i) const
{
    return (i < 0 || i >= length()) ? '\0' : text_[static_cast<size_t>(i)];
}

Trx_String& Trx_String::append(const Trx_String& text)
{
    text_ += text.text_;
    return *this;
}

Trx_String& Trx_String::append(char c)
{
    text_ += c;
    return *this;
}

// A negative index inserts at the front, one past the end appends.
Trx_String& Trx_String::insertAt(int index, const Trx_String& text)
{
    text_.insert(clampIndex(index, text_.size()), text.text_);
    return *this;
}

Trx_String& Trx_String::removeAt(int index, int count)
{
    // A count reaching past the end removes just what is there.
    if (count > 0 && index >= 0 && index < length())
        text_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return *this;
}

// A negative count means everything up to the end.
Trx_String Trx_String::getSubStringAt(int start, int count) const
{
    size_t from = clampIndex(start, text_.size());
    if (count < 0)
        return Trx_String(text_.substr(from));
    return Trx_String(text_.substr(from, static_cast<size_t>(count)));
}

Trx_String& Trx_String::toUpper()
{
    for (char& c : text_)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return *this;
}

// Folds as the case-blind comparisons do, so two texts equal without case give the same lowered
// text and can share a map key.
Trx_String& Trx_String::toLower()
{
    for (char& c : text_)
        c = trxFoldCase(c);
    return *this;
}

bool Trx_String::equal(const Trx_String& other, bool matchCase) const
{
    // matchesAt alone would accept a longer text that merely starts with other.
    return text_.size() == other.text_.size() && matchesAt(text_, 0, other.text_, matchCase);
}

bool Trx_String::startsWith(const Trx_String& text, bool matchCase) const
{
    return matchesAt(text_, 0, text.text_, matchCase);
}

bool Trx_String::endsWith(const Trx_String& text, bool matchCase) const
{
    // The length test must come first, since the unsigned subtraction below would wrap for a
    // longer text.
    return text.text_.size() <= text_.size() &&
           matchesAt(text_, text_.size() - text.text_.size(), text.text_, matchCase);
}

int Trx_String::find(const Trx_String& text, bool matchCase, int start) const
{
    for (size_t at = clampIndex(start, text_.size()); at + text.text_.size() <= text_.size(); ++at)
        if (matchesAt(text_, at, text.text_, matchCase))
            return static_cast<int>(at);
    return -1;
}

bool Trx_String::findLastFrom(int start, const Trx_String& text, bool matchCase, int& pos) const
{
    pos = -1;
    // An empty text is found everywhere, at the end over and over: no last one.
    if (text.isEmpty())
        return false;
    // Moves on by one character, so overlapping hits count: "aa" in "aaa" is last found at 1.
    for (int at = find(text, matchCase, start); at >= 0; at = find(text, matchCase, at + 1))
        pos = at;
    return pos >= 0;
}
