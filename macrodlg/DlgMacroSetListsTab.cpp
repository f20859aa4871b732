// DlgMacroSetListsTab.cpp - the named lists of the macro settings.
#include "macrodlg/DlgMacroSetListsTab.h"

#include <FillCombo.h>
#include <Trx_Texts.h>
#include <fpspread.h>

#include "common/Trx_ControlHelpers.h"
#include "designer/DesignerFolders.h"
#include "macrodlg/ConstrClickTimer.h"
#include "macrodlg/DlgMacroSettings.h"
#include "resources/ConstrIcons_ids.h"
#include "resources/DlgMacroSetListsTab_ids.h"
#include "spreadsheet/SpreadGridHelpers.h"

namespace {

// Element by element, so that the target keeps its own grow length unless
// the source has one.
void copyEntries(const Trx_Array<Trx_StringArray>& from, Trx_Array<Trx_StringArray>& to)
{
    if (from.growLength > 0)
        to.growLength = from.growLength;
    // The target is emptied before the copy, so both arguments must be different arrays; passing
    // one array twice would lose its contents.
    to.setLogicalLength(0);
    for (int i = 0; i < from.logicalLength; ++i)
        to.append(from[i]);
}

}  // namespace

// Edits several named lists through one grid and one picture combo, which hold a single list at a
// time. The lists have to be set before the window is created, because initialisation fills the
// combo from them. Choosing another list writes the controls back to the list shown until then and
// loads the new one. Grid edits reach the copies only at such a change or when the lists are
// fetched.
BEGIN_MESSAGE_MAP(DlgMacroSetListsTab, CDialog)
ON_CBN_SELCHANGE(IDC_MSL_LIST, &DlgMacroSetListsTab::OnListChange)
ON_BN_CLICKED(IDC_MSL_ADD, &DlgMacroSetListsTab::OnAddRow)
ON_BN_CLICKED(IDC_MSL_DELETE, &DlgMacroSetListsTab::OnDeleteRow)
END_MESSAGE_MAP()

DlgMacroSetListsTab::DlgMacroSetListsTab() : CDialog(IDD)
{
    listEntries.growLength = 8;
}

void DlgMacroSetListsTab::setLists(const Trx_StringArray& names, const Trx_Array<Trx_StringArray>& entries,
                                   const Trx_StringArray& pictures)
{
    listNames = names;
    copyEntries(entries, listEntries);
    listPictures = pictures;
}

void DlgMacroSetListsTab::getLists(Trx_StringArray& names, Trx_Array<Trx_StringArray>& entries,
                                   Trx_StringArray& pictures)
{
    // Without a window there are no controls to read, and the copies go back as they stand. If
    // nothing is selected, GetCurSel gives -1, which validList rejects.
    if (listCombo_.GetSafeHwnd() != nullptr)
        storeList(listCombo_.GetCurSel());
    names = listNames;
    copyEntries(listEntries, entries);
    pictures = listPictures;
}

BOOL DlgMacroSetListsTab::OnInitDialog()
{
    CDialog::OnInitDialog();
    grid.createFromPlaceholder(this, IDC_MSL_GRID, true);
    grid.setColWidthMode(1, 0, 0);
    grid.setDefaultAppearance(1);
    grid.setMaxCols(1, false);
    SSSetBool(grid.GetSafeHwnd(), 4, FALSE);
    SSSetData(grid.GetSafeHwnd(), 1, SS_HEADER, dialString(85));
    grid.applyColWidthMode();
    SetDlgItemText(IDC_MSL_NOTE, dialString(957));
    SetDlgItemText(IDC_MSL_LIST_LABEL, dialString(958));
    SetDlgItemText(IDC_MSL_PICTURE_LABEL, dialString(959));
    SetDlgItemText(IDC_MSL_ENTRIES_LABEL, dialString(960));
    setupIconButton(this, &addButton_, IDC_MSL_ADD, IDI_CONSTR_ADD, dialString(961));
    setupIconButton(this, &deleteButton_, IDC_MSL_DELETE, IDI_CONSTR_REMOVE, dialString(962));
    listCombo_.SubclassDlgItem(IDC_MSL_LIST, this);
    pictureCombo_.SubclassDlgItem(IDC_MSL_PICTURE, this);
    FillCombo(listCombo_, listNames);
    Trx_StringArray pictures;
    getModuleImages(pictures);
    FillCombo(pictureCombo_, pictures);
    // SetCurSel sends no CBN_SELCHANGE, so the first list has to be shown and remembered
    // explicitly. With no lists, index 0 fails validList and nothing is loaded.
    listCombo_.SetCurSel(0);
    showList(0);
    currentList = 0;
    return TRUE;
}

bool DlgMacroSetListsTab::validList(int index) const
{
    // Entries and pictures are parallel arrays. With 3 entry lists but 2 pictures every index is
    // invalid, so nothing is shown or stored.
    return index >= 0 && index < listEntries.logicalLength && listEntries.logicalLength == listPictures.logicalLength;
}

void DlgMacroSetListsTab::showList(int index)
{
    if (!validList(index))
        return;
    const Trx_StringArray& entries = listEntries[index];
    grid.setMaxRows(entries.logicalLength, false);
    grid.setColumn(1, entries, false);
    grid.autoFitColumn(1, false);
    pictureCombo_.SetWindowText(listPictures[index].c_str());
}

void DlgMacroSetListsTab::storeList(int index)
{
    if (!validList(index))
        return;
    grid.getColumn(1, listEntries[index]);
    CString picture;
    pictureCombo_.GetWindowText(picture);
    listPictures[index] = static_cast<const char*>(picture);
}

void DlgMacroSetListsTab::OnListChange()
{
    // The combo already holds the new choice here, so the old list is stored under the remembered
    // index. Going from list 0 to list 2 stores into 0, then remembers and shows 2.
    storeList(currentList);
    currentList = listCombo_.GetCurSel();
    showList(currentList);
}

void DlgMacroSetListsTab::OnAddRow()
{
    grid.insertRowBelowSelection(false);
}

void DlgMacroSetListsTab::OnDeleteRow()
{
    grid.deleteSelectedRow();
}

BOOL DlgMacroSetListsTab::PreTranslateMessage(MSG* msg)
{
    // Escape is caught before the dialog handling, since this page's own OnCancel does nothing and
    // the key would have no effect.
    if (isEscapeKeyMessage(msg)) {
        cancelOwnerDialog(this);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}
