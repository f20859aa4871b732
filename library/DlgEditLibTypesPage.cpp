// DlgEditLibTypesPage.cpp - the section-types page of the section-library editor.
#include "library/DlgEditLibTypesPage.h"

#include "DlgEditLibData.h"
#include "DlgOwner.h"
#include "FillCombo.h"
#include "MacroLangs.h"
#include "Trx_Texts.h"
#include "common/Trx_ControlHelpers.h"
#include "library/LibNamesGrid.h"
#include "resources/DlgEditLibSections_ids.h"

namespace {

// Edits the section types held in m_data through a type list and a set of detail controls. The
// controls hold one type at a time, and current_ remembers which one, so storeType copies them
// back before showType loads another. Refilling the group combo also replaces groupIds_, which
// both methods use to translate between combo entries and group ids. Without data the methods
// return early and leave the controls alone.
constexpr int kMainControls[] = {IDC_EDITLIB_TYPE_FRAME, IDC_EDITLIB_ENABLED};
// These follow the type's own enabled flag, while the main controls need only a valid type.
constexpr int kDetailControls[] = {IDC_EDITLIB_NAMES_FRAME, IDC_EDITLIB_NAMES,       IDC_EDITLIB_PICTURE_LABEL,
                                   IDC_EDITLIB_PICTURE,     IDC_EDITLIB_GROUP_LABEL, IDC_EDITLIB_TYPE_GROUP,
                                   IDC_EDITLIB_TABLE_LABEL, IDC_EDITLIB_TYPE_TABLE};

// The type's name in the current language, else its first one.
Trx_String typeName(const SectionType& type)
{
    // Stays -1 when the current language is not in the list. The names array can also be shorter
    // than the language list, so both bounds are checked.
    int lang = -1;
    gMacroLangs.GetAllLanguages().find(gMacroLangs.GetCurLanguage(), lang, false);
    if (lang >= 0 && lang < type.names.logicalLength)
        return type.names[lang];
    return type.names.logicalLength > 0 ? type.names[0] : Trx_String();
}

}  // namespace

BEGIN_MESSAGE_MAP(DlgEditLibTypesPage, CDialog)
ON_WM_SIZE()
ON_CBN_SELCHANGE(IDC_EDITLIB_TYPES, &DlgEditLibTypesPage::OnTypeChange)
ON_BN_CLICKED(IDC_EDITLIB_NEW, &DlgEditLibTypesPage::OnNew)
ON_BN_CLICKED(IDC_EDITLIB_REMOVE, &DlgEditLibTypesPage::OnRemove)
ON_BN_CLICKED(IDC_EDITLIB_ENABLED, &DlgEditLibTypesPage::OnEnabled)
END_MESSAGE_MAP()

DlgEditLibTypesPage::DlgEditLibTypesPage(CWnd* parent) : CDialog(IDD_EDITLIB_TYPES, parent)
{
}

DlgEditLibTypesPage::~DlgEditLibTypesPage() = default;

BOOL DlgEditLibTypesPage::OnInitDialog()
{
    // The base call comes first; the steps below work on the page's controls.
    CDialog::OnInitDialog();
    // The list and the names grid must be ready before refreshTypeGroups, which goes on to
    // showType and fills both.
    types_.SubclassDlgItem(IDC_EDITLIB_TYPES, this);
    createLibNamesGrid(names_, this, IDC_EDITLIB_NAMES);
    SetDlgItemText(IDC_EDITLIB_NEW, dialString(764));
    SetDlgItemText(IDC_EDITLIB_REMOVE, dialString(765));
    SetDlgItemText(IDC_EDITLIB_TYPE_FRAME, dialString(760));
    SetDlgItemText(IDC_EDITLIB_ENABLED, dialString(761));
    SetDlgItemText(IDC_EDITLIB_PICTURE_LABEL, dialString(762));
    SetDlgItemText(IDC_EDITLIB_GROUP_LABEL, dialString(769));
    SetDlgItemText(IDC_EDITLIB_TABLE_LABEL, dialString(770));
    SetDlgItemText(IDC_EDITLIB_NAMES_FRAME, dialString(771));
    setUpLayout();
    // The picture combo is filled nowhere else in this class, so m_data has to be set before the
    // dialog is created.
    if (m_data != nullptr) {
        if (auto* pictures = static_cast<CComboBox*>(GetDlgItem(IDC_EDITLIB_PICTURE)))
            FillCombo(*pictures, m_data->pictures);
        if (auto* tables = static_cast<CComboBox*>(GetDlgItem(IDC_EDITLIB_TYPE_TABLE)))
            FillCombo(*tables, m_data->profileTables);
    }
    // Nothing is stored here because the controls do not hold a type yet.
    refreshTypeGroups(false);
    // Matches the type 0 just shown. With an empty type list, isType rejects 0 and later stores do
    // nothing.
    current_ = 0;
    return TRUE;
}

void DlgEditLibTypesPage::setUpLayout()
{
    layout_.attach(this);
    layout_.setItemFlags(IDC_EDITLIB_TYPES, 6, 3);
    layout_.setItemFlags(IDC_EDITLIB_NEW, 5, 3);
    layout_.setItemFlags(IDC_EDITLIB_REMOVE, 5, 3);
    layout_.setItemFlags(IDC_EDITLIB_TYPE_FRAME, 6, 6);
    layout_.setItemFlags(IDC_EDITLIB_ENABLED, 6, 3);
    layout_.setItemFlags(IDC_EDITLIB_NAMES_FRAME, 6, 6);
    layout_.setItemFlags(IDC_EDITLIB_NAMES, 6, 6);
    for (int id : {IDC_EDITLIB_PICTURE_LABEL, IDC_EDITLIB_PICTURE, IDC_EDITLIB_GROUP_LABEL, IDC_EDITLIB_TYPE_GROUP,
                   IDC_EDITLIB_TABLE_LABEL, IDC_EDITLIB_TYPE_TABLE})
        layout_.setItemFlags(id, 5, 3);
}

void DlgEditLibTypesPage::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    layout_.relayout();
}

BOOL DlgEditLibTypesPage::PreTranslateMessage(MSG* msg)
{
    // OnOK and OnCancel of this page are empty, so Escape is passed to the owner's OnOK instead.
    // The key is consumed even when no owner is found.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        CDialog* owner = nullptr;
        if (getDlgOwner(this, owner))
            owner->OnOK();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

// Also rejects the -1 that a combo reports for no selection, so callers can pass GetCurSel results
// directly.
bool DlgEditLibTypesPage::isType(int index) const
{
    return m_data != nullptr && index >= 0 && index < m_data->sectionTypes.logicalLength;
}

void DlgEditLibTypesPage::enableControls(bool main, bool detail)
{
    for (int id : kMainControls)
        enableDlgItem(this, id, main);
    for (int id : kDetailControls)
        enableDlgItem(this, id, detail);
}

// With rebuild the list is refilled and index selected in it; without it only the detail controls
// change, which is enough when the user has just picked an entry.
bool DlgEditLibTypesPage::showType(bool rebuild, int index)
{
    if (m_data == nullptr)
        return false;
    Trx_Array<SectionType>& types = m_data->sectionTypes;
    if (rebuild) {
        types_.ResetContent();
        for (int i = 0; i < types.logicalLength; ++i) {
            // Entry i must stand for type i, since the check below and all later selections use
            // the list position as the array index.
            types_.AddString(typeName(types[i]).c_str());
            types_.SetCheck(i, types[i].enabled);
        }
        types_.SetCurSel(index);
    }
    // Reached with -1 after the last type is removed. The controls are disabled but keep their old
    // contents.
    if (!isType(index)) {
        enableControls(false, false);
        return false;
    }
    const SectionType& type = types[index];
    enableControls(true, type.enabled);
    // CheckDlgButton sends no click notification, so this does not run OnEnabled.
    CheckDlgButton(IDC_EDITLIB_ENABLED, type.enabled ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(IDC_EDITLIB_PICTURE, type.pictureName.c_str());
    // Combo entry i belongs to groupIds_[i]. A group id that is not listed, such as -1, gives -1
    // here and clears the selection.
    if (auto* groups = static_cast<CComboBox*>(GetDlgItem(IDC_EDITLIB_TYPE_GROUP)))
        groups->SetCurSel(groupIds_.find(type.groupId));
    SetDlgItemText(IDC_EDITLIB_TYPE_TABLE, type.tableName.c_str());
    setLibNames(names_, type.names);
    return true;
}

// Overwrites every field of the type from the controls, so index must be the type they currently
// show; another index would receive the wrong values.
bool DlgEditLibTypesPage::storeType(int index)
{
    if (!isType(index))
        return false;
    SectionType& type = m_data->sectionTypes[index];
    type.enabled = IsDlgButtonChecked(IDC_EDITLIB_ENABLED) == BST_CHECKED;
    type.pictureName = dlgItemText(*this, IDC_EDITLIB_PICTURE);
    const auto* groups = static_cast<CComboBox*>(GetDlgItem(IDC_EDITLIB_TYPE_GROUP));
    const int chosen = groups != nullptr ? groups->GetCurSel() : -1;
    // With ids {10, 20}, entry 1 stores 20; no selection or a missing combo stores -1, meaning no
    // group.
    type.groupId = chosen >= 0 && chosen < groupIds_.length() ? groupIds_[chosen] : -1;
    type.tableName = dlgItemText(*this, IDC_EDITLIB_TYPE_TABLE);
    type.names = getLibNames(names_);
    return true;
}

void DlgEditLibTypesPage::refreshTypeGroups(bool storeFirst)
{
    if (m_data == nullptr)
        return;
    int index = 0;
    // Storing has to happen before namesOfAllGroups replaces groupIds_, because storeType reads
    // the group id from the combo position and the old ids.
    if (storeFirst) {
        index = types_.GetCurSel();
        storeType(index);
    }
    Trx_StringArray names;
    m_data->sectionGroups.namesOfAllGroups(names, groupIds_);
    if (auto* groups = static_cast<CComboBox*>(GetDlgItem(IDC_EDITLIB_TYPE_GROUP)))
        FillCombo(*groups, names);
    showType(true, index);
}

void DlgEditLibTypesPage::setTableList(const Trx_StringArray& names)
{
    auto* tables = static_cast<CComboBox*>(GetDlgItem(IDC_EDITLIB_TYPE_TABLE));
    if (tables == nullptr)
        return;
    // The text is put back after the refill, even when the new list does not contain it.
    const Trx_String kept = dlgItemText(*this, IDC_EDITLIB_TYPE_TABLE);
    FillCombo(*tables, names);
    tables->SetWindowText(kept.c_str());
}

void DlgEditLibTypesPage::OnTypeChange()
{
    // The list already points at the new choice, but the controls still hold the previous type.
    // That is why this stores to current_ and not to the selection.
    storeCurrentType();
    const int chosen = types_.GetCurSel();
    showType(false, chosen);
    current_ = chosen;
}

void DlgEditLibTypesPage::OnNew()
{
    if (m_data == nullptr)
        return;
    // Saves edits of the shown type before the new one replaces them in the controls.
    storeCurrentType();
    SectionType type;
    type.enabled = true;
    type.groupId = -1;
    type.names = dialStringAllLangs(764);
    m_data->sectionTypes.append(type);
    // The new type is the last one: with three types before, its index is 3.
    current_ = m_data->sectionTypes.logicalLength - 1;
    showType(true, current_);
}

void DlgEditLibTypesPage::OnRemove()
{
    if (!isType(current_))
        return;
    // The controls are not stored first, as their values belong to the type being removed.
    m_data->sectionTypes.removeAt(current_);
    // Removing index 2 of three types moves to 1; removing the only type gives -1, which makes
    // showType disable the controls.
    if (current_ >= m_data->sectionTypes.logicalLength)
        current_ = m_data->sectionTypes.logicalLength - 1;
    showType(true, current_);
}

void DlgEditLibTypesPage::OnEnabled()
{
    const int shown = types_.GetCurSel();
    // Stored first because showType reads the flag from the data; the rebuild then updates the
    // check mark in the list and the state of the detail controls.
    storeType(shown);
    showType(true, shown);
}
