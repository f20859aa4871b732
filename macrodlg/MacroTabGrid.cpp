// MacroTabGrid.cpp - the rows and the look of a macro page's property grid.
#include "macrodlg/MacroTabGrid.h"

#include <Trx_Texts.h>
#include <fpspread.h>

#include <algorithm>
#include <string>

#include "macrodlg/MacroTabBinding.h"

namespace {

// Fills and places the property grid for the tab items that no designed control shows. A layout
// drops the old references, lets the design bind what it can, then appends a row for each item
// still unbound. The item keeps its row as a negative number, so the sign of a reference tells a
// grid row from a control id. Column 1 holds the label, column 2 a button where there is one, and
// columns 3 and 4 the values. The sizing functions at the end share one figure for the room of the
// fixed controls.
void setEditCell(HWND hwnd, int col, int row)
{
    SS_CELLTYPE ct;
    SSSetTypeEdit(hwnd, &ct, 0xC00080, 1000);
    SSSetCellType(hwnd, col, row, &ct);
}

// The spreadsheet's combo cell takes its list as one string with tabs between the items: "A" and
// "B" become "A\tB". No tab goes before the first item, and an empty array gives an empty list.
std::string tabJoined(const Trx_StringArray& items)
{
    std::string text;
    for (int i = 0; i < items.logicalLength; ++i)
        text += (i ? "\t" : "") + items[i].str();
    return text;
}

// Rows count from 1, so the new row count is also the number of the new last row. Its negative is
// therefore never 0, the value that stands for an unbound item.
int appendRow(Trx_Spread& grid)
{
    const int row = grid.getMaxRows() + 1;
    grid.setMaxRows(row, false);
    return row;
}

void cellRow(Trx_Spread& grid, MacroCell& cell)
{
    HWND hwnd = grid.GetSafeHwnd();
    const int row = appendRow(grid);
    // In a grid that already has 4 rows the cell gets -5. The transfer code negates it again to
    // find the row.
    cell.ref = -row;
    SSSetData(hwnd, 1, row, cell.label.c_str());
    grid.setLock(1, row, true);
    SSAddCellSpan(hwnd, 1, row, 2, 1);
    SSAddCellSpan(hwnd, 3, row, 2, 1);
    SS_CELLTYPE ct;
    switch (cell.kind) {
        case MacroCell::kNumber:
        case MacroCell::kText:
            setEditCell(hwnd, 3, row);
            break;
        case MacroCell::kList:
        case MacroCell::kEditList:
            SSSetTypeComboBox(hwnd, &ct, cell.kind == MacroCell::kList ? 0x400000 : 0x400002,
                              tabJoined(cell.items).c_str());
            SSSetCellType(hwnd, 3, row, &ct);
            break;
        case MacroCell::kCheck: {
            // The module's 13x13 check-box bitmaps.
            static CBitmap* unchecked = nullptr;
            static CBitmap* checked = nullptr;
            // The two pointers are static, so all check-box rows of all grids share one pair of
            // bitmaps. Cells hold only the handles, so the bitmaps must outlive them.
            Trx_Spread::loadBitmapOnce(unchecked, 8136);
            Trx_Spread::loadBitmapOnce(checked, 8134);
            SSSetTypeCheckBox(hwnd, &ct, 0x300, "", reinterpret_cast<intptr_t>(unchecked->GetSafeHandle()),
                              SS_PICT_HANDLE_BITMAP, reinterpret_cast<intptr_t>(checked->GetSafeHandle()),
                              SS_PICT_HANDLE_BITMAP, 0, 0, 0, 0);
            SSSetCellType(hwnd, 3, row, &ct);
            break;
        }
        default:
            break;
    }
    if (cell.kind >= MacroCell::kNumber && cell.kind <= MacroCell::kCheck)
        SSSetData(hwnd, 3, row, cell.value.c_str());
    grid.setLock(3, row, cell.readOnly);
}

void patternRow(Trx_Spread& grid, MacroPatternProps& p)
{
    HWND hwnd = grid.GetSafeHwnd();
    const int row = appendRow(grid);
    // A count that the design already shows keeps its positive id. Both counts can point at the
    // same row because the column, 3 or 4, tells them apart.
    if (p.firstRef <= 0)
        p.firstRef = -row;
    if (p.secondRef <= 0)
        p.secondRef = -row;
    p.buttonRef = -row;
    SSSetData(hwnd, 1, row, p.name.c_str());
    grid.setLock(1, row, true);
    setEditCell(hwnd, 3, row);
    setEditCell(hwnd, 4, row);
    SSSetData(hwnd, 3, row, p.firstCount.c_str());
    // A second count of -1 means that the pattern has only one, so its cell spreads over column 4
    // as well.
    if (p.getCount(2) == -1) {
        SSAddCellSpan(hwnd, 3, row, 2, 1);
    } else {
        SSRemoveCellSpan(hwnd, 3, row);
        SSSetData(hwnd, 4, row, p.secondCount.c_str());
    }
    if (!p.hasPropsButton) {
        SSAddCellSpan(hwnd, 1, row, 2, 1);
    } else {
        SSRemoveCellSpan(hwnd, 1, row);
        grid.setButtonCell(2, row, dialString(1324));
    }
}

void arrayRow(Trx_Spread& grid, DynArrayData& a)
{
    HWND hwnd = grid.GetSafeHwnd();
    const int row = appendRow(grid);
    a.buttonRef = -row;
    a.nameRef = -row;
    SSSetData(hwnd, 1, row, a.label.c_str());
    grid.setLock(1, row, true);
    setEditCell(hwnd, 3, row);
    setEditCell(hwnd, 4, row);
    SSSetData(hwnd, 3, row, a.name.c_str());
    grid.setLock(3, row, false);
    SSAddCellSpan(hwnd, 3, row, 2, 1);
    SSRemoveCellSpan(hwnd, 1, row);
    grid.setButtonCell(2, row, dialString(1324));
}

}  // namespace

void setupTabGrid(Trx_Spread& grid, int rows)
{
    HWND hwnd = grid.GetSafeHwnd();
    grid.setDefaultAppearance(1);
    SSSetBool(hwnd, 8, FALSE);
    SSSetBool(hwnd, 25, TRUE);
    SSSetBool(hwnd, 3, FALSE);
    SSSetBool(hwnd, 4, FALSE);
    SSSetBool(hwnd, 18, TRUE);
    SSSetBool(hwnd, 0, TRUE);
    SSSetBool(hwnd, 22, TRUE);
    grid.setMaxCols(4, false);
    grid.setMaxRows(rows, false);
    grid.setColWidthMode(3, -3, 53);
    SSSetLockColor(hwnd, 0xE6E6E6, 0x8000000B);
    SSSetBool(hwnd, 8, TRUE);
}

bool layoutTabGrid(CDialog* dialog, MacroTabData& tab, Trx_DlgDesignerData& design, Trx_Spread& grid)
{
    HWND hwnd = grid.GetSafeHwnd();
    SSSetBool(hwnd, 8, FALSE);
    tab.removeAllDlgReferences();
    // Must run after the old references are dropped and before any row is made: the loops below
    // skip what it binds. A tab without a design name binds nothing here, so its cells all go to
    // the grid.
    loadTabDesign(dialog, tab, design);
    grid.setMaxRows(0, false);
    for (int i = 0; i < tab.cells.logicalLength; ++i)
        if (tab.cells[i].ref <= 0)
            cellRow(grid, tab.cells[i]);
    if (tab.kind == MacroTabData::kBoltTab) {
        for (int i = 0; i < tab.patterns.logicalLength; ++i) {
            MacroPatternProps& p = tab.patterns[i];
            // One unbound part is enough for a row. The second count matters only when the pattern
            // has one.
            if (p.firstRef <= 0 || p.buttonRef <= 0 || (p.getCount(2) != -1 && p.secondRef <= 0))
                patternRow(grid, p);
        }
    }
    for (int i = 0; i < tab.arrays.logicalLength; ++i)
        if (tab.arrays[i].buttonRef <= 0)
            arrayRow(grid, tab.arrays[i]);
    const bool any = grid.getMaxRows() > 0;
    if (any)
        grid.show();
    else
        grid.hide();
    SSSetBool(hwnd, 8, TRUE);
    return any;
}

// Subtracted from the grid's height in placeTabGrid and added to the page's in
// tabPageRequiredSize, so a change here moves both.
int tabGridExtraHeight(const MacroTabData& tab)
{
    if (tab.kind == MacroTabData::kBoltTab)
        return 47;
    if (tab.kind == MacroTabData::kProfTab)
        return !tab.advBtnForEveryGroup ? 162 : (tab.hasSegmentedProfs ? 20 : 0);
    return 0;
}

void placeTabGrid(CWnd* page, const MacroTabData& tab, const Trx_DlgDesignerData& design, Trx_Spread& grid)
{
    if (!page || !grid.GetSafeHwnd())
        return;
    RECT client{};
    page->GetClientRect(&client);
    int imageWidth = 0, imageHeight = 0;
    design.getImageSize(imageWidth, imageHeight);
    // With a client area 300 wide and 400 high, a picture 150 high and a bolt tab (47), the grid
    // starts at y 152 and is 294 by 197.
    grid.MoveWindow(client.left + 3, client.top + imageHeight + 2, client.right - client.left - 6,
                    client.bottom - client.top - imageHeight - tabGridExtraHeight(tab) - 6);
}

void tabPageRequiredSize(const MacroTabData& tab, const Trx_DlgDesignerData& design, bool gridVisible, int& width,
                         int& height)
{
    int imageWidth = 0, imageHeight = 0;
    design.getImageSize(imageWidth, imageHeight);
    // A picture 400 wide asks for 380, while one 320 wide would give 300 and is raised to 310.
    width = std::max(imageWidth - 20, 310);
    height = imageHeight + (gridVisible ? 130 : 0) + tabGridExtraHeight(tab) - 20;
}
