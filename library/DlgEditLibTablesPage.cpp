// DlgEditLibTablesPage.cpp - the profile-tables page of the section-library editor.
#include "library/DlgEditLibTablesPage.h"

#include <fpspread.h>
#include <windows.h>

#include <string>

#include "DlgEditLibData.h"
#include "DlgOwner.h"
#include "FillCombo.h"
#include "MacroLangs.h"
#include "NameHelpers.h"
#include "Trx_Settings.h"
#include "Trx_Texts.h"
#include "common/DlgTextInput.h"
#include "common/Trx_ControlHelpers.h"
#include "library/SectionShapeTypes.h"
#include "resources/DlgEditLibTablesPage_ids.h"
#include "spreadsheet/SpreadGridHelpers.h"

namespace {

// Our own texts.
constexpr int kTextBadName = 20303;
constexpr int kTextNotWritten = 20304;

// Characters Windows does not allow in a file name.
constexpr const char* kNotInFileNames = "\\/:*?\"<>|";

// The controls that only make sense while there is a table.
constexpr int kTableControls[] = {IDC_LIBTABLES_DELETE,      IDC_LIBTABLES_SIZE,  IDC_LIBTABLES_RENAME,
                                  IDC_LIBTABLES_COPY,        IDC_LIBTABLES_PASTE, IDC_LIBTABLES_GRID,
                                  IDC_LIBTABLES_SHAPE_FRAME, IDC_LIBTABLES_SHAPE};

// A null combo yields an empty string, so callers pass the result of GetDlgItem straight in.
Trx_String comboText(CWnd* combo)
{
    CString text;
    if (combo != nullptr)
        combo->GetWindowText(text);
    return Trx_String(static_cast<const char*>(text));
}

}  // namespace

BEGIN_MESSAGE_MAP(DlgEditLibTablesPage, CDialog)
ON_WM_SIZE()
ON_CBN_SELCHANGE(IDC_LIBTABLES_TABLES, &DlgEditLibTablesPage::OnTableChange)
ON_CBN_SELCHANGE(IDC_LIBTABLES_SHAPE, &DlgEditLibTablesPage::OnShapeChange)
ON_BN_CLICKED(IDC_LIBTABLES_NEW, &DlgEditLibTablesPage::OnNewTable)
ON_BN_CLICKED(IDC_LIBTABLES_DELETE, &DlgEditLibTablesPage::OnDeleteTable)
ON_BN_CLICKED(IDC_LIBTABLES_SIZE, &DlgEditLibTablesPage::OnSizeAndHeaders)
ON_BN_CLICKED(IDC_LIBTABLES_RENAME, &DlgEditLibTablesPage::OnNewName)
ON_BN_CLICKED(IDC_LIBTABLES_COPY, &DlgEditLibTablesPage::OnCopy)
ON_BN_CLICKED(IDC_LIBTABLES_PASTE, &DlgEditLibTablesPage::OnPaste)
ON_BN_CLICKED(IDC_LIBTABLES_INSERTROW, &DlgEditLibTablesPage::OnInsertRow)
ON_BN_CLICKED(IDC_LIBTABLES_DELETEROW, &DlgEditLibTablesPage::OnDeleteRow)
ON_BN_CLICKED(IDC_LIBTABLES_ROWUP, &DlgEditLibTablesPage::OnRowUp)
ON_BN_CLICKED(IDC_LIBTABLES_ROWDOWN, &DlgEditLibTablesPage::OnRowDown)
ON_BN_CLICKED(IDC_LIBTABLES_FIND, &DlgEditLibTablesPage::OnFind)
END_MESSAGE_MAP()

DlgEditLibTablesPage::DlgEditLibTablesPage(CWnd* parent) : CDialog(IDD_EDITLIB_TABLES, parent)
{
}

DlgEditLibTablesPage::~DlgEditLibTablesPage() = default;

// Works in a fixed order: the grid must exist and the shape combo must be filled before
// selectTable, because loading a table writes its cells to the grid and looks its shape up in the
// combo.
BOOL DlgEditLibTablesPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Returns before the grid is created, which is why setChanged and isChanged ask
    // grid_.isCreated() first.
    if (m_data == nullptr)
        return TRUE;
    setUpButtons();
    setUpGrid();
    setUpLayout();
    fillShapes();
    // The list the page works on from here: creating, deleting and renaming tables change tables_,
    // and no code of the page assigns to m_data->profileTables.
    tables_ = m_data->profileTables;
    int index = 0;
    // The table is the part before the dash: "RHS-200x100x5" starts with table "RHS". A table that
    // is not in the list leaves index at 0, so the first one opens.
    const Trx_String startTable = getSubstrBefore(m_startEntry, "-", false);
    if (!startTable.isEmpty()) {
        int found = -1;
        if (tables_.find(startTable, found, false))
            index = found;
    }
    // With no tables the index is -1: the combo shows no selection, loadTable returns at once and
    // the table controls are disabled.
    selectTable(tables_.logicalLength > 0 ? index : -1, true);
    // Must follow selectTable, since it searches the rows now in the grid.
    showStartRow(m_startEntry);
    return TRUE;
}

void DlgEditLibTablesPage::setUpButtons()
{
    setupIconButton(this, &copyButton_, IDC_LIBTABLES_COPY, IDI_LIBTABLES_COPY, dialString(772));
    setupIconButton(this, &pasteButton_, IDC_LIBTABLES_PASTE, IDI_LIBTABLES_PASTE, dialString(773));
    setupIconButton(this, &insertRowButton_, IDC_LIBTABLES_INSERTROW, IDI_LIBTABLES_INSERTROW, dialString(774));
    setupIconButton(this, &deleteRowButton_, IDC_LIBTABLES_DELETEROW, IDI_LIBTABLES_DELETEROW, dialString(775));
    setupIconButton(this, &rowUpButton_, IDC_LIBTABLES_ROWUP, IDI_LIBTABLES_ROWUP, dialString(776));
    setupIconButton(this, &rowDownButton_, IDC_LIBTABLES_ROWDOWN, IDI_LIBTABLES_ROWDOWN, dialString(777));
    setupIconButton(this, &findButton_, IDC_LIBTABLES_FIND, IDI_LIBTABLES_FIND, dialString(778));
    SetDlgItemText(IDC_LIBTABLES_NEW, dialString(779));
    SetDlgItemText(IDC_LIBTABLES_DELETE, dialString(780));
    SetDlgItemText(IDC_LIBTABLES_SIZE, dialString(781));
    SetDlgItemText(IDC_LIBTABLES_RENAME, dialString(782));
    SetDlgItemText(IDC_LIBTABLES_SHAPE_FRAME, dialString(783));
}

void DlgEditLibTablesPage::setUpGrid()
{
    // Without a grid the rest is pointless; the page then counts as unchanged, so leaving it asks
    // nothing.
    if (!grid_.createFromPlaceholder(this, IDC_LIBTABLES_GRID, true))
        return;
    grid_.setDefaultAppearance(0);
    grid_.setColWidthMode(0, 0, 0);
    grid_.setMaxCols(1, false);
    grid_.setMaxRows(4, false);
    AcArray<int> kinds;
    for (int kind : {2, 3, 1, 4, 5, 1, 6, 7, 1, 8, 9})
        kinds.append(kind);
    grid_.setContextMenu(kinds);
    SSSetBool(grid_.GetSafeHwnd(), 25, TRUE);
}

void DlgEditLibTablesPage::setUpLayout()
{
    layout_.attach(this);
    layout_.setItemFlags(IDC_LIBTABLES_TABLES, 6, 3);
    for (int id : {IDC_LIBTABLES_NEW, IDC_LIBTABLES_DELETE, IDC_LIBTABLES_SIZE})
        layout_.setItemFlags(id, 5, 3);
    for (int id : {IDC_LIBTABLES_RENAME, IDC_LIBTABLES_COPY, IDC_LIBTABLES_PASTE, IDC_LIBTABLES_INSERTROW,
                   IDC_LIBTABLES_DELETEROW, IDC_LIBTABLES_ROWUP, IDC_LIBTABLES_ROWDOWN, IDC_LIBTABLES_FIND})
        layout_.setItemFlags(id, 3, 3);
    layout_.setItemFlags(IDC_LIBTABLES_SHAPE_FRAME, 6, 3);
    layout_.setItemFlags(IDC_LIBTABLES_SHAPE, 6, 3);
    layout_.setItemFlags(IDC_LIBTABLES_GRID, 6, 6);
}

// Lists the tags of section types 1 to kLastSectionType first, then the names of the section
// drawings. The combo's text is what counts later: loadTable finds the item by its tag, and
// tableFromGrid turns the text back into a code. Reads m_data, so it may run only after the null
// check in OnInitDialog.
void DlgEditLibTablesPage::fillShapes()
{
    Trx_StringArray shapes;
    for (int code = 1; code <= kLastSectionType; ++code)
        shapes.append(getSectionTypeTag(code));
    for (int i = 0; i < m_data->sectionDrawings.logicalLength; ++i)
        shapes.append(m_data->sectionDrawings[i]);
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_LIBTABLES_SHAPE)))
        FillCombo(*combo, shapes);
}

void DlgEditLibTablesPage::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    layout_.relayout();
}

// Takes the Escape key-down before the focused control sees it and passes it to the owner's OnOK.
// The key is swallowed even when no owner is found, so it does not cancel a cell edit either.
BOOL DlgEditLibTablesPage::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        CDialog* owner = nullptr;
        if (getDlgOwner(this, owner))
            owner->OnOK();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

// Makes index the current table, with -1 for none. The combo is refilled from tables_ on each
// call, so callers change the list first and then come here. SetCurSel sends no CBN_SELCHANGE, so
// OnTableChange is not triggered. Pass load as false when the grid already holds what should be
// seen, as after OnNewTable or clearGrid.
void DlgEditLibTablesPage::selectTable(int index, bool load)
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_LIBTABLES_TABLES));
    if (combo != nullptr) {
        FillCombo(*combo, tables_);
        combo->SetCurSel(index);
    }
    current_ = index;
    if (load)
        loadTable(index);
    enableTableControls(tables_.logicalLength > 0);
}

// Gives "RHS.pr" for table "RHS", or that name behind the library folder and "prof\". The short
// form goes to the table's own read and write, the full path to DeleteFileA. When the index is
// outside the list, path keeps its old value.
bool DlgEditLibTablesPage::tablePath(int index, Trx_String& path, bool withFolder) const
{
    if (!isTable(index))
        return false;
    path = tables_[index] + ".pr";
    if (withFolder)
        path = gSettings.libDir() + "prof\\" + path;
    return true;
}

void DlgEditLibTablesPage::loadTable(int index)
{
    Trx_String file;
    if (!tablePath(index, file, false))
        return;
    Trx_ProfValuesTable table;
    table.readFromFile(file);
    table.setToSS(grid_);
    // A table that cannot be read shows empty, and its predecessor's edits
    // must not make leaving it offer to save the empty grid over the file.
    setChanged(false);
    // FindString searches the whole list for an item that begins with the tag, ignoring case. If
    // there is none it returns -1, and SetCurSel(-1) clears the selection instead of leaving the
    // previous table's shape.
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_LIBTABLES_SHAPE)))
        combo->SetCurSel(combo->FindString(-1, sectionCodeToTag(table.shape).c_str()));
}

// The shape is not a cell of the grid, so it is read from the combo. It is set even when the
// result is false.
bool DlgEditLibTablesPage::tableFromGrid(Trx_ProfValuesTable& table)
{
    const bool fromGrid = table.getFromSS(grid_);
    table.shape = sectionTagToCode(comboText(GetDlgItem(IDC_LIBTABLES_SHAPE)));
    return fromGrid;
}

// The index picks only the file name; the content is whatever the grid shows. Pass the index of
// the table on display, or another table's file gets overwritten.
bool DlgEditLibTablesPage::saveTable(int index)
{
    Trx_String file;
    if (!tablePath(index, file, false))
        return false;
    Trx_ProfValuesTable table;
    if (!tableFromGrid(table))
        return false;
    return table.writeToFile(file);
}

// No current table or no changes: true without a question. Otherwise No drops the edits and
// returns true, Yes saves first, and Cancel returns false. No answer resets the change mark; that
// happens when loadTable fills the grid with the next table.
bool DlgEditLibTablesPage::confirmLeaveTable()
{
    if (!isTable(current_) || !isChanged())
        return true;
    const Trx_String text = Trx_String(dialString(785)) + " <" + tables_[current_] + "> " + dialString(786);
    const int answer = MessageBox(text.c_str(), dialString(784), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL)
        return false;
    if (answer == IDYES) {
        // Used only to test whether the grid holds a table; saveTable reads the grid again for the
        // write.
        Trx_ProfValuesTable table;
        // An empty grid holds nothing to save; a failed write must not pass
        // for a saved table.
        if (tableFromGrid(table) && !saveTable(current_)) {
            showError(kTextNotWritten);
            return false;
        }
    }
    return true;
}

// By now the combo shows the new choice while current_ still names the table in the grid. That
// lets the save question refer to the old table, and lets a refusal put the combo back.
void DlgEditLibTablesPage::OnTableChange()
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_LIBTABLES_TABLES));
    if (combo == nullptr)
        return;
    const int chosen = combo->GetCurSel();
    if (confirmLeaveTable())
        selectTable(chosen, true);
    else
        combo->SetCurSel(current_);
}

void DlgEditLibTablesPage::OnShapeChange()
{
    applyShapeHeaders(true);
    // Needed because the shape lives in the combo: choosing another one is no cell edit, yet it
    // belongs to the saved table.
    setChanged(true);
}

// Creates the table in the list and the grid only; no file is written until the user agrees to
// save on leaving it, or renames it.
void DlgEditLibTablesPage::OnNewTable()
{
    if (!confirmLeaveTable())
        return;
    const Trx_String name = findNonExistingString(tables_, dialString(779));
    tables_.append(name);
    Trx_ProfValuesTable table;
    table.name = name;
    // The fixed columns and languages come first, then two dimension columns numbered 1 and 2.
    table.headers = newTableHeaders(table);
    table.headers.append(append(dialString(86), 1));
    table.headers.append(append(dialString(86), 2));
    // One empty active section with two zero dimensions, as wide as the headers.
    Trx_StringArray row;
    // With four languages there are 2 + 4 + 2 = 8 headers: "" and "1" fill the first two cells,
    // the loop pads the row to 6, and the two zeros make it 8.
    row.append("");
    row.append("1");
    while (row.logicalLength < table.headers.logicalLength - 2)
        row.append("");
    row.append("0");
    row.append("0");
    table.rows.append(row);
    table.setToSS(grid_);
    // Marks the table as changed although the user typed nothing, so that leaving it offers to
    // save; it has no file yet.
    setChanged(true);
    // Not loaded: there is no file to read, and loading would replace the row just set up with an
    // empty table.
    selectTable(tables_.logicalLength - 1, false);
}

// Asks only whether to delete; unsaved edits of the table go with it, without the save question.
void DlgEditLibTablesPage::OnDeleteTable()
{
    if (!isTable(current_))
        return;
    const Trx_String text = Trx_String(dialString(788)) + " <" + tables_[current_] + "> " + dialString(789);
    if (MessageBox(text.c_str(), dialString(787), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    // The path first: once the entry has left the list, the index names the next table.
    Trx_String path;
    tablePath(current_, path, true);
    tables_.removeAt(current_);
    DeleteFileA(path.c_str());
    if (tables_.logicalLength == 0) {
        clearGrid();
        // Nothing is left to load; this empties the combo, sets current_ to -1 and disables the
        // table controls.
        selectTable(-1, false);
    } else {
        selectTable(0, true);
    }
}

// Writes the grid's present content under the new name, so unsaved edits are kept and become part
// of the new file. An empty grid or a failed write ends in the error message with list and old
// file unchanged.
void DlgEditLibTablesPage::OnNewName()
{
    if (!isTable(current_))
        return;
    DlgTextInput input(this);
    input.caption = dialString(790);
    input.prompt = dialString(791);
    input.text = tables_[current_].str();
    input.okText = dialString(1);
    input.cancelText = dialString(2);
    if (input.DoModal() != IDOK)
        return;
    const Trx_String name(input.text);
    if (name.equal(tables_[current_], false))
        return;
    if (!acceptableName(name)) {
        showError(kTextBadName);
        return;
    }
    // The table goes under its new name first; the old file goes only once
    // that is written, so a failed write loses nothing.
    Trx_String oldPath;
    // Taken while the list still holds the old name.
    tablePath(current_, oldPath, true);
    Trx_ProfValuesTable table;
    if (!tableFromGrid(table) || !table.writeToFile(name + ".pr")) {
        showError(kTextNotWritten);
        return;
    }
    DeleteFileA(oldPath.c_str());
    tables_[current_] = name;
    // Reads the new file back, which also resets the change mark, and refills the combo with the
    // new name.
    selectTable(current_, true);
}

// Refuses an empty or all-blank name, control characters, characters barred from file names, "."
// and "..", and a name already in the list, whose file the rename would overwrite. An empty name
// never enters the loop, so blank stays true.
bool DlgEditLibTablesPage::acceptableName(const Trx_String& name) const
{
    bool blank = true;
    for (int i = 0; i < name.length(); ++i) {
        const char c = name.charAt(i);
        if (c != ' ')
            blank = false;
        // The cast matters where char is signed: a letter such as an umlaut would be negative
        // there, so below 32, and be refused.
        if (static_cast<unsigned char>(c) < 32 || std::string(kNotInFileNames).find(c) != std::string::npos)
            return false;
    }
    return !blank && !name.equal(".", true) && !name.equal("..", true) && !tables_.contains(name, false);
}

void DlgEditLibTablesPage::showError(int text)
{
    MessageBox(dialString(text), dialString(754), MB_OK | MB_ICONEXCLAMATION);
}

// The size may have changed, so the row headers are built anew, with the table's name on each row.
// Column headers follow from the shape again, which also widens a grid made too narrow for them;
// false leaves out the trim question, as the user has just set the size.
void DlgEditLibTablesPage::OnSizeAndHeaders()
{
    if (!isTable(current_))
        return;
    editSheetSizeAndHeaders(&grid_);
    Trx_StringArray rowHeaders;
    for (int r = 0; r < grid_.getMaxRows(); ++r)
        rowHeaders.append(tables_[current_]);
    grid_.setRowHeaders(rowHeaders);
    applyShapeHeaders(false);
    grid_.autoFitAll();
}

// Cuts the dimension columns off the grid's headers. The base is 6 columns (SysName, I/O and four
// languages), or 7 when the seventh header is "Korean". Six or fewer headers come back uncut.
Trx_StringArray DlgEditLibTablesPage::baseHeaders(Trx_Spread& grid)
{
    Trx_StringArray headers;
    grid.getColumnHeaders(headers);
    if (headers.logicalLength > 6)
        headers.setLogicalLength(headers[6].equal("Korean", false) ? 7 : 6);
    return headers;
}

Trx_StringArray DlgEditLibTablesPage::newTableHeaders(const Trx_ProfValuesTable&) const
{
    Trx_StringArray headers = gMacroLangs.GetAllLanguages();
    // This order fixes the columns: the system name in column 1, where showStartRow looks for it,
    // and "I/O" in column 2, where OnNewTable puts its "1".
    headers.insertAt(0, "SysName");
    headers.insertAt(1, "I/O");
    return headers;
}

// Rewrites the headers as base columns plus the dimension labels of the chosen shape. With 6 base
// columns and 3 labels, 9 are needed: a grid of 8 grows to 9, while one of 12 keeps its width
// unless askToTrim is set and the user agrees to lose columns 10 to 12.
void DlgEditLibTablesPage::applyShapeHeaders(bool askToTrim)
{
    const Trx_String shape = comboText(GetDlgItem(IDC_LIBTABLES_SHAPE));
    // A drawing as shape has no dimension labels, so just the base headers are written and no
    // trimming is offered.
    const bool isType = isNotDwgFile(shape);
    Trx_StringArray headers = baseHeaders(grid_);
    if (isType) {
        const Trx_StringArray labels = getSectionDimLabels(getSectionTypeFromTag(shape));
        for (int i = 0; i < labels.logicalLength; ++i)
            headers.append(labels[i]);
    }
    if (grid_.getMaxCols() < headers.logicalLength)
        grid_.setMaxCols(headers.logicalLength, false);
    // Spread columns count from 1, the array from 0. Columns past the last header keep the text
    // they had.
    for (int c = 0; c < headers.logicalLength; ++c)
        SSSetData(grid_.GetSafeHwnd(), c + 1, SS_HEADER, headers[c].c_str());
    if (isType && askToTrim && grid_.getMaxCols() > headers.logicalLength) {
        const Trx_String text =
            Trx_String(dialString(793)) + " " + shape + " " + dialString(794) + "\n" + dialString(795);
        if (MessageBox(text.c_str(), dialString(792), MB_YESNO | MB_ICONQUESTION) == IDYES)
            grid_.setMaxCols(headers.logicalLength, false);
    }
}

// New and the table combo are not among these controls, so a table can still be created when the
// list is empty.
void DlgEditLibTablesPage::enableTableControls(bool enable)
{
    for (int id : kTableControls)
        enableDlgItem(this, id, enable);
}

// With no rows and no columns, tableFromGrid reports that there is no table. The change mark is
// reset last, so resizing cannot leave it set.
void DlgEditLibTablesPage::clearGrid()
{
    grid_.setMaxRows(0, false);
    grid_.setMaxCols(0, false);
    setChanged(false);
}

// The change mark is kept in the spread control, which sets it itself when the user edits a cell.
// Code that fills the grid therefore has to put it right afterwards.
void DlgEditLibTablesPage::setChanged(bool changed)
{
    if (grid_.isCreated())
        SSSetBool(grid_.GetSafeHwnd(), SSB_CHANGEMADE, changed ? TRUE : FALSE);
}

bool DlgEditLibTablesPage::isChanged()
{
    return grid_.isCreated() && SSGetBool(grid_.GetSafeHwnd(), SSB_CHANGEMADE) != FALSE;
}

// Selects the first row whose table name, dash and system name make up the entry, such as "RHS" +
// "-" + "200x100x5". As the table name is compared too, nothing is selected when another table was
// opened instead.
void DlgEditLibTablesPage::showStartRow(const Trx_String& startEntry)
{
    if (!isTable(current_) || startEntry.isEmpty())
        return;
    // Rows count from 1; row 0 is the header.
    for (int r = 1; r <= grid_.getMaxRows(); ++r) {
        Trx_String sysName;
        grid_.getCellText(1, r, sysName, 0);
        if ((tables_[current_] + "-" + sysName).equal(startEntry, false)) {
            grid_.selectRow(r);
            return;
        }
    }
}

void DlgEditLibTablesPage::OnCopy()
{
    SSClipboardCopy(grid_.GetSafeHwnd());
}

void DlgEditLibTablesPage::OnPaste()
{
    SSClipboardPaste(grid_.GetSafeHwnd());
}

void DlgEditLibTablesPage::OnInsertRow()
{
    grid_.insertRowBelowSelection(true);
}

void DlgEditLibTablesPage::OnDeleteRow()
{
    grid_.deleteSelectedRow();
}

void DlgEditLibTablesPage::OnRowUp()
{
    grid_.moveSelectedRowUp();
}

void DlgEditLibTablesPage::OnRowDown()
{
    grid_.moveSelectedRowDown();
}

void DlgEditLibTablesPage::OnFind()
{
    grid_.findOrReplaceNext(false);
}
