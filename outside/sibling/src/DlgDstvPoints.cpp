// DlgDstvPoints.cpp - the sibling's files of DSTV weld-point groups
#include "DlgDstvPoints.h"

#include <afxwin.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

#include "ObjectExportFiles.h"
#include "TimeAndFileHelpers.h"
#include "Trx_Settings.h"

namespace {

// Stores groups of weld points as text files in the library's point folder and remembers the name
// of the standard file in the registry. A file starts with this header, followed by one line of
// tab-separated fields per point. pointLine produces such a line and readPoint takes it apart
// again, so the two must agree on field order, count and number format. The first problem found
// while reading ends the read and is kept in lastError_ with path and line.
constexpr const char* kHeader = "TRX DSTV POINTS 1";
constexpr const char* kSettingKey = "Software\\Vorlane\\DSTV";
constexpr const char* kSettingValue = "StandardPointsFile";
constexpr int kFieldCount = 13;

// Keeps a name on one line and in one field: tab, line feed and carriage return become
// two-character sequences, and the backslash is doubled so that unescapeName can tell a real one
// from an escape.
std::string escapeName(const std::string& name)
{
    std::string out;
    for (char c : name) {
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
    return out;
}

// Inverse of escapeName. Returns false on a lone backslash at the end or an unknown escape; name
// then holds only the part decoded so far.
bool unescapeName(const std::string& text, std::string& name)
{
    name.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            name += text[i];
            continue;
        }
        if (++i == text.size())
            return false;
        switch (text[i]) {
            case '\\':
                name += '\\';
                break;
            case 't':
                name += '\t';
                break;
            case 'n':
                name += '\n';
                break;
            case 'r':
                name += '\r';
                break;
            default:
                return false;
        }
    }
    return true;
}

// Without a precision argument to_chars writes the shortest text that from_chars turns back into
// the same double, independent of the locale, so 0.1 is written as 0.1. The buffer has ample room
// for that form.
std::string number(double value)
{
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

// Keeps empty fields, since the field count is checked later: n tabs always give n + 1 fields, and
// an empty line gives one empty field.
std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

/// Reads one point line; false with the reason.
class PointLineReader {
public:
    explicit PointLineReader(const std::vector<std::string>& fields) : fields_(fields) {}

    bool flag(int index, const char* what, bool& value)
    {
        const std::string& f = fields_[index];
        if (f != "0" && f != "1")
            return fail(what, f, "0 or 1");
        value = f == "1";
        return true;
    }
    // Accepts exactly one digit from 0 to highest, so "03" and "-1" are refused. The message knows
    // only the limits 3 and 4; another limit needs its own text.
    bool whole(int index, const char* what, int highest, int& value)
    {
        const std::string& f = fields_[index];
        if (f.size() != 1 || f[0] < '0' || f[0] > '0' + highest)
            return fail(what, f, highest == 3 ? "0 to 3" : "0 to 4");
        value = f[0] - '0';
        return true;
    }
    bool decimal(int index, const char* what, double& value)
    {
        const std::string& f = fields_[index];
        const char* end = f.data() + f.size();
        // from_chars stops at the first character that does not fit, so the end pointer must be
        // checked too: "2.5mm" would otherwise pass as 2.5. It also accepts "inf" and "nan", which
        // isfinite turns away.
        auto result = std::from_chars(f.data(), end, value);
        if (f.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
            return fail(what, f, "a decimal number");
        return true;
    }
    [[nodiscard]] const std::string& reason() const { return reason_; }

private:
    bool fail(const char* what, const std::string& found, const char* wanted)
    {
        reason_ = std::string(what) + " is \"" + found + "\", not " + wanted;
        return false;
    }
    // Only a reference, so the vector of fields must outlive the reader.
    const std::vector<std::string>& fields_;
    std::string reason_;
};

bool readPoint(const std::string& line, Trx_DstvPointInfo& point, std::string& reason)
{
    std::vector<std::string> fields = splitTabs(line);
    // The reader indexes fields without a bounds check, so the count has to be right before it is
    // used.
    if (static_cast<int>(fields.size()) != kFieldCount) {
        reason = std::to_string(kFieldCount) + " fields expected, " + std::to_string(fields.size()) + " found";
        return false;
    }
    std::string name;
    if (!unescapeName(fields[0], name)) {
        reason = "the name holds a backslash not followed by \\, t, n or r";
        return false;
    }
    PointLineReader in(fields);
    bool extent = false, inters = false, middle = false, full = false, byThickness = false;
    int side1 = 0, side2 = 0, intersSide = 0, view1 = 0, view2 = 0;
    double distance = 0.0, diameter = 0.0;
    // The indexes are the column order of pointLine, with the name in column 0. The && chain stops
    // at the first bad field, so reason() describes that field and is not overwritten by a later
    // one.
    bool ok = in.flag(1, "select by extent", extent) && in.whole(2, "extent side 1", 3, side1) &&
              in.whole(3, "extent side 2", 3, side2) && in.flag(4, "select by intersection", inters) &&
              in.flag(5, "middle", middle) && in.whole(6, "intersection side", 3, intersSide) &&
              in.whole(7, "view 1", 4, view1) && in.whole(8, "view 2", 4, view2) &&
              in.decimal(9, "minimum edge distance", distance) && in.flag(10, "full hole", full) &&
              in.flag(11, "diameter by plate thickness", byThickness) && in.decimal(12, "diameter", diameter);
    if (!ok) {
        reason = in.reason();
        return false;
    }
    // The point is reset and filled only after the whole line has been accepted; a bad line leaves
    // the caller's point alone.
    point = Trx_DstvPointInfo();
    point.setName(name);
    point.setSelectGeomExtent(extent, static_cast<VlDstvPointSideSelection>(side1),
                              static_cast<VlDstvPointSideSelection>(side2));
    point.setSelectIntersGeom(inters, middle, static_cast<VlDstvPointSideSelection>(intersSide));
    point.setPlateSelection(static_cast<short>(view1), static_cast<short>(view2), distance);
    point.setDrillFullHole(full, byThickness, diameter);
    return true;
}

// Writes the 13 columns in the order readPoint expects. A new column has to be added in both
// places and in kFieldCount, and it makes files written earlier unreadable.
std::string pointLine(const Trx_DstvPointInfo& p)
{
    auto b = [](bool v) { return std::string(v ? "1" : "0"); };
    auto i = [](int v) { return std::to_string(v); };
    std::string t = "\t";
    return escapeName(p.getName().str()) + t + b(p.getSelectGeomExtent()) + t + i(p.getExtentSide1()) + t +
           i(p.getExtentSide2()) + t + b(p.getSelectIntersGeom()) + t + b(p.getMiddle()) + t + i(p.getIntersSide()) +
           t + i(p.getView1()) + t + i(p.getView2()) + t + number(p.getMinEdgeDistance()) + t +
           b(p.getDrillFullHole()) + t + b(p.getDiameterByThickness()) + t + number(p.getDiameter());
}

}  // namespace

Trx_String DlgDstvPoints::getDstvPointsFolder() const
{
    return gSettings.libDir() + "DSTV Points\\";
}

void DlgDstvPoints::getAllDstvPointsFiles(Trx_StringArray& names) const
{
    names.setLogicalLength(0);
    Trx_StringArray found;
    ObjectExportFindFiles(getDstvPointsFolder(), "*.dat", found);
    for (int i = 0; i < found.logicalLength; ++i) {
        Trx_String name;
        getFileName(found[i], name);
        removeExtension(name);
        names.append(name);
    }
}

Trx_String DlgDstvPoints::getStandardDstvPointsFile() const
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, kSettingKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return Trx_String();
    char buf[1024] = {};
    DWORD type = 0;
    // One byte is held back so the zero-filled buffer stays terminated even if the stored text has
    // no terminator; a longer value makes the query fail and gives an empty name.
    DWORD size = sizeof buf - 1;
    LONG rc = RegQueryValueEx(key, kSettingValue, nullptr, &type, reinterpret_cast<LPBYTE>(buf), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS || type != REG_SZ)
        return Trx_String();
    // The size from the registry normally counts the terminator, so the text is cut at the first
    // null.
    return Trx_String(std::string(buf, ::strnlen(buf, size)));
}

bool DlgDstvPoints::setStandardDstvPointsFile(const Trx_String& name)
{
    Trx_String file = name;
    if (!file.endsWith(".dat", false))
        file.append(".dat");
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, kSettingKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                       &key, nullptr) != ERROR_SUCCESS)
        return false;
    // The length of a REG_SZ value includes the terminating null, hence the + 1.
    LONG rc = RegSetValueEx(key, kSettingValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(file.c_str()),
                            static_cast<DWORD>(file.length() + 1));
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

bool DlgDstvPoints::readFromFile(const Trx_String& name, Trx_Array<Trx_DstvPointInfo>& points)
{
    // The name is given without extension, the form getAllDstvPointsFiles returns.
    Trx_String path = getDstvPointsFolder() + name + ".dat";
    Trx_StringArray lines;
    if (!ObjectExportReadFile(path, lines)) {
        lastError_ = Trx_String("\"") + path + "\" cannot be read";
        return false;
    }
    Trx_Array<Trx_DstvPointInfo> read;
    bool headerSeen = false;
    for (int i = 0; i < lines.logicalLength; ++i) {
        const std::string& line = lines[i].str();
        if (line.empty())
            continue;
        // Empty lines are skipped but still counted, so the number matches what a text editor
        // shows.
        std::string where = "\"" + path.str() + "\", line " + std::to_string(i + 1) + ": ";
        if (!headerSeen) {
            if (line != kHeader) {
                lastError_ = where + "not a weld-point group (the first line must be \"" + kHeader + "\")";
                return false;
            }
            headerSeen = true;
            continue;
        }
        Trx_DstvPointInfo point;
        std::string reason;
        if (!readPoint(line, point, reason)) {
            lastError_ = where + reason;
            return false;
        }
        read.append(point);
    }
    // Assigned only once every line has been read; after a failure the caller keeps its former
    // points.
    points = read;
    lastError_ = Trx_String();
    return true;
}

bool DlgDstvPoints::writeToFile(const Trx_String& name, const Trx_Array<Trx_DstvPointInfo>& points)
{
    Trx_String folder = getDstvPointsFolder();
    Trx_String path = folder + name + ".dat";
    Trx_StringArray lines;
    lines.append(kHeader);
    for (int i = 0; i < points.logicalLength; ++i)
        lines.append(pointLine(points[i]));
    // The folder is created first, because the file cannot be written into a missing one.
    if (!ObjectExportCreateDirectory(folder) || !ObjectExportWriteFile(path, lines)) {
        lastError_ = Trx_String("\"") + path + "\" cannot be written";
        return false;
    }
    lastError_ = Trx_String();
    return true;
}
