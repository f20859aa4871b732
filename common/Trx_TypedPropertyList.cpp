// Trx_TypedPropertyList.cpp - ordered typed key/value list with its 0xA4 text form
#include "common/Trx_TypedPropertyList.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/Trx_TextFile.h"

namespace {

// Changes only a to z, independent of the locale, so keys compare the same on every machine and
// bytes above 127 have to match exactly.
char upperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Formats into a small buffer first and uses the length snprintf reports to decide whether that
// was enough. With "%.2f", 1e300 needs 304 characters, so it takes the second pass.
std::string formatDouble(const char* format, double value)
{
    char small[64];
    int n = std::snprintf(small, sizeof small, format, value);
    if (n < 0)
        return std::string();
    if (static_cast<size_t>(n) < sizeof small)
        return std::string(small, static_cast<size_t>(n));
    // One byte more than the text, because snprintf also writes a terminating null; the resize
    // below cuts it off again.
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), format, value);
    big.resize(static_cast<size_t>(n));
    return big;
}

// atoi/atol with a defined result outside the 32-bit range: the files come
// from a platform where both are 32 bits wide.
std::int32_t readInt32(const std::string& field)
{
    errno = 0;
    // strtoll stops at the first character that is not a digit and gives 0 when there is no
    // number: "12x" reads as 12 and an empty field as 0. The clamps then turn "3000000000" into
    // 2147483647.
    long long v = std::strtoll(field.c_str(), nullptr, 10);
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

std::string valueText(const Trx_TypedValue& value)
{
    switch (value.kind) {
        case Trx_KindDouble:
            // Any count above 0 selects the two-decimal form, so 3.14159 goes into the text as
            // "3.14".
            return doubleToString(value.number.asDouble, 10);
        case Trx_KindInt:
        case Trx_KindLong:
            return intToString(value.number.asInt);
        case Trx_KindText:
            return value.text;
        default:
            return std::string();
    }
}

bool holdsSeparator(const std::string& s)
{
    return s.find(Trx_TypedPropertyList::kSeparator) != std::string::npos;
}

}  // namespace

// --- Trx_TypedValue --------------------------------------------------------

Trx_TypedValue::Trx_TypedValue(const Trx_TypedValue& other)
{
    *this = other;
}

Trx_TypedValue& Trx_TypedValue::operator=(const Trx_TypedValue& other)
{
    // The copy constructor also comes through here, after the member defaults have set kind 0, an
    // empty text and a zero number.
    if (this == &other)
        return *this;
    kind = other.kind;
    // Reads only the union member that the kind says was stored. The text is cleared for the other
    // kinds to keep the rule that only kind 4 has one.
    switch (kind) {
        case Trx_KindText:
            text = other.text;
            break;
        case Trx_KindDouble:
            text.clear();
            number.asDouble = other.number.asDouble;
            break;
        case Trx_KindInt:
        case Trx_KindLong:
            text.clear();
            number.asInt = other.number.asInt;
            break;
        default:
            text.clear();
            break;
    }
    return *this;
}

Trx_TypedValue Trx_TypedValue::ofDouble(double value)
{
    Trx_TypedValue v;
    v.kind = Trx_KindDouble;
    v.number.asDouble = value;
    return v;
}

Trx_TypedValue Trx_TypedValue::ofInt(std::int32_t value)
{
    Trx_TypedValue v;
    v.kind = Trx_KindInt;
    v.number.asInt = value;
    return v;
}

Trx_TypedValue Trx_TypedValue::ofLong(std::int32_t value)
{
    Trx_TypedValue v;
    v.kind = Trx_KindLong;
    v.number.asInt = value;
    return v;
}

Trx_TypedValue Trx_TypedValue::ofText(const std::string& value)
{
    Trx_TypedValue v;
    v.kind = Trx_KindText;
    v.text = value;
    return v;
}

// --- Trx_TypedPropertyList -------------------------------------------------

void Trx_TypedPropertyList::clear()
{
    entries_.clear();
}

// A linear search in list order. Position 0 is also what a miss reports, so callers must test the
// result before using the index.
bool Trx_TypedPropertyList::find(const std::string& key, int& index) const
{
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (equalStrings(entries_[i].key, key, false)) {
            index = static_cast<int>(i);
            return true;
        }
    }
    index = 0;
    return false;
}

bool Trx_TypedPropertyList::setValue(const std::string& key, const Trx_TypedValue& value)
{
    if (key.empty())
        return false;
    int index = 0;
    // An existing entry keeps its place and the spelling of its key; only the value and its kind
    // change. Setting "WIDTH" after "Width" leaves one entry, still named "Width".
    if (find(key, index))
        entries_[static_cast<size_t>(index)].value = value;
    else
        entries_.push_back(Entry{key, value});
    return true;
}

bool Trx_TypedPropertyList::getValue(const std::string& key, Trx_TypedValue& value) const
{
    int index = 0;
    if (!find(key, index))
        return false;
    // Reached only when the key exists, so on a miss the caller's value stays as it was, unlike in
    // the typed getters.
    value = entries_[static_cast<size_t>(index)].value;
    return true;
}

void Trx_TypedPropertyList::remove(const std::string& key)
{
    int index = 0;
    if (find(key, index))
        entries_.erase(entries_.begin() + index);
}

bool Trx_TypedPropertyList::setBool(const std::string& key, bool value)
{
    // Bools have no kind of their own: they are stored as an int of 0 or 1, so getInt reads them
    // too, and getBool answers true for any int that is not 0.
    return setValue(key, Trx_TypedValue::ofInt(value ? 1 : 0));
}

bool Trx_TypedPropertyList::getBool(const std::string& key, bool& value) const
{
    value = false;
    Trx_TypedValue v;
    if (!getValue(key, v) || v.kind != Trx_KindInt)
        return false;
    value = v.number.asInt != 0;
    return true;
}

bool Trx_TypedPropertyList::setInt(const std::string& key, int value)
{
    return setValue(key, Trx_TypedValue::ofInt(value));
}

bool Trx_TypedPropertyList::getInt(const std::string& key, int& value) const
{
    value = 0;
    Trx_TypedValue v;
    // The kinds are not converted into each other: a value stored by setLong is not found by
    // getInt, although both hold 32 bits.
    if (!getValue(key, v) || v.kind != Trx_KindInt)
        return false;
    value = v.number.asInt;
    return true;
}

bool Trx_TypedPropertyList::setDouble(const std::string& key, double value)
{
    return setValue(key, Trx_TypedValue::ofDouble(value));
}

bool Trx_TypedPropertyList::getDouble(const std::string& key, double& value) const
{
    value = 0.0;
    Trx_TypedValue v;
    if (!getValue(key, v) || v.kind != Trx_KindDouble)
        return false;
    value = v.number.asDouble;
    return true;
}

bool Trx_TypedPropertyList::setLong(const std::string& key, long value)
{
    // Narrowed here, before storing, so the list holds the same 32-bit value that its text form
    // can carry.
    return setValue(key, Trx_TypedValue::ofLong(static_cast<std::int32_t>(value)));
}

bool Trx_TypedPropertyList::getLong(const std::string& key, long& value) const
{
    value = 0;
    Trx_TypedValue v;
    if (!getValue(key, v) || v.kind != Trx_KindLong)
        return false;
    value = v.number.asInt;
    return true;
}

bool Trx_TypedPropertyList::setString(const std::string& key, const std::string& value)
{
    return setValue(key, Trx_TypedValue::ofText(value));
}

bool Trx_TypedPropertyList::getString(const std::string& key, std::string& value) const
{
    value.clear();
    Trx_TypedValue v;
    if (!getValue(key, v) || v.kind != Trx_KindText)
        return false;
    value = v.text;
    return true;
}

bool Trx_TypedPropertyList::writable() const
{
    // Only keys and kind 4 texts come from the caller as free text, so only they are searched for
    // the separator byte.
    for (const Entry& e : entries_) {
        if (holdsSeparator(e.key) || (e.value.kind == Trx_KindText && holdsSeparator(e.value.text)))
            return false;
    }
    return true;
}

bool Trx_TypedPropertyList::toString(std::string& text) const
{
    text.clear();
    if (!writable())
        return false;
    // With | standing for the separator, an int 5 under "Width" becomes "Width|2|5|". The
    // separator after the value is needed too, because readFields takes a field only once it finds
    // the one that ends it.
    for (const Entry& e : entries_) {
        text += e.key;
        text += kSeparator;
        text += intToString(e.value.kind);
        text += kSeparator;
        text += valueText(e.value);
        text += kSeparator;
    }
    return true;
}

// Cuts the text at each separator and stores an entry after every third field. It adds to the list
// as it stands, so both callers clear it first. A key that comes twice keeps its first place and
// takes the later value.
void Trx_TypedPropertyList::readFields(const std::string& text)
{
    std::string fields[3];
    int n = 0;
    size_t start = 0;
    // For "A|2|5|", with | for the separator, the separators at 1, 3 and 5 give the fields "A",
    // "2" and "5". Characters after the last separator, or a group of fewer than three fields, are
    // left out without an error.
    for (size_t sep = text.find(kSeparator); sep != std::string::npos;
         start = sep + 1, sep = text.find(kSeparator, start)) {
        fields[n++] = text.substr(start, sep - start);
        if (n < 3)
            continue;
        n = 0;
        Trx_TypedValue value;
        // An unknown kind such as 9 leaves the value at kind 0, but its key is still stored, so
        // the entry is later written with kind 0 and an empty value.
        switch (readInt32(fields[1])) {
            case Trx_KindDouble:
                value = Trx_TypedValue::ofDouble(std::atof(fields[2].c_str()));
                break;
            case Trx_KindInt:
                value = Trx_TypedValue::ofInt(readInt32(fields[2]));
                break;
            case Trx_KindLong:
                value = Trx_TypedValue::ofLong(readInt32(fields[2]));
                break;
            case Trx_KindText:
                value = Trx_TypedValue::ofText(fields[2]);
                break;
            default:  // kind 0 and unknown kinds carry no value
                break;
        }
        setValue(fields[0], value);  // an empty key is skipped by setValue
    }
}

bool Trx_TypedPropertyList::fromString(const std::string& text)
{
    clear();
    if (text.empty())
        return false;
    // A text that begins with the separator has no first key: reading it in
    // triples would give every later key a value field and every value a key.
    if (text[0] != kSeparator)
        readFields(text);
    return true;
}

bool Trx_TypedPropertyList::writeToFile(const std::string& fileName) const
{
    if (fileName.empty())
        return false;
    std::string text;
    if (!toString(text))
        return false;
    return writeTextFile(fileName, text);
}

bool Trx_TypedPropertyList::readFromFile(const std::string& fileName)
{
    clear();
    if (fileName.empty())
        return false;
    std::string text;
    if (!readTextFile(fileName, text))
        return false;
    // A file that was read but is empty counts as success with an empty list, whereas fromString
    // answers false for an empty text.
    readFields(text);
    return true;
}

// --- text helpers ------------------------------------------------------------

bool equalStrings(const std::string& a, const std::string& b, bool matchCase)
{
    // Upper-casing single bytes does not change the length, so strings of different sizes can be
    // told apart without looking at their characters.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (!matchCase) {
            x = upperAscii(x);
            y = upperAscii(y);
        }
        if (x != y)
            return false;
    }
    return true;
}

std::string intToString(int value)
{
    return std::to_string(value);
}

std::string doubleToString(double value, int decimals)
{
    if (decimals > 0)
        return formatDouble("%.2f", value);
    // + 0.0 turns a truncated -0 into 0, so -0.5 reads "0" as the integer part would
    return formatDouble("%.0f", std::trunc(value) + 0.0);
}
