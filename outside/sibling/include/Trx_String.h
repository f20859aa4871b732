// Trx_String.h - the sibling's text value type.
#pragma once

#include <string>
#include <utility>

/// A text value of single-byte Windows-1252 characters. Case-insensitive
/// comparisons fold ASCII letters only, so bytes from 0x80 up (separators
/// such as 0xA4 and 0xBF among them) compare as they are. Every operation
/// taking a case flag compares with exact case when the flag is true.
class Trx_String {
public:
    Trx_String() = default;
    Trx_String(const char* text) : text_(text ? text : "") {}
    Trx_String(const std::string& text) : text_(text) {}
    Trx_String(std::string&& text) : text_(std::move(text)) {}
    explicit Trx_String(int value);
    explicit Trx_String(char c) : text_(1, c) {}
    /// The value with the given decimals ("%.*f"); with stripZeros, trailing
    /// zeros of the fraction and then a bare decimal point are dropped.
    Trx_String(double value, int decimals, bool stripZeros);

    // Content.
    [[nodiscard]] const char* c_str() const { return text_.c_str(); }
    [[nodiscard]] const std::string& str() const { return text_; }
    [[nodiscard]] int length() const { return static_cast<int>(text_.size()); }
    [[nodiscard]] bool isEmpty() const { return text_.empty(); }
    /// The byte at i; 0 outside the text.
    [[nodiscard]] char charAt(int i) const;

    // Editing. Indexes outside the text are clamped to it.
    Trx_String& append(const Trx_String& text);
    Trx_String& append(char c);
    Trx_String& insertAt(int index, const Trx_String& text);
    Trx_String& removeAt(int index, int count = 1);
    /// count characters from start; count < 0 means to the end.
    [[nodiscard]] Trx_String getSubStringAt(int start, int count = -1) const;
    /// ASCII letters only.
    Trx_String& toUpper();
    Trx_String& toLower();

    // Comparison and search; matchCase true compares with exact case.
    [[nodiscard]] bool equal(const Trx_String& other, bool matchCase) const;
    [[nodiscard]] bool startsWith(const Trx_String& text, bool matchCase) const;
    [[nodiscard]] bool endsWith(const Trx_String& text, bool matchCase) const;
    /// Position of the first occurrence at or after start, -1 when none.
    [[nodiscard]] int find(const Trx_String& text, bool matchCase, int start = 0) const;
    /// The last occurrence starting at or after start into pos; false and
    /// pos -1 when there is none.
    bool findLastFrom(int start, const Trx_String& text, bool matchCase, int& pos) const;

    Trx_String& operator+=(const Trx_String& text) { return append(text); }
    Trx_String& operator+=(char c) { return append(c); }
    friend Trx_String operator+(Trx_String a, const Trx_String& b) { return a.append(b); }
    friend bool operator==(const Trx_String& a, const Trx_String& b) { return a.text_ == b.text_; }
    friend bool operator<(const Trx_String& a, const Trx_String& b) { return a.text_ < b.text_; }

private:
    std::string text_;
};

/// ASCII-only case folding of one byte, as every case-insensitive comparison
/// of the sibling does it.
inline char trxFoldCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
