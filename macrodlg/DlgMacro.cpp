// DlgMacro.cpp - the macro dialog's frame: pages by tab kind, sizing, the
// bottom-row commands and closing.
#include "macrodlg/DlgMacro.h"

#include <DialogSizes.h>
#include <FillCombo.h>
#include <MacroUpdate.h>
#include <Trx_Texts.h>
#include <aced.h>

#include <CreateImageCheck.h>

#include "common/Trx_ControlHelpers.h"
#include "macrodlg/DlgMacroPage.h"
#include "macrodlg/DlgMacroProfTab.h"
#include "macrodlg/DlgMacroTab.h"
#include "macrodlg/DlgOpenSaveFiltered.h"
#include "resources/DlgMacro_ids.h"

namespace {

// Answered with 1: the sibling asks whether a window is a macro dialog.
constexpr UINT kQueryMacroDlg = 0x7101;

struct IconButton {
    int id;
    int icon;
    int text;  // 0: "Load from standards"
};
// Row i sets up m_buttons[i]. The loop in OnInitDialog counts to 8, so a new row needs the table
// size, that loop and the button array changed together.
const IconButton kIconButtons[8] = {
    {IDC_MACRO_SELECT_OTHER, IDI_MACRO_SELECT_OTHER, 973},
    {IDC_MACRO_VIEW3, IDI_MACRO_VIEW3, 974},
    {IDC_MACRO_VIEW0, IDI_MACRO_VIEW0, 975},
    {IDC_MACRO_VIEW1, IDI_MACRO_VIEW1, 976},
    {IDC_MACRO_VIEW2, IDI_MACRO_VIEW2, 977},
    {IDC_MACRO_STANDARDS, IDI_MACRO_STANDARDS, 0},
    {IDC_MACRO_READ_PROPS, IDI_MACRO_READ_PROPS, 978},
    {IDC_MACRO_WRITE_PROPS, IDI_MACRO_WRITE_PROPS, 979},
};

using R = CResizer;
// The last value is the side: 1 left, 2 top, 3 right, 4 bottom. The middle one is the control
// whose side is followed, or 0 where none is named.
constexpr R::CBorder kLeft{R::kKeepDistance, 0, 1};
constexpr R::CBorder kTop{R::kKeepDistance, 0, 2};
constexpr R::CBorder kRight{R::kKeepDistance, 0, 3};
constexpr R::CBorder kBottom{R::kKeepDistance, 0, 4};
// These stand in the place of one side, which then follows the opposite side at a fixed size.
// Buttons at the left have kWidth as their right side, those at the right as their left side.
constexpr R::CBorder kWidth{R::kKeepWidth, 0, 1};
constexpr R::CBorder kHeight{R::kKeepHeight, 0, 2};
// The two filter groups share the width between them. The first frame's right side scales with the
// dialog, the second frame's left side keeps its distance to it, and each combo follows its own
// frame.
const R::CBorderInfo kBorders[] = {
    {IDC_MACRO_TAB, kLeft, kTop, kRight, kBottom},
    {IDC_MACRO_SELECT_OTHER, kLeft, kHeight, kWidth, kBottom},
    {IDC_MACRO_VIEW3, kLeft, kHeight, kWidth, kBottom},
    {IDC_MACRO_VIEW0, kLeft, kHeight, kWidth, kBottom},
    {IDC_MACRO_VIEW1, kLeft, kHeight, kWidth, kBottom},
    {IDC_MACRO_VIEW2, kLeft, kHeight, kWidth, kBottom},
    {IDC_MACRO_CLASH, kLeft, kHeight, kWidth, kBottom},
    {IDC_MACRO_STANDARDS, kLeft, kHeight, kWidth, kBottom},
    {IDC_MACRO_REAPPLY, kLeft, kHeight, kWidth, kBottom},
    {IDC_MACRO_READ_PROPS, kWidth, kHeight, kRight, kBottom},
    {IDC_MACRO_WRITE_PROPS, kWidth, kHeight, kRight, kBottom},
    {IDOK, kWidth, kHeight, kRight, kBottom},
    {IDC_MACRO_FILTER1_FRAME, kLeft, kHeight, {R::kScaleDistance, 0, 3}, kBottom},
    {IDC_MACRO_FILTER1, kLeft, kHeight, {R::kKeepDistance, IDC_MACRO_FILTER1_FRAME, 3}, kBottom},
    {IDC_MACRO_FILTER2_FRAME, {R::kKeepDistance, IDC_MACRO_FILTER1_FRAME, 3}, kHeight, kRight, kBottom},
    {IDC_MACRO_FILTER2, {R::kKeepDistance, IDC_MACRO_FILTER2_FRAME, 1}, kHeight, kRight, kBottom},
};

void fillFilter(CWnd* dialog, int id, const Trx_StringArray& texts, int selection)
{
    // A template without this combo is accepted and the filter skipped. A selection of -1 leaves
    // the combo without a chosen entry.
    auto* combo = static_cast<CComboBox*>(dialog->GetDlgItem(id));
    if (!combo)
        return;
    FillCombo(*combo, texts);
    combo->SetCurSel(selection);
}

// A property file that could not be read or written, told with its path.
void reportPropFile(CWnd* dialog, int text, const Trx_String& path, const Trx_String& caption)
{
    Trx_String message = Trx_String(dialString(text)) + "\n" + path;
    dialog->MessageBox(message.c_str(), caption.c_str(), MB_ICONEXCLAMATION);
}

}  // namespace

Trx_String macroDlgSizeKey(const MacroData& data)
{
    Trx_String key = "DLG_MACRO_EDITVARS_";
    // One macro named A gives "DLG_MACRO_EDITVARS_A", a chosen group G gives
    // "DLG_MACRO_EDITVARS_GROUP_G", and three macros without a valid group give
    // "DLG_MACRO_EDITVARS_3_MACROS". One macro without a name leaves the bare prefix.
    if (data.macroCount == 1) {
        if (data.macroNames.logicalLength > 0)
            key += data.macroNames[0];
    } else if (data.filter1Sel >= 0 && data.filter1Sel < data.groupNames.logicalLength) {
        key += Trx_String("GROUP_") + data.groupNames[data.filter1Sel];
    } else {
        key += Trx_String(data.macroCount) + "_MACROS";
    }
    return key;
}

BEGIN_MESSAGE_MAP(DlgMacro, CDialog)
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_NOTIFY(TCN_SELCHANGE, IDC_MACRO_TAB, &DlgMacro::OnTabChange)
ON_MESSAGE(kQueryMacroDlg, &DlgMacro::OnQueryMacroDlg)
ON_BN_CLICKED(IDC_MACRO_SELECT_OTHER, &DlgMacro::OnSelectOther)
ON_BN_CLICKED(IDC_MACRO_VIEW3, &DlgMacro::OnView3)
ON_BN_CLICKED(IDC_MACRO_VIEW0, &DlgMacro::OnView0)
ON_BN_CLICKED(IDC_MACRO_VIEW1, &DlgMacro::OnView1)
ON_BN_CLICKED(IDC_MACRO_VIEW2, &DlgMacro::OnView2)
ON_CBN_SELCHANGE(IDC_MACRO_FILTER1, &DlgMacro::OnFilter1)
ON_CBN_SELCHANGE(IDC_MACRO_FILTER2, &DlgMacro::OnFilter2)
ON_BN_CLICKED(IDC_MACRO_CLASH, &DlgMacro::OnClash)
ON_BN_CLICKED(IDC_MACRO_REAPPLY, &DlgMacro::OnReapply)
ON_BN_CLICKED(IDC_MACRO_STANDARDS, &DlgMacro::OnLoadStandards)
ON_BN_CLICKED(IDC_MACRO_READ_PROPS, &DlgMacro::OnReadProps)
ON_BN_CLICKED(IDC_MACRO_WRITE_PROPS, &DlgMacro::OnWriteProps)
END_MESSAGE_MAP()

DlgMacro::DlgMacro(CWnd* parent) : CDialog(IDD, parent)
{
}

DlgMacro::~DlgMacro()
{
    // After OnDestroy m_pages is empty and its pages are in m_oldPages, so each page is deleted
    // once, here or in the loop below.
    destroyPages(true);
    for (int i = 0; i < m_oldPages.length(); ++i)
        delete m_oldPages[i];
}

DlgMacroPage* DlgMacro::page(int i) const
{
    // Null stands both for an index out of range, such as the -1 of m_currentPage, and for a tab
    // that got no page. Callers have to test for it.
    return i >= 0 && i < m_pages.length() ? m_pages[i] : nullptr;
}

BOOL DlgMacro::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The tab has to be attached before rebuildPages, which adds its items and creates the pages
    // as its children.
    m_tab.SubclassDlgItem(IDC_MACRO_TAB, this);
    SetDlgItemText(IDOK, dialString(285));
    for (int i = 0; i < 8; ++i) {
        const IconButton& b = kIconButtons[i];
        setupIconButton(this, &m_buttons[i], b.id, b.icon, b.text ? dialString(b.text) : "Load from standards");
    }
    CreateImageCheck(this, IDC_MACRO_CLASH, IDI_MACRO_CLASH, dialString(980), true);
    SetDlgItemText(IDC_MACRO_REAPPLY, dialString(982));
    SetDlgItemText(IDC_MACRO_FILTER1_FRAME, dialString(755));
    SetDlgItemText(IDC_MACRO_FILTER2_FRAME, dialString(981));

    getDlgSize(this, m_minWidth, m_minHeight, true);
    m_resizer.Init(this, kBorders, static_cast<int>(std::size(kBorders)));

    rebuildPages();
    int first = -1;
    if (data.findTab(data.firstTab, first)) {
        m_tab.SetCurSel(first);
        showSelectedPage();
        DlgMacroPage* p = page(first);
        if (data.openProfAdvanced && p && p->kind() == MacroTabData::kProfTab)
            p->openProfAdvanced();
    }
    fillCaptionAndFilters();
    // Kept in a member so that OnDestroy writes the size under the key used at opening, even if
    // another macro or filter was chosen in between.
    m_sizeKey = macroDlgSizeKey(data);
    ChangeDlgSize(this, m_sizeKey, false);
    fitToPages();

    clashInitDlgStarted(slot);
    clashResetInfo(slot, data.objectIds);
    CheckDlgButton(IDC_MACRO_CLASH, clashGetStatus() ? BST_CHECKED : BST_UNCHECKED);
    clashcheck(slot, data.objectIds);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return FALSE;  // a page has the focus
}

void DlgMacro::fillCaptionAndFilters()
{
    SetWindowText(data.caption.c_str());
    fillFilter(this, IDC_MACRO_FILTER1, data.filter1, data.filter1Sel);
    fillFilter(this, IDC_MACRO_FILTER2, data.filter2, data.filter2Sel);
}

void DlgMacro::rebuildPages()
{
    // Read before destroyPages empties the tab. If the new set is shorter the first tab is taken:
    // with item 3 selected before and 2 items now, the result is 0.
    int selected = m_tab.GetCurSel();
    destroyPages(true);
    createPages();
    placePages();
    m_tab.SetCurSel(selected >= 0 && selected < m_tab.GetItemCount() ? selected : 0);
    showSelectedPage();
    // The answer depends on the first macro's name, so both buttons are set again with each
    // rebuild.
    bool allowed = data.propListAllowed(selectedName());
    if (CWnd* read = GetDlgItem(IDC_MACRO_READ_PROPS))
        read->EnableWindow(allowed);
    if (CWnd* write = GetDlgItem(IDC_MACRO_WRITE_PROPS))
        write->EnableWindow(allowed);
}

void DlgMacro::destroyPages(bool deleteObjects)
{
    // The destructor also comes through here, when the window may already be gone.
    if (m_tab.GetSafeHwnd())
        m_tab.DeleteAllItems();
    for (int i = 0; i < m_pages.length(); ++i) {
        DlgMacroPage* p = m_pages[i];
        if (!p)
            continue;
        if (p->GetSafeHwnd())
            p->DestroyWindow();
        // Deleting is for callers outside the pages' own handlers. Otherwise only the windows go
        // now, and the objects wait in m_oldPages for the destructor.
        if (deleteObjects)
            delete p;
        else
            m_oldPages.append(p);
    }
    m_pages.setLogicalLength(0);
    m_pageKinds.setLogicalLength(0);
    // Without this reset showSelectedPage would try to save the focus of a page that no longer
    // exists.
    m_currentPage = -1;
}

void DlgMacro::createPages()
{
    const int count = data.tabs.logicalLength;
    // Both arrays run parallel to data.tabs, so index i means the same tab in all three.
    m_pages.setLogicalLength(count);
    m_pageKinds.setLogicalLength(count);
    int item = 0;
    for (int i = 0; i < count; ++i) {
        const MacroTabData& tab = data.tabs[i];
        // Stays null when the kind has no page class or the page window cannot be created; loops
        // over m_pages have to skip such entries.
        m_pages[i] = nullptr;
        m_pageKinds[i] = tab.kind;
        DlgMacroPage* p = nullptr;
        if (tab.kind == MacroTabData::kMacroTab || tab.kind == MacroTabData::kBoltTab ||
            tab.kind == MacroTabData::kOtherTab)
            p = new DlgMacroTab(i, tab.kind);
        else if (tab.kind == MacroTabData::kProfTab)
            p = new DlgMacroProfTab(i);
        if (!p)
            continue;
        // Handed over before createPage, so the page already knows its single profile when its
        // window is built. This needs exactly one selected id.
        if (tab.kind == MacroTabData::kProfTab && data.singleProfile && data.selectedIds.length() == 1)
            p->setSingleProfile(data.selectedIds[0]);
        m_tab.InsertItem(item++, tab.caption.c_str());
        if (!p->createPage(&m_tab)) {
            delete p;
            continue;
        }
        m_pages[i] = p;
    }
}

void DlgMacro::placePages()
{
    // Without an item there is no item rectangle to measure the tab strip by.
    if (!m_tab.GetSafeHwnd() || m_tab.GetItemCount() == 0)
        return;
    RECT item{}, client{};
    m_tab.GetItemRect(0, &item);
    m_tab.GetClientRect(&client);
    // The pages start just below the tab strip. With a client area of 400 by 300 and a first item
    // with left 2 and bottom 20, top is 22 and each page gets 395 by 276.
    const int top = item.bottom + 2;
    for (int i = 0; i < m_pages.length(); ++i)
        if (m_pages[i] && m_pages[i]->GetSafeHwnd())
            m_pages[i]->MoveWindow(item.left, top, client.right - item.left - 3, client.bottom - top - 2);
}

void DlgMacro::showSelectedPage()
{
    // The focus is saved while the old page is still visible, since hiding it would take the focus
    // away.
    if (DlgMacroPage* current = page(m_currentPage))
        current->saveFocus(focusList);
    for (int i = 0; i < m_pages.length(); ++i)
        if (m_pages[i])
            m_pages[i]->ShowWindow(SW_HIDE);
    // Tab items skip tabs without a page: the n-th item is the n-th page.
    int selected = m_tab.GetCurSel();
    int index = -1;
    // The && counts n up only at entries that have a page. With pages at 1 and 2 but none at 0,
    // selection 1 passes index 1 with n = 0 and stops at index 2.
    for (int i = 0, n = 0; i < m_pages.length() && index < 0; ++i)
        if (m_pages[i] && n++ == selected)
            index = i;
    DlgMacroPage* p = page(index);
    if (!p)
        return;
    p->ShowWindow(SW_SHOW);
    p->SetFocus();
    // Only the first page shown in the dialog's life gets the initial focus. The flag outlives
    // rebuildPages, so rebuilt pages get their focus back from focusList.
    if (m_pageShownOnce)
        p->restoreFocus(focusList);
    else
        p->setInitialFocus();
    m_pageShownOnce = true;
    m_currentPage = index;
}

const MacroTabData* DlgMacro::selectedTab() const
{
    // Without a tab window the selection is -1, which no page count matches, so the result is
    // null.
    int selected = m_tab.GetSafeHwnd() ? m_tab.GetCurSel() : -1;
    for (int i = 0, n = 0; i < m_pages.length(); ++i)
        if (m_pages[i] && n++ == selected)
            return i < data.tabs.logicalLength ? &data.tabs[i] : nullptr;
    return nullptr;
}

Trx_String DlgMacro::selectedName() const
{
    return data.macroNames.logicalLength > 0 ? data.macroNames[0] : Trx_String();
}

void DlgMacro::requiredSize(int& width, int& height)
{
    int pageWidth = 0, pageHeight = 0;
    for (int i = 0; i < m_pages.length(); ++i) {
        if (!m_pages[i])
            continue;
        int w = 0, h = 0;
        m_pages[i]->getRequiredSize(w, h);
        pageWidth = std::max(pageWidth, w);
        pageHeight = std::max(pageHeight, h);
    }
    // The largest page sets the size, with fixed room added for the frame and bottom rows, but
    // never less than the dialog's minimum. A largest page of 300 by 200 asks for 347 by 360.
    width = std::max(pageWidth + 47, m_minWidth);
    height = std::max(pageHeight + 160, m_minHeight);
}

void DlgMacro::fitToPages()
{
    // Nothing is resized until the first WM_SIZE has set m_sized.
    if (!m_sized)
        return;
    int width = 0, height = 0;
    requiredSize(width, height);
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}

void DlgMacro::refreshAllPages(bool saveFocus)
{
    // restoreFocus runs whatever saveFocus says. A caller that passes false must have filled
    // focusList itself, as OnReadProps does.
    DlgMacroPage* current = page(m_currentPage);
    if (saveFocus && current)
        current->saveFocus(focusList);
    for (int i = 0; i < m_pages.length(); ++i)
        if (m_pages[i])
            m_pages[i]->refreshPage();
    if (current)
        current->restoreFocus(focusList);
    CheckDlgButton(IDC_MACRO_CLASH, clashGetStatus() ? BST_CHECKED : BST_UNCHECKED);
}

void DlgMacro::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    m_sized = true;
    m_resizer.Move();
    placePages();
}

void DlgMacro::OnGetMinMaxInfo(MINMAXINFO* info)
{
    // Windows can ask for the limits before the controls and pages exist, so fixed values serve
    // until the first WM_SIZE.
    int width = 280, height = 300;
    if (m_sized)
        requiredSize(width, height);
    info->ptMinTrackSize.x = width;
    info->ptMinTrackSize.y = height;
}

void DlgMacro::OnTabChange(NMHDR*, LRESULT* result)
{
    showSelectedPage();
    *result = 0;
}

LRESULT DlgMacro::OnQueryMacroDlg(WPARAM, LPARAM)
{
    return 1;
}

void DlgMacro::view(int direction)
{
    acedPostCommand("CANCELCMD");
    // With no page selected the view stays as it is and only the cancel command is posted.
    if (const MacroTabData* tab = selectedTab())
        data.changeView(tab->moduleName, direction);
}

void DlgMacro::OnView3()
{
    view(3);
}

void DlgMacro::OnView0()
{
    view(0);
}

void DlgMacro::OnView1()
{
    view(1);
}

void DlgMacro::OnView2()
{
    view(2);
}

void DlgMacro::OnSelectOther()
{
    acedPostCommand("CANCELCMD");
    ShowWindow(SW_HIDE);
    bool changed = SelectOtherMacros(data);
    // The window is shown again before the result is tested, so it also comes back when nothing
    // was changed.
    ShowWindow(SW_SHOW);
    if (!changed)
        return;
    rebuildPages();
    fillCaptionAndFilters();
    clashResetInfo(slot, data.objectIds);
    fitToPages();
}

// Reads both selections again, whichever combo changed; first tells UpdateAllFilterModified which
// one it was. The combos are refilled afterwards, and their SetCurSel sends no CBN_SELCHANGE that
// would lead back here.
void DlgMacro::filterChanged(bool first)
{
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_MACRO_FILTER1)))
        data.filter1Sel = combo->GetCurSel();
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_MACRO_FILTER2)))
        data.filter2Sel = combo->GetCurSel();
    UpdateAllFilterModified(data, first);
    rebuildPages();
    fillCaptionAndFilters();
    fitToPages();
}

void DlgMacro::OnFilter1()
{
    filterChanged(true);
}

void DlgMacro::OnFilter2()
{
    filterChanged(false);
}

void DlgMacro::OnClash()
{
    clashSetStatus(IsDlgButtonChecked(IDC_MACRO_CLASH) == BST_CHECKED);
}

void DlgMacro::OnReapply()
{
    // The dialog closes only when reApply reports success; otherwise it stays open.
    if (data.reApply())
        closeDialog();
}

void DlgMacro::OnLoadStandards()
{
    data.loadFromStandards();
    rebuildPages();
    clashcheck(slot, data.objectIds);
}

void DlgMacro::OnReadProps()
{
    // Saved before the file dialog takes the focus, which is why refreshAllPages is called with
    // false further down.
    if (DlgMacroPage* current = page(m_currentPage))
        current->saveFocus(focusList);
    if (!data.propListAllowed(selectedName()))
        return;
    Trx_String folder, extension, name;
    Trx_StringArray own, all;
    data.getPropFiles(folder, extension, own, all);
    if (!StartDlgOpenSaveFiltered(false, folder, extension, own, all, name))
        return;
    // This copy has to be taken before reading: the differences against it decide which items are
    // sent to the macros.
    MacroData before = data;
    int count = 0;
    if (!data.readFromFile(folder + name + extension, count)) {
        reportPropFile(this, 20851, folder + name + extension, data.caption);
        return;
    }
    Trx_Array<Trx_StringArray> names;
    Trx_Array<AcArray<int>> ids1, ids2;
    data.differences(before, names, ids1, ids2);
    // A count other than 0 is only reported; the values that were read are still applied below.
    if (count != 0) {
        Trx_String text = Trx_String(dialString(1507)) + ".\n" + dialString(1508) + " " + Trx_String(count) + " " +
                          dialString(1509) + ".\n\n" + dialString(1510);
        MessageBox(text.c_str(), data.caption.c_str(), MB_ICONINFORMATION);
    }
    // An item the file may not set leaves the kind list and its index list together.
    for (int t = 0; t < ids1.logicalLength; ++t)
        removeAll(ids1[t], kMacroItemReadOnly, &ids2[t]);
    // The macros get the changed items first; then the pages are reloaded from the data and the
    // clash check runs on the new state.
    setAllToMacro(data, ids1, ids2);
    refreshAllPages(false);
    clashcheck(slot, data.objectIds);
}

void DlgMacro::OnWriteProps()
{
    // Stores the edits of every page, not just the visible one, so that the file gets what the
    // pages show. Each tab is compared with its own earlier copy, and only modules with
    // differences are updated.
    for (int i = 0; i < m_pages.length(); ++i) {
        if (!m_pages[i] || i >= data.tabs.logicalLength)
            continue;
        MacroTabData before = data.tabs[i];
        m_pages[i]->storePage();
        Trx_StringArray names;
        AcArray<int> ids1, ids2;
        data.tabs[i].differences(before, names, ids1, ids2);
        if (ids1.length() > 0)
            UpdateModule(data.tabs[i].moduleName, data, ids1, ids2);
    }
    clashcheck(slot, data.objectIds);
    // By now the macros already have the edits; neither this return nor a cancelled file dialog
    // takes them back.
    if (!data.propListAllowed(selectedName()))
        return;
    Trx_String folder, extension, name;
    Trx_StringArray own, all;
    data.getPropFiles(folder, extension, own, all);
    if (StartDlgOpenSaveFiltered(true, folder, extension, own, all, name) &&
        !data.writeToFile(folder + name + extension))
        reportPropFile(this, 20850, folder + name + extension, data.caption);
}

// OK, Cancel and the close box all end in closeDialog, so cancelling undoes nothing.
void DlgMacro::OnOK()
{
    closeDialog();
}

void DlgMacro::OnCancel()
{
    closeDialog();
}

void DlgMacro::OnClose()
{
    closeDialog();
}

void DlgMacro::closeDialog()
{
    // OnDestroy sets this flag, so a close request that arrives while the window is going down is
    // ignored.
    if (m_closing)
        return;
    acedPostCommand("CANCELCMD");
    if (const MacroTabData* tab = selectedTab())
        data.changeView(tab->moduleName, 3);
    data.closed = true;
    // A negative slot means the dialog runs modally and ends with EndDialog. Otherwise the slot
    // tells EndDlgMacroModeless which dialog to end.
    if (slot < 0) {
        acedPostCommandPrompt();
        EndDialog(IDOK);
        return;
    }
    EndDlgMacroModeless(slot);  // the object goes once this handler has returned: nothing after it
}

void DlgMacro::OnDestroy()
{
    // Set first, so that nothing called during the teardown can start closing again.
    m_closing = true;
    CDialog::OnDestroy();
    // The window still exists during WM_DESTROY, so its size can be written here.
    WriteDlgSize(this, m_sizeKey);
    clashDlgClosed(slot);
    // A page's own handler may be running: windows go now, objects with the dialog.
    destroyPages(false);
}
