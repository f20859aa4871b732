// DlgDstvPointGroups.cpp - the list of DSTV weld-point groups
#include "settingsdlg/DlgDstvPointGroups.h"

#include <ObjectExportFiles.h>
#include <TimeAndFileHelpers.h>
#include <Trx_Texts.h>

#include <string>

#include "common/DlgTextInput.h"
#include "resources/DlgDstvPointGroups_ids.h"
#include "settingsdlg/DlgDstvPointEditor.h"
#include "settingsdlg/FileNameCheck.h"

BEGIN_MESSAGE_MAP(DlgDstvPointGroups, CDialog)
ON_BN_CLICKED(IDC_DSTVGROUPS_NEW, &DlgDstvPointGroups::OnNewGroup)
ON_BN_CLICKED(IDC_DSTVGROUPS_DELETE, &DlgDstvPointGroups::OnDeleteGroup)
ON_BN_CLICKED(IDC_DSTVGROUPS_EDIT, &DlgDstvPointGroups::OnEditGroup)
ON_BN_CLICKED(IDC_DSTVGROUPS_STANDARD, &DlgDstvPointGroups::OnMakeStandard)
END_MESSAGE_MAP()

DlgDstvPointGroups::DlgDstvPointGroups(CWnd* parent) : CDialog(IDD_DSTV_POINT_GROUPS, parent)
{
}

BOOL DlgDstvPointGroups::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The combo is attached here and not through data exchange, so this has to come before
    // refreshGroups uses m_groups.
    m_groups.SubclassDlgItem(IDC_DSTVGROUPS_LIST, this);
    SetWindowText(dialString(863));
    SetDlgItemText(IDC_DSTVGROUPS_STANDARD, dialString(861));
    SetDlgItemText(IDC_DSTVGROUPS_EDIT, dialString(862));
    SetDlgItemText(IDOK, dialString(285));
    // New, delete and make standard have changed the files by the time the dialog closes, so there
    // is nothing for a cancel button to take back.
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->ShowWindow(SW_HIDE);
    refreshGroups(0);
    return TRUE;
}

// Rebuilds the list from the files each time instead of patching it, so it shows what is on disk
// after a change. Clearing the content also drops the old check mark.
void DlgDstvPointGroups::refreshGroups(int index)
{
    Trx_StringArray names;
    m_files.getAllDstvPointsFiles(names);
    m_groups.ResetContent();
    for (int i = 0; i < names.logicalLength; ++i)
        m_groups.AddString(names[i].c_str());
    // The extension is removed because the listed names carry none; the handlers add ".dat"
    // themselves.
    Trx_String standard = m_files.getStandardDstvPointsFile();
    removeExtension(standard);
    int found = -1;
    if (!standard.isEmpty() && names.find(standard, found, false))
        m_groups.SetCheck(found, TRUE);
    // An index of -1, or one past the end, leaves no group selected, and the group actions then do
    // nothing.
    m_groups.SetCurSel(index);
}

bool DlgDstvPointGroups::selectedGroup(Trx_String& name)
{
    int index = m_groups.GetCurSel();
    if (index < 0)
        return false;
    CString text;
    m_groups.GetLBText(index, text);
    name = Trx_String(text.GetString());
    // Listed names are file names already; checked again because the path is formed from them.
    return isPlainFileName(name);
}

void DlgDstvPointGroups::OnNewGroup()
{
    DlgTextInput input(this);
    input.caption = dialString(87);
    input.prompt = dialString(864);
    input.text = dialString(171);
    input.okText = dialString(1);
    input.cancelText = dialString(2);
    if (input.DoModal() != IDOK)
        return;
    Trx_String name = input.text;
    Trx_StringArray names;
    m_files.getAllDstvPointsFiles(names);
    // Without this check the empty file written below would replace an existing group of that name
    // and lose its points.
    if (names.contains(name, false)) {
        std::string text = std::string(dialString(857)) + ".\n" + dialString(858) + ".";
        MessageBox(text.c_str(), dialString(856), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Tested before the name becomes part of a path; up to here nothing has been written.
    if (!isPlainFileName(name)) {
        warnUnusableName(this, name);
        return;
    }
    Trx_String folder = m_files.getDstvPointsFolder();
    ObjectExportCreateDirectory(folder);
    // The new group starts as a file without lines; its points are added through OnEditGroup.
    ObjectExportWriteFile(folder + name + ".dat", Trx_StringArray());
    refreshGroups(m_groups.GetCurSel());
}

void DlgDstvPointGroups::OnDeleteGroup()
{
    Trx_String name;
    if (!selectedGroup(name))
        return;
    // Taken before the list is rebuilt. The same position is selected afterwards, so the next
    // group is chosen, or none if the last one was deleted.
    int index = m_groups.GetCurSel();
    deleteFile(m_files.getDstvPointsFolder() + name + ".dat");
    refreshGroups(index);
}

void DlgDstvPointGroups::OnMakeStandard()
{
    Trx_String name;
    if (!selectedGroup(name))
        return;
    int index = m_groups.GetCurSel();
    m_files.setStandardDstvPointsFile(name);
    m_groups.SetCheck(index, TRUE);
    // The rebuild moves the check mark: it clears the former standard group and checks the one now
    // recorded.
    refreshGroups(index);
}

void DlgDstvPointGroups::OnEditGroup()
{
    Trx_String name;
    if (!selectedGroup(name))
        return;
    Trx_Array<Trx_DstvPointInfo> points;
    // Editing a group that could not be read would write an empty group over it on OK.
    if (!m_files.readFromFile(name, points)) {
        std::string text = std::string(dialString(20503)) + ":\n" + m_files.lastError().str();
        MessageBox(text.c_str(), dialString(863), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    DlgDstvPointEditor editor(this);
    // The growth step is carried over only when positive; otherwise the editor's array keeps its
    // own.
    if (points.growLength > 0)
        editor.m_points.growLength = points.growLength;
    // The editor gets its own copy of the points, so leaving it without OK changes neither the
    // file nor anything here.
    for (int i = 0; i < points.logicalLength; ++i)
        editor.m_points.append(points[i]);
    if (editor.DoModal() != IDOK)
        return;
    // The whole group is written from the editor's points, including any that were added or
    // removed there.
    if (!m_files.writeToFile(name, editor.m_points)) {
        std::string text = std::string(dialString(20504)) + ":\n" + m_files.lastError().str();
        MessageBox(text.c_str(), dialString(863), MB_OK | MB_ICONEXCLAMATION);
    }
}

void StartDSTVPointsDlg()
{
    DlgDstvPointGroups dialog;
    dialog.DoModal();
}
