// DlgMacroPage.cpp - the common behaviour of the macro dialog's pages and
// how a page reaches its dialog.
#include "macrodlg/DlgMacroPage.h"

#include <DlgOwner.h>
#include <GetWndClassName.h>
#include <MacroData.h>
#include <fpspread.h>

#include "common/Trx_ControlHelpers.h"
#include "designer/DesignerFolders.h"
#include "designer/DlgDesigner.h"
#include "macrodlg/DlgMacro.h"
#include "macrodlg/MacroTabFocusList.h"
#include "macrodlg/MacroTabGrid.h"
#include "macrodlg/MacroTabTransfer.h"
#include "resources/DlgMacro_ids.h"

// Gives the pages of a macro dialog their shared handling of focus, keys, commands and painting. A
// page built with a list of row ids shows a design and has three focus areas: designed controls, a
// grid and a row of fixed controls. A page built without one mostly keeps plain dialog behaviour.
// Changes made in designed controls or in the grid end in applyPage, but only while the page is
// live and its tab is found. The functions at the end find the owning dialog afresh at each call
// and give null or false if there is none.
BEGIN_MESSAGE_MAP(DlgMacroPage, CDialog)
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_WM_SIZE()
ON_MESSAGE(SSM_DATACHANGE, &DlgMacroPage::OnGridChanged)
ON_MESSAGE(SSM_EDITMODEON, &DlgMacroPage::OnGridIgnored)
ON_MESSAGE(SSM_EDITMODEOFF, &DlgMacroPage::OnGridIgnored)
ON_MESSAGE(SSM_LEAVECELL, &DlgMacroPage::OnGridIgnored)
ON_MESSAGE(SSM_EDITCHANGE, &DlgMacroPage::OnGridIgnored)
END_MESSAGE_MAP()

DlgMacroPage::DlgMacroPage(int tabIndex, int kind, UINT templateId)
    : CDialog(templateId, nullptr), m_templateId(templateId), m_tabIndex(tabIndex), m_kind(kind)
{
}

// The order of the ids is the Tab order within the fixed row, and the visibility of the first one
// stands for the whole row.
DlgMacroPage::DlgMacroPage(int tabIndex, int kind, UINT templateId, std::initializer_list<int> rowIds)
    : CDialog(templateId, nullptr),
      m_templateId(templateId),
      m_tabIndex(tabIndex),
      m_kind(kind),
      m_showsDesign(true),
      m_rowIds(rowIds)
{
}

// Looked up by index at each call instead of being kept. Callers must expect null.
MacroTabData* DlgMacroPage::tab()
{
    return getOwnerTab(this, m_tabIndex);
}

bool DlgMacroPage::createPage(CWnd* tabCtrl)
{
    return Create(m_templateId, tabCtrl) != FALSE;
}

BOOL DlgMacroPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (MacroTabData* tab = getOwnerTab(this, m_tabIndex))
        SetDlgItemText(IDC_MACRO_PAGE_TEXT, tab->caption.c_str());
    // FALSE keeps the dialog manager from setting the focus itself. That is left to
    // setInitialFocus and restoreFocus.
    return FALSE;
}

// A page without a design, or one whose tab is not found, reports its present window size.
void DlgMacroPage::getRequiredSize(int& width, int& height)
{
    if (MacroTabData* t = m_showsDesign ? tab() : nullptr) {
        tabPageRequiredSize(*t, m_design, m_grid.isVisible(), width, height);
        return;
    }
    RECT rect{};
    GetWindowRect(&rect);
    width = rect.right - rect.left;
    height = rect.bottom - rect.top;
}

void DlgMacroPage::setInitialFocus()
{
    if (!m_showsDesign) {
        SetFocus();
        return;
    }
    if (!tab())
        return;
    // The first area that accepts the focus wins. An area with nothing to focus reports false and
    // the next is tried.
    for (int area = 1; area <= 3; ++area)
        if (focusArea(area, true))
            return;
}

void DlgMacroPage::saveFocus(MacroTabFocusList& list)
{
    if (MacroTabData* t = m_showsDesign ? tab() : nullptr)
        list.save(t->moduleName, this, m_design, m_grid);
}

void DlgMacroPage::restoreFocus(MacroTabFocusList& list)
{
    if (!m_showsDesign) {
        SetFocus();
        return;
    }
    MacroTabData* t = tab();
    // The saved focus is looked up by the tab's module name. If it cannot be restored, the page
    // starts as if newly opened.
    if (t && !list.restore(t->moduleName, this, m_design, m_grid))
        setInitialFocus();
}

void DlgMacroPage::refreshPage()
{
}

void DlgMacroPage::storePage()
{
}

BOOL DlgMacroPage::PreTranslateMessage(MSG* msg)
{
    // Designed pages get the first look at a key. Their Escape is consumed there, so the test
    // below serves the plain pages.
    if (msg->message == WM_KEYDOWN && m_showsDesign && onKeyDown(msg))
        return TRUE;
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        closeOwnerDialog(this);  // this page may be gone soon: nothing after it
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

BOOL DlgMacroPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Controls also send commands while they are being filled. Until the page is live these get
    // the base handling only and do not reach applyPage.
    if (!m_showsDesign || !live || !tab())
        return CDialog::OnCommand(wParam, lParam);
    // The grid reports a click on a cell button as a command carrying its own control id, and the
    // row has to be asked for separately. The command counts as handled even if no array belongs
    // to that row.
    if (m_grid.isCreated() && id == m_grid.GetDlgCtrlID() && code == SSN_BUTTONUP) {
        SS_COORD col = 0, row = 0;
        if (SSGetCellSendingMsg(m_grid.GetSafeHwnd(), &col, &row))
            onGridButton(static_cast<int>(row));
        return TRUE;
    }
    if (m_design.isADynControl(id) ? onDesignedCommand(id, code) : onFixedCommand(id, code))
        return TRUE;
    return CDialog::OnCommand(wParam, lParam);
}

bool DlgMacroPage::onDesignedCommand(int id, int code)
{
    MacroTabData* t = tab();
    Trx_ControlType type = Trx_CtrlLabel;
    if (!t || !m_design.getDynControlType(id, type))
        return false;
    // A combo takes effect on selection and an edit field when it loses the focus, so typing does
    // not apply the page at each key.
    if (code == CBN_SELCHANGE || code == EN_KILLFOCUS) {
        if (code == CBN_SELCHANGE && type == Trx_CtrlBlockSwap)
            swapTabBlock(this, *t, m_design, id);
        applyPage(this);
        return true;
    }
    if (code != BN_CLICKED)
        return false;
    switch (type) {
        case Trx_CtrlArrayButton: {
            // The lookup yields a pointer but runArrayButton takes an index, so the array is found
            // again by comparing addresses.
            const DynArrayData* array = t->findArrayWithBtnId(id);
            int index = -1;
            for (int i = 0; array && i < t->arrays.logicalLength; ++i)
                if (&t->arrays[i] == array)
                    index = i;
            runArrayButton(this, *t, index);
            return true;
        }
        case Trx_CtrlValueButton:
        case Trx_CtrlValueButton2:
            runValueButton(this, *t, m_design, id);
            applyPage(this);
            return true;
        case Trx_CtrlCellCheck:
            applyPage(this);
            return true;
        case Trx_CtrlFlexFix:
            toggleFlexFixButton(this, *t, m_design, id);
            return true;
        default:
            return false;
    }
}

bool DlgMacroPage::onGridButton(int row)
{
    MacroTabData* t = tab();
    // A negative buttonRef names a grid row: an array with buttonRef -4 has its button in row 4.
    // The first match is used.
    for (int i = 0; t && i < t->arrays.logicalLength; ++i)
        if (t->arrays[i].buttonRef == -row) {
            runArrayButton(this, *t, i);
            return true;
        }
    return false;
}

// Areas are 1 for designed controls, 2 for the grid and 3 for the fixed row. The flag chooses the
// end at which the area is entered, the first control going forward and the last going backward.
bool DlgMacroPage::focusArea(int area, bool first)
{
    const int rowCount = static_cast<int>(m_rowIds.size());
    switch (area) {
        case 1:
            return m_design.setFocusToCtrl(first);
        case 2:
            return m_grid.focusUnlockedCell(first);
        default: {
            CWnd* firstOfRow = rowCount > 0 ? GetDlgItem(m_rowIds[0]) : nullptr;
            if (!firstOfRow || !firstOfRow->IsWindowVisible())
                return false;
            CWnd* target = GetDlgItem(m_rowIds[first ? 0 : rowCount - 1]);
            if (!target)
                return false;
            target->SetFocus();
            return true;
        }
    }
}

// Moves the focus one step for Tab or Shift+Tab. A step inside an area ends here at once, while a
// step past its edge records the area being left and goes on to the loop below. False hands the
// key on to the normal dialog handling.
bool DlgMacroPage::tabOverAreas()
{
    const int rowCount = static_cast<int>(m_rowIds.size());
    bool backward = ::GetKeyState(VK_SHIFT) < 0;
    int left = 3;
    Trx_TabMsgHandle designResult = Trx_TabNotHandled;
    int gridAction = 1;
    if (m_design.handleTabKey(VK_TAB, designResult)) {
        if (designResult == Trx_TabFocusMoved)
            return true;
        left = 1;
    } else if (m_grid.handleTabKey(VK_TAB, gridAction) && gridAction != 1) {
        // Action 0 leaves the key to the grid, and 1 means that the grid was not concerned. Other
        // results mean that the focus leaves the grid.
        if (gridAction == 0)
            return false;
        left = 2;
    } else {
        int focused = 0, pos = -1;
        CWnd* firstOfRow = rowCount > 0 ? GetDlgItem(m_rowIds[0]) : nullptr;
        if (firstOfRow && firstOfRow->IsWindowVisible() && focusedControlId(focused))
            for (int i = 0; i < rowCount; ++i)
                if (m_rowIds[i] == focused)
                    pos = i;
        if (pos < 0) {
            backward = false;  // from outside every area the cycle starts anew
        } else if (!(backward ? pos == 0 : pos == rowCount - 1)) {
            if (CWnd* next = GetDlgItem(m_rowIds[backward ? pos - 1 : pos + 1])) {
                next->SetFocus();
                // SetFocus alone does not select an edit field's text as the dialog manager's own
                // Tab handling does, so it is done here.
                if (GetWndClassName(next->GetSafeHwnd()).equal("Edit", false))
                    next->SendMessage(EM_SETSEL, 0, -1);
            }
            return true;
        }
    }
    int area = left;
    // Going forward from the grid, area 3 is tried, then 1, then the grid again. That third try
    // lets Tab wrap round inside a single usable area.
    for (int tries = 0; tries < 4; ++tries) {
        area = backward ? (area == 1 ? 3 : area - 1) : (area == 3 ? 1 : area + 1);
        if (focusArea(area, !backward))
            break;
    }
    return true;
}

// True means that the key is used up. False lets PreTranslateMessage go on with it.
bool DlgMacroPage::onKeyDown(MSG* msg)
{
    MacroTabData* t = tab();
    switch (msg->wParam) {
        case VK_TAB:
            return t && tabOverAreas();
        case VK_RETURN: {
            CDialog::PreTranslateMessage(msg);
            if (!t || !live)
                return true;
            int id = 0;
            // Ending the edit mode leads to applyPage through OnGridChanged, so this branch does
            // not call it.
            if (!m_design.getFocusedDynControl(id) && Trx_Spread::focusIsSpread())
                SSSetEditMode(m_grid.GetSafeHwnd(), FALSE);  // the grid then sends its change notice
            else
                applyPage(this);
            return true;
        }
        case VK_ESCAPE:
            closeOwnerDialog(this);  // this page may be gone soon: nothing after it
            return true;
        case VK_F12:
            return t && StartDlgDesigner(getDesignerRootFolder() + t->designName + ".txt");
        default:
            return false;
    }
}

BOOL DlgMacroPage::OnEraseBkgnd(CDC* dc)
{
    if (!m_design.isBound())
        return CDialog::OnEraseBkgnd(dc);
    return m_design.OnEraseBkgnd(dc);
}

// Labels and group boxes get a hollow brush so that the background drawn by the design shows
// through. The type is checked because disabled and read-only edit fields ask for their colours as
// static controls too.
HBRUSH DlgMacroPage::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
    Trx_ControlType type = Trx_CtrlLabel;
    if (ctlColor == CTLCOLOR_STATIC && wnd && m_design.getDynControlType(wnd->GetDlgCtrlID(), type) &&
        (type == Trx_CtrlLabel || type == Trx_CtrlGroupBox)) {
        dc->SetBkMode(TRANSPARENT);
        return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    }
    return brush;
}

void DlgMacroPage::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    // A size message can arrive during creation, before the grid exists.
    if (MacroTabData* t = m_grid.isCreated() ? tab() : nullptr)
        placeTabGrid(this, *t, m_design, m_grid);
    m_resizer.Move();
}

LRESULT DlgMacroPage::OnGridChanged(WPARAM, LPARAM)
{
    if (live && tab())
        applyPage(this);
    return 0;
}

LRESULT DlgMacroPage::OnGridIgnored(WPARAM, LPARAM)
{
    return 0;
}

DlgMacro* getOwnerMacroDlg(CWnd* page)
{
    CDialog* owner = nullptr;
    if (!getDlgOwner(page, owner))
        return nullptr;
    // An owner of another dialog class gives null here, and the functions below pass that on as
    // null, false or no action.
    return dynamic_cast<DlgMacro*>(owner);
}

MacroTabData* getOwnerTab(CWnd* page, int index)
{
    DlgMacro* owner = getOwnerMacroDlg(page);
    return owner ? owner->data.getTab(index) : nullptr;
}

MacroData* getOwnerMacroData(CWnd* page)
{
    DlgMacro* owner = getOwnerMacroDlg(page);
    return owner ? &owner->data : nullptr;
}

MacroTabFocusList* getOwnerFocusList(CWnd* page)
{
    DlgMacro* owner = getOwnerMacroDlg(page);
    return owner ? &owner->focusList : nullptr;
}

// Hands out a copy of the ids. Without an owner the caller's array is left as it was.
bool getOwnerObjectIds(CWnd* page, AcArray<AcDbObjectId>& ids)
{
    DlgMacro* owner = getOwnerMacroDlg(page);
    if (!owner)
        return false;
    ids = owner->data.objectIds;
    return true;
}

void closeOwnerDialog(CWnd* page)
{
    if (DlgMacro* owner = getOwnerMacroDlg(page))
        owner->closeDialog();
}
