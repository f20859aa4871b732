// DlgProfCuts.cpp - the dialog that previews and removes the cuts of a profile in the drawing.
#include "macrodlg/DlgProfCuts.h"

#include <DlgCtrlHelpers.h>
#include <FillCombo.h>
#include <Trx_Texts.h>

#include <algorithm>

#include "common/Trx_ControlHelpers.h"
#include "frame/VlTempResourceGuard.h"
#include "resources/DlgProfCuts_ids.h"

// Shows the cuts of one profile in a combo box, draws a preview of the selected cut and removes
// cuts on request. m_current is the index of the cut last previewed, or -1 for none, and is the
// index whose preview is taken away on a change. While m_removePreviews is set, old previews
// disappear on a new selection, on a change of profile and on closing. The global carries that
// choice to the next run.
bool gRemoveCutPreviews = true;

BEGIN_MESSAGE_MAP(DlgProfCuts, CAcUiDialog)
ON_WM_DESTROY()
ON_CBN_SELCHANGE(IDC_PROFCUTS_CUTS, &DlgProfCuts::OnSelChangeCuts)
ON_BN_CLICKED(IDC_PROFCUTS_KEEP_PREVIEWS, &DlgProfCuts::OnKeepPreviews)
ON_BN_CLICKED(IDC_PROFCUTS_REMOVE, &DlgProfCuts::OnRemoveCut)
ON_BN_CLICKED(IDC_PROFCUTS_PICK, &DlgProfCuts::OnOtherProfile)
END_MESSAGE_MAP()

DlgProfCuts::DlgProfCuts(CWnd* parent) : CAcUiDialog(IDD_PROF_CUTS, parent)
{
}

DlgProfCuts::~DlgProfCuts() = default;

BOOL DlgProfCuts::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    m_cuts.SubclassDlgItem(IDC_PROFCUTS_CUTS, this);
    setupIconButton(this, &m_pick, IDC_PROFCUTS_PICK, IDI_PROFCUTS_PICK, dialString(1121));
    setupIconButton(this, &m_remove, IDC_PROFCUTS_REMOVE, IDI_PROFCUTS_REMOVE, dialString(1122));
    SetWindowText(dialString(1123));
    SetDlgItemText(IDC_PROFCUTS_PICK, dialString(1124));
    SetDlgItemText(IDC_PROFCUTS_KEEP_PREVIEWS, dialString(1125));
    SetDlgItemText(IDOK, dialString(285));
    fillCuts();
    selectCut(0);
    // The check box means keep, the member means remove, so the two are inverted here and in
    // OnKeepPreviews.
    CheckDlgButton(IDC_PROFCUTS_KEEP_PREVIEWS, m_removePreviews ? BST_UNCHECKED : BST_CHECKED);
    return TRUE;
}

void DlgProfCuts::fillCuts()
{
    Trx_StringArray descs;
    m_data.getCutDescs(descs);
    FillCombo(m_cuts, descs);
}

void DlgProfCuts::selectCut(int index)
{
    const int count = m_cuts.GetCount();
    if (count <= 0) {
        m_current = -1;
        return;
    }
    // Keeps the selection near a removed cut: if index 2 of three cuts goes, two remain and 2
    // becomes 1.
    m_current = std::clamp(index, 0, count - 1);
    m_cuts.SetCurSel(m_current);
    m_data.drawCutPreview(m_current);
}

void DlgProfCuts::OnSelChangeCuts()
{
    if (m_removePreviews && m_current >= 0)
        m_data.removeCutPreview(m_current);
    m_current = m_cuts.GetCurSel();
    if (m_current >= 0)
        m_data.drawCutPreview(m_current);
}

void DlgProfCuts::OnKeepPreviews()
{
    m_removePreviews = IsDlgButtonChecked(IDC_PROFCUTS_KEEP_PREVIEWS) != BST_CHECKED;
}

void DlgProfCuts::OnRemoveCut()
{
    // With the last cut gone there is nothing to remove: the sibling is not
    // to be handed an index outside the profile's cuts.
    const int selected = m_cuts.GetCurSel();
    if (selected < 0)
        return;
    // The preview goes before the cut, while m_current still refers to the cut it was drawn for.
    if (m_removePreviews && m_current >= 0)
        m_data.removeCutPreview(m_current);
    m_data.removeCut(selected);
    fillCuts();
    selectCut(m_current);
}

void DlgProfCuts::OnOtherProfile()
{
    if (m_removePreviews)
        m_data.removeAllCutPreviews();
    // Hidden so the user can pick in the drawing. A failed pick skips the refill but still ends
    // the editor command and shows the dialog again.
    ShowWindow(SW_HIDE);
    BeginEditorCommand();
    if (m_data.selectOtherProf()) {
        fillCuts();
        selectCut(m_current);
    }
    CompleteEditorCommand(TRUE);
    ShowWindow(SW_SHOW);
}

void DlgProfCuts::OnDestroy()
{
    CAcUiDialog::OnDestroy();
    if (m_removePreviews)
        m_data.removeAllCutPreviews();
}

bool StartEditProfCutsDlg(DlgProfCutsData& data)
{
    // Declared before the dialog, so it outlives it.
    VlTempResourceGuard guard;
    DlgProfCuts dialog;
    dialog.m_data.profile = data.profile;
    dialog.m_removePreviews = gRemoveCutPreviews;
    // The preview choice is remembered only after OK; any other ending leaves the global as it
    // was.
    if (dialog.DoModal() != IDOK)
        return false;
    gRemoveCutPreviews = dialog.m_removePreviews;
    return true;
}
