// Trx_ProfValuesTable.h - one profile value table of a section library.
#pragma once

#include <acadstrc.h>
#include <acarray.h>

#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "common/Trx_Array.h"
#include "frame/Export.h"

class Trx_Spread;
class Trx_SectionTableManager;

/// The sections of one shape in one table file below the library's "prof\"
/// folder. Each row is one section: column 0 its system name, column 1 its
/// active flag ("1" or "0"), then its user name per language, then its
/// dimension values as texts. A section's public name is the table's name, a
/// hyphen and its system name.
///
/// The sibling reads and writes the four fields directly: keep their order.
/// An index is passed by reference, as the sibling calls it.
class TRX_EXPORT Trx_ProfValuesTable {
public:
    Trx_String name;                  ///< the file name without ".pr"
    Trx_String shape;                 ///< a shape code "1".."24" or a drawing "X.dwg"
    Trx_StringArray headers;          ///< the column headers
    Trx_Array<Trx_StringArray> rows;  ///< one per section

    Trx_ProfValuesTable() = default;
    Trx_ProfValuesTable(const Trx_ProfValuesTable& other);
    Trx_ProfValuesTable& operator=(const Trx_ProfValuesTable& other);
    virtual ~Trx_ProfValuesTable();

    // Files, grid and registration.

    /// Reads libDir + "prof\" + fileName (".pr" added when missing). False
    /// when the file cannot be read.
    bool readFromFile(const Trx_String& fileName);
    /// Writes the table where readFromFile reads it.
    bool writeToFile(const Trx_String& fileName) const;
    /// Takes headers, name and rows from a grid; false for an empty grid.
    bool getFromSS(Trx_Spread& grid);
    /// Shows the table in a grid; false, leaving it empty, without rows.
    bool setToSS(Trx_Spread& grid) const;
    /// Registers the table (without its active flags) in the section tables,
    /// replacing one of the same name; eNotApplicable without a manager.
    Acad::ErrorStatus setToGlobals(Trx_SectionTableManager* manager) const;

    // Columns and rows.

    /// The index of a header (ignoring case), -1 when absent.
    [[nodiscard]] int getColumnIdx(const Trx_String& header) const;
    /// The texts of one column, empty for rows too short.
    bool getColumn(Trx_StringArray& column, int& index) const;
    bool getColumn(Trx_StringArray& column, const Trx_String& header) const;
    bool getRow(Trx_StringArray& row, int& index) const;
    bool deleteRow(int& index);
    /// Inserts after row index a copy of it with a new system name and user
    /// name; false when there is no row after which to insert.
    bool insertRow(int& index);
    /// insertRow(index), then the names given to the inserted row.
    Acad::ErrorStatus insertRow(int& index, const Trx_String& sysName, const Trx_String& userName);
    Acad::ErrorStatus setSysName(int& index, const Trx_String& text);
    /// One text into every user-name column of the row.
    Acad::ErrorStatus setUserNames(int& index, const Trx_String& text);
    /// The dimension values with one decimal; the row must hold exactly that
    /// many dimension columns.
    Acad::ErrorStatus setValues(int& index, const AcArray<double>& values);
    /// Drops the rows whose active flag is "0".
    void removeInactiveEntries();

    // Names.

    /// The public names of all sections, in row order.
    void getSysNames(Trx_StringArray& names) const;
    /// The public names of the sections whose flag is not "0".
    void getFilteredSysNames(Trx_StringArray& names) const;
    /// A system name not yet in the table, made from wanted.
    [[nodiscard]] Trx_String findUnusedSysName(const Trx_String& wanted) const;
    /// The row of a system name (ignoring case).
    bool findSysName(const Trx_String& sysName, int& index) const;
    /// The position of row index among the active rows, -1 when not a row.
    [[nodiscard]] int getfilteredIdx(int& index) const;
    /// The number of user-name columns: 5 when header 6 is "Korean", else 4.
    [[nodiscard]] int getNrLanguages() const;

private:
    void getSysNames(Trx_StringArray& names, bool filtered) const;
    [[nodiscard]] bool isRow(int index) const { return index >= 0 && index < rows.logicalLength; }
};
