// DlgLevels.cpp - the levels dialog and its exported starter.
#include "settingsdlg/DlgLevels.h"

#include <cstdlib>

#include <FillCombo.h>
#include <Trx_Texts.h>

#include "common/DlgTextInput.h"
#include "common/Trx_ControlHelpers.h"
#include "frame/VlTempResourceGuard.h"
#include "resources/DlgLevels_ids.h"

namespace {

// Limits how often askNewName asks again. After the twentieth taken name it gives up, which its
// caller treats like a cancel.
constexpr int kMaxNamePrompts = 20;
// The world's own level: no level may take its name.
constexpr const char* kWorldLevel = "wcs";

}  // namespace

BEGIN_MESSAGE_MAP(DlgLevels, CDialog)
ON_BN_CLICKED(IDC_LEVELS_ADD, &DlgLevels::OnAdd)
ON_BN_CLICKED(IDC_LEVELS_DELETE, &DlgLevels::OnDelete)
ON_CBN_SELCHANGE(IDC_LEVELS_LIST, &DlgLevels::OnSelChangeLevel)
END_MESSAGE_MAP()

DlgLevels::DlgLevels(CWnd* parent) : CDialog(IDD_LEVELS, parent)
{
}

void DlgLevels::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LEVELS_RELATIVE, m_relative);
    DDX_Control(dx, IDC_LEVELS_LIST, m_levels);
}

BOOL DlgLevels::OnInitDialog()
{
    // Attaches m_relative and m_levels through DoDataExchange, so fillLevels and showLevel can
    // only follow it.
    CDialog::OnInitDialog();
    setupIconButton(this, &m_add, IDC_LEVELS_ADD, IDI_LEVELS_ADD, dialString(131));
    setupIconButton(this, &m_delete, IDC_LEVELS_DELETE, IDI_LEVELS_DELETE, dialString(134));
    SetWindowText(dialString(1478));
    SetDlgItemText(IDC_LEVELS_FRAME, dialString(760));
    SetDlgItemText(IDC_LEVELS_NAME_LABEL, dialString(87));
    SetDlgItemText(IDC_LEVELS_RELATIVE_LABEL, dialString(1473));
    SetDlgItemText(IDC_LEVELS_HEIGHT_LABEL, dialString(593));
    SetDlgItemText(IDC_LEVELS_ABSOLUTE_LABEL, dialString(1474));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    fillLevels();
    showLevel(0);
    return TRUE;
}

void DlgLevels::fillLevels()
{
    Trx_StringArray names;
    m_data.getNames(names);
    FillCombo(m_levels, names);
}

// Makes the level current and puts the controls in the state for an existing level: only the
// height can be edited. It does not save the previous level, so callers run storeLevel first if
// the edits are to be kept.
void DlgLevels::showLevel(int index)
{
    Trx_String name;
    Trx_String relativeTo;
    double height = 0;
    double absolute = 0;
    const bool shown = m_data.getLevelData(index, name, relativeTo, height, absolute);
    if (shown) {
        Trx_StringArray others;
        m_data.getNames(others);
        // A level cannot be relative to itself, so its own name is taken out of the choices.
        int own = -1;
        if (others.find(name, own, false))
            others.removeAt(own);
        FillCombo(m_relative, others);
        // A name that is not in the list gives CB_ERR (-1), which leaves the combo without a
        // selection.
        m_relative.SetCurSel(m_relative.FindStringExact(-1, relativeTo.c_str()));
        SetDlgItemText(IDC_LEVELS_NAME, name.c_str());
        SetDlgItemText(IDC_LEVELS_HEIGHT, Trx_String(height, 3, false).c_str());
        SetDlgItemText(IDC_LEVELS_ABSOLUTE, Trx_String(absolute, 3, false).c_str());
    } else {
        // No level to show: nothing may look editable, nor be stored.
        m_relative.ResetContent();
        for (int id : {IDC_LEVELS_NAME, IDC_LEVELS_HEIGHT, IDC_LEVELS_ABSOLUTE})
            SetDlgItemText(id, "");
    }
    // -1 marks that no level is shown; storeLevel and OnDelete both test for it.
    m_current = shown ? index : -1;
    m_levels.SetCurSel(m_current);
    m_newLevel = false;
    m_relative.EnableWindow(FALSE);
    GetDlgItem(IDC_LEVELS_NAME)->EnableWindow(FALSE);
    GetDlgItem(IDC_LEVELS_ABSOLUTE)->EnableWindow(FALSE);
    GetDlgItem(IDC_LEVELS_HEIGHT)->EnableWindow(shown);
    GetDlgItem(IDC_LEVELS_DELETE)->EnableWindow(shown);
}

// The height is stored for any current level, the reference level only for one just added, because
// for others that combo is disabled. The argument type picks the updateLevel overload: a number
// sets the height, a text the reference. Height text that is not a number is stored as 0.
void DlgLevels::storeLevel()
{
    if (m_current < 0)
        return;
    m_data.updateLevel(m_current, std::atof(dlgItemText(*this, IDC_LEVELS_HEIGHT).c_str()));
    if (m_newLevel)
        m_data.updateLevel(m_current, dlgItemText(*this, IDC_LEVELS_RELATIVE));
}

// Returns true only for a name that is not taken. After false, name may still hold a rejected
// entry and must not be used.
bool DlgLevels::askNewName(Trx_String& name)
{
    Trx_StringArray taken;
    m_data.getNames(taken);
    taken.append(kWorldLevel);
    for (int prompt = 0; prompt < kMaxNamePrompts; ++prompt) {
        DlgTextInput input(this);
        input.caption = dialString(87);
        input.prompt = dialString(1475);
        input.text = dialString(171);
        input.okText = dialString(1);
        input.cancelText = dialString(2);
        input.showEdit = true;
        if (input.DoModal() != IDOK)
            return false;
        name = input.text;
        if (!taken.contains(name, false))
            return true;
        const Trx_String message = Trx_String(dialString(857)) + ".\n" + dialString(858) + ".";
        MessageBox(message.c_str(), dialString(856), MB_OK | MB_ICONEXCLAMATION);
    }
    return false;
}

void DlgLevels::OnAdd()
{
    // Saves the edits before showLevel replaces them. They stay saved even if the naming is
    // cancelled.
    storeLevel();
    Trx_String name;
    int index = -1;
    // addLevel runs only after a name was accepted, and it may still refuse. In either case the
    // dialog stays on the current level, with its reference combo as it was.
    if (!askNewName(name) || !m_data.addLevel(name, index))
        return;
    fillLevels();
    showLevel(index);
    // Must follow showLevel, which resets the flag and disables the combo. The reference can be
    // chosen until another level is shown.
    m_newLevel = true;
    m_relative.EnableWindow(TRUE);
}

// The controls are not stored, as they belong to the level that goes. m_current keeps the old
// index until showLevel: deleting 2 shows 1, deleting 0 shows the new 0.
void DlgLevels::OnDelete()
{
    if (m_current < 0 || !m_data.deleteLevel(m_current))
        return;
    fillLevels();
    // The level before the deleted one; after the first, the new first one.
    showLevel(m_current > 0 ? m_current - 1 : 0);
}

void DlgLevels::OnSelChangeLevel()
{
    // m_current still names the level being left, while the combo already has the new one, so
    // storing has to come first.
    storeLevel();
    showLevel(m_levels.GetCurSel());
}

void DlgLevels::OnOK()
{
    storeLevel();
    EndDialog(IDOK);
}

bool StartDlgLevels(VlLevelsDlgData& data)
{
    VlTempResourceGuard guard;
    DlgLevels dialog(nullptr);
    // Levels are added, deleted and changed in the copy at once, so the caller's data is replaced
    // only after OK.
    dialog.m_data = data;
    if (dialog.DoModal() != IDOK)
        return false;
    data = dialog.m_data;
    return true;
}
