// VlStandardsSS.cpp - loading a standard, its sections, declarations and general variables.
#include "standards/VlStandardsSS.h"

#include <fpspread.h>

#include <cctype>

#include "Trx_Settings.h"
#include "frame/StandardsTimers.h"
#include "common/Trx_FileHelpers.h"
#include "standards/StandardsHelpers.h"
#include "standards/VlCellValueReader.h"
#include "standards/VlDlgStandardsData.h"
#include "standards/WholeWordReplacer.h"

// Loads a standard's sheet, finds its sections, collects the variables declared in them and fills
// them with values ahead of a calculation. loadFile has to come first; inputFromMacro or
// inputFromVars then runs initVarCells, which locates the marker cells and turns the declarations
// between them into m_varCells. Values come from the macro, or by position from a parent's list,
// and general variables are replaced in the sheet last. m_boundPositions runs parallel to
// m_varCells after a child run and stays empty in a macro run, so whatever removes a variable has
// to keep the two in step.
VlStandardsSS::VlStandardsSS(const VlStandardsSS& other)
    : Trx_Spread(),
      m_path(other.m_path),
      m_varCells(other.m_varCells),
      m_genVarNames(other.m_genVarNames),
      m_genVarValues(other.m_genVarValues),
      m_boundPositions(other.m_boundPositions)
{
}

// Leaves the base class part alone, so the sheet keeps its own window and whatever is loaded in
// it. The path and variables then describe the other sheet until loadFile brings the contents in
// line.
VlStandardsSS& VlStandardsSS::operator=(const VlStandardsSS& other)
{
    if (this != &other) {
        m_path = other.m_path;
        m_varCells = other.m_varCells;
        m_genVarNames = other.m_genVarNames;
        m_genVarValues = other.m_genVarValues;
        m_boundPositions = other.m_boundPositions;
    }
    return *this;
}

VlStandardsSS::~VlStandardsSS() = default;

Acad::ErrorStatus VlStandardsSS::loadFile(const Trx_String& name)
{
    Trx_String file = name;
    // An existing path is taken as it stands. Otherwise the name is joined to the folder without a
    // separator, so libDir() has to end with one: "Shear" becomes libDir() + "Connection
    // Standards\Shear.vls".
    if (!fileExists(name.str()))
        file = gSettings.libDir() + "Connection Standards\\" + name + ".vls";
    HWND hWnd = sheetWindow();
    SSSetBool(hWnd, SSB_EDITMODEPERMANENT, TRUE);
    SSSetBool(hWnd, SSB_REDRAW, FALSE);
    SSSetBool(hWnd, SSB_ALLOWUSERFORMULAS, TRUE);
    // With automatic calculation off, the many cell writes that fill the sheet don't each set off
    // a recalculation of its formulas.
    SSSetBool(hWnd, SSB_AUTOCALC, FALSE);
    if (!SSLoadFromFile(hWnd, file.c_str()))
        return Acad::eNotApplicable;
    m_path = file;
    return Acad::eOk;
}

// On failure row keeps the caller's value, which is why the findXxxRow wrappers set it to -1
// first.
Acad::ErrorStatus VlStandardsSS::findMarkerRow(const Trx_String& text, int& row)
{
    int found = -1;
    if (!isCreated() || text.isEmpty())
        return Acad::eNotApplicable;
    VlCellValueReader reader(*this);
    findMarkers(getStoredCells(true), reader, &text, &found, 1);
    if (found < 0)
        return Acad::eNotApplicable;
    row = found + 1;
    return Acad::eOk;
}

// Returns how many leading cells of the list were read, so a caller can go on from there. If a
// marker is absent the count of missing ones never reaches 0 and the walk covers the whole list.
size_t VlStandardsSS::findMarkers(const StoredCells& cells, VlCellValueReader& reader, const Trx_String* texts,
                                  int* rows, int count, std::vector<std::pair<size_t, VlVarCell>>* declared)
{
    // One walk for all of them, each marker taking the first cell row by
    // row whose whole value it is; the walk ends once every one is found.
    for (int i = 0; i < count; ++i)
        rows[i] = -1;
    int missing = count;
    Trx_String value;
    size_t at = 0;
    for (; at < cells.size() && missing > 0; ++at) {
        const auto [col, row] = cells[at];
        // Row 0 and column 0 are the control's headers, not cells of the sheet.
        if (row < 1 || col < 1)
            continue;
        reader.read(col, row, value);
        for (int i = 0; i < count; ++i) {
            if (rows[i] < 0 && value.equal(texts[i], false)) {
                rows[i] = row;
                --missing;
            }
        }
        if (declared) {
            // The variable is built in place and taken off again when the text is no declaration.
            // VlInputCell is only provisional, since the section is not known before all markers
            // are; addVarCellsOfSection sets the final type.
            declared->emplace_back(at, VlVarCell());
            if (declared->back().second.initialize(value, col, row, VlInputCell) != Acad::eOk)
                declared->pop_back();
        }
    }
    return at;
}

Acad::ErrorStatus VlStandardsSS::findInputRow(int& row)
{
    row = -1;
    return findMarkerRow("Input", row);
}

Acad::ErrorStatus VlStandardsSS::findOutputRow(int& row)
{
    row = -1;
    return findMarkerRow("Output", row);
}

Acad::ErrorStatus VlStandardsSS::findLocalRow(int& row)
{
    row = -1;
    return findMarkerRow("Local", row);
}

Acad::ErrorStatus VlStandardsSS::findCalcRow(int& row)
{
    row = -1;
    return findMarkerRow("Calc", row);
}

// Reports eOk even when markers are missing or the sheet has no window, so callers have to test
// each first row for -1.
Acad::ErrorStatus VlStandardsSS::getSectionRows(int& inFirst, int& inLast, int& outFirst, int& outLast, int& localFirst,
                                                int& localLast, int& calcFirst, int& calcLast)
{
    VlCellValueReader reader(*this);
    getSectionRows(getStoredCells(true), reader, inFirst, inLast, outFirst, outLast, localFirst, localLast, calcFirst,
                   calcLast);
    return Acad::eOk;
}

size_t VlStandardsSS::getSectionRows(const StoredCells& cells, VlCellValueReader& reader, int& inFirst, int& inLast,
                                     int& outFirst, int& outLast, int& localFirst, int& localLast, int& calcFirst,
                                     int& calcLast, std::vector<std::pair<size_t, VlVarCell>>* declared)
{
    const Trx_String markers[4] = {"Input", "Output", "Local", "Calc"};
    int found[4] = {-1, -1, -1, -1};
    size_t walked = 0;
    if (isCreated())
        walked = findMarkers(cells, reader, markers, found, 4, declared);
    const int firsts[4] = {found[0] < 0 ? -1 : found[0] + 1, found[1] < 0 ? -1 : found[1] + 1,
                           found[2] < 0 ? -1 : found[2] + 1, found[3] < 0 ? -1 : found[3] + 1};
    inFirst = firsts[0];
    outFirst = firsts[1];
    localFirst = firsts[2];
    calcFirst = firsts[3];
    int* lasts[4] = {&inLast, &outLast, &localLast, &calcLast};
    // A section ends just before the nearest later first row, whatever the order of the markers.
    // With Input in row 2, Output in 10, Local in 15 and Calc in 20 the first rows are 3, 11, 16
    // and 21, so Input covers 3 to 10, including the row of the Output marker, and Calc runs to
    // the last row. A missing section also gets a last row, which means nothing while its first is
    // -1.
    const int maxRows = getMaxRows();
    for (int i = 0; i < 4; ++i) {
        int next = -1;
        for (int j = 0; j < 4; ++j) {
            if (j != i && firsts[j] > firsts[i] && (next < 0 || firsts[j] < next))
                next = firsts[j];
        }
        *lasts[i] = next < 0 ? maxRows : next - 1;
    }
    return walked;
}

// Variables are appended as Inputs, then Outputs, then Locals, an order that inputFromVars relies
// on to bind by position. Without an Output section the Inputs already collected stay in the list
// although the call fails; a missing Local section is accepted.
Acad::ErrorStatus VlStandardsSS::initVarCells()
{
    m_varCells.resetVarCells();
    m_boundPositions.clear();
    // Collecting writes nothing, so one list of the stored cells serves the
    // markers and all three sections.
    const StoredCells cells = getStoredCells(true);
    m_varCells.reserve(static_cast<int>(cells.size()));  // each cell declares one variable at most
    VlCellValueReader reader(*this);
    int inFirst, inLast, outFirst, outLast, localFirst, localLast, calcFirst, calcLast;
    // The cells the marker walk reads are read once: it keeps the
    // declarations among them for the sections.
    std::vector<std::pair<size_t, VlVarCell>> declared;
    const size_t read = getSectionRows(cells, reader, inFirst, inLast, outFirst, outLast, localFirst, localLast,
                                       calcFirst, calcLast, &declared);
    if (addVarCellsOfSection(cells, reader, inFirst, inLast, VlInputCell, read, declared) != Acad::eOk)
        return Acad::eNotApplicable;
    if (addVarCellsOfSection(cells, reader, outFirst, outLast, VlOutputCell, read, declared) != Acad::eOk)
        return Acad::eNotApplicable;
    addVarCellsOfSection(cells, reader, localFirst, localLast, VlLocalCell, read, declared);
    return Acad::eOk;
}

Acad::ErrorStatus VlStandardsSS::addVarCellsOfSection(int first, int last, VlCellType cellType)
{
    if (first < 0)
        return Acad::eNotApplicable;
    VlCellValueReader reader(*this);
    return addVarCellsOfSection(getStoredCells(true), reader, first, last, cellType);
}

Acad::ErrorStatus VlStandardsSS::addVarCellsOfSection(const StoredCells& cells, VlCellValueReader& reader, int first,
                                                      int last, VlCellType cellType, size_t read,
                                                      const std::vector<std::pair<size_t, VlVarCell>>& declared)
{
    if (first < 0)
        return Acad::eNotApplicable;
    // A section without a next marker runs to the sheet's end: only the
    // cells that exist can declare anything, row by row.
    const int lastRow = std::min(last, getMaxRows());
    const auto inSection = [&](int col, int row) { return row >= first && row <= lastRow && col >= 1; };
    // Declarations met during the marker walk come from earlier cells than those read below, so
    // taking them first keeps the variables in the order of the cell list.
    for (const auto& [at, declaration] : declared) {
        if (!inSection(declaration.column, declaration.row))
            continue;
        m_varCells.append(declaration);
        m_varCells[m_varCells.length() - 1].cellType = cellType;
    }
    Trx_String text;
    // With the default read of 0 and no declarations the whole list is read here; when the marker
    // walk went through every cell, nothing is left to read.
    for (size_t at = read; at < cells.size(); ++at) {
        const auto [col, row] = cells[at];
        if (!inSection(col, row))
            continue;
        VlVarCell cell;
        if (!reader.read(col, row, text))
            continue;
        if (cell.initialize(text, col, row, cellType) == Acad::eOk)
            m_varCells.append(cell);
    }
    return Acad::eOk;
}

Acad::ErrorStatus VlStandardsSS::removeVarCell(int index)
{
    if (index < 0 || index >= m_varCells.length())
        return Acad::eNotApplicable;
    m_varCells.removeAt(index);
    // Only a child run fills the positions, and one that stopped early has fewer of them than
    // variables, hence the separate bound check.
    if (index < static_cast<int>(m_boundPositions.size()))
        m_boundPositions.erase(m_boundPositions.begin() + index);
    return Acad::eOk;
}

void VlStandardsSS::getVarNames(Trx_StringArray& names) const
{
    names.setLogicalLength(0);
    names.setPhysicalLength(m_varCells.length());
    for (int i = 0; i < m_varCells.length(); ++i)
        names.append(m_varCells[i].name);
}

// The two arrays are matched by index: a value belongs to the name at the same place.
void VlStandardsSS::setGenVars(const Trx_StringArray& names, const Trx_StringArray& values)
{
    m_genVarNames = names;
    m_genVarValues = values;
}

// Builds a replacer for this one call; replaceGenVars keeps a single one for all its cells
// instead.
bool VlStandardsSS::replaceWholeWords(Trx_String& text, const Trx_StringArray& names, const Trx_StringArray& values,
                                      bool quote)
{
    return WholeWordReplacer(names, values, quote).replace(text);
}

Acad::ErrorStatus VlStandardsSS::replaceGenVars()
{
    // With no usable name nothing could change, so the walk over the stored cells is spared.
    bool anyName = false;
    for (int i = 0; i < m_genVarNames.logicalLength; ++i)
        anyName = anyName || !m_genVarNames[i].isEmpty();
    if (!anyName)
        return Acad::eOk;
    HWND hWnd = sheetWindow();
    const WholeWordReplacer genVars(m_genVarNames, m_genVarValues, true);
    // Column by column over the cells that exist: a sheet may declare millions.
    for (const auto& [col, row] : getStoredCells(false)) {
        if (col < 1 || row < 1)
            continue;
        Trx_String text;
        if (!getCellText(col, row, text, 3) || text.isEmpty())
            continue;
        // Only cells in which a name was replaced are written back; the others are left untouched.
        if (genVars.replace(text))
            SSSetData(hWnd, col, row, text.c_str());
    }
    return Acad::eOk;
}

Acad::ErrorStatus VlStandardsSS::inputFromMacro(VlDlgStandardsData& data)
{
    if (data.macro == nullptr || data.transaction == nullptr)
        return Acad::eNotApplicable;
    {
        Trx_FunctionTimer timer(gInitSSForInput);
        setGenVars(data.genVarNames, data.genVarValues);
        if (initVarCells() != Acad::eOk)
            return Acad::eNotApplicable;
    }
    {
        Trx_FunctionTimer timer(gSSSGetFromMacro);
        if (m_varCells.getFromMacro(data) != Acad::eOk)
            return Acad::eNotApplicable;
    }
    {
        Trx_FunctionTimer timer(gSetMacroValuelsToSS);
        if (m_varCells.setValuesToSS(*this) != Acad::eOk)
            return Acad::eNotApplicable;
    }
    Trx_FunctionTimer timer(gSSSreplaceGenVars);
    // Runs after the macro's values are set, so that general variable names inside those values
    // are replaced too.
    replaceGenVars();
    return Acad::eOk;
}

// Inputs and Outputs take the parent's variables in order, while a Local uses up none. A child
// with Inputs a and b, Output c and Local t gets the positions 0, 1, 2 and -1. Parent variables
// left over at the end are ignored. A failure midway leaves the cells set so far and their
// positions in place.
Acad::ErrorStatus VlStandardsSS::inputFromVars(VlDlgStandardsData& data)
{
    Trx_FunctionTimer timer(gGetFromVars);
    setGenVars(data.genVarNames, data.genVarValues);
    initVarCells();  // a child without sections simply has fewer variables

    const VlVarCells& parent = data.varCells;
    int position = 0;
    for (int i = 0; i < m_varCells.length(); ++i) {
        VlVarCell& cell = m_varCells[i];
        if (cell.isLocal()) {
            if (cell.setNewValue(*this, Trx_String()) != Acad::eOk)
                return Acad::eNotApplicable;
            m_boundPositions.push_back(-1);
            continue;
        }
        if (position >= parent.length())
            return Acad::eNotApplicable;  // fewer values than Inputs and Outputs
        const VlVarCell& given = parent[position];
        // An Output is later copied back to the parent's variable at its position, so it may not
        // be bound to a parent's Input. A child's Input may be bound to a parent's Output.
        if (cell.isOutput() && given.isInput())
            return Acad::eNotApplicable;
        if (cell.setValueFromOther(*this, given) != Acad::eOk)
            return Acad::eNotApplicable;
        m_boundPositions.push_back(position);
        ++position;
    }
    replaceGenVars();
    return Acad::eOk;
}

void removeVarCellsOfType(VlVarCells& cells, VlCellType cellType)
{
    // Going backwards, a removal shifts only entries already checked. This works on the list alone
    // and does not touch a sheet's bound positions, as removeVarCell does.
    for (int i = cells.length() - 1; i >= 0; --i)
        if (cells[i].cellType == cellType)
            cells.removeAt(i);
}
