// VlSSLayout.cpp - layout settings: fields, text form, files and header/footer names.
#include "spreadsheet/VlSSLayout.h"

#include <fpspread.h>

#include <algorithm>

#include "Trx_Settings.h"
#include "common/Trx_FileHelpers.h"
#include "common/Trx_PathHelpers.h"
#include "common/Trx_TypedPropertyList.h"
#include "spreadsheet/SpreadGridHelpers.h"
#include "spreadsheet/Trx_Spread.h"

namespace {

// Prefixes of the numbered keys: the first variable is stored as varNames0 and varValues0, the
// next as varNames1 and varValues1. toList and fromList must use the same ones, and changing them
// makes stored variables unreadable.
constexpr const char* kVarNames = "varNames";
constexpr const char* kVarValues = "varValues";

// Sets an int field from a present key; a key of another kind gives 0.
void readInt(const Trx_TypedPropertyList& list, const char* key, int& field)
{
    int index = 0;
    if (list.find(key, index))
        list.getInt(key, field);
}

// As with the other readers, a missing key leaves the field alone, so the default set by reset
// stays.
void readBool(const Trx_TypedPropertyList& list, const char* key, bool& field)
{
    int index = 0;
    if (list.find(key, index))
        list.getBool(key, field);
}

void readText(const Trx_TypedPropertyList& list, const char* key, std::string& field)
{
    int index = 0;
    if (list.find(key, index))
        list.getString(key, field);
}

void readText(const Trx_TypedPropertyList& list, const char* key, CString& field)
{
    int index = 0;
    if (!list.find(key, index))
        return;
    std::string text;
    list.getString(key, text);
    field = text;
}

// Texts under key0, key1, ... up to the first index that is missing or no text.
std::vector<std::string> readIndexed(const Trx_TypedPropertyList& list, const std::string& key)
{
    std::vector<std::string> texts;
    for (int i = 0;; ++i) {
        std::string text;
        // The first gap ends the list: with key0 and key2 present, only key0 is read.
        if (!list.getString(key + intToString(i), text))
            break;
        texts.push_back(text);
    }
    return texts;
}

bool containsNoCase(const CString& text, const char* part)
{
    return findInString(text, part, false, 0) >= 0;
}

bool startsWithNoCase(const CString& text, const CString& prefix)
{
    // An empty prefix counts as no match, although every text starts with it; makeRelative then
    // goes on to its next folder.
    return !prefix.IsEmpty() && text.GetLength() >= prefix.GetLength() &&
           text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
}

// A stored header or footer name as a file: names with a drive or a network
// share stand as they are; others are looked for beside basePath, then in the
// layout folder, each one folder up when the name starts a level higher.
CString resolveLayoutFile(const CString& stored, const CString& basePath)
{
    if (stored.IsEmpty() || containsNoCase(stored, ":") || containsNoCase(stored, "\\\\"))
        return stored;
    CString name = stored;
    bool up = false;
    // Only the first "..\" is cut out, and it stands for one level up. Beside a file in
    // "C:\jobs\a\", the name "..\head.txt" is thus looked for as "C:\jobs\head.txt".
    const int parent = findInString(name, "..\\", false, 0);
    if (parent >= 0) {
        name.Delete(parent, 3);
        up = true;
    }
    // The folder is taken by value, so going up a level changes only this copy. It has to end in a
    // backslash because the name is appended directly.
    auto tryFolder = [&](CString folder, CString& found) {
        if (up)
            dropLastPathPart(folder);
        const CString candidate = folder + name;
        if (!pathExists(candidate))
            return false;
        found = candidate;
        return true;
    };
    CString found;
    if (!basePath.IsEmpty()) {
        CString folder;
        folderOfPath(basePath, folder);
        if (tryFolder(folder, found))
            return found;
    }
    if (tryFolder(getLayoutFolder(), found))
        return found;
    // Found in neither place, the name comes back without its "..\" part, so a returned path does
    // not prove that the file exists.
    return name;
}

// An existing file below the folder of basePath, or else below the layout
// folder, loses that folder.
CString makeRelative(const CString& path, const CString& basePath)
{
    // A path to a file that does not exist is kept in full.
    if (!pathExists(path))
        return path;
    if (!basePath.IsEmpty()) {
        CString folder;
        folderOfPath(basePath, folder);
        if (startsWithNoCase(path, folder))
            return path.Mid(folder.GetLength());
    }
    const CString layoutFolder = getLayoutFolder();
    if (startsWithNoCase(path, layoutFolder))
        return path.Mid(layoutFolder.GetLength());
    return path;
}

}  // namespace

VlSSLayout::VlSSLayout() = default;

// Puts the defaults in place that load and readFromSheet build on: fromList overwrites only what
// the stored list contains. Clearing loaded makes save and writeToSheet refuse until one of those
// two has run.
void VlSSLayout::reset()
{
    sheet = nullptr;
    loaded = false;
    headerFile.Empty();
    footerFile.Empty();
    defaultFont = "Tahoma";
    defaultTextHeight = 13;
    marginLeft = 9;
    marginRight = 5;
    marginTop = 5;
    marginBottom = 5;
    smartPrint = colors = colHeader = rowHeader = cellSeperators = border = true;
    varNames.clear();
    varValues.clear();
}

// ---- Files and the sheet ------------------------------------------------------

bool VlSSLayout::load(const std::string& settingsName)
{
    reset();
    // Set before the file is read: after a failed load the defaults are in effect and may be
    // saved, although the result is false.
    loaded = true;
    Trx_TypedPropertyList list;
    if (!list.readFromFile(getLayoutFilePath(settingsName).str()))
        return false;
    fromList(list);
    return true;
}

bool VlSSLayout::save(const std::string& settingsName) const
{
    // Keeps a layout that was never loaded or read from overwriting a settings file.
    if (!loaded)
        return false;
    Trx_TypedPropertyList list;
    toList(list);
    return list.writeToFile(getLayoutFilePath(settingsName).str());
}

bool VlSSLayout::readFromSheet(Trx_Spread* spread)
{
    reset();
    loaded = true;
    if (!spread)
        return false;
    // Only the window handle is kept; the layout does not own the sheet, and the handle is useful
    // only while that window exists.
    sheet = spread->m_hWnd;
    std::string text;
    // Cell 0,0 is the corner between the headers, where writeToSheet leaves the layout as text.
    // When it cannot be read, the defaults remain and loaded stays true.
    if (!getCellStdText(spread, 0, 0, text, 2))
        return false;
    fromText(text);
    return true;
}

bool VlSSLayout::writeToSheet(Trx_Spread* spread) const
{
    if (!loaded || !spread || !spread->m_hWnd)
        return false;
    std::string text;
    if (!toText(text))
        return false;
    // As a tag the text travels with the sheet without showing in a cell or touching its data.
    return SSSetCellTag(spread->m_hWnd, 0, 0, text.c_str()) != FALSE;
}

CWnd* VlSSLayout::getSheet() const
{
    // FromHandle may return a temporary MFC object, so callers should use the pointer at once and
    // not store it.
    return sheet ? CWnd::FromHandle(sheet) : nullptr;
}

// ---- Header and footer names ------------------------------------------------------

void VlSSLayout::getHeaderFilePath(const CString& basePath, CString& path) const
{
    path = resolveLayoutFile(headerFile, basePath);
}

void VlSSLayout::getFooterFilePath(const CString& basePath, CString& path) const
{
    path = resolveLayoutFile(footerFile, basePath);
}

// Stores the shortened name where possible; getHeaderFilePath needs the same basePath to turn a
// name relative to it back into a full path.
void VlSSLayout::setHeaderFileRelative(const CString& basePath, const CString& path)
{
    headerFile = path;
    headerFile = makeRelative(headerFile, basePath);
}

void VlSSLayout::setFooterFileRelative(const CString& basePath, const CString& path)
{
    footerFile = path;
    footerFile = makeRelative(footerFile, basePath);
}

// ---- Text form ---------------------------------------------------------------------

void VlSSLayout::toList(Trx_TypedPropertyList& list) const
{
    // An emptied list keeps numbered keys of an earlier, longer variable list from surviving
    // behind the new ones.
    list.clear();
    list.setString("defaultFont", defaultFont);
    list.setInt("defaultTextHeight", defaultTextHeight);
    list.setString("headerFile", headerFile.str());
    list.setString("footerFile", footerFile.str());
    list.setInt("marginLeft", marginLeft);
    list.setInt("marginRight", marginRight);
    list.setInt("marginTop", marginTop);
    list.setInt("marginBottom", marginBottom);
    list.setBool("smartPrint", smartPrint);
    list.setBool("colors", colors);
    list.setBool("colHeader", colHeader);
    list.setBool("rowHeader", rowHeader);
    list.setBool("cellSeperators", cellSeperators);
    list.setBool("border", border);
    for (std::size_t i = 0; i < varNames.size(); ++i)
        list.setString(kVarNames + intToString(static_cast<int>(i)), varNames[i]);
    for (std::size_t i = 0; i < varValues.size(); ++i)
        list.setString(kVarValues + intToString(static_cast<int>(i)), varValues[i]);
}

// Reads the keys toList writes, so a new field needs a line in both and a default in reset. The
// scalar fields keep their values when their key is missing, while the two variable lists are
// replaced in any case.
void VlSSLayout::fromList(const Trx_TypedPropertyList& list)
{
    readText(list, "defaultFont", defaultFont);
    readInt(list, "defaultTextHeight", defaultTextHeight);
    readText(list, "headerFile", headerFile);
    readText(list, "footerFile", footerFile);
    readInt(list, "marginLeft", marginLeft);
    readInt(list, "marginRight", marginRight);
    readInt(list, "marginTop", marginTop);
    readInt(list, "marginBottom", marginBottom);
    readBool(list, "smartPrint", smartPrint);
    readBool(list, "colors", colors);
    readBool(list, "colHeader", colHeader);
    readBool(list, "rowHeader", rowHeader);
    readBool(list, "cellSeperators", cellSeperators);
    readBool(list, "border", border);
    varNames = readIndexed(list, kVarNames);
    varValues = readIndexed(list, kVarValues);
    // Names and values belong together by index, so the longer list is cut: three names with two
    // values leave two pairs.
    const std::size_t pairs = std::min(varNames.size(), varValues.size());
    varNames.resize(pairs);
    varValues.resize(pairs);
}

bool VlSSLayout::toText(std::string& text) const
{
    Trx_TypedPropertyList list;
    toList(list);
    return list.toString(text);
}

void VlSSLayout::fromText(const std::string& text)
{
    Trx_TypedPropertyList list;
    // The result is not looked at; fields whose keys the list lacks afterwards keep what they
    // held.
    list.fromString(text);
    fromList(list);
}

// ---- Folders -----------------------------------------------------------------------

CString getLayoutFolder()
{
    CString folder = gSettings.settingsDir.c_str();
    // Callers append file names directly and cut this folder off paths by its length, so both rely
    // on the closing backslash.
    ensureTrailingBackslash(folder);
    return folder;
}

// The extension is always added, so the settings name is passed without it: "Standard" gives
// "Standard.vld" in the layout folder.
CString getLayoutFilePath(const std::string& settingsName)
{
    return getLayoutFolder() + settingsName.c_str() + ".vld";
}
