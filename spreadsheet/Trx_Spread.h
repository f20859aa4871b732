// Trx_Spread.h - the wrapper through which every grid of the module is shown and edited.
#pragma once

#include <afxwin.h>
#include <acarray.h>

#include <utility>
#include <vector>

#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "common/Trx_Array.h"
#include "frame/Export.h"
#include "spreadsheet/TSpread.h"

class DlgFindReplace;
class Trx_PopupMenu;
struct SS_CELLTYPE;

/// A spreadsheet control made in place of a placeholder control of a dialog,
/// with the operations the dialogs need, addressed by column and row.
///
/// Columns and rows count from 1; the header row and the header column are
/// addressed as -32767 (row and column 0 reach them too where an operation
/// says so). Max rows and max cols are read from the control on every call.
/// Before createFromPlaceholder succeeded, operations that check the created
/// flag return false, 0 or -1 and do nothing. Edits that change the sheet's
/// content or shape set the control's changed flag (option 30).
class TRX_EXPORT Trx_Spread : public TSpread {
    DECLARE_DYNAMIC(Trx_Spread)

public:
    /// The header row or column number.
    static constexpr int kHeader = -32767;

    Trx_Spread();
    ~Trx_Spread() override;
    Trx_Spread(const Trx_Spread&) = delete;
    Trx_Spread& operator=(const Trx_Spread&) = delete;

    // ---- Creation, look and lifetime --------------------------------------

    /// Replaces the parent's child `id` by a control window of the same id
    /// and rectangle (moved by -5, -20 unless keepRect). False when there is
    /// no such child or the window could not be made.
    bool createFromPlaceholder(CWnd* parent, const int& id, bool keepRect);
    /// The standard look; edit mode 1 keeps the cell editor open, 0 does not.
    bool setDefaultAppearance(const int& editMode);
    /// Loads the bitmap of resource id into a new CBitmap when the pointer is null.
    static void loadBitmapOnce(CBitmap*& bitmap, const int& resourceId);
    [[nodiscard]] bool isCreated() const { return created_; }
    void hide();
    void show();
    bool isVisible();

    // ---- Size ---------------------------------------------------------------

    int getMaxRows();  ///< -1 when not created
    int getMaxCols();  ///< -1 when not created
    /// The last column that holds a cell, within the count: walks along a row
    /// stop there, whatever size the sheet declares. -1 when not created.
    int getLastCol();
    /// The stored cells as (col, row) within the counts, headers included,
    /// row by row or column by column: a walk over them meets every cell a
    /// walk over the declared size would find holding anything.
    std::vector<std::pair<int, int>> getStoredCells(bool byRows);
    /// New row count; with copy every added row copies the old last row.
    bool setMaxRows(const int& rows, bool copy);
    bool setMaxCols(const int& cols, bool copy);

    // ---- Fonts --------------------------------------------------------------

    /// A font of that face and height for the range, and for the text tips too.
    bool setFontRange(const int& col1, const int& row1, const int& col2, const int& row2, const Trx_String& face,
                      const int& size, bool bold, bool textTips);
    /// Font height of the later font operations; returns it.
    int setFontSize(const int& size);
    void setHeaderFonts();
    void applyFonts(bool textTips);
    void formatNewRow(const int& row, bool headerToo);
    void formatNewColumn(const int& col, bool headerToo);

    // ---- Simple cell types on ranges ---------------------------------------

    bool setEditType(const int& col1, const int& row1, const int& col2, const int& row2, const int& style,
                     const int& maxLength);
    bool setEditTypeRange(const int& col1, const int& row1, const int& col2, const int& row2);
    bool setEditTypeCell(const int& col, const int& row);
    bool setEditTypeColumn(const int& col);
    void setNumberType(const int& col1, const int& row1, const int& col2, const int& row2, const int& decimals,
                       bool styleFlag);
    void setNumberTypeCell(const int& col, const int& row, const int& decimals, bool styleFlag);
    void setNumberTypeColumn(const int& col, const int& decimals, bool styleFlag);
    void setStaticTextCell(const int& col, const int& row, const int& style);
    void setStaticTextColumn(const int& col, const int& style);

    // ---- Widths and heights -------------------------------------------------

    void autoFitColumn(const int& col, bool skipType8);
    void autoFitRow(const int& row);
    int autoFitColumns(bool skipType8);
    void autoFitRows();
    void autoFitAll();
    double getCellTextWidth(const int& col, const int& row);
    double getColumnTextWidth(const int& col);
    int getTotalColWidth();
    void fitColumnsToWindow();
    void stretchColumnToWindow(const int& col);
    /// Width modes: 0 none, 1 share the window, 2 fit the texts, 3 by
    /// percent, 4 around a fixed column, 5 by lists. Applied on every resize.
    void setColWidthMode(const int& mode, const int& param1, const int& param2);
    void setColWidthLists(const int& mode, const AcArray<int>& columns, const AcArray<int>& widths);
    void applyColWidthMode();
    [[nodiscard]] int colWidthMode() const { return widthMode_; }

    // ---- Header texts (written as data, read as values) ---------------------

    void setRowHeaders(const Trx_StringArray& texts);
    void getRowHeaders(Trx_StringArray& texts);
    void setColumnHeaders(const Trx_StringArray& texts);
    void getColumnHeaders(Trx_StringArray& texts);

    // ---- Columns and rows as lists -----------------------------------------

    bool setColumn(const int& col, const Trx_StringArray& texts, bool asValue);
    bool setColumnInts(const int& col, const AcArray<int>& values);
    bool setColumnDoubles(const int& col, const AcArray<double>& values);
    bool setColumnBools(const int& col, const AcArray<bool>& values);
    /// Combo positions as values; a position the cell's combo does not have
    /// (below 0 or past its last item) is written as 0.
    bool setColumnIndexes(const int& col, const AcArray<int>& values);
    bool getColumn(const int& col, Trx_StringArray& texts);
    bool getColumnAs(const int& col, Trx_StringArray& texts, const int& kind);
    bool getColumnData(const int& col, Trx_StringArray& texts);
    bool getColumnInts(const int& col, AcArray<int>& values);
    bool getColumnIndexes(const int& col, AcArray<int>& values);
    bool getColumnDoubles(const int& col, AcArray<double>& values);
    bool getColumnBools(const int& col, AcArray<bool>& values);
    bool setRow(const int& row, const Trx_StringArray& texts, bool asValue);
    bool getRow(const int& row, Trx_StringArray& texts);
    bool clearRow(const int& row);
    bool clearRows(const int& first, const int& last);
    bool getAllRows(Trx_Array<Trx_StringArray>& rows);

    // ---- Single cells ---------------------------------------------------------

    /// Kind 0 data, 1 formula, 2 tag, 3 value; true also for an empty cell.
    bool getCellText(const int& col, const int& row, Trx_String& text, const int& kind);
    bool setCellInt(const int& col, const int& row, const int& value);
    bool getCellInt(const int& col, const int& row, int& value);
    bool setCellDouble(const int& col, const int& row, const double& value);
    bool getCellDouble(const int& col, const int& row, double& value);
    int getCellType(const int& col, const int& row);
    bool makeEditCell(const int& col, const int& row);
    bool setCheckValue(const int& col, const int& row, bool checked);
    /// False, and checked untouched, unless the value is "1" or "0".
    bool getCheckValue(const int& col, const int& row, bool& checked);

    // ---- Rich cell types ------------------------------------------------------

    bool setComboType(const int& col1, const int& row1, const int& col2, const int& row2, const Trx_StringArray& items,
                      bool editable);
    bool setComboCell(const int& col, const int& row, const Trx_StringArray& items, bool editable);
    bool setComboColumn(const int& col, const Trx_StringArray& items, bool editable);
    bool setCheckBoxColumn(const int& col, bool border, bool headerSpan);
    bool setCheckBoxCell(const int& col, const int& row, bool border);
    void setCheckLabelPairs(const Trx_StringArray& labels, const AcArray<bool>& flags, const int& row);
    bool setButtonColumn(const int& col, const Trx_String& caption, bool spanHeader);
    bool setButtonCell(const int& col, const int& row, const Trx_String& caption);
    /// The bitmap file shown in a row of its height, spanning to the last column.
    bool setPictureRow(const Trx_String& bitmapFile, const int& col, const int& row, int& rowsUsed);
    bool setResourcePictureCell(const int& col, const int& row, const int& resourceId, bool icon);
    bool setRowLinkColumn(bool enable, const int& col);

    // ---- Locks and spans ------------------------------------------------------

    bool setLock(const int& col, const int& row, bool locked);
    bool lockRow(const int& row, bool locked);
    bool lockColumn(const int& col);
    /// True when no editable cell follows (col, row) in reading order.
    bool isLastUnlockedCell(const int& col, const int& row);
    /// Locks the target cell of the row while its check box is off.
    bool applyCheckLock(const int& checkCol, const int& targetCol, const int& row);
    bool linkCheckColumn(const int& checkCol, const int& targetCol);
    /// Joins runs of equal, non-empty values of the column into spans.
    bool mergeEqualCells(const int& col);
    bool removeCellSpan(const int& col, const int& row);
    bool removeColumnSpans(const int& col);
    bool removeAllSpans();

    // ---- Active cell and selection --------------------------------------------

    /// The active cell; (1,1) is made active when there is none.
    bool getActiveCell(int& col, int& row);
    bool getEditSelection(int& start, int& end);
    bool selectBlock(const int& col1, const int& row1, const int& col2, const int& row2);
    bool selectRow(const int& row);
    /// The selected block; with none, both corners become the active cell.
    bool getSelection(int& fromCol, int& fromRow, int& toCol, int& toRow);
    int getSelectedCol();
    int getSelectedRow();

    // ---- Row and column editing -------------------------------------------------

    void copyColumn(const int& from, const int& to);
    void copyRow(const int& from, const int& to);
    /// A new row at row (1 .. max rows + 1); with copy it takes the row it
    /// pushed down; with askHeader the user names it.
    bool insertRow(const int& row, bool askHeader, bool copy);
    bool insertColumn(const int& col, bool askHeader, bool copy);
    /// A new empty last row; with copy it takes the row above. Returns it.
    int appendRow(bool copy);
    bool insertRowBelowSelection(bool copy);
    bool insertRowWithTexts(const Trx_StringArray& texts);
    /// Deletes the row; 0 when the control refuses, else the new row count.
    int deleteRow(const int& row);
    int deleteColumn(const int& col);
    int deleteSelectedRow();
    /// Swaps rows first..last with the block starting at row to.
    bool moveRows(const int& first, const int& last, const int& to);
    bool moveSelectedRowUp();
    bool moveSelectedRowDown();
    /// Every check-box cell of the selection gets "1" or "0".
    bool setSelectedChecks(bool checked);

    // ---- Context menu, keys and messages --------------------------------------

    /// Item kinds: 1 separator, 2 copy, 3 paste, 4 insert row, 5 delete row,
    /// 6 insert column, 7 delete column, 8 check, 9 uncheck.
    void setContextMenu(const AcArray<int>& kinds);
    void deleteContextMenu();
    void clearContextMenu();
    /// Runs the action of the slot-th command item of the menu.
    void runMenuAction(const int& slot);
    /// Opens the find window, or runs its find next (or replace) when open.
    bool findOrReplaceNext(bool replace);
    [[nodiscard]] const AcArray<int>& menuKinds() const { return menuKinds_; }
    void setF8Allowed(bool allowed) { f8Allowed_ = allowed; }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // ---- Focus, visibility and Tab --------------------------------------------

    /// True when the keyboard focus is in a spreadsheet window.
    static bool focusIsSpread();
    bool findFirstUnlockedCell(int& col, int& row);
    bool findLastUnlockedCell(int& col, int& row);
    bool focusUnlockedCell(bool first);
    /// action: 1 not handled, 0 let the sheet move, 2 leave forwards, 3 backwards.
    bool handleTabKey(const int& key, int& action);

    // ---- Search (values, case ignored) ----------------------------------------

    bool findTextInRow(const Trx_String& text, bool substring, const int& row, const int& startCol, int& col);
    bool findText(const Trx_String& text, bool substring, const int& startCol, const int& startRow, int& col, int& row);
    bool findSubstring(const Trx_String& text, const int& startCol, const int& startRow, int& col, int& row);
    bool findExactText(const Trx_String& text, const int& startCol, const int& startRow, int& col, int& row);
    bool findInCell(const Trx_String& text, const int& col, const int& row, const int& startPos, int& pos);
    bool selectFoundText(const Trx_String& text, const int& col, const int& row, const int& startPos);
    /// Replaces every occurrence in the cell's value and writes it as data;
    /// a formula cell is left as it is (false).
    bool replaceInCell(const int& col, const int& row, const Trx_String& findText, const Trx_String& replacement);
    bool findNextOccurrence(const Trx_String& text, int& col, int& row, const int& startPos, int& pos);
    bool replaceSelection(const Trx_String& replacement);
    bool createFindReplaceDialog();
    bool destroyFindReplaceDialog();
    void forgetFindWindow() { findWindow_ = nullptr; }
    [[nodiscard]] DlgFindReplace* findWindow() const { return findWindow_; }

    // ---- Layout settings (defined with VlSSLayout) ------------------------------

    bool loadLayoutSettings(const Trx_String& settingsName);
    bool setLayoutVariables(const Trx_StringArray& names, const Trx_StringArray& values);

    // ---- Fields other units read ------------------------------------------------

    [[nodiscard]] const Trx_String& fontName() const { return fontName_; }
    [[nodiscard]] int fontSize() const { return fontSize_; }
    void setFontName(const Trx_String& face) { fontName_ = face; }
    [[nodiscard]] int controlId() const { return controlId_; }

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg LRESULT OnComboNotice(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Writes text as data or value; sets nothing else.
    bool putCell(const int& col, const int& row, const Trx_String& text, bool asValue);
    bool inSheet(const int& col, const int& row);
    // setMaxRows (rows true) and setMaxCols.
    bool resize(bool rows, int count, bool copy);
    // The check-box type with the sheet's two bitmaps, loaded on first use.
    void makeCheckBoxType(SS_CELLTYPE& ct);
    // An editable cell: not locked, and in no span or in one whose anchor
    // (returned; the cell itself outside spans) is not locked either.
    bool cellCounts(const int& col, const int& row, int& anchorCol, int& anchorRow);
    void setChanged();

    bool created_ = false;
    HWND parent_ = nullptr;
    int controlId_ = 0;
    Trx_String fontName_ = "Tahoma";
    int fontSize_ = 15;
    int widthMode_ = 0;
    CBitmap* checkedPicture_ = nullptr;
    CBitmap* uncheckedPicture_ = nullptr;
    Trx_PopupMenu* contextMenu_ = nullptr;
    AcArray<int> menuKinds_{0, 8};
    DlgFindReplace* findWindow_ = nullptr;
    bool f8Allowed_ = true;
    int widthParam1_ = 0;
    int widthParam2_ = 0;
    AcArray<int> widthColumns_{0, 8};
    AcArray<int> widthValues_{0, 8};
    int rowLinkColumn_ = -1;
    int checkColumn_ = -1;
    int targetColumn_ = -1;
};

/// Switches a sheet's redraw off while it lives, so a bulk fill paints once.
class TRX_EXPORT Trx_SpreadNoRedraw {
public:
    Trx_SpreadNoRedraw() = default;
    explicit Trx_SpreadNoRedraw(Trx_Spread* sheet);
    /// Stores the sheet without touching its redraw.
    Trx_SpreadNoRedraw(Trx_Spread* sheet, bool leaveRedraw);
    ~Trx_SpreadNoRedraw();
    Trx_SpreadNoRedraw(const Trx_SpreadNoRedraw&) = delete;
    Trx_SpreadNoRedraw& operator=(const Trx_SpreadNoRedraw&) = delete;

private:
    Trx_Spread* sheet_ = nullptr;
};

/// Resets a grid to a plain list look with the given size; editable decides
/// whether the user may type into it.
TRX_EXPORT void initGridSpread(Trx_Spread* sheet, const int& maxCols, const int& maxRows, bool editable);

/// Asks the user for the name of a new row or column header.
TRX_EXPORT Trx_String askHeaderName(bool forRow);
