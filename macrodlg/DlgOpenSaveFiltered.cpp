// DlgOpenSaveFiltered.cpp - the dialog that picks a file of one folder from prepared name lists.
#include "macrodlg/DlgOpenSaveFiltered.h"

#include <DialogSizes.h>
#include <FillCombo.h>
#include <TimeAndFileHelpers.h>
#include <Trx_Texts.h>
#include <warnInvalidFileName.h>

#include <iterator>

#include "common/Trx_ControlHelpers.h"
#include "common/Trx_FileHelpers.h"
#include "resources/DlgOpenSaveFiltered_ids.h"

namespace {

// Lets the user pick a name from one of two prepared lists, or type one when saving, and deletes
// files on request. The check box decides through shownList which list fills the list box and is
// used to translate a selection into a name. Selecting an entry copies its name into the name
// field, and OnOK takes the result from that field in both modes. StartDlgOpenSaveFiltered copies
// the caller's lists in and out around the modal run.
constexpr const char* kSizeKey = "DLG_OPENSAVEFILTERED";

using B = CResizer::CBorder;
const CResizer::CBorderInfo kResizeTable[] = {
    {IDC_OPENSAVE_LIST, B{1, 0, 1}, B{1, 0, 2}, B{1, 0, 3}, B{1, 0, 4}},
    {IDC_OPENSAVE_DELETE, B{1, 0, 3}, B{1, 0, 2}, B{3, 0, 3}, B{4, 0, 2}},
    {IDC_OPENSAVE_NAME, B{1, 0, 1}, B{1, 0, 4}, B{1, 0, 3}, B{4, 0, 4}},
    {IDC_OPENSAVE_SECOND_LIST, B{1, 0, 1}, B{1, 0, 4}, B{1, 0, 3}, B{4, 0, 4}},
    {IDOK, B{1, 0, 3}, B{1, 0, 4}, B{3, 0, 3}, B{4, 0, 4}},
    {IDCANCEL, B{1, 0, 3}, B{1, 0, 4}, B{3, 0, 3}, B{4, 0, 4}},
};

// Removes at most one entry; a name that is not in the list leaves it unchanged, so callers need
// not know which list holds it.
void removeFirstEqual(Trx_StringArray& list, const Trx_String& name)
{
    int index = -1;
    if (list.find(name, index, false))
        list.removeAt(index);
}

}  // namespace

BEGIN_MESSAGE_MAP(DlgOpenSaveFiltered, CDialog)
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_LBN_SELCHANGE(IDC_OPENSAVE_LIST, &DlgOpenSaveFiltered::OnSelChangeList)
ON_LBN_DBLCLK(IDC_OPENSAVE_LIST, &DlgOpenSaveFiltered::OnDblClkList)
ON_BN_CLICKED(IDC_OPENSAVE_SECOND_LIST, &DlgOpenSaveFiltered::OnSecondList)
ON_BN_CLICKED(IDC_OPENSAVE_DELETE, &DlgOpenSaveFiltered::OnDelete)
END_MESSAGE_MAP()

DlgOpenSaveFiltered::DlgOpenSaveFiltered(CWnd* parent) : CDialog(IDD_OPENSAVEFILTERED, parent)
{
}

DlgOpenSaveFiltered::~DlgOpenSaveFiltered() = default;

BOOL DlgOpenSaveFiltered::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(IDC_OPENSAVE_LIST, this);
    setupIconButton(this, &m_delete, IDC_OPENSAVE_DELETE, IDI_OPENSAVE_DELETE, "Selectie verwijderen...");
    // The size at this point becomes the minimum for resizing, so it is taken before ChangeDlgSize
    // applies the stored size. Until then the default of 50 by 50 answers WM_GETMINMAXINFO, which
    // can arrive before OnInitDialog.
    getDlgSize(this, m_minWidth, m_minHeight, true);
    m_resizer.Init(this, kResizeTable, static_cast<int>(std::size(kResizeTable)));
    fillList();
    if (m_saveMode) {
        SetWindowText(dialString(1127));
    } else {
        // When opening, the name can come only from a list selection, so the save checks in OnOK
        // are not needed there.
        GetDlgItem(IDC_OPENSAVE_NAME)->EnableWindow(FALSE);
        SetWindowText(dialString(1126));
    }
    SetDlgItemText(IDC_OPENSAVE_SECOND_LIST, dialString(1498));
    SetDlgItemText(IDOK, dialString(m_saveMode ? 842 : 841));
    SetDlgItemText(IDCANCEL, dialString(2));
    ChangeDlgSize(this, kSizeKey, false);
    return TRUE;
}

const Trx_StringArray& DlgOpenSaveFiltered::shownList() const
{
    return IsDlgButtonChecked(IDC_OPENSAVE_SECOND_LIST) == BST_CHECKED ? m_list2 : m_list1;
}

void DlgOpenSaveFiltered::fillList()
{
    FillList(m_list, shownList());
}

Trx_String DlgOpenSaveFiltered::pathOf(const Trx_String& name) const
{
    return m_folder + name + m_extension;
}

void DlgOpenSaveFiltered::OnSelChangeList()
{
    const Trx_StringArray& shown = shownList();
    // The list box position is used directly as an array index, so both must have the same order.
    // Without a selection it is -1, and the name field keeps its text.
    int selected = m_list.GetCurSel();
    if (selected >= 0 && selected < shown.logicalLength)
        SetDlgItemText(IDC_OPENSAVE_NAME, shown[selected].c_str());
}

void DlgOpenSaveFiltered::OnDblClkList()
{
    // The first click of the pair has already sent LBN_SELCHANGE and filled the name field, so
    // this goes through the same checks as the OK button.
    OnOK();
}

void DlgOpenSaveFiltered::OnSecondList()
{
    fillList();
}

bool DlgOpenSaveFiltered::confirmOverwrite() const
{
    Trx_String text = dialString(1128);
    text.append("\n");
    // The question gets an extra line when the existing file's name is missing from list 1, even
    // if list 2 has it.
    if (!m_list1.contains(m_name, false))
        text.append(dialString(1129)).append("\n");
    text.append("\n").append(dialString(1130)).append("\n");
    // No and Cancel both count as a refusal and return to the dialog. The cast is needed because
    // MessageBox is not a const method.
    return const_cast<DlgOpenSaveFiltered*>(this)->MessageBox(text.c_str(), dialString(1131),
                                                              MB_YESNOCANCEL | MB_ICONEXCLAMATION) == IDYES;
}

void DlgOpenSaveFiltered::OnOK()
{
    CString typed;
    GetDlgItemText(IDC_OPENSAVE_NAME, typed);
    m_name = static_cast<const char*>(typed);
    // An empty name does nothing and keeps the dialog open.
    if (m_name.isEmpty())
        return;
    if (m_saveMode) {
        // The name is checked before a path is built from it; a refusal leaves the dialog open for
        // another try.
        if (warnInvalidFileName(m_name))
            return;
        if (fileExists(pathOf(m_name).str()) && !confirmOverwrite())
            return;
    }
    CDialog::OnOK();
}

void DlgOpenSaveFiltered::OnDelete()
{
    // Only the selected entry's file: a typed name could reach past the folder.
    const Trx_StringArray& shown = shownList();
    int selected = m_list.GetCurSel();
    if (selected < 0 || selected >= shown.logicalLength || shown[selected].isEmpty())
        return;
    // A copy, because shown refers to one of the two lists: after the removal from that list, the
    // same index would mean another name or none.
    const Trx_String name = shown[selected];
    Trx_String text = dialString(1132);
    text.append(" \"").append(name).append("\" ").append(dialString(1133)).append("\n");
    text.append(dialString(1134)).append("\n");
    if (MessageBox(text.c_str(), dialString(1135), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    // When the file cannot be deleted, both lists keep the name.
    if (!deleteFile(pathOf(name)))
        return;
    removeFirstEqual(m_list1, name);
    removeFirstEqual(m_list2, name);
    fillList();
}

void DlgOpenSaveFiltered::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    m_resizer.Move();
}

void DlgOpenSaveFiltered::OnGetMinMaxInfo(MINMAXINFO* info)
{
    info->ptMinTrackSize.x = m_minWidth;
    info->ptMinTrackSize.y = m_minHeight;
}

void DlgOpenSaveFiltered::OnDestroy()
{
    WriteDlgSize(this, kSizeKey);
    CDialog::OnDestroy();
}

bool StartDlgOpenSaveFiltered(bool saveMode, const Trx_String& folder, const Trx_String& extension,
                              Trx_StringArray& list1, Trx_StringArray& list2, Trx_String& name)
{
    DlgOpenSaveFiltered dialog;
    dialog.m_saveMode = saveMode;
    dialog.m_folder = folder;
    dialog.m_extension = extension;
    dialog.m_list1 = list1;
    dialog.m_list2 = list2;
    bool ok = dialog.DoModal() == IDOK;
    list1 = dialog.m_list1;
    list2 = dialog.m_list2;
    // After a cancel the caller's name stays untouched, unlike the lists.
    if (ok)
        name = dialog.m_name;
    return ok;
}
