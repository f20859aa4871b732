// DlgLookUp.cpp - the look-up dialog and its exported starter.
#include "settingsdlg/DlgLookUp.h"

#include <FillCombo.h>
#include <Trx_Texts.h>

#include "frame/VlTempResourceGuard.h"
#include "resources/DlgLookUp_ids.h"
#include "common/Trx_ControlHelpers.h"

namespace {

// Runs the look-up form on a copy of the caller's data that is written back only when the dialog
// ends with IDOK. OnInitDialog spreads the copy over the controls; OK and the show-all button both
// collect it again through readBack, so only the result code tells them apart. The mode buttons do
// nothing but enable or disable the option box.
constexpr int kShowAllResult = 2;

}  // namespace

BEGIN_MESSAGE_MAP(DlgLookUp, CDialog)
ON_BN_CLICKED(IDC_LOOKUP_SHOW_ALL, &DlgLookUp::OnShowAll)
ON_BN_CLICKED(IDC_LOOKUP_MODE0, &DlgLookUp::OnMode)
ON_BN_CLICKED(IDC_LOOKUP_MODE1, &DlgLookUp::OnMode)
END_MESSAGE_MAP()

DlgLookUp::DlgLookUp(CWnd* parent) : CDialog(IDD_LOOKUP, parent)
{
}

CComboBox& DlgLookUp::combo(int id)
{
    // The cast is unchecked and the result is dereferenced at once, so id must name a combo box of
    // this template and the dialog window must exist.
    return *static_cast<CComboBox*>(GetDlgItem(id));
}

BOOL DlgLookUp::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(dialString(1499));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    SetDlgItemText(IDC_LOOKUP_FRAME, dialString(1500));
    SetDlgItemText(IDC_LOOKUP_TEXT1_LABEL, dialString(87));
    SetDlgItemText(IDC_LOOKUP_TEXT2_LABEL, string(2262));
    SetDlgItemText(IDC_LOOKUP_TEXT3_LABEL, string(2263));
    SetDlgItemText(IDC_LOOKUP_TEXT4_LABEL, dialString(95));
    SetDlgItemText(IDC_LOOKUP_TEXT5_LABEL, dialString(96));
    SetDlgItemText(IDC_LOOKUP_CHOICE2_LABEL, dialString(1501));
    SetDlgItemText(IDC_LOOKUP_MODE0, dialString(1516));
    SetDlgItemText(IDC_LOOKUP_MODE1, dialString(1517));
    SetDlgItemText(IDC_LOOKUP_OPTION, dialString(1502));
    SetDlgItemText(IDC_LOOKUP_SHOW_ALL, dialString(1503));

    const struct {
        int id;
        const Trx_StringArray& list;
        const Trx_String& text;
    } texts[] = {{IDC_LOOKUP_TEXT1, m_data.list1, m_data.text1},
                 {IDC_LOOKUP_TEXT2, m_data.list2, m_data.text2},
                 {IDC_LOOKUP_TEXT3, m_data.list3, m_data.text3},
                 {IDC_LOOKUP_TEXT4, m_data.list4, m_data.text4},
                 {IDC_LOOKUP_TEXT5, m_data.list5, m_data.text5}};
    for (const auto& t : texts) {
        FillCombo(combo(t.id), t.list);
        // Set as window text rather than as a selection, so a text that is missing from the list
        // can still be shown.
        combo(t.id).SetWindowText(t.text.c_str());
    }
    FillCombo(combo(IDC_LOOKUP_CHOICE), stringArr(dialString(88), dialString(89), dialString(1511)));
    combo(IDC_LOOKUP_CHOICE).SetCurSel(m_data.choice);
    FillCombo(combo(IDC_LOOKUP_CHOICE2), stringArr(dialString(1504), dialString(1505), dialString(1506)));
    combo(IDC_LOOKUP_CHOICE2).SetCurSel(m_data.secondChoice);
    // Any mode other than 0 ticks the second button, so a mode of 5 would come back from readBack
    // as 1.
    CheckRadioButton(IDC_LOOKUP_MODE0, IDC_LOOKUP_MODE1, m_data.mode == 0 ? IDC_LOOKUP_MODE0 : IDC_LOOKUP_MODE1);
    CheckDlgButton(IDC_LOOKUP_OPTION, m_data.option ? BST_CHECKED : BST_UNCHECKED);
    // Has to follow CheckRadioButton, because it reads the radio buttons and not m_data.mode.
    enableOption();
    return TRUE;
}

void DlgLookUp::readBack()
{
    m_data.text1 = dlgItemText(*this, IDC_LOOKUP_TEXT1);
    m_data.text2 = dlgItemText(*this, IDC_LOOKUP_TEXT2);
    m_data.text3 = dlgItemText(*this, IDC_LOOKUP_TEXT3);
    m_data.text4 = dlgItemText(*this, IDC_LOOKUP_TEXT4);
    m_data.text5 = dlgItemText(*this, IDC_LOOKUP_TEXT5);
    // With nothing selected GetCurSel gives CB_ERR, so the choice comes back as -1.
    m_data.choice = combo(IDC_LOOKUP_CHOICE).GetCurSel();
    m_data.secondChoice = combo(IDC_LOOKUP_CHOICE2).GetCurSel();
    m_data.mode = IsDlgButtonChecked(IDC_LOOKUP_MODE0) == BST_CHECKED ? 0 : 1;
    // Disabling the box does not clear its tick, so option can come back true together with mode
    // 1.
    m_data.option = IsDlgButtonChecked(IDC_LOOKUP_OPTION) == BST_CHECKED;
    // Clears a code left from an earlier run; OnShowAll sets its own only after this.
    m_data.resultCode = 0;
}

void DlgLookUp::OnOK()
{
    readBack();
    EndDialog(IDOK);
}

void DlgLookUp::OnShowAll()
{
    // Ends as OK does, but without OnOK's read-back, which would reset the code.
    readBack();
    m_data.resultCode = kShowAllResult;
    EndDialog(IDOK);
}

void DlgLookUp::OnMode()
{
    enableOption();
}

void DlgLookUp::enableOption()
{
    GetDlgItem(IDC_LOOKUP_OPTION)->EnableWindow(IsDlgButtonChecked(IDC_LOOKUP_MODE0) == BST_CHECKED);
}

bool StartDlgLookUp(VlLookUpDlgData& data)
{
    // Declared before the dialog and therefore destroyed after it, so the guard spans the dialog's
    // whole life.
    VlTempResourceGuard guard;
    DlgLookUp dialog(nullptr);
    dialog.m_data = data;
    if (dialog.DoModal() != IDOK)
        return false;
    data = dialog.m_data;
    return true;
}
