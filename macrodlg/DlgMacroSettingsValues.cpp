// DlgMacroSettingsValues.cpp - shown values that keep their full precision.
#include "macrodlg/DlgMacroSettingsValues.h"

#include <fpspread.h>

#include <cstdio>
#include <cstdlib>

#include "spreadsheet/Trx_Spread.h"

namespace {

// Keeps doubles exact behind rounded text. Showing a value also stores the exact one, in a map by
// control id or in the grid cell's tag. Reading formats the stored value again and returns it if
// the text still matches; otherwise the text itself is read.
Trx_String shownText(double value)
{
    return Trx_String(value, 2, false);
}

}  // namespace

void ShownValues::show(CWnd* dialog, int id, double value)
{
    exact_[id] = value;
    dialog->SetDlgItemText(id, shownText(value).c_str());
}

double ShownValues::read(CWnd* dialog, int id) const
{
    CString text;
    dialog->GetDlgItemText(id, text);
    const auto found = exact_.find(id);
    // With 3.14159 stored, an untouched "3.14" returns 3.14159; typing "3.15" returns 3.15.
    if (found != exact_.end() && Trx_String(static_cast<const char*>(text)) == shownText(found->second))
        return found->second;
    return std::atof(text);
}

void showCellValue(Trx_Spread& grid, int col, int row, double value)
{
    grid.setCellDouble(col, row, value);
    char exact[40];
    // Seventeen significant digits are enough to restore the same double with atof.
    std::snprintf(exact, sizeof exact, "%.17g", value);
    SSSetCellTag(grid.GetSafeHwnd(), col, row, exact);
}

bool readCellValue(Trx_Spread& grid, int col, int row, double& value)
{
    Trx_String shown;
    grid.getCellText(col, row, shown, 3);
    char tag[64] = {};
    SSGetCellTag(grid.GetSafeHwnd(), col, row, tag, sizeof tag);
    if (tag[0] != '\0' && shown == shownText(std::atof(tag))) {
        value = std::atof(tag);
        return true;
    }
    return grid.getCellDouble(col, row, value);
}
