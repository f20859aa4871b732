// Trx_ProfValuesTable.cpp - one profile value table of a section library.
#include "library/Trx_ProfValuesTable.h"

#include <MacroLangs.h>
#include <NameHelpers.h>
#include <SectionTables.h>
#include <Trx_Settings.h>
#include <TableFiles.h>

namespace {

// Holds one profile table in memory and moves it between its file, the editor and the global
// section tables. In the file the first row carries the shape and the second the headers; reading
// splits them off, so row indexes count data rows only. A data row starts with the system name,
// the active flag and one user name per language, followed by the values. Registration leaves out
// the active flag, and most row methods check their index before touching a row.
const Trx_String kTableExtension = ".pr";
constexpr int kNameColumn = 0;
constexpr int kActiveColumn = 1;
constexpr int kFirstUserNameColumn = 2;

Trx_String tablePath(const Trx_String& fileName)
{
    Trx_String path = gSettings.libDir() + "prof\\" + fileName;
    // "HEA" and "HEA.pr" lead to the same file.
    if (!fileName.endsWith(kTableExtension, false))
        path += kTableExtension;
    return path;
}

Trx_StringArray withoutColumn(const Trx_StringArray& row, int column)
{
    Trx_StringArray out = row;
    if (column < out.logicalLength)
        out.removeAt(column);
    return out;
}

}  // namespace

Trx_ProfValuesTable::Trx_ProfValuesTable(const Trx_ProfValuesTable& other) = default;
Trx_ProfValuesTable& Trx_ProfValuesTable::operator=(const Trx_ProfValuesTable& other) = default;
Trx_ProfValuesTable::~Trx_ProfValuesTable() = default;

// Files and registration.

bool Trx_ProfValuesTable::readFromFile(const Trx_String& fileName)
{
    if (!readFile(tablePath(fileName), name, rows))
        return false;
    // Shape and headers are split off only when both rows are there. With fewer rows they keep
    // their earlier values and the read still counts as successful.
    if (rows.logicalLength > 1) {
        if (rows[0].logicalLength > 0)
            shape = rows[0][0];
        headers = rows[1];
        rows.removeAt(0);
        // The second removal takes the header row, which moved to index 0 after the first.
        rows.removeAt(0);
    }
    return true;
}

bool Trx_ProfValuesTable::writeToFile(const Trx_String& fileName) const
{
    Trx_Array<Trx_StringArray> out = rows;
    // Headers go in first and the shape row then lands above them, giving the order readFromFile
    // expects. The work is done on a copy, so rows stays free of both.
    out.insertAt(0, headers);
    Trx_StringArray shapeRow;
    shapeRow.append(shape);
    out.insertAt(0, shapeRow);
    return writeFile(tablePath(fileName), out);
}

Acad::ErrorStatus Trx_ProfValuesTable::setToGlobals(Trx_SectionTableManager* manager) const
{
    if (!manager)
        return Acad::eNotApplicable;
    // An earlier table of this name is removed first, so that the new one replaces it.
    if (manager->hasTable(name))
        manager->removeTable(name);
    Trx_String registeredShape = shape;
    // A dot marks a file name: "x.dwg" becomes "Prof\x.dwg", while a code such as "3" is passed on
    // as it is.
    if (registeredShape.find(".", true) >= 0)
        registeredShape.insertAt(0, "Prof\\");
    Trx_Array<Trx_StringArray> registeredRows;
    // Headers and rows both lose the active column, which keeps the remaining columns aligned.
    // Inactive rows are registered too, unless removeInactiveEntries was called before.
    for (int r = 0; r < rows.logicalLength; ++r)
        registeredRows.append(withoutColumn(rows[r], kActiveColumn));
    return manager->addSectionTable(name + kTableExtension, registeredShape, withoutColumn(headers, kActiveColumn),
                                    registeredRows);
}

// Columns and rows.

int Trx_ProfValuesTable::getColumnIdx(const Trx_String& header) const
{
    int index = -1;
    headers.find(header, index, false);
    return index;
}

bool Trx_ProfValuesTable::getColumn(Trx_StringArray& column, int& index) const
{
    // The width of the first row decides whether the column exists. On false the caller's array is
    // left unchanged.
    if (rows.logicalLength == 0 || index < 0 || index >= rows[0].logicalLength)
        return false;
    column.setLogicalLength(0);
    // Shorter rows give an empty entry, so entry r always belongs to row r.
    for (int r = 0; r < rows.logicalLength; ++r)
        column.append(index < rows[r].logicalLength ? rows[r][index] : Trx_String());
    return true;
}

bool Trx_ProfValuesTable::getColumn(Trx_StringArray& column, const Trx_String& header) const
{
    int index = getColumnIdx(header);
    return index >= 0 && getColumn(column, index);
}

bool Trx_ProfValuesTable::getRow(Trx_StringArray& row, int& index) const
{
    if (!isRow(index))
        return false;
    row = rows[index];
    return true;
}

bool Trx_ProfValuesTable::deleteRow(int& index)
{
    if (!isRow(index))
        return false;
    rows.removeAt(index);
    return true;
}

bool Trx_ProfValuesTable::insertRow(int& index)
{
    // A row goes after an existing one, never after the last.
    if (index + 1 < 0 || index + 1 >= rows.logicalLength)
        return false;

    // The new row starts as a copy of the row at index, values and flag included. Index -1 passes
    // the check above and inserts a blank row of header width at the top.
    Trx_StringArray row;
    if (isRow(index))
        row = rows[index];
    else
        row.setLogicalLength(headers.logicalLength);

    // The column is found by its header, which must equal the current language's name. Without it
    // only the system name is renewed.
    int languageColumn = getColumnIdx(gMacroLangs.GetCurLanguage());
    bool hasLanguage = languageColumn >= 0 && languageColumn < row.logicalLength;

    Trx_String userBase = name;
    if (hasLanguage) {
        const Trx_String& userName = row[languageColumn];
        int number = findFirstNumbers(userName);
        // Keeps the text in front of the number: if the number in "HEA 200" is found at 4, the
        // base is "HEA ". Without such text the table's name is used.
        Trx_String beforeNumber = number > 0 ? userName.getSubStringAt(0, number) : Trx_String();
        if (!beforeNumber.isEmpty())
            userBase = beforeNumber;
    }

    Trx_String sysBase = "1";
    if (row.logicalLength > kNameColumn && !row[kNameColumn].isEmpty())
        sysBase = row[kNameColumn];
    // The copied system name is already taken by its source row, so a free one is derived from it.
    Trx_String sysName = findUnusedSysName(sysBase);

    if (row.logicalLength == 0)
        row.setLogicalLength(1);
    row[kNameColumn] = sysName;
    // Only the current language gets the new name; the other languages keep the copied text.
    if (hasLanguage)
        row[languageColumn] = userBase + sysName;

    rows.insertAt(index + 1, row);
    return true;
}

Acad::ErrorStatus Trx_ProfValuesTable::insertRow(int& index, const Trx_String& sysName, const Trx_String& userName)
{
    if (!insertRow(index))
        return Acad::eNotApplicable;
    // The names belong to the row just made, not to the one it was copied from.
    int inserted = index + 1;
    if (setSysName(inserted, sysName) != Acad::eOk)
        return Acad::eNotApplicable;
    if (setUserNames(inserted, userName) != Acad::eOk)
        return Acad::eNotApplicable;
    return Acad::eOk;
}

Acad::ErrorStatus Trx_ProfValuesTable::setSysName(int& index, const Trx_String& text)
{
    if (!isRow(index) || rows[index].logicalLength == 0)
        return Acad::eNotApplicable;
    rows[index][kNameColumn] = text;
    return Acad::eOk;
}

Acad::ErrorStatus Trx_ProfValuesTable::setUserNames(int& index, const Trx_String& text)
{
    int languages = getNrLanguages();
    // With four languages the names fill columns 2 to 5, so the row needs at least six cells.
    // Every language receives the same text.
    if (!isRow(index) || rows[index].logicalLength < kFirstUserNameColumn + languages)
        return Acad::eNotApplicable;
    for (int c = 0; c < languages; ++c)
        rows[index][kFirstUserNameColumn + c] = text;
    return Acad::eOk;
}

Acad::ErrorStatus Trx_ProfValuesTable::setValues(int& index, const AcArray<double>& values)
{
    int firstValue = kFirstUserNameColumn + getNrLanguages();
    // The count must match exactly: with four languages the values start at column 6, so three
    // values need a row of nine cells.
    if (!isRow(index) || rows[index].logicalLength != firstValue + values.length())
        return Acad::eNotApplicable;
    for (int k = 0; k < values.length(); ++k)
        rows[index][firstValue + k] = Trx_String(values[k], 1, false);
    return Acad::eOk;
}

void Trx_ProfValuesTable::removeInactiveEntries()
{
    // Runs from the end so that a removal does not shift rows still to be visited. Only the flag
    // "0" removes a row; rows too short to have a flag stay.
    for (int r = rows.logicalLength - 1; r >= 0; --r)
        if (rows[r].logicalLength > 1 && rows[r][kActiveColumn] == Trx_String("0"))
            rows.removeAt(r);
}

// Names.

void Trx_ProfValuesTable::getSysNames(Trx_StringArray& names, bool filtered) const
{
    names.setLogicalLength(0);
    Trx_StringArray sysNames;
    Trx_StringArray flags;
    // getColumn takes its index as a non-const reference, to which the constants cannot bind.
    int nameColumn = kNameColumn;
    int activeColumn = kActiveColumn;
    if (!getColumn(sysNames, nameColumn) || !getColumn(flags, activeColumn) ||
        sysNames.logicalLength != flags.logicalLength)
        return;
    for (int r = 0; r < sysNames.logicalLength; ++r)
        if (!filtered || !(flags[r] == Trx_String("0")))
            names.append(name + "-" + sysNames[r]);
}

void Trx_ProfValuesTable::getSysNames(Trx_StringArray& names) const
{
    getSysNames(names, false);
}

void Trx_ProfValuesTable::getFilteredSysNames(Trx_StringArray& names) const
{
    getSysNames(names, true);
}

Trx_String Trx_ProfValuesTable::findUnusedSysName(const Trx_String& wanted) const
{
    Trx_StringArray used;
    int nameColumn = kNameColumn;
    getColumn(used, nameColumn);
    return findNonExistingString(used, wanted);
}

bool Trx_ProfValuesTable::findSysName(const Trx_String& sysName, int& index) const
{
    for (int r = 0; r < rows.logicalLength; ++r) {
        // The first match wins, ignoring case. index is written only on success.
        if (rows[r].logicalLength > kNameColumn && rows[r][kNameColumn].equal(sysName, false)) {
            index = r;
            return true;
        }
    }
    return false;
}

int Trx_ProfValuesTable::getfilteredIdx(int& index) const
{
    if (!isRow(index))
        return -1;
    int inactiveBefore = 0;
    // Counts the rows above index whose flag is not "1" or is missing. With flags 1, 0, 1, index 2
    // becomes 1. The flag of the row itself is not examined.
    for (int r = 0; r < index; ++r)
        if (rows[r].logicalLength <= kActiveColumn || !rows[r][kActiveColumn].equal("1", false))
            ++inactiveBefore;
    return index - inactiveBefore;
}

int Trx_ProfValuesTable::getNrLanguages() const
{
    // A fifth language is recognised by the header at column 6, the place right after four
    // language columns. This count decides where the values begin.
    return (headers.logicalLength > 6 && headers[6].equal("Korean", false)) ? 5 : 4;
}
