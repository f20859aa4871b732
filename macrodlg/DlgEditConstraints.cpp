// DlgEditConstraints.cpp - the constraints editor: modules, pages and commands.
#include "macrodlg/DlgEditConstraints.h"

#include <Trx_Texts.h>
#include <aced.h>

#include <DialogSizes.h>
#include <DlgOwner.h>

#include "common/DlgTextInput.h"
#include "common/Trx_ControlHelpers.h"
#include "common/Trx_TabPages.h"
#include "macrodlg/MacroSettingsEntry.h"
#include "resources/ConstrIcons_ids.h"
#include "resources/DlgEditConstraints_ids.h"

namespace {

// OnInitDialog and OnDestroy have to pass the same key, or the size written at closing is not the
// one looked up at the next opening.
const char kSizeKey[] = "DLG_EDIT_MACRO";

Trx_String comboText(CComboBox& combo, int index)
{
    CString text;
    // An index outside the list, such as the -1 of a combo without a selection, skips GetLBText
    // and gives an empty string.
    if (index >= 0 && index < combo.GetCount())
        combo.GetLBText(index, text);
    return Trx_String(text.GetString());
}

}  // namespace

BEGIN_MESSAGE_MAP(DlgEditConstraints, CAcUiTabMainDialog)
ON_WM_DESTROY()
ON_WM_CLOSE()
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_CBN_SELCHANGE(IDC_CONSTR_MODULE, &DlgEditConstraints::OnModuleChange)
ON_BN_CLICKED(IDC_CONSTR_SELECT_MACRO, &DlgEditConstraints::OnSelectMacro)
ON_BN_CLICKED(IDC_CONSTR_NEW_MODULE, &DlgEditConstraints::OnNewModule)
ON_BN_CLICKED(IDC_CONSTR_RENAME_MODULE, &DlgEditConstraints::OnRenameModule)
ON_BN_CLICKED(IDC_CONSTR_REMOVE_MODULE, &DlgEditConstraints::OnRemoveModule)
ON_BN_CLICKED(IDC_CONSTR_ZOOM, &DlgEditConstraints::OnZoom)
ON_BN_CLICKED(IDC_CONSTR_SETTINGS, &DlgEditConstraints::OnMacroSettings)
ON_NOTIFY(TCN_SELCHANGE, IDC_CONSTR_TAB, &DlgEditConstraints::OnTabChange)
END_MESSAGE_MAP()

DlgEditConstraints::DlgEditConstraints(CWnd* parent) : CAcUiTabMainDialog(IDD, parent)
{
}

void DlgEditConstraints::DoDataExchange(CDataExchange* dx)
{
    CAcUiTabMainDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CONSTR_MODULE, moduleCombo_);
    DDX_Control(dx, IDC_CONSTR_TAB, tab_);
}

BOOL DlgEditConstraints::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches moduleCombo_ and tab_. Whatever uses these
    // two has to come after it.
    CAcUiTabMainDialog::OnInitDialog();
    setupIconButton(this, &selectMacroButton_, IDC_CONSTR_SELECT_MACRO, IDI_CONSTR_SELECT, dialString(865));
    setupIconButton(this, &newModuleButton_, IDC_CONSTR_NEW_MODULE, IDI_CONSTR_ADD, dialString(866));
    setupIconButton(this, &removeModuleButton_, IDC_CONSTR_REMOVE_MODULE, IDI_CONSTR_REMOVE, dialString(867));
    setupIconButton(this, &zoomButton_, IDC_CONSTR_ZOOM, IDI_CONSTR_ZOOM, dialString(868));
    SetWindowText(dialString(869));
    SetDlgItemText(IDC_CONSTR_SELECT_MACRO, dialString(870));
    SetDlgItemText(IDC_CONSTR_RENAME_MODULE, dialString(871));
    SetDlgItemText(IDC_CONSTR_SETTINGS, dialString(872));
    SetDlgItemText(IDOK, dialString(285));
    getDlgSize(this, minWidth, minHeight, true);

    layout_.attach(this);
    const struct {
        int id, x, y;
    } flags[] = {{IDC_CONSTR_SELECT_MACRO, 3, 3},  {IDC_CONSTR_MODULE, 6, 3},        {IDC_CONSTR_NEW_MODULE, 5, 3},
                 {IDC_CONSTR_RENAME_MODULE, 5, 3}, {IDC_CONSTR_REMOVE_MODULE, 5, 3}, {IDC_CONSTR_TAB, 6, 6},
                 {IDC_CONSTR_SETTINGS, 3, 5},      {IDC_CONSTR_ZOOM, 3, 5},          {IDOK, 5, 5}};
    for (const auto& f : flags)
        layout_.setItemFlags(f.id, f.x, f.y);

    fillModuleCombo();
    createPages();
    // Setting the selection from code sends no TCN_SELCHANGE, so the page has to be shown by an
    // explicit call.
    tab_.SetCurSel(0);
    showSelectedPage();
    listPage.focusNameEdit();
    ChangeDlgSize(this, kSizeKey, false);
    // FALSE leaves the focus as set above; with TRUE the dialog manager would move it to the first
    // control.
    return FALSE;
}

void DlgEditConstraints::createPages()
{
    // All four pages work on the editor's one copy. The pointers are set before Create because a
    // page's OnInitDialog runs inside that call.
    listPage.data = &data;
    geomPage.data = &data;
    varsPage.data = &data;
    toolsPage.data = &data;
    // The tab positions are fixed: 0 list, 1 geometry, 2 variables, 3 tools. showSelectedPage,
    // unhighlightPage and runMacroCommand rely on these numbers, so a changed order has to be
    // carried through there too.
    tab_.InsertItem(0, dialString(873));
    listPage.Create(DlgConstrListTab::IDD, &tab_);
    tab_.InsertItem(1, dialString(874));
    geomPage.Create(DlgConstrGeomTab::IDD, &tab_);
    tab_.InsertItem(2, dialString(875));
    varsPage.Create(DlgConstrVarsTab::IDD, &tab_);
    tab_.InsertItem(3, dialString(876));
    toolsPage.Create(DlgConstrToolsTab::IDD, &tab_);
    placePages();
}

void DlgEditConstraints::placePages()
{
    placeTabPages(tab_, {&listPage, &geomPage, &varsPage, &toolsPage});
}

void DlgEditConstraints::OnSize(UINT type, int cx, int cy)
{
    CAcUiTabMainDialog::OnSize(type, cx, cy);
    // WM_SIZE can arrive before DoDataExchange has attached the tab control; there is nothing to
    // lay out until then.
    if (tab_.GetSafeHwnd() == nullptr)
        return;
    layout_.relayout();
    placePages();
}

void DlgEditConstraints::OnGetMinMaxInfo(MINMAXINFO* info)
{
    info->ptMinTrackSize.x = minWidth;
    info->ptMinTrackSize.y = minHeight;
}

void DlgEditConstraints::showSelectedPage()
{
    CWnd* pages[4] = {&listPage, &geomPage, &varsPage, &toolsPage};
    for (CWnd* page : pages)
        if (page->GetSafeHwnd() != nullptr)
            page->ShowWindow(SW_HIDE);
    // Has to run before currentPage changes, since it picks what to clear by the page being left.
    unhighlightPage();
    currentPage = tab_.GetCurSel();
    if (currentPage == 0)
        listPage.refreshList();
    else if (currentPage == 2)
        varsPage.refreshVars();
    // GetCurSel gives -1 when no tab is selected; then every page stays hidden.
    if (currentPage >= 0 && currentPage < 4 && pages[currentPage]->GetSafeHwnd() != nullptr)
        pages[currentPage]->ShowWindow(SW_SHOW);
}

void DlgEditConstraints::unhighlightPage()
{
    // Only the list and geometry pages have highlights to clear. The list's go through the
    // drawing, which is why the display is updated here.
    if (currentPage == 0) {
        UnHighlightConstraints();
        acedUpdateDisplay();
    } else if (currentPage == 1) {
        geomPage.removeGeomHighlight();
    }
}

// Callers run this before they switch, rename or replace the current module, so that pending edits
// still go to the module they were typed for.
void DlgEditConstraints::applyAllPages()
{
    listPage.applyCurrentConstraint();
    geomPage.storeNameTags();
    varsPage.applyVarsEqs();
}

void DlgEditConstraints::fillModuleCombo()
{
    moduleCombo_.ResetContent();
    Trx_StringArray names;
    MacroGetModules(&data, names);
    for (int i = 0; i < names.logicalLength; ++i)
        moduleCombo_.AddString(names[i].c_str());
    // The combo was just emptied, so the selection is found again by name; -1 means no selection
    // to SetCurSel.
    int index = -1;
    names.find(data.currentModule, index, false);
    moduleCombo_.SetCurSel(index);
}

void DlgEditConstraints::selectModule()
{
    // Here the combo leads and the data follows: its text becomes the current module, then the
    // pages are refilled from that module. Without a valid selection both stay as they are.
    const int index = moduleCombo_.GetCurSel();
    if (index < 0 || index >= moduleCombo_.GetCount())
        return;
    data.currentModule = comboText(moduleCombo_, index);
    SetCurrentModule(&data, data.currentModule);
    listPage.fillConstraintGrid(false);
    geomPage.fillGeometryGrid(false);
    varsPage.fillVarsPage(false);
}

void DlgEditConstraints::selectModuleByName()
{
    int index = -1;
    data.moduleNames.find(data.currentModule, index, false);
    moduleCombo_.SetCurSel(index);
}

// Works the other way round from selectModule: the data's own module list and current module lead
// and the combo follows. SetCurSel sends no CBN_SELCHANGE, so OnModuleChange does not run and the
// pages are filled here.
void DlgEditConstraints::refreshFromData()
{
    moduleCombo_.ResetContent();
    for (int i = 0; i < data.moduleNames.logicalLength; ++i)
        moduleCombo_.AddString(data.moduleNames[i].c_str());
    selectModuleByName();
    listPage.fillConstraintGrid(false);
    geomPage.fillGeometryGrid(false);
    varsPage.fillVarsPage(false);
}

void DlgEditConstraints::OnModuleChange()
{
    // The combo already shows the new module while data.currentModule still holds the old one.
    // Edits are therefore applied first, and only then does selectModule switch over.
    unhighlightPage();
    applyAllPages();
    selectModule();
}

// Each call needs its endPick, or the editor stays hidden and the editor command is never
// completed.
void DlgEditConstraints::beginPick()
{
    ShowWindow(SW_HIDE);
    BeginEditorCommand();
}

void DlgEditConstraints::endPick()
{
    CompleteEditorCommand(TRUE);
    ShowWindow(SW_SHOW);
}

void DlgEditConstraints::OnSelectMacro()
{
    // Pending edits belong to the macro shown now.
    applyAllPages();
    beginPick();
    // The result is kept rather than tested at once, so that endPick also runs when nothing was
    // picked.
    const bool picked = SelectOtherMacro(&data);
    endPick();
    if (!picked)
        return;
    fillModuleCombo();
    selectModule();
}

void DlgEditConstraints::OnNewModule()
{
    // Code 11 takes the branch of runMacroCommand that refills the combo and selects its last
    // entry.
    runMacroCommand(11);
}

void DlgEditConstraints::OnRenameModule()
{
    DlgTextInput input(this);
    input.caption = dialString(877);
    input.prompt = dialString(878);
    input.text = data.currentModule.str();
    input.okText = dialString(1);
    input.cancelText = dialString(2);
    if (input.DoModal() != IDOK)
        return;
    // The position is noted before the combo is emptied, and the edits are applied before the name
    // changes.
    const int index = moduleCombo_.GetCurSel();
    applyAllPages();
    if (!RenameModule(&data, input.text))
        return;
    fillModuleCombo();
    moduleCombo_.SetCurSel(index);
    selectModule();
}

void DlgEditConstraints::OnRemoveModule()
{
    const int index = moduleCombo_.GetCurSel();
    RemoveModule(&data, comboText(moduleCombo_, index));
    fillModuleCombo();
    const int count = moduleCombo_.GetCount();
    // The next module moves into the freed position, or the last one is taken: removing index 2 of
    // 3 leaves a count of 2 and selects 1. Removing the sole module gives -1, and selectModule
    // then returns at once.
    moduleCombo_.SetCurSel(index >= count ? count - 1 : index);
    selectModule();
}

void DlgEditConstraints::OnZoom()
{
    // A click that arrives while ZoomCommand still runs is dropped, so the begin and complete
    // calls do not nest.
    if (zoomBusy != 0)
        return;
    zoomBusy = 1;
    BeginEditorCommand();
    ZoomCommand();
    CompleteEditorCommand(TRUE);
    zoomBusy = 0;
}

void DlgEditConstraints::OnMacroSettings()
{
    openMacroSettings(this, data.macroId);
}

void DlgEditConstraints::runMacroCommand(int code)
{
    // The command may change the lists under the pages: their edits go first.
    applyAllPages();
    beginPick();
    const bool changed = StartMacroCommand(&data, code);
    endPick();
    if (!changed)
        return;
    // Codes 0 to 10 bring the list page to the front and reload from the data. Code 11 selects the
    // last module in the combo. Other codes refresh nothing, even when they report a change.
    if (code >= 0 && code <= 10) {
        tab_.SetCurSel(0);
        showSelectedPage();
        refreshFromData();
    } else if (code == 11) {
        fillModuleCombo();
        moduleCombo_.SetCurSel(moduleCombo_.GetCount() - 1);
        selectModule();
    }
}

void DlgEditConstraints::OnTabChange(NMHDR*, LRESULT* result)
{
    showSelectedPage();
    *result = 0;
}

void DlgEditConstraints::OnDestroy()
{
    // A parent gets WM_DESTROY before its child windows are destroyed, so the pages' controls can
    // still be read here. This must stay ahead of the base call.
    listPage.applyCurrentConstraint();
    unhighlightPage();
    applyAllPages();
    CAcUiTabMainDialog::OnDestroy();
    WriteDlgSize(this, kSizeKey);
}
