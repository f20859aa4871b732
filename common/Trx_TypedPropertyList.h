// Trx_TypedPropertyList.h - ordered typed key/value list with its 0xA4 text form
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The kind of a typed value, stored as a 16-bit number.
enum Trx_TypedValueKind : std::int16_t {
    Trx_KindNone = 0,
    Trx_KindDouble = 1,
    Trx_KindInt = 2,  ///< also bools, as 0 or 1
    Trx_KindLong = 3,
    Trx_KindText = 4,
};

/// One value of the list. Only the part of `number` that belongs to the kind is
/// meaningful: the whole double for kind 1, the 32-bit int for kinds 2 and 3.
struct Trx_TypedValue {
    Trx_TypedValueKind kind = Trx_KindNone;
    std::string text;  ///< kind 4 only; empty for every other kind
    union Number {
        double asDouble;
        std::int32_t asInt;
    } number{0.0};

    Trx_TypedValue() = default;
    /// Copies the kind and only what belongs to it: the text for kind 4, else
    /// the number (8 bytes for a double, 4 for an int or long) with an empty text.
    Trx_TypedValue(const Trx_TypedValue& other);
    Trx_TypedValue& operator=(const Trx_TypedValue& other);

    static Trx_TypedValue ofDouble(double value);
    static Trx_TypedValue ofInt(std::int32_t value);
    static Trx_TypedValue ofLong(std::int32_t value);
    static Trx_TypedValue ofText(const std::string& value);
};

/// An ordered list of named typed values. Keys are unique ignoring case and
/// keep the letter case of their first use. The text form, the same in a file
/// and in a string, is for every entry: key, 0xA4, kind in decimal, 0xA4,
/// value text, 0xA4 - with no header, count or terminator.
class Trx_TypedPropertyList {
public:
    /// The field separator of the text form.
    static constexpr char kSeparator = '\xA4';

    struct Entry {
        std::string key;
        Trx_TypedValue value;
    };

    Trx_TypedPropertyList() = default;
    Trx_TypedPropertyList(const Trx_TypedPropertyList& other) = default;
    Trx_TypedPropertyList& operator=(const Trx_TypedPropertyList& other) = default;
    virtual ~Trx_TypedPropertyList() = default;

    void clear();
    /// The first entry whose key equals `key` ignoring case; false, index 0, when none.
    bool find(const std::string& key, int& index) const;
    /// Sets or appends; false only for an empty key.
    bool setValue(const std::string& key, const Trx_TypedValue& value);
    /// A copy of the key's value; false when the key is missing.
    bool getValue(const std::string& key, Trx_TypedValue& value) const;
    void remove(const std::string& key);

    /// \name Typed access
    /// Getters reset their out argument first and answer false when the key is
    /// missing or holds another kind.
    /// @{
    bool setBool(const std::string& key, bool value);
    bool getBool(const std::string& key, bool& value) const;
    bool setInt(const std::string& key, int value);
    bool getInt(const std::string& key, int& value) const;
    bool setDouble(const std::string& key, double value);
    bool getDouble(const std::string& key, double& value) const;
    /// A long is 32 bits in the text form, as on the platform the files come from.
    bool setLong(const std::string& key, long value);
    bool getLong(const std::string& key, long& value) const;
    bool setString(const std::string& key, const std::string& value);
    bool getString(const std::string& key, std::string& value) const;
    /// @}

    /// \name Text form
    /// A key or text holding the separator byte would misalign every later entry
    /// when read back, so writing refuses such a list: `toString` then answers
    /// false with an empty text and `writeToFile` false without touching the file.
    /// @{
    /// Writes beside the target and renames over it, so a failed write keeps the
    /// old file whole; false for an empty name or any failed step.
    bool writeToFile(const std::string& fileName) const;
    /// Clears the list, then reads the file's text form; false for an empty name
    /// or a file that cannot be opened (the list stays empty).
    bool readFromFile(const std::string& fileName);
    bool toString(std::string& text) const;
    /// Clears the list, then reads the text form; false for an empty text.
    /// A text that begins with the separator reads nothing.
    bool fromString(const std::string& text);
    /// @}

    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }

private:
    bool writable() const;
    void readFields(const std::string& text);

    std::vector<Entry> entries_;
};

/// Byte-wise equality; with matchCase false both bytes are upper-cased (ASCII) first.
bool equalStrings(const std::string& a, const std::string& b, bool matchCase);
/// The decimal form of `value`.
std::string intToString(int value);
/// Two decimals ("%.2f") when `decimals` is above 0, whatever its size;
/// otherwise the integer part, truncated toward zero.
std::string doubleToString(double value, int decimals);
