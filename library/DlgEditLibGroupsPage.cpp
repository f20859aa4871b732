// DlgEditLibGroupsPage.cpp - the section-groups page of the section-library editor.
#include "library/DlgEditLibGroupsPage.h"

#include "DlgEditLibData.h"
#include "DlgOwner.h"
#include "FillCombo.h"
#include "Trx_Texts.h"
#include "common/Trx_ControlHelpers.h"
#include "library/LibNamesGrid.h"
#include "resources/DlgEditLibSections_ids.h"

namespace {

// Shows one section group at a time and edits it in place in the editor's data. showGroup copies a
// group from the data to the controls and storeGroup copies it back; the handlers combine the two
// around current_, the index of the entry the controls hold. Edits have to be stored before
// another entry is shown, or they are lost. m_data has to be set before the window is created,
// since OnInitDialog fills the controls from it.
constexpr int kMainControls[] = {IDC_EDITLIB_GROUP_FRAME, IDC_EDITLIB_ENABLED};
constexpr int kDetailControls[] = {IDC_EDITLIB_PICTURE_LABEL, IDC_EDITLIB_PICTURE, IDC_EDITLIB_NAMES_FRAME,
                                   IDC_EDITLIB_NAMES};

}  // namespace

BEGIN_MESSAGE_MAP(DlgEditLibGroupsPage, CDialog)
ON_WM_SIZE()
ON_CBN_SELCHANGE(IDC_EDITLIB_GROUPS, &DlgEditLibGroupsPage::OnGroupChange)
ON_BN_CLICKED(IDC_EDITLIB_NEW, &DlgEditLibGroupsPage::OnNew)
ON_BN_CLICKED(IDC_EDITLIB_REMOVE, &DlgEditLibGroupsPage::OnRemove)
ON_BN_CLICKED(IDC_EDITLIB_ENABLED, &DlgEditLibGroupsPage::OnEnabled)
END_MESSAGE_MAP()

DlgEditLibGroupsPage::DlgEditLibGroupsPage(CWnd* parent) : CDialog(IDD_EDITLIB_GROUPS, parent)
{
}

DlgEditLibGroupsPage::~DlgEditLibGroupsPage() = default;

BOOL DlgEditLibGroupsPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    groups_.SubclassDlgItem(IDC_EDITLIB_GROUPS, this);
    createLibNamesGrid(names_, this, IDC_EDITLIB_NAMES);
    SetDlgItemText(IDC_EDITLIB_NEW, dialString(758));
    SetDlgItemText(IDC_EDITLIB_REMOVE, dialString(759));
    SetDlgItemText(IDC_EDITLIB_GROUP_FRAME, dialString(760));
    SetDlgItemText(IDC_EDITLIB_ENABLED, dialString(761));
    SetDlgItemText(IDC_EDITLIB_PICTURE_LABEL, dialString(762));
    SetDlgItemText(IDC_EDITLIB_NAMES_FRAME, dialString(763));
    setUpLayout();
    if (m_data != nullptr)
        if (auto* pictures = static_cast<CComboBox*>(GetDlgItem(IDC_EDITLIB_PICTURE)))
            FillCombo(*pictures, m_data->pictures);
    showGroup(true, 0);
    // With no groups this is still 0; the range checks in storeGroup and OnRemove then refuse it.
    current_ = 0;
    return TRUE;
}

void DlgEditLibGroupsPage::setUpLayout()
{
    layout_.attach(this);
    layout_.setItemFlags(IDC_EDITLIB_GROUPS, 6, 3);
    layout_.setItemFlags(IDC_EDITLIB_NEW, 5, 3);
    layout_.setItemFlags(IDC_EDITLIB_REMOVE, 5, 3);
    layout_.setItemFlags(IDC_EDITLIB_GROUP_FRAME, 6, 6);
    layout_.setItemFlags(IDC_EDITLIB_ENABLED, 3, 3);
    layout_.setItemFlags(IDC_EDITLIB_NAMES_FRAME, 6, 6);
    layout_.setItemFlags(IDC_EDITLIB_NAMES, 6, 6);
    layout_.setItemFlags(IDC_EDITLIB_PICTURE_LABEL, 5, 3);
    layout_.setItemFlags(IDC_EDITLIB_PICTURE, 5, 3);
}

void DlgEditLibGroupsPage::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    layout_.relayout();
}

BOOL DlgEditLibGroupsPage::PreTranslateMessage(MSG* msg)
{
    // Escape ends the whole editor through the owner's OnOK, so it keeps the edits. The key is
    // swallowed even when no owner is found.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        CDialog* owner = nullptr;
        if (getDlgOwner(this, owner))
            owner->OnOK();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void DlgEditLibGroupsPage::enableControls(bool main, bool detail)
{
    for (int id : kMainControls)
        enableDlgItem(this, id, main);
    for (int id : kDetailControls)
        enableDlgItem(this, id, detail);
}

// Fills the controls from group index. Rebuild refills the list as well, which is needed after a
// group is added, removed or switched on or off.
bool DlgEditLibGroupsPage::showGroup(bool rebuild, int index)
{
    if (m_data == nullptr)
        return false;
    SectionGroupArray& groups = m_data->sectionGroups;
    if (rebuild) {
        groups_.ResetContent();
        for (int i = 0; i < groups.count(); ++i) {
            // List positions double as group indices, so the entries have to keep the order of the
            // array.
            groups_.AddString(groups.getName(i).c_str());
            groups_.SetCheck(i, groups.getEnabled(i));
        }
        groups_.SetCurSel(index);
    }
    // Tested after the rebuild, so that removing the last group still empties the list; index -1
    // then greys everything.
    if (index < 0 || index >= groups.count()) {
        enableControls(false, false);
        return false;
    }
    const bool enabled = groups.getEnabled(index);
    // A disabled group keeps its enabled box usable, or it could not be switched on again; only
    // picture and names are greyed.
    enableControls(true, enabled);
    CheckDlgButton(IDC_EDITLIB_ENABLED, enabled ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(IDC_EDITLIB_PICTURE, groups.getImage(index).c_str());
    setLibNames(names_, groups.getLangs(index));
    return true;
}

// Call this only while the controls show group index, for whatever they hold is written there.
bool DlgEditLibGroupsPage::storeGroup(int index)
{
    if (m_data == nullptr || index < 0 || index >= m_data->sectionGroups.count())
        return false;
    SectionGroupArray& groups = m_data->sectionGroups;
    groups.setEnabled(index, IsDlgButtonChecked(IDC_EDITLIB_ENABLED) == BST_CHECKED);
    CString picture;
    GetDlgItemText(IDC_EDITLIB_PICTURE, picture);
    groups.setImage(index, static_cast<const char*>(picture));
    groups.setLangs(index, getLibNames(names_));
    return true;
}

void DlgEditLibGroupsPage::OnGroupChange()
{
    // The list selection has already moved, but current_ still names the old entry, so its edits
    // go to the right group.
    storeCurrentGroup();
    const int chosen = groups_.GetCurSel();
    showGroup(false, chosen);
    current_ = chosen;
}

void DlgEditLibGroupsPage::OnNew()
{
    if (m_data == nullptr)
        return;
    storeCurrentGroup();
    m_data->sectionGroups.appendNewGrp();
    // The new group is the last: four groups after the append give index 3.
    current_ = m_data->sectionGroups.count() - 1;
    showGroup(true, current_);
}

void DlgEditLibGroupsPage::OnRemove()
{
    if (m_data == nullptr || current_ < 0 || current_ >= m_data->sectionGroups.count())
        return;
    m_data->sectionGroups.removeAt(current_);
    // The next group moves into the freed index. Removing the last of three (index 2) steps back
    // to 1, and removing the only one gives -1.
    if (current_ >= m_data->sectionGroups.count())
        current_ = m_data->sectionGroups.count() - 1;
    showGroup(true, current_);
}

void DlgEditLibGroupsPage::OnEnabled()
{
    const int shown = groups_.GetCurSel();
    storeGroup(shown);
    // The rebuild carries the flag just stored over to the tick in the list and to the greying of
    // the details.
    showGroup(true, shown);
}
