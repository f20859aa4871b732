// CString: Windows-1252 text with ASCII-only case folding.
#include <afxstr.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
// Only a to z change, so a Windows-1252 byte above 0x7F, such as an accented letter, passes
// through as it is. 'a' (97) becomes 'A' (65).
char up(char c)
{
    return (c >= 'a' && c <= 'z') ? (char)(c - 32) : c;
}
char low(char c)
{
    return (c >= 'A' && c <= 'Z') ? (char)(c + 32) : c;
}
// strchr also matches the null that ends the set, so without the test on c a null byte in the text
// would count as a member. A null set has no members.
bool inSet(char c, const char* set)
{
    return set && c && std::strchr(set, c) != nullptr;
}
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Formats in two passes, one to measure and one to write. The measuring pass needs its own va_list
// because vsnprintf uses up the one it is given.
std::string vformat(const char* fmt, va_list ap)
{
    va_list copy;
    va_copy(copy, ap);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0)
        return std::string();
    // vsnprintf needs room for its closing null, which the last resize drops again: "%d" with 42
    // measures 2, allocates 3 and ends at length 2.
    std::string out((size_t)n + 1, '\0');
    std::vsnprintf(out.data(), out.size(), fmt, ap);
    out.resize((size_t)n);
    return out;
}
}  // namespace

char CString::GetAt(int i) const
{
    return (i >= 0 && i < GetLength()) ? m_s[(size_t)i] : '\0';
}
void CString::SetAt(int i, char ch)
{
    if (i >= 0 && i < GetLength())
        m_s[(size_t)i] = ch;
}

// strcmp stops at the first null, so text after an embedded null does not take part. A null
// pointer compares as an empty string.
int CString::Compare(const char* s) const
{
    return std::strcmp(m_s.c_str(), s ? s : "");
}
int CString::CompareNoCase(const char* s) const
{
    const char* a = m_s.c_str();
    const char* b = s ? s : "";
    for (;; ++a, ++b) {
        // The cast to unsigned char puts bytes from 0x80 up after ASCII where char is signed.
        // Folding to lower case also decides the order around the letters: '_' (95) sorts before
        // 'A', which is compared as 97.
        int ca = (unsigned char)low(*a), cb = (unsigned char)low(*b);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (!ca)
            return 0;
    }
}

CString CString::Left(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_s.substr(0, (size_t)count));
}
CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}
CString CString::Mid(int first, int count) const
{
    // The start is clamped first because the room left for count depends on it: on "hello", Mid(3,
    // 10) becomes start 3, count 2 and gives "lo".
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_s.substr((size_t)first, (size_t)count));
}
CString CString::Right(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_s.substr(m_s.size() - (size_t)count));
}
CString CString::SpanIncluding(const char* set) const
{
    size_t n = 0;
    while (n < m_s.size() && inSet(m_s[n], set))
        ++n;
    return CString(m_s.substr(0, n));
}
CString CString::SpanExcluding(const char* set) const
{
    size_t n = 0;
    while (n < m_s.size() && !inSet(m_s[n], set))
        ++n;
    return CString(m_s.substr(0, n));
}
// The caller keeps start between calls and stops when it turns -1. Runs of delimiters are skipped,
// so no empty token comes out of the middle: "a,,b" gives "a" (start 2), then "b" (start 5), then
// an empty string with start -1.
CString CString::Tokenize(const char* delims, int& start) const
{
    if (start < 0)
        return CString();
    size_t i = (size_t)start;
    while (i < m_s.size() && inSet(m_s[i], delims))
        ++i;
    if (i >= m_s.size()) {
        start = -1;
        return CString();
    }
    size_t e = i;
    while (e < m_s.size() && !inSet(m_s[e], delims))
        ++e;
    // A token that reaches the end leaves start at length + 1, not -1, so the caller can still use
    // it; the next call reports the end.
    start = (int)std::min(e + 1, m_s.size() + 1);
    return CString(m_s.substr(i, e - i));
}

CString& CString::MakeUpper()
{
    for (char& c : m_s)
        c = up(c);
    return *this;
}
CString& CString::MakeLower()
{
    for (char& c : m_s)
        c = low(c);
    return *this;
}
CString& CString::MakeReverse()
{
    std::reverse(m_s.begin(), m_s.end());
    return *this;
}
int CString::Replace(char from, char to)
{
    int n = 0;
    for (char& c : m_s)
        if (c == from) {
            c = to;
            ++n;
        }
    return n;
}
int CString::Replace(const char* from, const char* to)
{
    // An empty search string matches at every position, so the loop below could run without end.
    if (!from || !*from)
        return 0;
    // Both arguments are copied first, since they may point into this string's own buffer, which
    // replace can move.
    std::string f = from, t = to ? to : "";
    int n = 0;
    size_t pos = 0;
    while ((pos = m_s.find(f, pos)) != std::string::npos) {
        m_s.replace(pos, f.size(), t);
        // Stepping over the inserted text keeps it from being searched again: replacing "a" by
        // "aa" in "aa" gives "aaaa" and a count of 2.
        pos += t.size();
        ++n;
    }
    return n;
}
int CString::Remove(char ch)
{
    size_t before = m_s.size();
    m_s.erase(std::remove(m_s.begin(), m_s.end(), ch), m_s.end());
    return (int)(before - m_s.size());
}
int CString::Insert(int index, char ch)
{
    // An index out of range inserts at the nearer end instead of failing.
    index = std::clamp(index, 0, GetLength());
    m_s.insert((size_t)index, 1, ch);
    return GetLength();
}
int CString::Insert(int index, const char* s)
{
    index = std::clamp(index, 0, GetLength());
    if (s)
        m_s.insert((size_t)index, s);
    return GetLength();
}
int CString::Delete(int index, int count)
{
    if (index < 0)
        index = 0;
    // erase stops at the end of the text, so a count that is too large removes just the rest.
    if (index < GetLength() && count > 0)
        m_s.erase((size_t)index, (size_t)count);
    return GetLength();
}
CString& CString::TrimLeft()
{
    size_t n = 0;
    while (n < m_s.size() && isSpace(m_s[n]))
        ++n;
    m_s.erase(0, n);
    return *this;
}
CString& CString::TrimLeft(char ch)
{
    size_t n = 0;
    while (n < m_s.size() && m_s[n] == ch)
        ++n;
    m_s.erase(0, n);
    return *this;
}
CString& CString::TrimLeft(const char* set)
{
    size_t n = 0;
    while (n < m_s.size() && inSet(m_s[n], set))
        ++n;
    m_s.erase(0, n);
    return *this;
}
CString& CString::TrimRight()
{
    while (!m_s.empty() && isSpace(m_s.back()))
        m_s.pop_back();
    return *this;
}
CString& CString::TrimRight(char ch)
{
    while (!m_s.empty() && m_s.back() == ch)
        m_s.pop_back();
    return *this;
}
CString& CString::TrimRight(const char* set)
{
    while (!m_s.empty() && inSet(m_s.back(), set))
        m_s.pop_back();
    return *this;
}
CString& CString::Trim()
{
    // Cutting the right end first leaves fewer characters to move when the left end is erased.
    return TrimRight().TrimLeft();
}
CString& CString::Trim(char ch)
{
    return TrimRight(ch).TrimLeft(ch);
}
CString& CString::Trim(const char* set)
{
    return TrimRight(set).TrimLeft(set);
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    size_t p = m_s.find(ch, (size_t)start);
    return p == std::string::npos ? -1 : (int)p;
}
int CString::Find(const char* s, int start) const
{
    // Unlike the search for a character, a start equal to the length is allowed, so an empty
    // string is found there.
    if (!s || start < 0 || start > GetLength())
        return -1;
    size_t p = m_s.find(s, (size_t)start);
    return p == std::string::npos ? -1 : (int)p;
}
int CString::ReverseFind(char ch) const
{
    size_t p = m_s.rfind(ch);
    return p == std::string::npos ? -1 : (int)p;
}
int CString::FindOneOf(const char* set) const
{
    if (!set)
        return -1;
    size_t p = m_s.find_first_of(set);
    return p == std::string::npos ? -1 : (int)p;
}

void CString::Format(const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    // The result is built apart and then assigned, so an argument may point to this string's
    // current text.
    m_s = vformat(fmt ? fmt : "", ap);
    va_end(ap);
}
void CString::AppendFormat(const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    m_s += vformat(fmt ? fmt : "", ap);
    va_end(ap);
}

// The text grows to minLength but never shrinks here, and the added characters are nulls. The
// pointer holds until the string next reallocates, and the length stays at the grown size until
// ReleaseBuffer cuts it.
LPTSTR CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_s.resize((size_t)minLength);
    return m_s.data();
}
LPTSTR CString::GetBufferSetLength(int length)
{
    m_s.resize((size_t)std::max(0, length));
    return m_s.data();
}
void CString::ReleaseBuffer(int newLength)
{
    // A negative length means the text ends at its first null. Otherwise the given length can only
    // shorten the string, never extend it.
    if (newLength < 0)
        m_s.resize(std::strlen(m_s.c_str()));
    else
        m_s.resize((size_t)std::min(newLength, GetLength()));
}
