// DlgConstrListTab.cpp - the constraint list page of the constraints editor.
#include "macrodlg/DlgConstrListTab.h"

#include <EditConstrData.h>
#include <Trx_Texts.h>
#include <aced.h>
#include <acutads.h>
#include <fpspread.h>

#include <DlgCtrlHelpers.h>
#include <DlgOwner.h>

#include <algorithm>
#include <vector>

#include "common/Trx_ControlHelpers.h"
#include "macrodlg/ConstrClickTimer.h"
#include "macrodlg/DlgEditConstraints.h"
#include "resources/ConstrIcons_ids.h"
#include "resources/DlgConstrListTab_ids.h"
#include "spreadsheet/SpreadGridHelpers.h"

namespace {

// Lists the constraints of data in a grid and shows the details of the selected one in controls
// that depend on its field kinds. showConstraint loads a row into the controls;
// applyCurrentConstraint compares them with the stored lists and writes changes back. currentRow
// is the row the controls belong to, and secondGroupStart, secondGroupEnd and toggleCount describe
// its toggles. fillConstraintGrid reloads the details from data, so edits have to be applied
// before it. The lists and currentRow count from 0, grid rows and toggle numbers from 1.
const int kToggleIds[5] = {IDC_CLIST_TOGGLE1, IDC_CLIST_TOGGLE2, IDC_CLIST_TOGGLE3, IDC_CLIST_TOGGLE4,
                           IDC_CLIST_TOGGLE5};
// The command ids Trx_PopupMenu hands out, in the order of the command items.
const UINT kMenuIds[6] = {32811, 32812, 32816, 32817, 32818, 32800};
// An entry of toggleLists with this text is no picture: it closes the radio group of the toggles
// before it.
const char kRadioBreak[] = "%radioBreak%";

template <class T>
bool within(const AcArray<T>& list, int i)
{
    return i >= 0 && i < list.length();
}

template <class T>
bool within(const Trx_Array<T>& list, int i)
{
    return i >= 0 && i < list.logicalLength;
}

// A state the stored list lacks counts as no toggle checked.
int stateAt(const AcArray<int>& states, int i)
{
    return within(states, i) ? states[i] : 0;
}

// A null window gives an empty text.
Trx_String windowText(CWnd* window)
{
    CString text;
    if (window != nullptr)
        window->GetWindowText(text);
    return Trx_String(text.GetString());
}

}  // namespace

BEGIN_MESSAGE_MAP(DlgConstrListTab, CDialog)
ON_WM_DESTROY()
ON_WM_SIZE()
ON_MESSAGE(SSM_LEAVECELL, &DlgConstrListTab::OnLeaveCell)
ON_MESSAGE(SSM_CLICK, &DlgConstrListTab::OnGridClick)
ON_MESSAGE(SSM_RBUTTON, &DlgConstrListTab::OnGridRightClick)
ON_CONTROL_RANGE(BN_CLICKED, IDC_CLIST_TOGGLE2, IDC_CLIST_TOGGLE5, &DlgConstrListTab::OnToggle)
ON_BN_CLICKED(IDC_CLIST_CHECK1, &DlgConstrListTab::OnFirstCheck)
ON_EN_KILLFOCUS(IDC_CLIST_NAME, &DlgConstrListTab::OnNameKillFocus)
ON_BN_CLICKED(IDC_CLIST_CUT, &DlgConstrListTab::OnCut)
ON_BN_CLICKED(IDC_CLIST_DELETE, &DlgConstrListTab::OnDelete)
END_MESSAGE_MAP()

DlgConstrListTab::DlgConstrListTab() : CDialog(IDD)
{
}

void DlgConstrListTab::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // CDialog::OnInitDialog runs this exchange, so the toggles can be used as soon as that call
    // has returned.
    for (int i = 0; i < 5; ++i)
        DDX_Control(dx, kToggleIds[i], toggles_[i]);
}

BOOL DlgConstrListTab::OnInitDialog()
{
    CDialog::OnInitDialog();
    grid.createFromPlaceholder(this, IDC_CLIST_GRID, true);
    SetWindowText("Regels editeren");
    const struct {
        int id;
        int text;
    } texts[] = {{IDC_CLIST_TEXT_LABEL, 880}, {IDC_CLIST_NAME_LABEL, 221}, {IDC_CLIST_CHOICE_LABEL, 228},
                 {IDC_CLIST_CHECK1, 881},     {IDC_CLIST_CHECK2, 1328},    {IDC_CLIST_CUT, 862},
                 {IDC_CLIST_GROUP, 879}};
    for (const auto& t : texts)
        SetDlgItemText(t.id, dialString(t.text));
    setupIconButton(this, &deleteButton_, IDC_CLIST_DELETE, IDI_CONSTR_REMOVE, dialString(882));

    layout_.attach(this);
    const struct {
        int id, x, y;
    } flags[] = {{IDC_CLIST_GRID, 6, 6},         {IDC_CLIST_GROUP, 6, 5},      {IDC_CLIST_NAME_LABEL, 3, 5},
                 {IDC_CLIST_NAME, 6, 5},         {IDC_CLIST_TEXT_LABEL, 5, 5}, {IDC_CLIST_TEXT, 5, 5},
                 {IDC_CLIST_CHOICE_LABEL, 3, 5}, {IDC_CLIST_CHOICE, 6, 5},     {IDC_CLIST_CUT, 6, 5},
                 {IDC_CLIST_CHECK1, 5, 5},       {IDC_CLIST_CHECK2, 5, 5},     {IDC_CLIST_DELETE, 5, 5}};
    for (const auto& f : flags)
        layout_.setItemFlags(f.id, f.x, f.y);
    for (int i = 0; i < 5; ++i) {
        layout_.setItemFlags(kToggleIds[i], 3, 5);
        const std::string tip = "Enum " + std::to_string(i + 1);
        toggles_[i].SetTooltipText(tip.c_str(), TRUE);
        toggles_[i].OffsetColor(0, 30, TRUE);
        toggles_[i].DrawFlatFocus(TRUE, TRUE);
    }
    // Has to be set before the fill, which returns at once while it is false.
    initialised = true;
    fillConstraintGrid(true);
    // FALSE tells Windows not to put the focus on the page's first control.
    return FALSE;
}

void DlgConstrListTab::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (!initialised)
        return;
    layout_.relayout();
    fitColumnWidths(&grid, false, 0);
}

// The row must exist in each of these parallel lists, because showConstraint and
// applyCurrentConstraint index them without testing again. A row present in constrRows but lacking
// in choiceItems, for example, does not count as valid.
bool DlgConstrListTab::validRow(int row) const
{
    if (data == nullptr || row < 0)
        return false;
    const EditConstrData& d = *data;
    return within(d.constrRows, row) && within(d.constrIds, row) && within(d.cutMarkers, row) &&
           within(d.toggleLists, row) && within(d.fieldKinds, row) && within(d.constrTexts, row) &&
           within(d.constrVarNames, row) && within(d.choiceIndexes, row) && within(d.choiceItems, row) &&
           within(d.firstChecks, row) && within(d.secondChecks, row) && within(d.toggleStates, row);
}

void DlgConstrListTab::setActiveCell(int col, int row)
{
    if (grid.GetSafeHwnd() != nullptr)
        SSSetActiveCell(grid.GetSafeHwnd(), col, row);
}

void DlgConstrListTab::fillConstraintGrid(bool first)
{
    if (!initialised || data == nullptr)
        return;
    const int rows = data->constrRows.logicalLength;
    // The first row decides the number of columns for the whole grid; further texts of a longer
    // row are not shown.
    const int cols = rows > 0 ? data->constrRows[0].logicalLength : 0;
    const int oldRows = grid.getMaxRows();
    if (first) {
        initGridSpread(&grid, cols, rows, false);
        if (grid.getMaxRows() != rows)
            grid.setMaxRows(rows, false);
    } else {
        if (grid.getMaxCols() != cols)
            grid.setMaxCols(cols, false);
        if (oldRows != rows)
            grid.setMaxRows(rows, false);
        // Gives the font to the new rows only: from 4 to 6 rows these are rows 5 and 6.
        if (rows > oldRows)
            setRangeFont(&grid, 1, std::max(oldRows, 0) + 1, cols, rows, "Tahoma", 15, false, false);
    }
    fitColumnWidths(&grid, false, 0);
    HWND sheet = grid.GetSafeHwnd();
    SSSetData(sheet, 1, SS_HEADER, dialString(87));
    SSSetData(sheet, 2, SS_HEADER, dialString(883));
    SSSetData(sheet, 3, SS_HEADER, (Trx_String(string(2333)) + "1").c_str());
    SSSetData(sheet, 4, SS_HEADER, (Trx_String(string(2333)) + "2").c_str());
    for (int r = 0; r < rows; ++r) {
        const Trx_StringArray& texts = data->constrRows[r];
        // A row shorter than the first leaves its missing cells empty.
        for (int c = 0; c < cols; ++c)
            SSSetData(sheet, c + 1, r + 1, c < texts.logicalLength ? texts[c].c_str() : "");
    }
    // showConstraint returns early for the row it already shows. After a sort or a deletion the
    // same number can mean another constraint, so -1 forces the details to be loaded again.
    currentRow = -1;
    selectCurrentConstraint();
}

// Finds the row by constraint id, which still fits after the rows have changed places. When the id
// is no longer listed, row 0 is taken; with an empty list showConstraint then hides the details.
// data must not be null here.
void DlgConstrListTab::selectCurrentConstraint()
{
    int row = 0;
    for (int i = 0; i < data->constrIds.length(); ++i)
        if (data->constrIds[i] == data->currentConstrId) {
            row = i;
            break;
        }
    selectRow(row);
}

void DlgConstrListTab::selectRow(int row)
{
    // A selection made by the program also holds back Escape for a second, just like a click.
    startClickTimer();
    setActiveCell(1, row + 1);
    showConstraint(row);
}

// Checks at most one toggle of a group. state is a toggle number counted over the whole page, not
// within the group: closeGroup(3, 5, 4) checks toggle 4 and clears 3 and 5. State 0 clears the
// group, and numbers above 5 are passed over because there is no such toggle.
void DlgConstrListTab::closeGroup(int first, int last, int state)
{
    for (int k = first; k <= std::min(last, 5); ++k)
        if (k >= 1)
            toggles_[k - 1].SetCheck(k == state ? BST_CHECKED : BST_UNCHECKED);
}

// Resets all detail controls, then shows those the row's kinds ask for: 0 the text, 1 the name, 2
// the choice, 3 the two checks. The controls are overwritten without being stored, so
// applyCurrentConstraint has to run before this to keep edits. True means that another valid row
// was loaded; for the row already shown it returns false and changes nothing.
bool DlgConstrListTab::showConstraint(int row)
{
    if (row == currentRow)
        return false;
    // Column 1 is written again from constrRows, as an edit just applied may have changed those
    // texts.
    if (data != nullptr)
        for (int r = 0; r < data->constrRows.logicalLength; ++r)
            if (data->constrRows[r].logicalLength > 0)
                SSSetData(grid.GetSafeHwnd(), 1, r + 1, data->constrRows[r][0].c_str());
    for (CButtonST& toggle : toggles_) {
        toggle.SetCheck(BST_UNCHECKED);
        // Takes away the previous row's picture, which a toggle without a new one would go on
        // showing.
        toggle.SetBitmaps(nullptr, 0xFF00FF, nullptr, 0);
        toggle.EnableWindow(FALSE);
    }
    for (int id : {IDC_CLIST_TEXT, IDC_CLIST_TEXT_LABEL, IDC_CLIST_NAME, IDC_CLIST_NAME_LABEL, IDC_CLIST_CHECK1,
                   IDC_CLIST_CHECK2, IDC_CLIST_CHOICE, IDC_CLIST_CHOICE_LABEL, IDC_CLIST_CUT})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    const bool any = data != nullptr && data->constrRows.logicalLength > 0;
    // The delete button depends on the list having rows, not on this row being valid.
    GetDlgItem(IDC_CLIST_DELETE)->ShowWindow(any ? SW_SHOW : SW_HIDE);
    toggleCount = 0;
    if (!validRow(row))
        return false;

    if (data->cutMarkers[row] == 1)
        GetDlgItem(IDC_CLIST_CUT)->ShowWindow(SW_SHOW);
    const AcArray<int>& kinds = data->fieldKinds[row];
    auto show = [this](int id) { GetDlgItem(id)->ShowWindow(SW_SHOW); };
    if (kinds.contains(0)) {
        show(IDC_CLIST_TEXT);
        show(IDC_CLIST_TEXT_LABEL);
        SetDlgItemText(IDC_CLIST_TEXT, data->constrTexts[row].c_str());
    } else {
        // Emptied although hidden, since readDetails reads this control whatever the row's kinds
        // are.
        SetDlgItemText(IDC_CLIST_TEXT, "");
    }
    if (kinds.contains(1)) {
        show(IDC_CLIST_NAME);
        show(IDC_CLIST_NAME_LABEL);
        SetDlgItemText(IDC_CLIST_NAME, data->constrVarNames[row].c_str());
    } else {
        SetDlgItemText(IDC_CLIST_NAME, "");
    }
    if (kinds.contains(3)) {
        show(IDC_CLIST_CHECK1);
        show(IDC_CLIST_CHECK2);
        CheckDlgButton(IDC_CLIST_CHECK1, data->firstChecks[row] ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_CLIST_CHECK2, data->secondChecks[row] ? BST_CHECKED : BST_UNCHECKED);
    } else {
        CheckDlgButton(IDC_CLIST_CHECK1, BST_UNCHECKED);
        CheckDlgButton(IDC_CLIST_CHECK2, BST_UNCHECKED);
    }
    auto* choice = static_cast<CComboBox*>(GetDlgItem(IDC_CLIST_CHOICE));
    // Emptied for each row, so that a row without a choice reads back as -1.
    choice->ResetContent();
    if (kinds.contains(2)) {
        show(IDC_CLIST_CHOICE);
        show(IDC_CLIST_CHOICE_LABEL);
        const Trx_StringArray& items = data->choiceItems[row];
        for (int i = 0; i < items.logicalLength; ++i)
            choice->AddString(items[i].c_str());
        choice->SetCurSel(data->choiceIndexes[row]);
    }

    // Only two radio groups exist: markers after the second are passed over.
    secondGroupStart = -1;
    secondGroupEnd = -1;
    const Trx_StringArray& pictures = data->toggleLists[row];
    const AcArray<int>& states = data->toggleStates[row];
    // k numbers the pictures from 1 and does not count markers. For two pictures, a marker, two
    // pictures and a marker, the first marker closes toggles 1 to 2 and sets secondGroupStart to
    // 3; the second closes 3 to 4 and sets secondGroupEnd to 4, and toggleCount becomes 4. Toggles
    // that no marker follows belong to no group.
    int markers = 0;
    int k = 1;
    for (int i = 0; i < pictures.logicalLength; ++i) {
        if (pictures[i].equal(kRadioBreak, false)) {
            if (markers == 0) {
                closeGroup(1, k - 1, stateAt(states, 0));
                secondGroupStart = k;
            } else if (markers == 1) {
                closeGroup(secondGroupStart, k - 1, stateAt(states, 1));
                secondGroupEnd = k - 1;
            }
            ++markers;
            continue;
        }
        // Pictures after the fifth are still counted in k, but there is no toggle to show them.
        if (k <= 5) {
            // When the file cannot be loaded, the toggle stays without a picture but is still
            // enabled below.
            if (HBITMAP picture = static_cast<HBITMAP>(
                    LoadImage(nullptr, pictures[i].c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)))
                toggles_[k - 1].SetBitmaps(picture, 0xFF00FF, nullptr, 0);
        }
        ++k;
    }
    toggleCount = k - 1;
    for (int t = 0; t < std::min(toggleCount, 5); ++t)
        toggles_[t].EnableWindow(TRUE);
    // The second check can be used only while the first is set; OnFirstCheck keeps to the same
    // rule after a click.
    GetDlgItem(IDC_CLIST_CHECK2)->EnableWindow(IsDlgButtonChecked(IDC_CLIST_CHECK1) == BST_CHECKED);

    // Set only now that the controls hold this row's values, because detailsChanged compares them
    // with the lists at currentRow.
    currentRow = row;
    // Remembered as an id, so that selectCurrentConstraint finds the constraint again after a
    // refill.
    data->currentConstrId = data->constrIds[row];
    HighlightConstraint(data, row);
    acedUpdateDisplay();
    return true;
}

// A group counts only once its closing marker was found. The first marker sets secondGroupStart,
// so that field being set means the first group is closed.
int DlgConstrListTab::groupCount() const
{
    return (secondGroupStart != -1 ? 1 : 0) + (secondGroupEnd != -1 ? 1 : 0);
}

// Returns the group of toggle k with its range, capped at 5, or 0 with first and last untouched
// when the toggle is free. With a second group from 3 to 4, toggle 2 gives group 1 with range 1 to
// 2, and toggle 5 gives 0.
int DlgConstrListTab::groupOf(int k, int& first, int& last) const
{
    if (secondGroupStart != -1 && k >= 1 && k < secondGroupStart) {
        first = 1;
        last = std::min(secondGroupStart - 1, 5);
        return 1;
    }
    if (secondGroupEnd != -1 && k >= secondGroupStart && k <= secondGroupEnd) {
        first = secondGroupStart;
        last = std::min(secondGroupEnd, 5);
        return 2;
    }
    return 0;
}

void DlgConstrListTab::OnToggle(UINT id)
{
    int k = 0;
    for (int i = 0; i < 5; ++i)
        if (kToggleIds[i] == static_cast<int>(id))
            k = i + 1;
    int first = 0, last = 0;
    // A toggle in a radio group becomes its group's one checked toggle, also
    // when the click had just unchecked it.
    if (k == 0 || groupOf(k, first, last) == 0)
        return;
    // groupOf has capped last at 5, so the index stays within toggles_.
    for (int t = first; t <= last; ++t)
        toggles_[t - 1].SetCheck(t == k ? BST_CHECKED : BST_UNCHECKED);
}

// Only enables or disables the second check; its mark stays, and readDetails reads it even when it
// is disabled.
void DlgConstrListTab::OnFirstCheck()
{
    EnDisCtrl(this, IDC_CLIST_CHECK2, IsDlgButtonChecked(IDC_CLIST_CHECK1) == BST_CHECKED);
}

// Reads the controls in the form in which the lists store them. There is one toggle state per
// closed group, holding the page-wide number of the checked toggle as closeGroup expects it, or 0
// for none: in a second group of toggles 3 to 4 with the last one checked, the state is 4.
DlgConstrListTab::Details DlgConstrListTab::readDetails()
{
    Details details;
    details.text = windowText(GetDlgItem(IDC_CLIST_TEXT));
    details.name = windowText(GetDlgItem(IDC_CLIST_NAME));
    details.firstCheck = IsDlgButtonChecked(IDC_CLIST_CHECK1) == BST_CHECKED;
    details.secondCheck = IsDlgButtonChecked(IDC_CLIST_CHECK2) == BST_CHECKED;
    details.choice = static_cast<CComboBox*>(GetDlgItem(IDC_CLIST_CHOICE))->GetCurSel();
    const int groups = groupCount();
    for (int g = 1; g <= groups; ++g) {
        const int first = g == 1 ? 1 : secondGroupStart;
        const int last = std::min(g == 1 ? secondGroupStart - 1 : secondGroupEnd, 5);
        int state = 0;
        for (int t = first; t <= last; ++t)
            if (t >= 1 && toggles_[t - 1].GetCheck() == BST_CHECKED)
                state = t;
        details.toggleStates.append(state);
    }
    return details;
}

// Compares only the fields the row's kinds show, since hidden controls were emptied and would
// differ from the stored values. An invalid row, such as -1 after a refill, counts as unchanged.
bool DlgConstrListTab::detailsChanged(int row)
{
    if (!validRow(row))
        return false;
    const Details details = readDetails();
    const AcArray<int>& kinds = data->fieldKinds[row];
    if (kinds.contains(0) && !details.text.equal(data->constrTexts[row], false))
        return true;
    if (kinds.contains(1) && !details.name.equal(data->constrVarNames[row], false))
        return true;
    if (kinds.contains(3) &&
        (details.firstCheck != data->firstChecks[row] || details.secondCheck != data->secondChecks[row]))
        return true;
    if (kinds.contains(2) && details.choice != data->choiceIndexes[row])
        return true;
    const AcArray<int>& stored = data->toggleStates[row];
    // Reached only when the other shown fields are equal. States of different lengths cannot be
    // matched by position, so the row then counts as unchanged.
    if (stored.length() != details.toggleStates.length()) {
        acutPrintf("*Error* Array size mismatch.\n");
        return false;
    }
    for (int i = 0; i < stored.length(); ++i)
        if (stored[i] != details.toggleStates[i])
            return true;
    return false;
}

// True means that there are constraints, not that something was written: it is also returned when
// no detail had changed.
bool DlgConstrListTab::applyCurrentConstraint()
{
    if (data == nullptr || data->constrRows.logicalLength == 0)
        return false;
    if (detailsChanged(currentRow)) {
        const Details details = readDetails();
        const int row = currentRow;
        // All fields go into the lists before UpdateConstraint, which gets only data and the row
        // and so has to find the new values there.
        data->constrTexts[row] = details.text;
        data->constrVarNames[row] = details.name;
        data->firstChecks[row] = details.firstCheck;
        data->secondChecks[row] = details.secondCheck;
        data->choiceIndexes[row] = details.choice;
        data->toggleStates[row] = details.toggleStates;
        int updated = row;
        UpdateConstraint(data, updated);
    }
    return true;
}

void DlgConstrListTab::refreshList()
{
    // Comes first, because the refill loads the controls from data again and would discard edits
    // not yet stored.
    applyCurrentConstraint();
    fillConstraintGrid(false);
}

void DlgConstrListTab::focusNameEdit()
{
    auto* edit = static_cast<CEdit*>(GetDlgItem(IDC_CLIST_NAME));
    if (edit == nullptr)
        return;
    edit->SetFocus();
    edit->SetSel(0, -1);
    edit->SendMessage(EM_SCROLLCARET, 0, 0);
}

void DlgConstrListTab::removeConstraintHighlight()
{
    UnHighlightConstraints();
    acedUpdateDisplay();
}

LRESULT DlgConstrListTab::OnLeaveCell(WPARAM, LPARAM lParam)
{
    auto* leave = reinterpret_cast<SS_LEAVECELL*>(lParam);
    if (leave == nullptr)
        return 0;
    startClickTimer();
    const int row = leave->RowNew - 1;
    // A move within the same row only restarts the timer. For another row the old row's edits are
    // applied first, while currentRow and the controls still belong to it.
    if (data != nullptr && initialised && row >= 0 && row < data->constrRows.logicalLength && row != currentRow) {
        if (applyCurrentConstraint())
            setActiveCell(1, leave->RowNew);
        showConstraint(row);
        // Keeps the keyboard in the grid, so that the arrow keys can go on to the next row.
        grid.SetFocus();
    }
    return 0;
}

LRESULT DlgConstrListTab::OnGridClick(WPARAM, LPARAM lParam)
{
    auto* cell = reinterpret_cast<SS_CELLCOORD*>(lParam);
    if (cell == nullptr || !initialised || data == nullptr)
        return 0;
    const bool header = cell->Row == 0 || cell->Row == SS_HEADER;
    // Only the headers of columns 1 to 4 sort, and a click on the column sorted last does nothing.
    if (!header || cell->Col < 1 || cell->Col > 4 || cell->Col == sortColumn)
        return 0;
    const int column = cell->Col;
    // The sort gets a second column, normally the one sorted before. Without one, the next column
    // to the right is used, or 1 for column 4: a first click on column 2 passes 2 and 3, and a
    // click on column 4 after that passes 4 and 2.
    if (sortColumn < 1)
        sortColumn = column == 4 ? 1 : column + 1;
    // Edits are stored before sorting, since afterwards currentRow may stand for another
    // constraint.
    applyCurrentConstraint();
    SortConstraints(data, column, sortColumn);
    sortColumn = column;
    fillConstraintGrid(false);
    return 0;
}

LRESULT DlgConstrListTab::OnGridRightClick(WPARAM, LPARAM lParam)
{
    auto* click = reinterpret_cast<SS_RBUTTON*>(lParam);
    if (click == nullptr || !initialised || data == nullptr || click->Row < 1 || click->Col < 1 || click->Col > 3)
        return 0;
    startClickTimer();
    showConstraint(click->Row - 1);
    setActiveCell(click->Col, click->Row);
    POINT at{};
    GetCursorPos(&at);
    Trx_StringArray texts;
    AcArray<int> checked;
    std::vector<int> levels;
    std::vector<Trx_PopupMenuItem> items;
    const int row = click->Row - 1;
    // menuActions is a member because the user's choice arrives separately, as a command handled
    // in OnCommand.
    if (ConstrContextMenu(data, row, texts, menuActions, checked)) {
        for (int i = 0; i < texts.logicalLength; ++i) {
            Trx_PopupMenuItem item;
            item.text = texts[i].str();
            // The break text is tested first, so a separator is not marked as checked even if its
            // index is in the list.
            item.kind = texts[i].equal("%BREAK%", true) ? 5 : (checked.contains(i) ? 2 : 1);
            levels.push_back(1);
            items.push_back(item);
        }
    }
    menu_.track(8, at.x, at.y, this, levels, items);
    return 0;
}

// The place of a command id in kMenuIds is the index of its action: 32816 is at index 2 and runs
// menuActions[2]. A nonzero lParam comes from a control and goes to the base class. A menu id
// without an action is consumed and does nothing.
BOOL DlgConstrListTab::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    for (int index = 0; index < 6; ++index) {
        if (kMenuIds[index] != id || lParam != 0)
            continue;
        if (index < menuActions.length() && data != nullptr) {
            // The action runs between the owner's beginPick and endPick, which have to stay
            // paired; without an owner editor it runs alone.
            DlgEditConstraints* editor = ownerEditor(this);
            if (editor != nullptr)
                editor->beginPick();
            // Copies are passed, so the call cannot change currentRow or menuActions through its
            // arguments.
            int row = currentRow;
            int action = menuActions[index];
            ContextMenuAction(data, row, action);
            if (editor != nullptr)
                editor->endPick();
        }
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void DlgConstrListTab::OnNameKillFocus()
{
    if (initialised)
        checkName();
}

// Only warns: the typed name stays in the control and is not reset. The tests run in order and the
// first that applies gives the message: a name in use, then characters other than letters and
// digits, then a leading digit. An unused "2a" passes the second test and gets the third message.
void DlgConstrListTab::checkName()
{
    if (data == nullptr || currentRow < 0 || !within(data->fieldKinds, currentRow) ||
        !data->fieldKinds[currentRow].contains(1) || !within(data->constrVarNames, currentRow))
        return;
    const Trx_String name = windowText(GetDlgItem(IDC_CLIST_NAME));
    // An unchanged name is not tested, as it could be found in use by this very constraint.
    if (name.equal(data->constrVarNames[currentRow], false))
        return;
    const Trx_String quoted = "\"" + name.str() + "\"\n";
    bool inUse = false;
    if (VarNameInUse(data, name, inUse) && inUse) {
        const Trx_String text = quoted + dialString(857) + ".\n" + dialString(858) + ".";
        MessageBox(text.c_str(), dialString(856), MB_ICONEXCLAMATION);
    } else if (!hasOnlyLettersNumbers(name)) {
        const Trx_String text = quoted + dialString(1455) + ".\n" + dialString(1456) + ".\n\n" + dialString(888) + ".";
        MessageBox(text.c_str(), dialString(884), MB_ICONEXCLAMATION);
    } else if (startsWithNumber(name)) {
        const Trx_String text = quoted + dialString(885) + ".\n" + dialString(886) + ".\n" + dialString(887) + ".\n\n" +
                                dialString(888) + ".";
        MessageBox(text.c_str(), dialString(884), MB_ICONEXCLAMATION);
    }
}

void DlgConstrListTab::OnCut()
{
    if (!initialised || data == nullptr)
        return;
    bool escaped = false;
    StartEditMacroCutDlg(data->macroId, data->currentModule, data->currentConstrId, escaped);
    // When the cut dialog reports Escape, the next Escape message reaching PreTranslateMessage,
    // such as the key's release, must not close the editor as well.
    skipNextEscape = escaped;
}

void DlgConstrListTab::OnDelete()
{
    if (!initialised || data == nullptr)
        return;
    // Taken before the refill, which changes currentRow. The row above the deleted one is shown
    // next: deleting row 3 selects row 2, while deleting row 0 gives -1, which is replaced by 0.
    int row = currentRow - 1;
    int deleted = currentRow;
    DeleteConstraint(data, deleted);
    fillConstraintGrid(false);
    if (!validRow(row))
        row = 0;
    setActiveCell(1, row + 1);
    showConstraint(row);
}

BOOL DlgConstrListTab::PreTranslateMessage(MSG* msg)
{
    // Outside the click second, Escape closes the whole editor, unless skipNextEscape is set: then
    // the flag is used up and the message is handled below like any other. While the timer runs,
    // the flag is left alone.
    if (isEscapeKeyMessage(msg) && !gConstrClickActive) {
        if (!skipNextEscape) {
            closeOwnerEditor(this);
            return TRUE;
        }
        skipNextEscape = false;
    }
    // The page's own dialog keys: Escape and Enter end at its own Cancel and
    // OK, never at the editor's.
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_ESCAPE || msg->wParam == VK_RETURN) &&
        ::IsChild(m_hWnd, msg->hwnd) && !::IsChild(grid.GetSafeHwnd(), msg->hwnd) && msg->hwnd != grid.GetSafeHwnd()) {
        // Keys typed in the grid or its child windows do not come here but go on to the base
        // class.
        if (msg->wParam == VK_ESCAPE)
            OnCancel();
        else
            OnOK();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

// Leaves out the base class, whose OnOK would end the dialog, so Enter cannot close the page
// inside the editor.
void DlgConstrListTab::OnOK()
{
    acutPrintf("Ok\n");
}

// Leaves out the base class for the same reason as OnOK: Escape must not end the page alone.
void DlgConstrListTab::OnCancel()
{
    acutPrintf("cancel\n");
}

void DlgConstrListTab::OnDestroy()
{
    // The timer's procedure must not outlive the page that started it.
    killClickTimer();
    // Without this the drawing would keep the highlight after the page is gone.
    UnHighlightConstraints();
    CDialog::OnDestroy();
}
