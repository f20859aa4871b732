// MacroTabGrid.h - the property grid of a macro page: a row for every tab
// item that the design does not show.
#pragma once

#include <MacroData.h>

#include "designer/Trx_DlgDesignerData.h"
#include "spreadsheet/Trx_Spread.h"

/// The grid's fixed look: 4 columns, the initial rows, locked cells grey.
void setupTabGrid(Trx_Spread& grid, int rows);
/// Loads the tab's design and gives every item it does not show a grid row
/// (cells; patterns on bolt tabs; arrays without a designed button); the
/// grid is shown only when a row was made. False when no row was made.
bool layoutTabGrid(CDialog* dialog, MacroTabData& tab, Trx_DlgDesignerData& design, Trx_Spread& grid);
/// The room below the design picture that a tab's fixed controls take.
int tabGridExtraHeight(const MacroTabData& tab);
/// Places the grid below the design picture in the page's client area.
void placeTabGrid(CWnd* page, const MacroTabData& tab, const Trx_DlgDesignerData& design, Trx_Spread& grid);
/// The size a page needs: the picture's width less 20 (at least 310), its
/// height with the grid's and the fixed controls' room.
void tabPageRequiredSize(const MacroTabData& tab, const Trx_DlgDesignerData& design, bool gridVisible, int& width,
                         int& height);
