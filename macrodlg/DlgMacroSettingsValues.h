// DlgMacroSettingsValues.h - shown values of the settings pages that keep
// their full precision while the person leaves their text alone.
#pragma once

#include <afxwin.h>

#include <map>

#include "Trx_String.h"

class Trx_Spread;

/// The values shown in a page's edit fields with two decimals, each with the
/// exact value behind it.
class ShownValues {
public:
    /// Shows value in the dialog's field id.
    void show(CWnd* dialog, int id, double value);
    /// The field's value: the exact one while its text is as shown, else the
    /// text read as a number (0 when it is none).
    double read(CWnd* dialog, int id) const;

private:
    std::map<int, double> exact_;
};

/// Shows value in a grid cell with two decimals, keeping the exact value.
void showCellValue(Trx_Spread& grid, int col, int row, double value);
/// The cell's value, exact while its text is as shown; false when the cell
/// holds no number.
bool readCellValue(Trx_Spread& grid, int col, int row, double& value);
