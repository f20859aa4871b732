// fpspread.h - the spreadsheet control: window class "fpSpread70" and its SS functions
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fpspread_celltypes.h"

// Every function takes the control's window first. A handle that is not a
// live "fpSpread70" window is refused: BOOL functions answer FALSE, counts 0,
// and nothing is written through the out pointers.
//
// Addressing: columns and rows count from 1. The header row and the header
// column are reached both as SS_HEADER (-32767) and as 0; (0,0) is the corner
// cell, which keeps data and a tag like any other cell. In a range, an end of
// -1 means "up to the last column/row".
//
// Text is single-byte (Windows-1252). Getters that fill a buffer take its size
// in bytes, write at most size-1 characters and a terminating zero, and answer
// the full length of the text (so a length query is a call with size 0).

typedef long SS_COORD;

#define SS_HEADER (-32767)
#define SS_ALLCOLS (-1)
#define SS_ALLROWS (-1)

// ---------------------------------------------------------------------------
// Window class and parent notifications

#define SS_CLASSNAME "fpSpread70"

// Registers the window class; creating the first window registers it too.
BOOL SSRegisterClass();

// Messages sent to the parent. wParam: LOWORD the control id, HIWORD 0;
// lParam: a pointer to the record named, valid during the call only.
// Raised by user actions only (testkit's spread steps), never by SS calls.
#define SSM_EDITMODEON 0x502      // SS_CELLCOORD: the cell editor opened
#define SSM_EDITMODEOFF 0x503     // SS_EDITMODEOFF: the cell editor closed
#define SSM_DATACHANGE 0x508      // SS_CELLCOORD: the user changed a cell
#define SSM_LEAVECELL 0x509       // SS_LEAVECELL: the active cell moves
#define SSM_CLICK 0x50A           // SS_CELLCOORD: left click on a cell or header
#define SSM_LEAVEROW 0x50C        // SS_LEAVECELL: the active cell moves to another row
#define SSM_RBUTTON 0x50D         // SS_RBUTTON: right click on a cell or header
#define SSM_KEYPRESS 0x516        // lParam is the key code itself
#define SSM_COMBOSELCHANGE 0x517  // SS_CELLCOORD: an item was chosen in a combo cell
#define SSM_COMBODROPDOWN 0x518   // SS_CELLCOORD: a combo cell's list opened
#define SSM_EDITCHANGE 0x521      // SS_CELLCOORD: the text in the cell editor changed

// WM_COMMAND codes (HIWORD of wParam, LOWORD the control id, lParam the
// control's window). They go first to the control's own window, so a
// subclassing wrapper sees them in its OnCommand, then to the parent; the cell
// is read with SSGetCellSendingMsg. A check cell sends its code after its
// value changed: SSN_BUTTONDOWN when it turned on, SSN_BUTTONUP when it
// turned off. A button cell sends SSN_BUTTONDOWN, then SSN_BUTTONUP.
#define SSN_CHANGE 56  // a cell's data was changed by the user
#define SSN_BUTTONDOWN 59
#define SSN_BUTTONUP 60

struct SS_CELLCOORD {
    SS_COORD Col;
    SS_COORD Row;
};

struct SS_LEAVECELL {
    SS_COORD ColCurrent;
    SS_COORD RowCurrent;
    SS_COORD ColNew;
    SS_COORD RowNew;
    BOOL fCancel;  // set by the parent to keep the active cell where it is
};

struct SS_EDITMODEOFF {
    SS_COORD Col;
    SS_COORD Row;
    BOOL fChangeMade;
};

struct SS_RBUTTON {
    SS_COORD Col;
    SS_COORD Row;
    int xPos;  // client coordinates of the click
    int yPos;
};

// The cell whose action sent the last WM_COMMAND code (SSN_...).
BOOL SSGetCellSendingMsg(HWND hWnd, SS_COORD* col, SS_COORD* row);

// ---------------------------------------------------------------------------
// Sheet

// Empties the sheet and puts every option, size, colour and type back to the
// state of a new control (500 columns, 500 rows). Custom functions stay.
BOOL SSReset(HWND hWnd);

void SSSetMaxCols(HWND hWnd, SS_COORD cols);  // cells beyond a lowered count are dropped
void SSSetMaxRows(HWND hWnd, SS_COORD rows);
SS_COORD SSGetMaxCols(HWND hWnd);
SS_COORD SSGetMaxRows(HWND hWnd);
// The stand-in's own: the last column and row within the counts where a cell
// holds anything (data, formula, type or looks; headers included), 0 for an
// empty sheet, so a walk over the cells stops where they end whatever size
// the sheet declares.
SS_COORD SSGetLastValidCol(HWND hWnd);
SS_COORD SSGetLastValidRow(HWND hWnd);
// The stand-in's own: the addresses of the stored cells within the counts
// (headers included), row by row (byRows) or column by column, written into
// cols and rows up to max entries; answers how many there are. A walk over
// them visits what a walk over the whole declared size would find.
SS_COORD SSGetValidCells(HWND hWnd, BOOL byRows, SS_COORD* cols, SS_COORD* rows, SS_COORD max);

// Bool options by number; all are kept and saved, these have an effect:
#define SSB_PROTECT 0  // locked cells refuse user edits
#define SSB_SHOWCOLHEADERS 3
#define SSB_SHOWROWHEADERS 4  // the row-header column is shown (its width counts)
#define SSB_AUTOCALC 7        // recalculate dependants after every change
#define SSB_REDRAW 8
#define SSB_HORZSCROLLBAR 10
#define SSB_VERTSCROLLBAR 11
#define SSB_ALLOWUSERFORMULAS 12  // typing "=..." into a cell sets a formula
#define SSB_EDITMODEPERMANENT 13
#define SSB_PROCESSTAB 18
#define SSB_MOVEACTIVEONFOCUS 20
#define SSB_RETAINSELBLOCK 21
#define SSB_EDITMODEREPLACE 22
#define SSB_ALLOWMULTIBLOCKS 26
#define SSB_CHANGEMADE 30  // set by every user edit, cleared by SSSaveToFile
#define SSB_COUNT 40       // options are numbered 0 .. SSB_COUNT-1
// Answers the option's previous state.
BOOL SSSetBool(HWND hWnd, short index, BOOL value);
BOOL SSGetBool(HWND hWnd, short index);

void SSSetAppearance(HWND hWnd, WORD appearance);
WORD SSGetAppearance(HWND hWnd);
BOOL SSSetActionKey(HWND hWnd, WORD action, BOOL shift, BOOL ctrl, WORD key);
void SSSetOperationMode(HWND hWnd, WORD mode);  // 0 normal, 3 read only (no user edits)
WORD SSGetOperationMode(HWND hWnd);
void SSSetCursor(HWND hWnd, WORD type, intptr_t cursor);
void SSSetGrayAreaColor(HWND hWnd, COLORREF back, COLORREF fore);
void SSGetGrayAreaColor(HWND hWnd, COLORREF* back, COLORREF* fore);
void SSSetSelColor(HWND hWnd, COLORREF back, COLORREF fore);
void SSGetSelColor(HWND hWnd, COLORREF* back, COLORREF* fore);
void SSSetLockColor(HWND hWnd, COLORREF back, COLORREF fore);
void SSGetLockColor(HWND hWnd, COLORREF* back, COLORREF* fore);
// Opens (TRUE) or closes the cell editor on the active cell; closing keeps
// the edited text as the cell's data.
BOOL SSSetEditMode(HWND hWnd, BOOL on);
BOOL SSGetEditMode(HWND hWnd);
void SSSetEditEnterAction(HWND hWnd, WORD action);
WORD SSGetEditEnterAction(HWND hWnd);
void SSSetAutoSizeVisible(HWND hWnd, SS_COORD visibleCols, SS_COORD visibleRows);
void SSSetUnitType(HWND hWnd, WORD unitType);
WORD SSGetUnitType(HWND hWnd);
void SSSetGridType(HWND hWnd, WORD gridType);
WORD SSGetGridType(HWND hWnd);
void SSSetGridColor(HWND hWnd, COLORREF color);
COLORREF SSGetGridColor(HWND hWnd);
// Text tips: status, delay, font and colours are kept as given.
BOOL SSSetTextTip(HWND hWnd, WORD status, LONG delay, const LOGFONT* font, COLORREF back, COLORREF fore);
BOOL SSGetTextTip(HWND hWnd, WORD* status, LONG* delay, LOGFONT* font, COLORREF* back, COLORREF* fore);
void SSSetCellNoteIndicator(HWND hWnd, WORD indicator);
BOOL SSGetClientRect(HWND hWnd, RECT* rect);
// Width of the vertical bar and height of the horizontal bar, 0 when hidden
// (options 11 and 10); a shown bar is SS_SCROLLBAR_SIZE pixels.
#define SS_SCROLLBAR_SIZE 17
void SSGetScrollBarSize(HWND hWnd, short* vertWidth, short* horzHeight);

// ---------------------------------------------------------------------------
// Data and values
//
// A cell holds its data (the text as typed or written) and shows a value (the
// text as its cell type formats it; for a formula cell the result). Setting
// data or a value removes a formula. Per cell type:
//   edit, static text, button: value = data;
//   number, float, integer: data must read as a number (else refused); the
//     value is the number with the type's decimals; SSSetValue takes "3.5";
//   combo box: data = the item text, value = the item position "0", "1", ...;
//     a cell with no item chosen has the empty value ("" is distinct from "0");
//     SSSetValue("2") chooses item 2, SSSetData("text") chooses the item with
//     that text ignoring case (or keeps the text as typed when none matches);
//   check box: data and value are "1" or "0" (an empty cell reads "0").
// SS calls never raise notifications and never set option 30.

BOOL SSSetData(HWND hWnd, SS_COORD col, SS_COORD row, const char* data);
int SSGetData(HWND hWnd, SS_COORD col, SS_COORD row, char* buf, int bufSize);
int SSGetDataLen(HWND hWnd, SS_COORD col, SS_COORD row);
BOOL SSSetValue(HWND hWnd, SS_COORD col, SS_COORD row, const char* value);
int SSGetValue(HWND hWnd, SS_COORD col, SS_COORD row, char* buf, int bufSize);
int SSGetValueLen(HWND hWnd, SS_COORD col, SS_COORD row);
BOOL SSSetFloat(HWND hWnd, SS_COORD col, SS_COORD row, double value);
BOOL SSGetFloat(HWND hWnd, SS_COORD col, SS_COORD row, double* value);  // FALSE when the value is no number
BOOL SSSetInteger(HWND hWnd, SS_COORD col, SS_COORD row, long value);
BOOL SSGetInteger(HWND hWnd, SS_COORD col, SS_COORD row, long* value);
BOOL SSClearData(HWND hWnd, SS_COORD col, SS_COORD row);  // data, value and formula
BOOL SSClearDataRange(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD col2, SS_COORD row2);
BOOL SSSetCellTag(HWND hWnd, SS_COORD col, SS_COORD row, const char* tag);
int SSGetCellTag(HWND hWnd, SS_COORD col, SS_COORD row, char* buf, int bufSize);
int SSGetCellTagLen(HWND hWnd, SS_COORD col, SS_COORD row);

// Copies everything of a cell (data, formula, type, lock, colours, font,
// border, tag) of the block to the block at (destCol, destRow); overlapping
// blocks copy as if through a buffer.
BOOL SSCopyRange(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD col2, SS_COORD row2, SS_COORD destCol,
                 SS_COORD destRow);
// Exchanges the block with the block of the same size at (destCol, destRow).
BOOL SSSwapRange(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD col2, SS_COORD row2, SS_COORD destCol,
                 SS_COORD destRow);
// The selected block (or the active cell) as text: cells by TAB, rows by
// "\r\n". Paste writes such text as data from the block's first cell on and
// counts as a user edit (option 30).
BOOL SSClipboardCopy(HWND hWnd);
BOOL SSClipboardPaste(HWND hWnd);

// ---------------------------------------------------------------------------
// Cell types: a maker fills the record, SSSetCellType(Range) applies it.

struct SS_CELLTYPE {
    short Type = SS_TYPE_EDIT;  // fpspread_celltypes.h
    long Style = 0;
    int MaxLen = 0;                   // edit
    short Decimals = 0;               // number, float
    double Min = 0, Max = 0;          // number, float, integer
    std::string Text;                 // combo items joined by TAB, check box or button caption
    intptr_t Pict[4] = {0, 0, 0, 0};  // check box pictures, by their types
    WORD PictType[4] = {0, 0, 0, 0};
    std::string PictFile;                 // picture: the file it was read from
    std::vector<unsigned char> PictData;  // picture: the file's bytes, kept
    intptr_t hPict = 0;                   // picture from a handle
};
typedef SS_CELLTYPE* LPSS_CELLTYPE;

#define SS_PICT_HANDLE_BITMAP 6  // a check-box picture given as a bitmap handle

LPSS_CELLTYPE SSSetTypeEdit(HWND hWnd, LPSS_CELLTYPE ct, long style, int maxLen);
LPSS_CELLTYPE SSSetTypeStaticText(HWND hWnd, LPSS_CELLTYPE ct, long style);
LPSS_CELLTYPE SSSetTypeNumberEx(HWND hWnd, LPSS_CELLTYPE ct, long style, short decimals, double min, double max);
LPSS_CELLTYPE SSSetTypeFloat(HWND hWnd, LPSS_CELLTYPE ct, long style, short decimals, double min, double max);
LPSS_CELLTYPE SSSetTypeInteger(HWND hWnd, LPSS_CELLTYPE ct, long min, long max);
LPSS_CELLTYPE SSSetTypeComboBox(HWND hWnd, LPSS_CELLTYPE ct, long style, const char* items);
LPSS_CELLTYPE SSSetTypeCheckBox(HWND hWnd, LPSS_CELLTYPE ct, long style, const char* text, intptr_t pictUp,
                                WORD pictUpType, intptr_t pictDown, WORD pictDownType, intptr_t pictFocusUp,
                                WORD pictFocusUpType, intptr_t pictFocusDown, WORD pictFocusDownType);
LPSS_CELLTYPE SSSetTypeButton(HWND hWnd, LPSS_CELLTYPE ct, long style, const char* text);
// Reads the picture file at once; the file may go away afterwards. A file
// that cannot be read leaves the record without a picture.
LPSS_CELLTYPE SSSetTypePicture(HWND hWnd, LPSS_CELLTYPE ct, long style, const char* fileName);
// The control keeps the handle; with deleteHandle it also owns it and
// deletes it (DeleteObject) when the sheet goes.
LPSS_CELLTYPE SSSetTypePictureHandle(HWND hWnd, LPSS_CELLTYPE ct, long style, intptr_t hPict, BOOL deleteHandle);

BOOL SSSetCellType(HWND hWnd, SS_COORD col, SS_COORD row, const SS_CELLTYPE* ct);
BOOL SSSetCellTypeRange(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD col2, SS_COORD row2, const SS_CELLTYPE* ct);
BOOL SSGetCellType(HWND hWnd, SS_COORD col, SS_COORD row, LPSS_CELLTYPE ct);

// ---------------------------------------------------------------------------
// Looks

BOOL SSSetLock(HWND hWnd, SS_COORD col, SS_COORD row, BOOL lock);
BOOL SSGetLock(HWND hWnd, SS_COORD col, SS_COORD row);
BOOL SSSetLockRange(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD col2, SS_COORD row2, BOOL lock);

#define SS_COLOR_DEFAULT 0xFFFFFFFFu  // a cell without a colour of its own
BOOL SSSetColor(HWND hWnd, SS_COORD col, SS_COORD row, COLORREF back, COLORREF fore);
BOOL SSSetColorRange(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD col2, SS_COORD row2, COLORREF back, COLORREF fore);
BOOL SSGetColor(HWND hWnd, SS_COORD col, SS_COORD row, COLORREF* back, COLORREF* fore);

// Fonts: the control keeps the font's description (GetObject), never the
// caller's handle for drawing. deleteFont FALSE: the caller still owns the
// handle and may delete it right after the call. deleteFont TRUE: the control
// takes the handle over and deletes it when the control is destroyed.
BOOL SSSetFont(HWND hWnd, SS_COORD col, SS_COORD row, HFONT font, BOOL deleteFont);
BOOL SSSetFontRange(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD col2, SS_COORD row2, HFONT font, BOOL deleteFont);
// The cell's font description; FALSE (and *font untouched) for the default font.
BOOL SSGetFont(HWND hWnd, SS_COORD col, SS_COORD row, LOGFONT* font);

BOOL SSSetBorder(HWND hWnd, SS_COORD col, SS_COORD row, WORD type, WORD style, COLORREF color);
BOOL SSSetBorderRange(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD col2, SS_COORD row2, WORD type, WORD style,
                      COLORREF color);
BOOL SSGetBorder(HWND hWnd, SS_COORD col, SS_COORD row, WORD* type, WORD* style, COLORREF* color);

// ---------------------------------------------------------------------------
// Spans: a span is anchored at its top-left cell; covered cells keep their
// own contents. Spans may not overlap (SSAddCellSpan refuses).
#define SS_SPAN_NO 0
#define SS_SPAN_ANCHOR 1  // the cell starts a span
#define SS_SPAN_YES 2     // the cell is covered by a span anchored elsewhere
BOOL SSAddCellSpan(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD numCols, SS_COORD numRows);
WORD SSGetCellSpan(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD* anchorCol, SS_COORD* anchorRow, SS_COORD* numCols,
                   SS_COORD* numRows);
void SSRemoveCellSpan(HWND hWnd, SS_COORD col, SS_COORD row);  // col,row: the anchor

// ---------------------------------------------------------------------------
// Sizes. Control units: a column width of 1 is SS_COLUNIT_PIXELS pixels, a
// row height of 1 is one pixel. New sheets: columns SS_DEFAULT_COLWIDTH units,
// rows SS_DEFAULT_ROWHEIGHT. Column 0 / row 0 (or SS_HEADER) size the headers.
#define SS_COLUNIT_PIXELS 8
#define SS_DEFAULT_COLWIDTH 9.0
#define SS_DEFAULT_ROWHEIGHT 16.0
BOOL SSSetColWidth(HWND hWnd, SS_COORD col, double width);
BOOL SSGetColWidth(HWND hWnd, SS_COORD col, double* width);
BOOL SSSetRowHeight(HWND hWnd, SS_COORD row, double height);
BOOL SSGetRowHeight(HWND hWnd, SS_COORD row, double* height);
BOOL SSSetColWidthInPixels(HWND hWnd, SS_COORD col, int pixels);
BOOL SSGetColWidthInPixels(HWND hWnd, SS_COORD col, int* pixels);
BOOL SSSetRowHeightInPixels(HWND hWnd, SS_COORD row, int pixels);
BOOL SSGetRowHeightInPixels(HWND hWnd, SS_COORD row, int* pixels);

// Text measure, in the units above, of the shown value (data of an empty
// value) with the cell's font: a character is half the font's height wide
// (height 16 when the cell has no font, 8 pixels a character), one more
// pixel for bold, plus 4 pixels of margin; a line is the font height + 4.
// Lines split at '\n'. A column or row without text answers FALSE.
BOOL SSGetMaxTextColWidth(HWND hWnd, SS_COORD col, double* width);
BOOL SSGetMaxTextRowHeight(HWND hWnd, SS_COORD row, double* height);
BOOL SSGetMaxTextCellSize(HWND hWnd, SS_COORD col, SS_COORD row, double* width, double* height);

// Insert and delete shift the cells after the position within the current
// counts; the counts never change: what is pushed past the end is dropped
// and the last column/row comes back empty. FALSE for a position outside
// 1..count.
BOOL SSInsCol(HWND hWnd, SS_COORD col);
BOOL SSDelCol(HWND hWnd, SS_COORD col);
BOOL SSInsRow(HWND hWnd, SS_COORD row);
BOOL SSDelRow(HWND hWnd, SS_COORD row);

// ---------------------------------------------------------------------------
// Active cell, selection, edit selection

// A new sheet has no active cell: SSGetActiveCell then answers FALSE and
// (0,0).
BOOL SSSetActiveCell(HWND hWnd, SS_COORD col, SS_COORD row);
BOOL SSGetActiveCell(HWND hWnd, SS_COORD* col, SS_COORD* row);
// FALSE and nothing written when no block is selected. An end of -1 stands
// for whole rows or columns and is answered as given.
BOOL SSSetSelectBlock(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD col2, SS_COORD row2);
BOOL SSGetSelectBlock(HWND hWnd, SS_COORD* col, SS_COORD* row, SS_COORD* col2, SS_COORD* row2);
BOOL SSClearSelection(HWND hWnd);
// Character positions in the cell editor's text; FALSE when not in edit mode.
BOOL SSSetEditSel(HWND hWnd, int start, int end);
BOOL SSGetEditSel(HWND hWnd, int* start, int* end);

// ---------------------------------------------------------------------------
// Formulas
//
// A formula is given without a leading "=": numbers, "strings", TRUE/FALSE,
// references (A1, $A$1 or R1C1, R[-1]C per the reference style), ranges
// (A1:B3), + - * / ^ & = <> < > <= >=, unary + and -, functions by name
// (case ignored). A cell whose formula fails shows the error value "#ERR"
// (also for a cycle, a bad reference, a division by zero, an unknown name or
// a wrong argument count).
#define SS_REFSTYLE_DEFAULT 0  // A1
#define SS_REFSTYLE_A1 1
#define SS_REFSTYLE_R1C1 2
#define SS_ERROR_TEXT "#ERR"

// The formula is parsed once, here; FALSE (and the cell unchanged) when it
// does not parse. The cell's value is computed at once; with option 7 its
// dependants are recalculated too. An empty formula removes the formula.
BOOL SSSetFormula(HWND hWnd, SS_COORD col, SS_COORD row, const char* formula, BOOL buildDependencies);
// The formula as text in the current reference style; 0 and "" when none.
int SSGetFormula(HWND hWnd, SS_COORD col, SS_COORD row, char* buf, int bufSize);
int SSGetFormulaLen(HWND hWnd, SS_COORD col, SS_COORD row);
void SSSetRefStyle(HWND hWnd, short style);
short SSGetRefStyle(HWND hWnd);
BOOL SSReCalc(HWND hWnd);                                  // every formula, in dependency order
BOOL SSReCalcCell(HWND hWnd, SS_COORD col, SS_COORD row);  // the cell after what it needs

// Value records of custom functions.
#define SS_VALUE_STATUS_OK 0
#define SS_VALUE_STATUS_ERROR 1
#define SS_VALUE_STATUS_EMPTY 2

#define SS_VALUE_TYPE_LONG 0
#define SS_VALUE_TYPE_DOUBLE 1
#define SS_VALUE_TYPE_STR 2  // text in a global-memory block (GlobalAlloc)
#define SS_VALUE_TYPE_CELL 3
#define SS_VALUE_TYPE_RANGE 4

struct SS_CELLREF {
    HWND hWnd;  // the sheet the reference belongs to
    SS_COORD Col;
    SS_COORD Row;
};
struct SS_RANGEREF {
    HWND hWnd;
    SS_COORD Col, Row, Col2, Row2;
};
struct SS_VALUE {
    BYTE Status;
    BYTE Type;
    union {
        long ValLong;
        double ValDouble;
        HGLOBAL hValStr;
        SS_CELLREF ValCell;
        SS_RANGEREF ValRange;
    } Val;
};
typedef SS_VALUE* LPSS_VALUE;

// A custom function: fills *result and answers TRUE; FALSE makes the formula
// fail. String arguments belong to the control (it frees them after the
// call); a string result's block passes to the control.
typedef BOOL (*CALCFUNC)(LPSS_VALUE result, LPSS_VALUE args, short count);

#define SS_CUSTFUNC_VALUES 0       // arguments evaluated; an empty cell as status EMPTY
#define SS_CUSTFUNC_WANTCELLREF 1  // a bare cell reference arrives as type 3
// Registers (or registers again, replacing) a function on this sheet. Names
// are matched ignoring case; a built-in name cannot be taken. Formulas find
// their functions when they run, so a formula may be set (or loaded) before
// its function is registered: it shows the error value until then. A bare
// reference argument puts its cell first in a recalculation but never makes
// a cycle, so a function may be handed its own cell.
BOOL SSAddCustomFunctionExt(HWND hWnd, const char* name, short minArgs, short maxArgs, CALCFUNC func, long flags);

// ---------------------------------------------------------------------------
// Files: the control's own text format (see the reader's source). Loading
// replaces the whole sheet; a file that cannot be read or is not well formed
// answers FALSE and leaves the sheet as it was. Saving writes beside the
// target and renames, clears option 30, and answers TRUE when saved.
// Custom functions are not saved (they stay registered across a load).
BOOL SSLoadFromFile(HWND hWnd, const char* fileName);
BOOL SSSaveToFile(HWND hWnd, const char* fileName, BOOL dataOnly);
