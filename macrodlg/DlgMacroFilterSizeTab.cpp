// DlgMacroFilterSizeTab.cpp - the path-distance and section-size filters of the macro settings.
#include "macrodlg/DlgMacroFilterSizeTab.h"

#include <MacroSettingsData.h>
#include <Trx_Texts.h>

#include "common/Trx_ControlHelpers.h"
#include "macrodlg/ConstrClickTimer.h"
#include "macrodlg/DlgMacroSettings.h"
#include "resources/DlgMacroFilterSizeTab_ids.h"

namespace {

// Lets the user edit path and size filters, held in parallel arrays of a shared settings object,
// through one set of controls for each kind. A path filter has two values and a size filter four,
// and each has an active flag that enables its fields. The current indices tell which filters the
// controls stand for, and a change of selection stores the old filter before it shows the new one.
// Whatever is still on show is stored when the window is destroyed. The settings pointer must be
// set before the window is created, because the combos are filled just once.
constexpr int kPathFields[] = {IDC_MFS_PATH_FIRST_LABEL, IDC_MFS_PATH_FIRST, IDC_MFS_PATH_SECOND_LABEL,
                               IDC_MFS_PATH_SECOND};
// The active check and the combo are left out of this list, so a filter whose fields are disabled
// can still be switched on or exchanged for another.
constexpr int kSizeFields[] = {IDC_MFS_SIZE_LABEL1, IDC_MFS_SIZE_LABEL2, IDC_MFS_SIZE_LABEL3, IDC_MFS_SIZE_LABEL4,
                               IDC_MFS_SIZE1,       IDC_MFS_SIZE2,       IDC_MFS_SIZE3,       IDC_MFS_SIZE4};

}  // namespace

BEGIN_MESSAGE_MAP(DlgMacroFilterSizeTab, CDialog)
ON_WM_DESTROY()
ON_CBN_SELCHANGE(IDC_MFS_PATH_COMBO, &DlgMacroFilterSizeTab::OnPathChange)
ON_BN_CLICKED(IDC_MFS_PATH_ACTIVE, &DlgMacroFilterSizeTab::OnPathActive)
ON_CBN_SELCHANGE(IDC_MFS_SIZE_COMBO, &DlgMacroFilterSizeTab::OnSizeChange)
ON_BN_CLICKED(IDC_MFS_SIZE_ACTIVE, &DlgMacroFilterSizeTab::OnSizeActive)
END_MESSAGE_MAP()

DlgMacroFilterSizeTab::DlgMacroFilterSizeTab() : CDialog(IDD)
{
}

BOOL DlgMacroFilterSizeTab::OnInitDialog()
{
    CDialog::OnInitDialog();
    setupBitmapButton(this, &picturePath_, IDC_MFS_PICTURE_PATH, "MacroFilterPathDistance.bmp", true, false, true);
    setupBitmapButton(this, &pictureSize_, IDC_MFS_PICTURE_SIZE, "MacroFilterSectionSize.bmp", true, false, true);
    const struct {
        int id, text;
    } labels[] = {{IDC_MFS_ON, 1351},
                  {IDC_MFS_PATH_GROUP, 933},
                  {IDC_MFS_PATH_ACTIVE, 934},
                  {IDC_MFS_PATH_FIRST_LABEL, 935},
                  {IDC_MFS_PATH_SECOND_LABEL, 936},
                  {IDC_MFS_SIZE_GROUP, 937},
                  {IDC_MFS_SIZE_ACTIVE, 934},
                  {IDC_MFS_SIZE_LABEL1, 938},
                  {IDC_MFS_SIZE_LABEL2, 939},
                  {IDC_MFS_SIZE_LABEL3, 940},
                  {IDC_MFS_SIZE_LABEL4, 941}};
    for (const auto& label : labels)
        SetDlgItemText(label.id, dialString(label.text));
    // The pictures and texts are already in place at this point, so a page without filters still
    // shows its labels. Its combos are not attached and its indices remain -1.
    if (filters == nullptr)
        return FALSE;
    CheckDlgButton(IDC_MFS_ON, filters->sizeFiltersOn ? BST_CHECKED : BST_UNCHECKED);

    pathCombo_.SubclassDlgItem(IDC_MFS_PATH_COMBO, this);
    const int paths = filters->pathNames.logicalLength;
    for (int i = 0; i < paths; ++i) {
        pathCombo_.AddString(filters->pathNames[i].c_str());
        // The length test comes first, so a name without a flag is listed unmarked.
        pathCombo_.SetCheck(i, i < filters->pathActive.length() && filters->pathActive[i]);
    }
    // No names means nothing to select, so the whole group is disabled, its combo and active check
    // included.
    if (paths == 0) {
        for (int id : {IDC_MFS_PATH_COMBO, IDC_MFS_PATH_ACTIVE, IDC_MFS_PATH_GROUP})
            enableDlgItem(this, id, FALSE);
        enablePathFields(false);
    }

    sizeCombo_.SubclassDlgItem(IDC_MFS_SIZE_COMBO, this);
    const int sizes = filters->sizeNames.logicalLength;
    for (int i = 0; i < sizes; ++i) {
        sizeCombo_.AddString(filters->sizeNames[i].c_str());
        sizeCombo_.SetCheck(i, i < filters->sizeActive.length() && filters->sizeActive[i]);
    }
    if (sizes == 0) {
        for (int id : {IDC_MFS_SIZE_COMBO, IDC_MFS_SIZE_ACTIVE, IDC_MFS_SIZE_GROUP})
            enableDlgItem(this, id, FALSE);
        enableSizeFields(false);
    }

    // Selecting by code raises no CBN_SELCHANGE, so the first filters must be shown explicitly. In
    // an empty combo the selection stays -1, and the show methods then return at once.
    pathCombo_.SetCurSel(0);
    sizeCombo_.SetCurSel(0);
    // The index is still its initial -1 here, so nothing is written. The call keeps the same
    // store, select, show order as OnPathChange.
    storePathFilter(currentPathFilter);
    currentPathFilter = pathCombo_.GetCurSel();
    showPathFilter(currentPathFilter);
    storeSectionSizeFilter(currentSizeFilter);
    currentSizeFilter = sizeCombo_.GetCurSel();
    showSectionSizeFilter(currentSizeFilter);
    return TRUE;
}

// True only if the name, the flag and both values exist for the index. Show and store both rely on
// this test before they use the arrays, whose lengths may differ.
bool DlgMacroFilterSizeTab::validPath(int index) const
{
    return filters != nullptr && index >= 0 && index < filters->pathNames.logicalLength &&
           index < filters->pathActive.length() && index < filters->pathFirst.length() &&
           index < filters->pathSecond.length();
}

// Six arrays have to cover the index. If sizeFourth has two entries and the others three, index 2
// is refused, so a filter is never shown or stored in part.
bool DlgMacroFilterSizeTab::validSize(int index) const
{
    return filters != nullptr && index >= 0 && index < filters->sizeNames.logicalLength &&
           index < filters->sizeActive.length() && index < filters->sizeFirst.length() &&
           index < filters->sizeSecond.length() && index < filters->sizeThird.length() &&
           index < filters->sizeFourth.length();
}

void DlgMacroFilterSizeTab::enablePathFields(bool enable)
{
    for (int id : kPathFields)
        enableDlgItem(this, id, enable);
}

void DlgMacroFilterSizeTab::enableSizeFields(bool enable)
{
    for (int id : kSizeFields)
        enableDlgItem(this, id, enable);
}

// Fills the controls without changing currentPathFilter. The caller sets that index, or the next
// store would go to the wrong filter.
void DlgMacroFilterSizeTab::showPathFilter(int index)
{
    if (!validPath(index))
        return;
    const bool active = filters->pathActive[index];
    CheckDlgButton(IDC_MFS_PATH_ACTIVE, active ? BST_CHECKED : BST_UNCHECKED);
    values_.show(this, IDC_MFS_PATH_FIRST, filters->pathFirst[index]);
    values_.show(this, IDC_MFS_PATH_SECOND, filters->pathSecond[index]);
    enablePathFields(active);
}

// The index must name the filter whose values are in the fields, since the values are taken from
// there whatever index is given.
void DlgMacroFilterSizeTab::storePathFilter(int index)
{
    if (!validPath(index))
        return;
    const bool active = IsDlgButtonChecked(IDC_MFS_PATH_ACTIVE) == BST_CHECKED;
    filters->pathActive[index] = active;
    // The combo's mark is a copy of the flag, renewed at each store so that the list agrees with
    // the check box.
    pathCombo_.SetCheck(index, active);
    filters->pathFirst[index] = values_.read(this, IDC_MFS_PATH_FIRST);
    filters->pathSecond[index] = values_.read(this, IDC_MFS_PATH_SECOND);
}

void DlgMacroFilterSizeTab::showSectionSizeFilter(int index)
{
    if (!validSize(index))
        return;
    const bool active = filters->sizeActive[index];
    CheckDlgButton(IDC_MFS_SIZE_ACTIVE, active ? BST_CHECKED : BST_UNCHECKED);
    values_.show(this, IDC_MFS_SIZE1, filters->sizeFirst[index]);
    values_.show(this, IDC_MFS_SIZE2, filters->sizeSecond[index]);
    values_.show(this, IDC_MFS_SIZE3, filters->sizeThird[index]);
    values_.show(this, IDC_MFS_SIZE4, filters->sizeFourth[index]);
    // Enabling comes from the stored flag, so moving from an active filter to an inactive one also
    // disables the four fields and their labels.
    enableSizeFields(active);
}

// The four values are stored even if the filter is inactive. Switching it off therefore loses no
// sizes.
void DlgMacroFilterSizeTab::storeSectionSizeFilter(int index)
{
    if (!validSize(index))
        return;
    const bool active = IsDlgButtonChecked(IDC_MFS_SIZE_ACTIVE) == BST_CHECKED;
    filters->sizeActive[index] = active;
    sizeCombo_.SetCheck(index, active);
    filters->sizeFirst[index] = values_.read(this, IDC_MFS_SIZE1);
    filters->sizeSecond[index] = values_.read(this, IDC_MFS_SIZE2);
    filters->sizeThird[index] = values_.read(this, IDC_MFS_SIZE3);
    filters->sizeFourth[index] = values_.read(this, IDC_MFS_SIZE4);
}

void DlgMacroFilterSizeTab::OnPathChange()
{
    // Must come before currentPathFilter changes, while the index and the fields still belong to
    // the same filter.
    storePathFilter(currentPathFilter);
    currentPathFilter = pathCombo_.GetCurSel();
    showPathFilter(currentPathFilter);
}

void DlgMacroFilterSizeTab::OnPathActive()
{
    // Storing at the click brings the combo's mark up to date at once, without waiting for another
    // selection.
    storePathFilter(currentPathFilter);
    enablePathFields(IsDlgButtonChecked(IDC_MFS_PATH_ACTIVE) == BST_CHECKED);
}

void DlgMacroFilterSizeTab::OnSizeChange()
{
    // The fields still hold the previous filter here, although the combo has moved on.
    storeSectionSizeFilter(currentSizeFilter);
    currentSizeFilter = sizeCombo_.GetCurSel();
    showSectionSizeFilter(currentSizeFilter);
}

void DlgMacroFilterSizeTab::OnSizeActive()
{
    storeSectionSizeFilter(currentSizeFilter);
    enableSizeFields(IsDlgButtonChecked(IDC_MFS_SIZE_ACTIVE) == BST_CHECKED);
}

void DlgMacroFilterSizeTab::OnDestroy()
{
    if (filters != nullptr) {
        // The page's main switch belongs to no single filter, so it is saved even if both lists
        // are empty. The two stores then do nothing.
        filters->sizeFiltersOn = IsDlgButtonChecked(IDC_MFS_ON) == BST_CHECKED;
        storePathFilter(currentPathFilter);
        storeSectionSizeFilter(currentSizeFilter);
    }
    // The base call comes last, after the controls have been read.
    CDialog::OnDestroy();
}

BOOL DlgMacroFilterSizeTab::PreTranslateMessage(MSG* msg)
{
    // Caught before the dialog's own key handling, which would end in this page's empty OnCancel
    // and leave the owner open.
    if (isEscapeKeyMessage(msg)) {
        cancelOwnerDialog(this);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}
