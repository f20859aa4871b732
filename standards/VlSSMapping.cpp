// VlSSMapping.cpp - the mapping's lookups and its mapping file.
#include "standards/VlSSMapping.h"

#include <trx_files.h>

#include "ObjectExportFiles.h"
#include "Trx_StringArray.h"
#include "common/Trx_FileHelpers.h"
#include "standards/StandardsHelpers.h"
#include "standards/VlDlgStandardsData.h"

namespace {

// Keeps a mapping as a list of VlObjectMap entries and stores it in a text file beside the
// standard, one line per key. Reading runs from mappingFilePath through readMappingLines and
// findLineOfKey to initMappingFromLine, which fills m_entries; setMappingToFile builds the line
// anew and rewrites the whole file with the other keys' lines. In module group mode only m_mode is
// set here. The lookups return positions in m_entries, which hold only until the entries are read
// again.
const char kEntrySeparator = '\xBF';  // between the entries of a line
const char kVarSeparator = '\x83';    // between variable name and mapping text
const char* const kHeader = "Mapping version 1.0";

// Missing and unreadable are kept apart for setMappingToFile, which may start a new file only in
// the first case; the reading methods treat both as failure.
enum class LinesRead { ok, missing, unreadable };

// The lines of a mapping file without its header line.
LinesRead readMappingLines(const Trx_String& name, Trx_StringArray& lines)
{
    lines.setLogicalLength(0);
    lines.setPhysicalLength(1024);
    lines.growLength = 512;
    Trx_String path = mappingFilePath(name);
    if (!ObjectExportReadFile(path, lines)) {
        lines.setLogicalLength(0);
        return fileExists(path.str()) ? LinesRead::unreadable : LinesRead::missing;
    }
    // The first line goes only when it holds both words, so a file without a header keeps its
    // first line as data.
    if (lines.logicalLength > 0 && lines[0].find("Mapping", false) >= 0 && lines[0].find("version", false) >= 0)
        lines.removeAt(0);
    return LinesRead::ok;
}

Trx_String keyOfLine(const Trx_String& line)
{
    // The key ends at the first "=", so a key must not contain one, while the text behind it may.
    // A line without "=" has an empty key.
    int eq = line.find("=", true);
    return eq < 0 ? Trx_String() : line.getSubStringAt(0, eq);
}

int findLineOfKey(const Trx_StringArray& lines, const Trx_String& key)
{
    for (int i = 0; i < lines.logicalLength; ++i)
        if (keyOfLine(lines[i]).equal(key, true))
            return i;
    return -1;
}

// Characters Windows refuses in file names.
bool hasInvalidFileNameChars(const Trx_String& name)
{
    for (int i = 0; i < name.length(); ++i) {
        // Where char is signed, codes above 127 are negative and would pass the test for control
        // characters below 32; the cast keeps accented letters valid.
        unsigned char c = static_cast<unsigned char>(name.charAt(i));
        if (c < 32 || Trx_String("\\/:*?\"<>|").find(Trx_String(static_cast<char>(c)), true) >= 0)
            return true;
    }
    return false;
}

}  // namespace

// The mapping file of a standard: beside its ".vls", extension "map". A
// standard named by a path of its own is loaded from there, so its mapping
// lies there too.
Trx_String mappingFilePath(const Trx_String& name)
{
    const DWORD attributes = GetFileAttributes(name.c_str());
    bool ownPath = attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    Trx_String path = ownPath ? name : getStandardsFolder() + name + ".vls";
    int dot = -1, slash = -1;
    path.findLastFrom(0, ".", true, dot);
    path.findLastFrom(0, "\\", true, slash);
    // A dot before the last backslash belongs to a folder name and stays: "C:\lib.v2\plate"
    // becomes "C:\lib.v2\plate.map". Since ".vls" was added to a plain name, a dot inside that
    // name is kept as well.
    if (dot > slash)
        path.removeAt(dot, path.length() - dot);
    return path.append(".map");
}

VlSSMapping::VlSSMapping(const VlSSMapping& other) : m_mode(other.m_mode), m_entries(other.m_entries)
{
}

VlSSMapping& VlSSMapping::operator=(const VlSSMapping& other)
{
    if (&other != this) {
        m_mode = other.m_mode;
        m_entries = other.m_entries;
    }
    return *this;
}

Acad::ErrorStatus VlSSMapping::initFromMacro(VlDlgStandardsData& data)
{
    // A mapping file applies only to a macro addressed as a whole; with a module group given,
    // initFromModuleGroup is the way in.
    if (!data.macro || !data.moduleGroupName.isEmpty())
        return Acad::eNotApplicable;
    m_mode = VlMapMacro;
    return getMappingFromFile(data.standardName, data.mappingKey);
}

Acad::ErrorStatus VlSSMapping::initFromModuleGroup(const Trx_String& group)
{
    if (group.isEmpty())
        return Acad::eNotApplicable;
    m_mode = VlMapModuleGroup;
    return Acad::eOk;
}

Acad::ErrorStatus VlSSMapping::getMappingFromFile(const Trx_String& name, const Trx_String& key)
{
    Trx_StringArray lines;
    if (readMappingLines(name, lines) != LinesRead::ok)
        return Acad::eNotApplicable;
    // A file without mapping lines is no failure; the entries held so far stay as they are.
    if (lines.logicalLength == 0)
        return Acad::eOk;
    int line = findLineOfKey(lines, key);
    if (line < 0)
        return Acad::eNotApplicable;
    return initMappingFromLine(lines[line]);
}

Acad::ErrorStatus VlSSMapping::initMappingFromLine(const Trx_String& line)
{
    m_entries.setLogicalLength(0);
    int eq = line.find("=", true);
    if (eq < 0)
        return Acad::eNotApplicable;
    Trx_StringArray texts = strToArr(line.getSubStringAt(eq + 1), Trx_String(kEntrySeparator));
    // One object serves all entries: a successful parse sets name, kind, property and variable
    // anew, so nothing left by a failed one gets into the list.
    VlObjectMap work;
    for (int i = 0; i < texts.logicalLength; ++i) {
        Trx_String varName, mappingText;
        // A malformed entry is skipped by itself, and the rest of the line is still read.
        if (!splitStringAtSymbol(texts[i], Trx_String(kVarSeparator), varName, mappingText, true))
            continue;
        if (work.getMappingFromStrs(varName, mappingText) == Acad::eOk)
            m_entries.append(work);
    }
    return Acad::eOk;
}

Acad::ErrorStatus VlSSMapping::setMappingToFile(const Trx_String& name, Trx_String& key)
{
    Trx_StringArray texts, varNames;
    for (int i = 0; i < m_entries.logicalLength; ++i) {
        Trx_String text, varName;
        if (m_entries[i].setMappingToStrs(text, varName) == Acad::eOk) {
            texts.append(text);
            varNames.append(varName);
        }
    }
    // The first entry of each name stays.
    const std::vector<int> dups = vlstd::getDuplicates(varNames);
    // Removing from the back keeps the remaining indices right: with {1, 3}, taking out 3 first
    // leaves 1 on the same entry. Both arrays are cut together because they are paired by index.
    for (auto it = dups.rbegin(); it != dups.rend(); ++it) {
        texts.removeAt(*it);
        varNames.removeAt(*it);
    }
    // Empty names would match everywhere when replaced in formulas.
    for (int i = 0; i < varNames.logicalLength;) {
        if (varNames[i].isEmpty() || hasInvalidFileNameChars(varNames[i])) {
            texts.removeAt(i);
            varNames.removeAt(i);
        } else {
            // Advances only when nothing was removed, since a removal moves the next name into
            // position i.
            ++i;
        }
    }

    Trx_StringArray lines;
    // Only a missing file starts a new one: rewriting a file we could not
    // read would drop every other macro's line.
    if (readMappingLines(name, lines) == LinesRead::unreadable)
        return Acad::eNotApplicable;
    int old = findLineOfKey(lines, key);
    if (old >= 0) {
        VlSSMapping stored;
        if (stored.initMappingFromLine(lines[old]) == Acad::eOk && isEqual(stored))
            return Acad::eOk;
        // The old line has to go before the new one is appended, or the key would have two lines
        // and findLineOfKey would go on returning the first.
        lines.removeAt(old);
    }

    // For key K with variable W mapped to distance A of Plate the line is K=W, 0x83, Plate, 0x95,
    // "Distance A"; 0xBF stands between entries.
    Trx_String line = key + "=";
    for (int i = 0; i < texts.logicalLength; ++i) {
        if (i > 0)
            line.append(kEntrySeparator);
        line.append(varNames[i]).append(kVarSeparator).append(texts[i]);
    }
    lines.append(line);
    // readMappingLines took the header off, so it is put back only now, after the line indices are
    // no longer needed.
    lines.insertAt(0, kHeader);
    return ObjectExportWriteFile(mappingFilePath(name), lines) ? Acad::eOk : Acad::eNotApplicable;
}

bool VlSSMapping::hasSameMapping(const Trx_String& name, Trx_String& key)
{
    Trx_StringArray lines;
    if (readMappingLines(name, lines) != LinesRead::ok)
        return false;
    for (int i = 0; i < lines.logicalLength; ++i) {
        VlSSMapping stored;
        stored.initMappingFromLine(lines[i]);
        if (isEqual(stored)) {
            // The key changes only on a match, and the first matching line of the file wins.
            key = keyOfLine(lines[i]);
            return true;
        }
    }
    return false;
}

bool VlSSMapping::isEqual(const VlSSMapping& other) const
{
    for (int i = 0; i < m_entries.logicalLength; ++i) {
        const VlObjectMap& entry = m_entries[i];
        int type = 0, index = -1;
        // The order of the tests matters: the kind gives the type findSSVar needs, and index is
        // valid for the last test only once findSSVar has succeeded.
        if (valueTypeOfKind(entry.kind, type) != Acad::eOk ||
            other.findSSVar(entry.ssVarName, type, index) != Acad::eOk ||
            entry.isCompatible(other.m_entries[index]) != Acad::eOk)
            return false;
    }
    return true;
}

Acad::ErrorStatus VlSSMapping::findSSVar(const Trx_String& name, int type, int& index) const
{
    for (int i = 0; i < m_entries.logicalLength; ++i) {
        int kindType = 0;
        if (valueTypeOfKind(m_entries[i].kind, kindType) != Acad::eOk)
            continue;
        // The type must be exactly the same, so Int and Double differ here, although getValidVars
        // takes them as one group. The first match wins, and index stays untouched when there is
        // none.
        if (kindType == type && m_entries[i].ssVarName.equal(name, false)) {
            index = i;
            return Acad::eOk;
        }
    }
    return Acad::eNotApplicable;
}

Acad::ErrorStatus VlSSMapping::findCompatible(const VlObjectMap& entry, int& index) const
{
    for (int i = 0; i < m_entries.logicalLength; ++i) {
        if (m_entries[i].isCompatible(entry) == Acad::eOk) {
            index = i;
            return Acad::eOk;
        }
    }
    return Acad::eNotApplicable;
}

Acad::ErrorStatus VlSSMapping::isCompatible(const VlSSMapping& other, int& count) const
{
    count = 0;
    for (int i = 0; i < m_entries.logicalLength; ++i) {
        int index = -1;
        // Counts the entries that have no counterpart in the other mapping, so 0 means all were
        // found; the result is in the count, as the status is eOk either way.
        if (other.findCompatible(m_entries[i], index) != Acad::eOk)
            ++count;
    }
    return Acad::eOk;
}

Acad::ErrorStatus VlSSMapping::getValidVars(bool, int type, AcArray<int>& indices) const
{
    indices.removeAll();
    for (int i = 0; i < m_entries.logicalLength; ++i) {
        int kindType = 0;
        // Only numeric or not numeric counts: an Int variable is offered Double kinds such as
        // CutOffset too, a String variable only String kinds.
        if (valueTypeOfKind(m_entries[i].kind, kindType) == Acad::eOk && isNumericType(kindType) == isNumericType(type))
            indices.append(i);
    }
    return Acad::eOk;
}

Acad::ErrorStatus VlSSMapping::sortValidVars(AcArray<int>& indices, const AcArray<int>& order) const
{
    // Without an order there is no last group to take the unlisted visibilities, so the list is
    // emptied and the call fails.
    if (order.isEmpty()) {
        indices.removeAll();
        return Acad::eNotApplicable;
    }
    std::vector<AcArray<int>> groups(static_cast<size_t>(order.length()));
    for (int i = 0; i < indices.length(); ++i) {
        // Groups by visibility and keeps the given order within a group; a visibility not in the
        // order joins the last group. With order {2, 0} and visibilities 0, 2, 1, 0 for indices 0
        // to 3, the result is {1, 0, 2, 3}.
        int group = order.find(m_entries[indices[i]].visibility);
        if (group < 0)
            group = order.length() - 1;
        groups[static_cast<size_t>(group)].append(indices[i]);
    }
    indices.removeAll();
    for (const AcArray<int>& g : groups)
        for (int i = 0; i < g.length(); ++i)
            indices.append(g[i]);
    return Acad::eOk;
}
