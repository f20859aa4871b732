// SpreadFile.cpp - the control's own file format (SSLoadFromFile, SSSaveToFile)
//
// A sheet file is line-oriented text in Windows-1252, lines ending in "\n".
// Every line is a keyword and fields separated by TAB. Text fields escape
// "\" as "\\", TAB as "\t", line feed as "\n" and carriage return as "\r";
// every other byte stands as it is. Numbers are decimal; reals in the
// shortest form that reads back as the same double.
//
//   TRXSPREAD <version>          first line; this reader knows version 1
//   SIZE <cols> <rows>
//   OPT <n> <0|1>                every bool option 0..39
//   LOOK <appearance> <operation mode> <unit type> <grid type> <grid colour>
//        <grey back> <grey fore> <selection back> <selection fore>
//        <lock back> <lock fore> <enter action> <note indicator>
//        <cursor type> <cursor> <visible cols> <visible rows> <reference style>
//   TIP <status> <delay> <back> <fore> <font...>
//   KEY <action> <shift> <ctrl> <key> <set>
//   ACTIVE <col> <row>
//   BLOCK <has block> <col> <row> <col2> <row2>
//   FONT <height> <width> <escapement> <orientation> <weight> <italic>
//        <underline> <strike-out> <charset> <out precision> <clip precision>
//        <quality> <pitch and family> <face>      numbered 0.. in file order
//   TYPE <type> <style> <max length> <decimals> <min> <max> <text>
//        <pict 1> <pict type 1> ... <pict 4> <pict type 4> <picture file>
//        <picture bytes in hex> <picture handle>   numbered 0.. in file order
//   COLW <col> <width>           control units; 0 is the header column
//   ROWH <row> <height>
//   SPAN <col> <row> <cols> <rows>
//   CELL <col> <row> <type or -1> <lock> <back> <fore> <font or -1>
//        <border type> <border style> <border colour> <data> <tag>
//        <formula in A1, or empty> <result kind> <result number> <result text>
//   END <number of CELL lines>
//
// Result kinds: E empty, N number, S text, B bool, X<code> error. Formulas
// keep their last result, so a loaded sheet shows what was saved without a
// recalculation. A file is refused whole (the sheet stays as it was) when a
// line is unknown or malformed, a number is out of range, an index points
// at no font or type, a cell lies outside the size, a formula does not
// parse, or the END line is missing or counts differently.
#include <trx_paths.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cinttypes>
#include <string_view>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "SpreadWindow.h"
#include "formula/formula_error.h"
#include "formula/formula_parser.h"
#include "formula/formula_table.h"

using trxspread::Cell;
using trxspread::SheetData;
using trxspread::SpreadState;

namespace {

constexpr int kVersion = 1;
constexpr long long kMaxCount = 10000000;  // columns or rows a file may ask for

void escapeInto(const std::string& s, std::string& out)
{
    if (s.find_first_of("\\\t\n\r") == std::string::npos) {
        out += s;
        return;
    }
    for (char c : s) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
}

bool unescape(std::string_view s, std::string& out)
{
    // Most fields are empty or hold no escape at all.
    if (s.empty()) {
        out.clear();
        return true;
    }
    if (s.find('\\') == std::string_view::npos) {
        out.assign(s.data(), s.size());
        return true;
    }
    out.clear();
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i >= s.size())
            return false;
        switch (s[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return false;
        }
    }
    return true;
}

// The shortest text that reads back as the same double.
std::string real(double d)
{
    char buf[40];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    (void)ec;
    return std::string(buf, end);
}

std::string hex(const std::vector<unsigned char>& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    s.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

class Writer {
public:
    Writer& key(const char* k)
    {
        out_ += k;
        return *this;
    }
    Writer& n(long long v)
    {
        char buf[24];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        (void)ec;
        out_ += '\t';
        out_.append(buf, end);
        return *this;
    }
    Writer& d(double v)
    {
        out_ += '\t';
        out_ += real(v);
        return *this;
    }
    Writer& t(const std::string& s)
    {
        out_ += '\t';
        escapeInto(s, out_);
        return *this;
    }
    void end() { out_ += '\n'; }
    std::string& text() { return out_; }

private:
    std::string out_;
};

void writeFont(Writer& w, const LOGFONT& f)
{
    w.n(f.lfHeight)
        .n(f.lfWidth)
        .n(f.lfEscapement)
        .n(f.lfOrientation)
        .n(f.lfWeight)
        .n(f.lfItalic)
        .n(f.lfUnderline)
        .n(f.lfStrikeOut)
        .n(f.lfCharSet)
        .n(f.lfOutPrecision)
        .n(f.lfClipPrecision)
        .n(f.lfQuality)
        .n(f.lfPitchAndFamily)
        .t(std::string(f.lfFaceName, strnlen(f.lfFaceName, LF_FACESIZE)));
}

std::string resultKind(const ssformula::Value& v)
{
    switch (v.kind) {
        case ssformula::ValueKind::Number:
            return "N";
        case ssformula::ValueKind::String:
            return "S";
        case ssformula::ValueKind::Bool:
            return "B";
        case ssformula::ValueKind::Error:
            return "X" + std::to_string(static_cast<int>(v.error));
        default:
            return "E";
    }
}

std::string serialise(const trxspread::Sheet& sheet)
{
    const SheetData& d = sheet.data();
    Writer w;
    w.key("TRXSPREAD").n(kVersion).end();
    w.key("SIZE").n(d.maxCols).n(d.maxRows).end();
    for (int i = 0; i < SSB_COUNT; ++i)
        w.key("OPT").n(i).n(d.options[i] ? 1 : 0).end();
    w.key("LOOK")
        .n(d.appearance)
        .n(d.operationMode)
        .n(d.unitType)
        .n(d.gridType)
        .n(d.gridColor)
        .n(d.grayBack)
        .n(d.grayFore)
        .n(d.selBack)
        .n(d.selFore)
        .n(d.lockBack)
        .n(d.lockFore)
        .n(d.editEnterAction)
        .n(d.cellNoteIndicator)
        .n(d.cursorType)
        .n(d.cursor)
        .n(d.autoSizeCols)
        .n(d.autoSizeRows)
        .n(d.refStyle)
        .end();
    w.key("TIP").n(d.tipStatus).n(d.tipDelay).n(d.tipBack).n(d.tipFore);
    writeFont(w, d.tipFont);
    w.end();
    for (int i = 0; i < 4; ++i) {
        const auto& k = d.actionKeys[i];
        w.key("KEY").n(i).n(k.shift).n(k.ctrl).n(k.key).n(k.set ? 1 : 0).end();
    }
    w.key("ACTIVE").n(d.activeCol).n(d.activeRow).end();
    w.key("BLOCK").n(d.hasBlock ? 1 : 0).n(d.blockCol).n(d.blockRow).n(d.blockCol2).n(d.blockRow2).end();
    for (const LOGFONT& f : d.fonts) {
        w.key("FONT");
        writeFont(w, f);
        w.end();
    }
    for (const SS_CELLTYPE& t : d.types) {
        w.key("TYPE").n(t.Type).n(t.Style).n(t.MaxLen).n(t.Decimals).d(t.Min).d(t.Max).t(t.Text);
        for (int i = 0; i < 4; ++i)
            w.n(t.Pict[i]).n(t.PictType[i]);
        w.t(t.PictFile).t(hex(t.PictData)).n(t.hPict).end();
    }
    for (const auto& [c, v] : d.colWidths)
        w.key("COLW").n(c).d(v).end();
    for (const auto& [r, v] : d.rowHeights)
        w.key("ROWH").n(r).d(v).end();
    for (const trxspread::Span& s : d.spans)
        w.key("SPAN").n(s.col).n(s.row).n(s.numCols).n(s.numRows).end();
    // Row by row, so files of equal sheets are equal.
    std::vector<trxspread::Key> keys;
    keys.reserve(d.cells.size());
    // A count lowered during a recalculation leaves cells past it until they
    // can go; they are not part of the sheet.
    d.cells.forEach([&](trxspread::Key k, const Cell& c) {
        if (!c.blank() && trxspread::colOf(k) <= d.maxCols && trxspread::rowOf(k) <= d.maxRows)
            keys.push_back(k);
    });
    std::sort(keys.begin(), keys.end());
    const ssformula::NameResolver& a1 = ssformula::resolverFor(ssformula::RefStyle::A1);
    for (trxspread::Key k : keys) {
        const Cell& c = *d.cells.find(k);
        const trxspread::CellLooks& l = c.looks();
        const int32_t col = trxspread::colOf(k), row = trxspread::rowOf(k);
        w.key("CELL")
            .n(col)
            .n(row)
            .n(c.type())
            .n(c.locked() ? 1 : 0)
            .n(l.back)
            .n(l.fore)
            .n(l.font)
            .n(l.borderType)
            .n(l.borderStyle)
            .n(l.borderColor)
            .t(c.data)
            .t(l.tag)
            .t(c.formula() ? ssformula::printFormula(*c.formula(), c.extra->anchor, {col, row}, a1) : std::string())
            .t(resultKind(c.result()))
            .d(c.result().number)
            .t(c.result().text)
            .end();
    }
    w.key("END").n(static_cast<long long>(keys.size())).end();
    return std::move(w.text());
}

// ---------------------------------------------------------------------------

// A decimal whole number with an optional "-", nothing else around it, as
// std::from_chars reads one: short ones (all of a file's but the largest
// handles) digit by digit, the rest through it for its range check.
bool wholeNumber(std::string_view s, long long& out)
{
    const size_t sign = !s.empty() && s[0] == '-' ? 1 : 0;
    const size_t digits = s.size() - sign;
    if (digits == 0 || digits > 18) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return !s.empty() && ec == std::errc() && end == s.data() + s.size();
    }
    long long v = 0;
    for (size_t i = sign; i < s.size(); ++i) {
        const unsigned d = static_cast<unsigned char>(s[i]) - static_cast<unsigned>('0');
        if (d > 9)
            return false;
        v = v * 10 + d;
    }
    out = sign ? -v : v;
    return true;
}

// The high bit of each byte of word that is a TAB, and of no other: a byte
// is zero after the xor only where it was a TAB, and the sum cannot carry
// into a byte from one below it that is not zero.
inline uint64_t tabBits(uint64_t word)
{
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const uint64_t x = word ^ 0x0909090909090909ull;
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// The fields of one line, as views into the file's bytes.
class LineReader {
public:
    void reset(std::string_view line)
    {
        // Eight bytes at a time, each TAB among them found by its bit:
        // fields are short, so a search per field costs more than it finds.
        count_ = 0;
        const char* p = line.data();
        const size_t n = line.size();
        size_t start = 0;
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t word;
            std::memcpy(&word, p + i, 8);
            for (uint64_t tabs = tabBits(word); tabs; tabs &= tabs - 1) {
                const size_t at = i + static_cast<size_t>(std::countr_zero(tabs) / 8);
                keep(std::string_view(p + start, at - start));
                start = at + 1;
            }
        }
        for (; i < n; ++i)
            if (p[i] == '\t') {
                keep(std::string_view(p + start, i - start));
                start = i + 1;
            }
        keep(std::string_view(p + start, n - start));
    }
    /// The bytes from field first to field last with the TABs between, as
    /// they stand in the line.
    std::string_view span(size_t first, size_t last) const
    {
        const std::string_view a = fields_[first + 1], b = fields_[last + 1];
        return std::string_view(a.data(), static_cast<size_t>(b.data() + b.size() - a.data()));
    }
    std::string_view keyword() const { return fields_[0]; }
    size_t count() const { return count_ - 1; }
    /// Field i as a whole number within lo..hi.
    bool integer(size_t i, long long lo, long long hi, long long& out) const
    {
        if (i + 1 >= stored())
            return false;
        std::string_view s = fields_[i + 1];
        long long v = 0;
        if (!wholeNumber(s, v) || v < lo || v > hi)
            return false;
        out = v;
        return true;
    }
    template <typename T>
    /// Field i as a whole number within lo..hi, stored as T.
    bool integerAs(size_t i, T& out, long long lo, long long hi) const
    {
        long long v;
        if (!integer(i, lo, hi, v))
            return false;
        out = static_cast<T>(v);
        return true;
    }
    /// Field i as a real number.
    bool real(size_t i, double& out) const
    {
        if (i + 1 >= stored())
            return false;
        std::string_view s = fields_[i + 1];
        if (s == "0") {  // the most common real by far
            out = 0;
            return true;
        }
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return !s.empty() && ec == std::errc() && end == s.data() + s.size();
    }
    /// Field i as it stands.
    bool raw(size_t i, std::string_view& out) const
    {
        if (i + 1 >= stored())
            return false;
        out = fields_[i + 1];
        return true;
    }
    /// Field i as text, its escapes undone.
    bool text(size_t i, std::string& out) const { return i + 1 < stored() && unescape(fields_[i + 1], out); }

private:
    // More fields than any line has are counted, not kept: such a line is
    // refused by its count.
    static constexpr size_t kMaxFields = 24;
    void keep(std::string_view field)
    {
        if (count_ < kMaxFields)
            fields_[count_] = field;
        ++count_;
    }
    size_t stored() const { return std::min(count_, kMaxFields); }
    std::string_view fields_[kMaxFields];
    size_t count_ = 0;
};

constexpr long long kU32 = 0xFFFFFFFFll;
// Type, lock, back, fore, font and border of a cell that looks as a new one.
constexpr std::string_view kDefaultLooks = "-1\t0\t4294967295\t4294967295\t-1\t0\t0\t0";
constexpr long long kWord = 0xFFFF;
constexpr long long kByte = 0xFF;

bool readFont(const LineReader& r, size_t at, LOGFONT& f)
{
    std::string face;
    const long long L = 0x7FFFFFFFll;
    if (!r.integerAs(at, f.lfHeight, -L, L) || !r.integerAs(at + 1, f.lfWidth, -L, L) ||
        !r.integerAs(at + 2, f.lfEscapement, -L, L) || !r.integerAs(at + 3, f.lfOrientation, -L, L) ||
        !r.integerAs(at + 4, f.lfWeight, -L, L) || !r.integerAs(at + 5, f.lfItalic, 0, kByte) ||
        !r.integerAs(at + 6, f.lfUnderline, 0, kByte) || !r.integerAs(at + 7, f.lfStrikeOut, 0, kByte) ||
        !r.integerAs(at + 8, f.lfCharSet, 0, kByte) || !r.integerAs(at + 9, f.lfOutPrecision, 0, kByte) ||
        !r.integerAs(at + 10, f.lfClipPrecision, 0, kByte) || !r.integerAs(at + 11, f.lfQuality, 0, kByte) ||
        !r.integerAs(at + 12, f.lfPitchAndFamily, 0, kByte) || !r.text(at + 13, face) || face.size() >= LF_FACESIZE ||
        r.count() != at + 14)
        return false;
    std::memset(f.lfFaceName, 0, sizeof f.lfFaceName);
    std::memcpy(f.lfFaceName, face.data(), face.size());
    return true;
}

bool unhex(const std::string& s, std::vector<unsigned char>& out)
{
    if (s.size() % 2)
        return false;
    auto v = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    out.clear();
    out.reserve(s.size() / 2);
    for (size_t i = 0; i < s.size(); i += 2) {
        const int hi = v(s[i]), lo = v(s[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return true;
}

bool readResult(const LineReader& r, size_t at, ssformula::Value& v)
{
    // An escape in the kind makes no kind: read as it stands.
    std::string_view kind;
    if (!r.raw(at, kind) || kind.find('\\') != std::string_view::npos || !r.real(at + 1, v.number) ||
        !r.text(at + 2, v.text) || kind.empty())
        return false;
    switch (kind[0]) {
        case 'E':
            v.kind = ssformula::ValueKind::Empty;
            return kind.size() == 1;
        case 'N':
            v.kind = ssformula::ValueKind::Number;
            return kind.size() == 1;
        case 'S':
            v.kind = ssformula::ValueKind::String;
            return kind.size() == 1;
        case 'B':
            v.kind = ssformula::ValueKind::Bool;
            return kind.size() == 1;
        case 'X': {
            const int code = std::atoi(std::string(kind.substr(1)).c_str());
            if (kind.size() < 2 || code < 1 || code > static_cast<int>(ssformula::ErrorCode::Custom))
                return false;
            v.kind = ssformula::ValueKind::Error;
            v.error = static_cast<ssformula::ErrorCode>(code);
            return true;
        }
        default:
            return false;
    }
}

// Nearly every cell line of a standard is a text or number alone: looks as
// a new cell's, no tag, no formula, no result. Such a line is read at once
// into the cell it makes; whether it is of that shape is told by its bytes.
constexpr std::string_view kCellHead = "CELL\t";
constexpr std::string_view kPlainCellTail = "\t\t\tE\t0\t";  // tag, formula, result kind, number, text

// A field of one to nine digits at p, ending in a TAB before end; p is left
// after the TAB. False for any other field.
bool shortWholeField(const char*& p, const char* end, long long& out)
{
    const char* digits = p;
    long long v = 0;
    for (; p < end && p - digits < 9 && *p >= '0' && *p <= '9'; ++p)
        v = v * 10 + (*p - '0');
    if (p == digits || p == end || *p != '\t')
        return false;
    ++p;
    out = v;
    return true;
}

// The column, row and data fields of a line of that shape, the numbers short
// ones; false for any other line, which is then read field by field to the
// same effect.
bool plainCellFields(std::string_view line, long long& col, long long& row, std::string_view& data)
{
    if (!line.starts_with(kCellHead) || !line.ends_with(kPlainCellTail))
        return false;
    const char* p = line.data() + kCellHead.size();
    const char* end = line.data() + line.size() - kPlainCellTail.size();
    if (!shortWholeField(p, end, col) || !shortWholeField(p, end, row))
        return false;
    const std::string_view rest(p, static_cast<size_t>(end - p));
    if (!rest.starts_with(kDefaultLooks) || rest.size() == kDefaultLooks.size() || rest[kDefaultLooks.size()] != '\t')
        return false;
    data = rest.substr(kDefaultLooks.size() + 1);
    return data.find('\t') == std::string_view::npos;
}

bool parse(const std::string& bytes, SheetData& d)
{
    ssformula::FormTable forms;  // cells filled down share their formula
    size_t pos = 0;
    long long cellLines = 0;
    bool sized = false, ended = false, first = true;
    LineReader r;
    const std::string_view all(bytes);
    while (pos < all.size()) {
        size_t nl = all.find('\n', pos);
        if (nl == std::string_view::npos)
            return false;  // a cut file ends without its line feed
        const std::string_view line = all.substr(pos, nl - pos);
        pos = nl + 1;
        if (ended)
            return false;  // nothing may follow END
        long long plainCol, plainRow;
        if (std::string_view plainData; !first && plainCellFields(line, plainCol, plainRow, plainData)) {
            if (!sized || plainCol > d.maxCols || plainRow > d.maxRows)
                return false;
            auto [c, made] =
                d.cells.tryEmplace(trxspread::keyOf(static_cast<int32_t>(plainCol), static_cast<int32_t>(plainRow)));
            if (!made || !unescape(plainData, c->data))
                return false;  // a cell twice, or a bad escape
            c->changed();
            ++cellLines;
            continue;
        }
        r.reset(line);
        const std::string_view k = r.keyword();
        if (first) {
            long long version;
            if (k != "TRXSPREAD" || r.count() != 1 || !r.integer(0, 1, kVersion, version))
                return false;
            first = false;
            continue;
        }
        if (k == "CELL") {  // nearly every line
            if (!sized || r.count() != 16)
                return false;
            long long col, row;
            Cell c;
            trxspread::CellLooks l;
            int32_t type = -1;
            bool lock = false;
            ssformula::Value result;
            std::string formula;
            // Most cells look as a new one does: their looks, as written,
            // are read at once.
            const bool defaultLooks = r.span(2, 9) == kDefaultLooks;
            if (!r.integer(0, 0, d.maxCols, col) || !r.integer(1, 0, d.maxRows, row) ||
                !(defaultLooks ||
                  (r.integerAs(2, type, -1, static_cast<long long>(d.types.size()) - 1) && r.integerAs(3, lock, 0, 1) &&
                   r.integerAs(4, l.back, 0, kU32) && r.integerAs(5, l.fore, 0, kU32) &&
                   r.integerAs(6, l.font, -1, static_cast<long long>(d.fonts.size()) - 1) &&
                   r.integerAs(7, l.borderType, 0, kWord) && r.integerAs(8, l.borderStyle, 0, kWord) &&
                   r.integerAs(9, l.borderColor, 0, kU32))) ||
                !r.text(10, c.data) || !r.text(11, l.tag) || !r.text(12, formula) || !readResult(r, 13, result))
                return false;
            c.setType(type);
            c.setLocked(lock);
            if (!l.isDefault())
                c.looksToEdit() = std::move(l);
            if (result.kind != ssformula::ValueKind::Empty || result.number != 0 || std::signbit(result.number) ||
                !result.text.empty())
                c.extraToEdit().result = std::move(result);
            const trxspread::Key key = trxspread::keyOf(static_cast<int32_t>(col), static_cast<int32_t>(row));
            if (!formula.empty()) {
                if (col < 1 || row < 1)
                    return false;
                try {
                    const ssformula::CellAddr at{static_cast<int32_t>(col), static_cast<int32_t>(row)};
                    c.extraToEdit().formula =
                        forms.compile(formula, at, ssformula::resolverFor(ssformula::RefStyle::A1));
                    c.extraToEdit().anchor = at;
                } catch (const ssformula::FormulaError&) {
                    return false;
                }
                d.formulas.add(key);
            }
            if (!d.cells.emplace(key, std::move(c)))
                return false;  // a cell twice
            ++cellLines;
        } else if (k == "SIZE") {
            if (r.count() != 2 || !r.integerAs(0, d.maxCols, 0, kMaxCount) || !r.integerAs(1, d.maxRows, 0, kMaxCount))
                return false;
            sized = true;
        } else if (k == "OPT") {
            long long i, v;
            if (r.count() != 2 || !r.integer(0, 0, SSB_COUNT - 1, i) || !r.integer(1, 0, 1, v))
                return false;
            d.options[i] = v != 0;
        } else if (k == "LOOK") {
            if (r.count() != 18 || !r.integerAs(0, d.appearance, 0, kWord) ||
                !r.integerAs(1, d.operationMode, 0, kWord) || !r.integerAs(2, d.unitType, 0, kWord) ||
                !r.integerAs(3, d.gridType, 0, kWord) || !r.integerAs(4, d.gridColor, 0, kU32) ||
                !r.integerAs(5, d.grayBack, 0, kU32) || !r.integerAs(6, d.grayFore, 0, kU32) ||
                !r.integerAs(7, d.selBack, 0, kU32) || !r.integerAs(8, d.selFore, 0, kU32) ||
                !r.integerAs(9, d.lockBack, 0, kU32) || !r.integerAs(10, d.lockFore, 0, kU32) ||
                !r.integerAs(11, d.editEnterAction, 0, kWord) || !r.integerAs(12, d.cellNoteIndicator, 0, kWord) ||
                !r.integerAs(13, d.cursorType, 0, kWord) || !r.integerAs(14, d.cursor, INT64_MIN, INT64_MAX) ||
                !r.integerAs(15, d.autoSizeCols, 0, kMaxCount) || !r.integerAs(16, d.autoSizeRows, 0, kMaxCount) ||
                !r.integerAs(17, d.refStyle, 0, 2))
                return false;
        } else if (k == "TIP") {
            if (!r.integerAs(0, d.tipStatus, 0, kWord) || !r.integerAs(1, d.tipDelay, -0x7FFFFFFFll, 0x7FFFFFFFll) ||
                !r.integerAs(2, d.tipBack, 0, kU32) || !r.integerAs(3, d.tipFore, 0, kU32) ||
                !readFont(r, 4, d.tipFont))
                return false;
        } else if (k == "KEY") {
            long long i, set;
            SheetData::ActionKey a;
            if (r.count() != 5 || !r.integer(0, 0, 3, i) || !r.integerAs(1, a.shift, 0, 1) ||
                !r.integerAs(2, a.ctrl, 0, 1) || !r.integerAs(3, a.key, 0, kWord) || !r.integer(4, 0, 1, set))
                return false;
            a.set = set != 0;
            d.actionKeys[i] = a;
        } else if (k == "ACTIVE") {
            if (r.count() != 2 || !r.integerAs(0, d.activeCol, 0, kMaxCount) ||
                !r.integerAs(1, d.activeRow, 0, kMaxCount))
                return false;
        } else if (k == "BLOCK") {
            long long has;
            if (r.count() != 5 || !r.integer(0, 0, 1, has) || !r.integerAs(1, d.blockCol, -1, kMaxCount) ||
                !r.integerAs(2, d.blockRow, -1, kMaxCount) || !r.integerAs(3, d.blockCol2, -1, kMaxCount) ||
                !r.integerAs(4, d.blockRow2, -1, kMaxCount))
                return false;
            d.hasBlock = has != 0;
        } else if (k == "FONT") {
            LOGFONT f = {};
            if (!readFont(r, 0, f))
                return false;
            d.fonts.push_back(f);
        } else if (k == "TYPE") {
            SS_CELLTYPE t;
            std::string pictHex;
            if (r.count() != 18 || !r.integerAs(0, t.Type, 0, kWord) ||
                !r.integerAs(1, t.Style, INT32_MIN, INT32_MAX) || !r.integerAs(2, t.MaxLen, 0, INT32_MAX) ||
                !r.integerAs(3, t.Decimals, 0, 15) || !r.real(4, t.Min) || !r.real(5, t.Max) || !r.text(6, t.Text))
                return false;
            for (size_t i = 0; i < 4; ++i)
                if (!r.integerAs(7 + 2 * i, t.Pict[i], INT64_MIN, INT64_MAX) ||
                    !r.integerAs(8 + 2 * i, t.PictType[i], 0, kWord))
                    return false;
            if (!r.text(15, t.PictFile) || !r.text(16, pictHex) || !unhex(pictHex, t.PictData) ||
                !r.integerAs(17, t.hPict, INT64_MIN, INT64_MAX))
                return false;
            d.types.push_back(std::move(t));
        } else if (k == "COLW" || k == "ROWH") {
            long long i;
            double v;
            if (r.count() != 2 || !r.integer(0, 0, kMaxCount, i) || !r.real(1, v) || !(v >= 0))
                return false;
            (k == "COLW" ? d.colWidths : d.rowHeights)[static_cast<SS_COORD>(i)] = v;
        } else if (k == "SPAN") {
            trxspread::Span s;
            if (r.count() != 4 || !r.integerAs(0, s.col, 0, kMaxCount) || !r.integerAs(1, s.row, 0, kMaxCount) ||
                !r.integerAs(2, s.numCols, 1, kMaxCount) || !r.integerAs(3, s.numRows, 1, kMaxCount))
                return false;
            d.spans.push_back(s);
        } else if (k == "END") {
            long long n;
            if (r.count() != 1 || !r.integer(0, 0, INT64_MAX, n) || n != cellLines)
                return false;
            ended = true;
        } else {
            return false;
        }
    }
    return ended && sized;
}

}  // namespace

BOOL SSSaveToFile(HWND hWnd, const char* fileName, BOOL)
{
    SpreadState* s = trxspread::stateOf(hWnd);
    if (!s || !fileName || !*fileName)
        return FALSE;
    // The file holds the sheet as it is after the save: unchanged.
    bool& changed = s->sheet.data().options[SSB_CHANGEMADE];
    const bool before = changed;
    changed = false;
    if (!trx::paths::writeFile(fileName, serialise(s->sheet))) {
        changed = before;
        return FALSE;
    }
    return TRUE;
}

BOOL SSLoadFromFile(HWND hWnd, const char* fileName)
{
    SpreadState* s = trxspread::stateOf(hWnd);
    if (!s || !fileName || !*fileName)
        return FALSE;
    std::string bytes;
    if (!trx::paths::readFile(fileName, bytes))
        return FALSE;
    SheetData d;
    if (!parse(bytes, d))
        return FALSE;
    s->editing = false;
    s->sheet.replaceData(std::move(d));
    return TRUE;
}
