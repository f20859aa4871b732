// TableFiles.cpp - the sibling's table files: rows of text fields.
#include "TableFiles.h"

#include <string>
#include <vector>

#include <trx_paths.h>

namespace {

// The first line must equal this exactly, or parseTableFileText rejects the whole text.
constexpr const char* kMagic = "TRX-TABLE 1";
// Marks a row without fields, since a blank line already stands for a row with one empty field. A
// field holding the same two characters cannot be mistaken for it, because its backslash is
// doubled on writing.
constexpr const char* kEmptyRow = "\\e";

// Tabs and line ends divide fields and rows, so inside a field they are written as a backslash and
// a letter. The backslash itself is doubled to keep the reading unambiguous.
void appendEscaped(std::string& out, const std::string& field)
{
    for (char c : field) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
                break;
        }
    }
}

// One line into its fields; false on an escape the writer never makes.
bool parseLine(const std::string& line, Trx_StringArray& row)
{
    row.setLogicalLength(0);
    if (line == kEmptyRow)
        return true;
    std::string field;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '\t') {
            row.append(Trx_String(field));
            field.clear();
        } else if (c == '\\') {
            // Steps on to the character after the backslash; a line that ends right after one is
            // malformed.
            if (++i == line.size())
                return false;
            switch (line[i]) {
                case '\\':
                    field += '\\';
                    break;
                case 't':
                    field += '\t';
                    break;
                case 'r':
                    field += '\r';
                    break;
                case 'n':
                    field += '\n';
                    break;
                default:
                    return false;
            }
        } else {
            field += c;
        }
    }
    // The last field has no tab behind it, so it is added here. This is also how a blank line
    // becomes one empty field.
    row.append(Trx_String(field));
    return true;
}

// The file name without folder and extension, spelt as on disk.
Trx_String tableNameOf(const std::string& path)
{
    size_t slash = path.find_last_of("\\/");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Searching for the path itself gives the name in the disk's spelling. Unless there is exactly
    // one match, the caller's spelling stays.
    std::vector<trx::paths::FoundFile> found = trx::paths::find(path);
    if (found.size() == 1)
        name = found.front().name;
    // Only the last extension goes: "a.b.pr" becomes "a.b".
    size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return Trx_String(name);
}

}  // namespace

bool readFile(const Trx_String& path, Trx_String& name, Trx_Array<Trx_StringArray>& rows)
{
    std::string bytes;
    if (!trx::paths::readFile(path.str(), bytes))
        return false;
    // Parsing comes before the name is set, so a failed read changes neither of the caller's
    // outputs.
    if (!trx::sibling::parseTableFileText(bytes, rows))
        return false;
    name = tableNameOf(path.str());
    return true;
}

bool writeFile(const Trx_String& path, const Trx_Array<Trx_StringArray>& rows)
{
    return trx::paths::writeFile(path.str(), trx::sibling::tableFileText(rows));
}

namespace trx::sibling {

std::string tableFileText(const Trx_Array<Trx_StringArray>& rows)
{
    std::string out = kMagic;
    out += "\r\n";
    for (int r = 0; r < rows.logicalLength; ++r) {
        const Trx_StringArray& row = rows[r];
        if (row.logicalLength == 0)
            out += kEmptyRow;
        for (int c = 0; c < row.logicalLength; ++c) {
            // Tabs stand between fields only: the fields "a" and "" give "a" and one tab, which
            // parseLine reads back as two fields.
            if (c > 0)
                out += '\t';
            appendEscaped(out, row[c].str());
        }
        out += "\r\n";
    }
    return out;
}

bool parseTableFileText(const std::string& text, Trx_Array<Trx_StringArray>& rows)
{
    Trx_Array<Trx_StringArray> read;
    size_t pos = 0;
    bool first = true;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        // Lines ending in a bare newline are accepted too. No data is lost here, as a carriage
        // return inside a field is written escaped.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (first) {
            if (line != kMagic)
                return false;
            first = false;
            continue;
        }
        Trx_StringArray row;
        if (!parseLine(line, row))
            return false;
        read.append(row);
    }
    // Text without any line has no heading either, so an empty file is an error and not an empty
    // table.
    if (first)
        return false;
    // The rows are handed over only once every line has been parsed.
    rows = read;
    return true;
}

}  // namespace trx::sibling
