// DlgEditLibSections.cpp - the section-library editor: groups, types and profile tables.
#include "library/DlgEditLibSections.h"

#include <commctrl.h>

#include "DialogSizes.h"
#include "SafeDlgSize.h"
#include "Trx_Texts.h"
#include "frame/VlTempResourceGuard.h"
#include "resources/DlgEditLibSections_ids.h"
#include "resources/DlgEditLibTablesPage_ids.h"

namespace {

// Runs the modal section-library editor on the dialog's own m_data, which goes back to the caller
// on OK only. OnInitDialog creates three child pages in the tab control, all pointing at that
// m_data. showPage shows the page of the selected tab and carries changes from the other pages to
// the types page, and OnOK collects what is still held in the controls.
constexpr const char* kSizeKey = "DLG_EDIT_SECTIONLIB";

// Tab positions: createPages inserts the tabs at these values and showPage switches on the current
// selection.
enum Page { kGroups = 0, kTypes = 1, kTables = 2 };

}  // namespace

BEGIN_MESSAGE_MAP(DlgEditLibSections, CDialog)
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_NOTIFY(TCN_SELCHANGE, IDC_EDITLIB_TAB, &DlgEditLibSections::OnTabChange)
END_MESSAGE_MAP()

DlgEditLibSections::DlgEditLibSections(CWnd* parent) : CDialog(IDD_EDIT_SECTIONLIB, parent)
{
}

DlgEditLibSections::~DlgEditLibSections() = default;

BOOL DlgEditLibSections::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(dialString(754));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    tab_.SubclassDlgItem(IDC_EDITLIB_TAB, this);
    setUpResizer();
    // Comes before createPages, so the pages are created with m_data as this call leaves it.
    m_data.GetAvailableFiles();
    createPages();
    tab_.SetCurSel(m_startEntry.isEmpty() ? kGroups : kTables);
    // SetCurSel sends no TCN_SELCHANGE, so the first page has to be shown by hand.
    showPage();
    ChangeDlgSize(this, kSizeKey, false);
    initialized_ = true;
    return TRUE;
}

void DlgEditLibSections::setUpResizer()
{
    getSafeDlgSize(this, minWidth_, minHeight_);
    using R = CResizer;
    const R::CBorderInfo rules[] = {
        {IDC_EDITLIB_TAB,
         {R::kKeepDistance, 0, 1},
         {R::kKeepDistance, 0, 2},
         {R::kKeepDistance, 0, 3},
         {R::kKeepDistance, 0, 4}},
        {IDOK, {R::kKeepDistance, 0, 1}, {R::kKeepHeight, 0, 4}, {R::kKeepWidth, 0, 1}, {R::kKeepDistance, 0, 4}},
        {IDCANCEL, {R::kKeepDistance, 0, 1}, {R::kKeepHeight, 0, 4}, {R::kKeepWidth, 0, 1}, {R::kKeepDistance, 0, 4}},
    };
    // The count has to match the rows of rules.
    resizer_.Init(this, rules, 3);
}

void DlgEditLibSections::createPages()
{
    // The pointers are set before Create, because the groups page reads its data while it is being
    // created.
    groupsPage_.m_data = &m_data;
    typesPage_.m_data = &m_data;
    tablesPage_.m_data = &m_data;
    tablesPage_.m_startEntry = m_startEntry;
    tab_.InsertItem(kGroups, dialString(755));
    tab_.InsertItem(kTypes, dialString(756));
    tab_.InsertItem(kTables, dialString(757));
    groupsPage_.Create(IDD_EDITLIB_GROUPS, &tab_);
    typesPage_.Create(IDD_EDITLIB_TYPES, &tab_);
    tablesPage_.Create(IDD_EDITLIB_TABLES, &tab_);
    placePages();
}

// Fits the pages below the tab row, in the tab control's client coordinates. With the first tab at
// left 2 and bottom 22 in a 400 by 300 client area, a page sits at 2,24 and is 395 wide and 274
// high. Sizing can happen before the windows exist, hence the handle checks.
void DlgEditLibSections::placePages()
{
    if (tab_.GetSafeHwnd() == nullptr)
        return;
    RECT item{};
    tab_.GetItemRect(0, &item);
    RECT client{};
    tab_.GetClientRect(&client);
    const int left = item.left;
    const int top = item.bottom + 2;
    for (CDialog* page :
         {static_cast<CDialog*>(&groupsPage_), static_cast<CDialog*>(&typesPage_), static_cast<CDialog*>(&tablesPage_)})
        if (page->GetSafeHwnd() != nullptr)
            page->MoveWindow(left, top, client.right - left - 3, client.bottom - top - 2);
}

void DlgEditLibSections::showPage()
{
    groupsPage_.ShowWindow(SW_HIDE);
    typesPage_.ShowWindow(SW_HIDE);
    tablesPage_.ShowWindow(SW_HIDE);
    switch (tab_.GetCurSel()) {
        case kGroups:
            groupsPage_.ShowWindow(SW_SHOW);
            break;
        case kTypes:
            // Edits still held in the groups page's controls go into m_data first, so that
            // refreshTypeGroups works on the current groups.
            groupsPage_.storeCurrentGroup();
            typesPage_.ShowWindow(SW_SHOW);
            typesPage_.refreshTypeGroups(true);
            // Taken anew on each visit, since tables can be renamed or deleted on the tables page.
            typesPage_.setTableList(tablesPage_.tableNames());
            break;
        case kTables:
            tablesPage_.ShowWindow(SW_SHOW);
            break;
        default:
            break;
    }
}

void DlgEditLibSections::OnTabChange(NMHDR*, LRESULT* result)
{
    showPage();
    if (result != nullptr)
        *result = 0;
}

void DlgEditLibSections::OnOK()
{
    // Asked first: a refusal keeps the editor open with nothing stored yet.
    if (!tablesPage_.confirmLeaveTable())
        return;
    groupsPage_.storeCurrentGroup();
    typesPage_.storeCurrentType();
    EndDialog(IDOK);
}

void DlgEditLibSections::OnDestroy()
{
    CDialog::OnDestroy();
    // The window still exists while WM_DESTROY is handled, so its size can be read; this runs on
    // Cancel too.
    WriteDlgSize(this, kSizeKey);
}

void DlgEditLibSections::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    resizer_.Move();
    // Follows the resizer, for the pages are fitted to the tab control's new size.
    placePages();
}

void DlgEditLibSections::OnGetMinMaxInfo(MINMAXINFO* info)
{
    // Windows can ask for the limits while the dialog is still being set up; until that is over
    // the system's own limits stand.
    if (!initialized_)
        return;
    info->ptMinTrackSize.x = minWidth_;
    info->ptMinTrackSize.y = minHeight_;
}

bool StartDlgEditLibSections(DlgEditLibData& data, const Trx_String& startEntry)
{
    // Declared before the dialog and so destroyed after it.
    VlTempResourceGuard guard;
    DlgEditLibSections dialog;
    // The members are copied one by one: a new list has to be added here and in the block after
    // DoModal, or its edits do not reach the caller.
    dialog.m_data.sectionDrawings = data.sectionDrawings;
    dialog.m_data.profileTables = data.profileTables;
    dialog.m_data.pictures = data.pictures;
    dialog.m_data.sectionGroups.current = data.sectionGroups.current;
    dialog.m_data.sectionGroups.groups = data.sectionGroups.groups;
    dialog.m_data.sectionTypes = data.sectionTypes;
    dialog.m_startEntry = startEntry;
    if (dialog.DoModal() != IDOK)
        return false;
    data.sectionDrawings = dialog.m_data.sectionDrawings;
    data.profileTables = dialog.m_data.profileTables;
    data.pictures = dialog.m_data.pictures;
    data.sectionGroups.current = dialog.m_data.sectionGroups.current;
    data.sectionGroups.groups = dialog.m_data.sectionGroups.groups;
    data.sectionTypes = dialog.m_data.sectionTypes;
    return true;
}
