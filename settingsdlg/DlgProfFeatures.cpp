// DlgProfFeatures.cpp - the profile-features dialog and its exported starter.
#include "settingsdlg/DlgProfFeatures.h"

#include <FillCombo.h>
#include <Trx_Texts.h>
#include <VlLevelsDlgData.h>

#include "frame/VlTempResourceGuard.h"
#include "library/SectionHelpers.h"
#include "resources/DlgProfFeatures_ids.h"
#include "settingsdlg/DlgLevels.h"
#include "common/Trx_ControlHelpers.h"

namespace {

// Runs a form of a profile and up to four labelled values on a copy of the caller's data, which
// goes back only on OK. An empty label hides its row, and OnOK skips the same row, so its value
// comes back unchanged. Row 3 is a plain value or, in level mode, a level combo, and the check box
// can switch it to a second label and value. The level buttons open the levels dialog and then
// refill the level combos, which find their selection again by name.
void selectExact(CComboBox& combo, const Trx_String& text)
{
    // The search covers the whole list and ignores case. Without a match it gives CB_ERR (-1), and
    // SetCurSel(-1) clears the selection.
    combo.SetCurSel(combo.FindStringExact(-1, text.c_str()));
}

}  // namespace

BEGIN_MESSAGE_MAP(DlgProfFeatures, CDialog)
ON_BN_CLICKED(IDC_PROFFEAT_PICK, &DlgProfFeatures::OnPickProfile)
ON_BN_CLICKED(IDC_PROFFEAT_CHECK, &DlgProfFeatures::OnCheck)
ON_BN_CLICKED(IDC_PROFFEAT_LEVELS1, &DlgProfFeatures::OnLevels)
ON_BN_CLICKED(IDC_PROFFEAT_LEVELS3, &DlgProfFeatures::OnLevels)
END_MESSAGE_MAP()

DlgProfFeatures::DlgProfFeatures(CWnd* parent) : CDialog(IDD_PROF_FEATURES, parent)
{
}

void DlgProfFeatures::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PROFFEAT_PROFILE, m_profile);
    DDX_Control(dx, IDC_PROFFEAT_LEVEL1, m_level1);
    DDX_Control(dx, IDC_PROFFEAT_LEVEL3, m_level3);
}

int DlgProfFeatures::row3ValueId() const
{
    // OnInitDialog and OnOK both ask here, so row 3 is read from the same control it was written
    // to.
    return m_data.levelMode ? IDC_PROFFEAT_LEVEL3 : IDC_PROFFEAT_VALUE3;
}

BOOL DlgProfFeatures::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the three combo members; they cannot be
    // used before it.
    CDialog::OnInitDialog();
    SetWindowText(m_data.caption.c_str());
    SetDlgItemText(IDC_PROFFEAT_PROFILE_LABEL, dialString(1003));
    SetDlgItemText(IDC_PROFFEAT_PICK, dialString(969));
    SetDlgItemText(IDC_PROFFEAT_LABEL1, m_data.label1.c_str());
    SetDlgItemText(IDC_PROFFEAT_LABEL2, m_data.label2.c_str());
    SetDlgItemText(IDC_PROFFEAT_LABEL3, m_data.label3.c_str());
    SetDlgItemText(IDC_PROFFEAT_LABEL4, m_data.label4.c_str());
    SetDlgItemText(IDC_PROFFEAT_CHECK, m_data.checkText.c_str());
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    const Trx_String levelsText = Trx_String(dialString(329)) + "...";
    SetDlgItemText(IDC_PROFFEAT_LEVELS1, levelsText.c_str());
    SetDlgItemText(IDC_PROFFEAT_LEVELS3, levelsText.c_str());

    fillSectionCombo(m_profile, m_sectionNames, m_data.profileName);
    // The lists must be filled before the selectExact calls below, which can only select a name
    // that is already in the list.
    fillLevelCombos();

    showRow(!m_data.label1.isEmpty(), IDC_PROFFEAT_LABEL1, IDC_PROFFEAT_LEVEL1, m_data.value1);
    selectExact(m_level1, m_data.value1);
    showRow(!m_data.label2.isEmpty(), IDC_PROFFEAT_LABEL2, IDC_PROFFEAT_VALUE2, m_data.value2);
    showRow(!m_data.label3.isEmpty(), IDC_PROFFEAT_LABEL3, row3ValueId(),
            m_data.checkValue ? m_data.value3Ticked : m_data.value3);
    if (m_data.levelMode)
        selectExact(m_level3, m_data.value3);
    showRow(!m_data.label4.isEmpty(), IDC_PROFFEAT_LABEL4, IDC_PROFFEAT_VALUE4, m_data.value4);

    if (m_data.checkText.isEmpty())
        GetDlgItem(IDC_PROFFEAT_CHECK)->ShowWindow(SW_HIDE);
    else
        CheckDlgButton(IDC_PROFFEAT_CHECK, m_data.checkValue ? BST_CHECKED : BST_UNCHECKED);
    // Comes after the box has been ticked, because applyCheck reads the box and not
    // m_data.checkValue.
    applyCheck();
    return TRUE;
}

void DlgProfFeatures::showRow(bool shown, int labelId, int valueId, const Trx_String& value)
{
    if (shown) {
        SetDlgItemText(valueId, value.c_str());
        return;
    }
    GetDlgItem(labelId)->ShowWindow(SW_HIDE);
    GetDlgItem(valueId)->ShowWindow(SW_HIDE);
}

void DlgProfFeatures::fillLevelCombos()
{
    // Selections are kept by name: after levels were added or deleted the
    // same position may name another level.
    const Trx_String level1 = dlgItemText(*this, IDC_PROFFEAT_LEVEL1);
    // The shown name is read before the list is replaced. A level that is gone leaves the combo
    // without a selection.
    FillCombo(m_level1, m_data.levels);
    selectExact(m_level1, level1);
    if (m_data.levelMode) {
        const Trx_String level3 = dlgItemText(*this, IDC_PROFFEAT_LEVEL3);
        FillCombo(m_level3, m_data.levels);
        selectExact(m_level3, level3);
        // showRow only handles the control that row3ValueId names, so the unused one of the two
        // row 3 controls is hidden here.
        GetDlgItem(IDC_PROFFEAT_VALUE3)->ShowWindow(SW_HIDE);
    } else {
        m_level3.ShowWindow(SW_HIDE);
        GetDlgItem(IDC_PROFFEAT_LEVELS3)->ShowWindow(SW_HIDE);
    }
}

void DlgProfFeatures::applyCheck()
{
    // An empty ticked label means that the box does not affect row 3 at all.
    if (m_data.label3Ticked.isEmpty())
        return;
    const bool ticked = IsDlgButtonChecked(IDC_PROFFEAT_CHECK) == BST_CHECKED;
    SetDlgItemText(IDC_PROFFEAT_LABEL3, (ticked ? m_data.label3Ticked : m_data.label3).c_str());
    // The stored value of the new state replaces whatever the edit held. An empty ticked value
    // leaves the edit alone, so only the label changes.
    if (!m_data.value3Ticked.isEmpty())
        SetDlgItemText(IDC_PROFFEAT_VALUE3, (ticked ? m_data.value3Ticked : m_data.value3).c_str());
}

void DlgProfFeatures::OnCheck()
{
    applyCheck();
}

void DlgProfFeatures::OnPickProfile()
{
    pickProfileIntoCombo(m_profile, m_sectionNames);
}

void DlgProfFeatures::OnLevels()
{
    VlLevelsDlgData levels;
    levels.initialize(m_data.transaction);
    // Cancelling the levels dialog leaves this form's levels and combos as they were.
    if (!StartDlgLevels(levels))
        return;
    levels.setRealLevels();
    m_data.getAllLevels();
    // Comes last because it fills the combos from m_data.levels.
    fillLevelCombos();
}

void DlgProfFeatures::OnOK()
{
    Trx_String profile;
    // Without a usable selection the profile name that came in is kept.
    if (getComboSelection(m_profile, m_sectionNames, profile))
        m_data.profileName = profile;
    // Must be updated before row 3 is read, since it decides which member receives that row's
    // text.
    if (!m_data.checkText.isEmpty())
        m_data.checkValue = IsDlgButtonChecked(IDC_PROFFEAT_CHECK) == BST_CHECKED;
    if (!m_data.label1.isEmpty())
        m_data.value1 = dlgItemText(*this, IDC_PROFFEAT_LEVEL1);
    if (!m_data.label2.isEmpty())
        m_data.value2 = dlgItemText(*this, IDC_PROFFEAT_VALUE2);
    // With the box ticked the text goes into value3Ticked and value3 keeps its old content;
    // unticked, it is the other way round.
    if (!m_data.label3.isEmpty())
        (m_data.checkValue ? m_data.value3Ticked : m_data.value3) = dlgItemText(*this, row3ValueId());
    if (!m_data.label4.isEmpty())
        m_data.value4 = dlgItemText(*this, IDC_PROFFEAT_VALUE4);
    EndDialog(IDOK);
}

bool StartDlgProfFeatures(DlgProfFeaturesData& data)
{
    VlTempResourceGuard guard;
    DlgProfFeatures dialog(nullptr);
    dialog.m_data = data;
    if (dialog.DoModal() != IDOK)
        return false;
    data = dialog.m_data;
    return true;
}
