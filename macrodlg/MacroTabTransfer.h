// MacroTabTransfer.h - a macro page's controls read into and written from its tab, and the apply road to the drawing.
#pragma once

#include <MacroData.h>
#include <afxwin.h>

#include "designer/Trx_DlgDesignerData.h"
#include "spreadsheet/Trx_Spread.h"

class DlgMacroPage;

// Control references as the binding and the grid set them: above 0 the id of
// a designed control, below 0 minus the grid row, 0 not shown (never read or
// written; the item keeps its value).

/// Reads the tab's items back from the designed controls and the grid: cells,
/// cuts, patterns with the tab's bolt fields, arrays, in this order. Only
/// cells of kinds 1 to 5 are read from the grid; a grid cell whose text is
/// still the one refresh wrote keeps the stored value; a composition list
/// without items and a value button (which shows no value) are not read.
void storeTabControls(MacroTabData& tab, Trx_DlgDesignerData& design, Trx_Spread& grid);
/// Writes the tab into its controls: flexible/fixed buttons, cells (with the
/// read-only state of designed ones), cuts, patterns with the bolt fields,
/// arrays. The page adds its own fixed controls.
void refreshTabControls(MacroTabData& tab, Trx_DlgDesignerData& design, Trx_Spread& grid);
/// Reads the designed profile controls (profile name, offset type, rotation)
/// into their groups; the varies text and an empty text change nothing. True
/// when a group changed.
bool readProfileControls(MacroTabData& tab, Trx_DlgDesignerData& design);
/// Fills and selects the designed profile controls from their groups.
void writeProfileControls(MacroTabData& tab, Trx_DlgDesignerData& design);
/// Sets every flexible/fixed button the tab knows: 1 flexible, 0 fixed.
void refreshFlexFixButtons(MacroTabData& tab, Trx_DlgDesignerData& design);

/// The apply step: the differences of tab against before go to the sibling's
/// UpdateModule; when the drawing changed the clash check runs; every page of
/// the owner is refreshed (focus saved and restored) and the command prompt
/// re-posted. Without owner or without difference nothing is sent or
/// refreshed, and false is answered; true when differences were sent.
bool applyTabEdit(DlgMacroPage* page, const Trx_String& moduleName, const MacroTabData& before, MacroTabData& tab);
/// Applies what the person changed in the page: the page stops accepting
/// triggers (live false), a copy of its tab is taken, the page stores its
/// controls, applyTabEdit runs, and the page is live again. A page without tab
/// does nothing. True when differences were sent.
bool applyPage(DlgMacroPage* page);

/// A click on the flexible/fixed button id: with its group, variable and a
/// state of 0 or 1 the tab's variable becomes flexible (1) or fixed (0) and,
/// when the tab took it, the change is applied. Any other state does nothing.
/// True when applied.
bool toggleFlexFixButton(DlgMacroPage* page, MacroTabData& tab, Trx_DlgDesignerData& design, int id);
/// A choice in the block-swap list id: the tab's block is swapped for the
/// file "<list folder>\<choice>.dwg" (the sibling resolves the folder below
/// the library folder). The varies text swaps nothing. True when a swap was
/// asked of the sibling (its own result is not used).
bool swapTabBlock(DlgMacroPage* page, MacroTabData& tab, Trx_DlgDesignerData& design, int id);
/// The array button of array index: posts "CANCELCMD", runs the array dialog
/// on the tab's array in place and applies the change on OK. The dialog's
/// result; false for an index outside the tab's arrays.
bool runArrayButton(DlgMacroPage* page, MacroTabData& tab, int index);
/// A value button (type 25 or 26) id: posts "CANCELCMD" and asks the total of
/// the base cell with its cells A and B; on OK writes the share of cell A (and
/// for type 25 of B) into their controls, to be read by the following
/// applyPage. No prompt, nothing changed and false when a cell or B's control
/// is missing, the base value varies, A is read-only or a type-25 factor is 0.
/// False on Cancel; true when the controls were written.
bool runValueButton(CWnd* page, MacroTabData& tab, Trx_DlgDesignerData& design, int id);
