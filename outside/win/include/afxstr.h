// CString of the window stand-in: single-byte Windows-1252 text, ASCII-only
// case folding. Pass it to printf-style functions as (LPCTSTR)s.
#pragma once

#include <windows.h>

#include <string>

// A value type around one std::string: copies are independent and lengths count bytes. An embedded
// zero byte counts in GetLength, but code that reads the LPCTSTR form stops at it.
class CString {
public:
    CString() = default;
    CString(const char* s) : m_s(s ? s : "") {}
    // Copies exactly length bytes, zeros included, so s must have that many readable. A null s or
    // a negative length gives an empty string.
    CString(const char* s, int length) : m_s(s ? std::string(s, (size_t)(length < 0 ? 0 : length)) : std::string()) {}
    CString(char ch, int repeat = 1) : m_s((size_t)(repeat < 0 ? 0 : repeat), ch) {}
    CString(const std::string& s) : m_s(s) {}
    CString(const CString&) = default;
    CString(CString&&) = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) = default;
    CString& operator=(const char* s)
    {
        m_s = s ? s : "";
        return *this;
    }
    CString& operator=(char ch)
    {
        m_s.assign(1, ch);
        return *this;
    }
    CString& operator=(const std::string& s)
    {
        m_s = s;
        return *this;
    }

    // ---- access
    operator LPCTSTR() const { return m_s.c_str(); }
    // The pointer, like that of the LPCTSTR conversion, is good until the string is next changed
    // or destroyed.
    LPCTSTR GetString() const { return m_s.c_str(); }
    [[nodiscard]] int GetLength() const { return (int)m_s.size(); }
    [[nodiscard]] BOOL IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    [[nodiscard]] char GetAt(int i) const;
    void SetAt(int i, char ch);
    // Returns a copy of the character, so it cannot be assigned to; SetAt changes one.
    char operator[](int i) const { return GetAt(i); }
    // The text as a std::string (stand-in convenience for tests and the sibling).
    [[nodiscard]] const std::string& str() const { return m_s; }

    // ---- concatenation
    CString& operator+=(const CString& s)
    {
        m_s += s.m_s;
        return *this;
    }
    // Null adds nothing, and Append inherits this by forwarding here.
    CString& operator+=(const char* s)
    {
        if (s)
            m_s += s;
        return *this;
    }
    CString& operator+=(char ch)
    {
        m_s += ch;
        return *this;
    }
    CString& operator+=(const std::string& s)
    {
        m_s += s;
        return *this;
    }
    void Append(const char* s) { *this += s; }
    void AppendChar(char ch) { m_s += ch; }
    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_s + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString(std::string(a ? a : "") + b.m_s); }
    // A separate overload is needed: without it, adding a char would fit pointer arithmetic on the
    // LPCTSTR conversion just as well, and the call would be ambiguous.
    friend CString operator+(const CString& a, char b) { return CString(a.m_s + b); }
    friend CString operator+(char a, const CString& b) { return CString(std::string(1, a) + b.m_s); }

    // ---- comparison
    [[nodiscard]] int Compare(const char* s) const;
    [[nodiscard]] int CompareNoCase(const char* s) const;
    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    // The const char* forms keep such comparisons unambiguous, since a CString converts to a
    // pointer and a pointer converts to a CString.
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return a.m_s != b.m_s; }
    friend bool operator!=(const CString& a, const char* b) { return a.Compare(b) != 0; }
    friend bool operator!=(const char* a, const CString& b) { return b.Compare(a) != 0; }
    // Orders by unsigned byte value, not by alphabet: "Z" comes before "a", and accented
    // Windows-1252 letters come after the whole of ASCII.
    friend bool operator<(const CString& a, const CString& b) { return a.m_s < b.m_s; }
    friend bool operator>(const CString& a, const CString& b) { return a.m_s > b.m_s; }
    friend bool operator<=(const CString& a, const CString& b) { return a.m_s <= b.m_s; }
    friend bool operator>=(const CString& a, const CString& b) { return a.m_s >= b.m_s; }

    // ---- parts
    [[nodiscard]] CString Left(int count) const;
    [[nodiscard]] CString Mid(int first) const;
    [[nodiscard]] CString Mid(int first, int count) const;
    [[nodiscard]] CString Right(int count) const;
    [[nodiscard]] CString SpanIncluding(const char* set) const;
    [[nodiscard]] CString SpanExcluding(const char* set) const;
    // start carries the scan position from call to call. Begin with 0, pass the same variable back
    // and, as in MFC, stop when it becomes -1.
    [[nodiscard]] CString Tokenize(const char* delims, int& start) const;

    // ---- changes
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    int Replace(char from, char to);
    int Replace(const char* from, const char* to);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* s);
    int Delete(int index, int count = 1);
    CString& Trim();
    CString& Trim(char ch);
    CString& Trim(const char* set);
    CString& TrimLeft();
    CString& TrimLeft(char ch);
    CString& TrimLeft(const char* set);
    CString& TrimRight();
    CString& TrimRight(char ch);
    CString& TrimRight(const char* set);

    // ---- search; -1 when not found
    [[nodiscard]] int Find(char ch, int start = 0) const;
    [[nodiscard]] int Find(const char* s, int start = 0) const;
    [[nodiscard]] int ReverseFind(char ch) const;
    [[nodiscard]] int FindOneOf(const char* set) const;

    // ---- formatting
    void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    // In the attribute the hidden this counts as argument 1, so fmt is 2 and the first value is 3.
    // The compiler can then check the values against the format.
    void AppendFormat(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    BOOL LoadString(UINT id);

    // ---- raw buffer
    LPTSTR GetBuffer(int minLength = 0);
    // The caller writes through this pointer behind the string's back, so ReleaseBuffer must
    // follow before the string is used again.
    LPTSTR GetBufferSetLength(int length);
    // With -1 the new length is found from the terminating zero; pass the length when the text has
    // none or holds zero bytes.
    void ReleaseBuffer(int newLength = -1);

private:
    std::string m_s;
};
