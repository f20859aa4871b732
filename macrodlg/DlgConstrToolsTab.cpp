// DlgConstrToolsTab.cpp - the toolbox page of the constraints editor.
#include "macrodlg/DlgConstrToolsTab.h"

#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include "macrodlg/ConstrClickTimer.h"
#include "macrodlg/DlgEditConstraints.h"
#include "resources/DlgEditConstraints_ids.h"

namespace {

// Builds a page of picture buttons from one table of control ids, bitmap names and caption
// numbers, and passes clicks on to the editor. OnInitDialog binds each listed control to the slot
// given by its id, and toolButton looks buttons up by the same number. A single range handler
// serves the clicks, so a new button needs a table row and an id inside that range.
struct Tool {
    int id;
    const char* picture;
    int text;
};

// In the order the buttons are set up; 1034 has no button object.
const Tool kTools[] = {
    {1024, "Parallel.bmp", 903},    {1025, "Perpendicular.bmp", 904}, {1026, "Coincident.bmp", 905},
    {1027, "Symmetric.bmp", 906},   {1028, "Tangent.bmp", 907},       {1029, "Concentric.bmp", 908},
    {1030, "EqualRadius.bmp", 909}, {1031, "Distance.bmp", 910},      {1032, "Angle.bmp", 911},
    {1033, "Radius.bmp", 912},      {1035, "AddModule.bmp", 913},     {1036, "BoltPattern.bmp", 914},
    {1037, "CoordSys.bmp", 915},
};

}  // namespace

BEGIN_MESSAGE_MAP(DlgConstrToolsTab, CDialog)
ON_WM_SIZE()
ON_CONTROL_RANGE(BN_CLICKED, IDC_TOOL_FIRST, IDC_TOOL_LAST, &DlgConstrToolsTab::OnTool)
END_MESSAGE_MAP()

DlgConstrToolsTab::DlgConstrToolsTab() : CDialog(IDD)
{
}

CButtonST* DlgConstrToolsTab::toolButton(int code)
{
    // Slot 10 (1034 less 1024) lies inside the range but is never bound to a control, so it is
    // refused like a code outside 0 to 13.
    if (code < 0 || code >= kToolCount || code == IDC_TOOL_UNUSED - IDC_TOOL_FIRST)
        return nullptr;
    return &tools_[code];
}

BOOL DlgConstrToolsTab::OnInitDialog()
{
    CDialog::OnInitDialog();
    layout_.attach(this);
    const Trx_String folder = gSettings.settingsDir + "icons\\";
    for (const Tool& tool : kTools) {
        // Indexed by id, not by table position: 1035 is the eleventh entry (position 10) but
        // belongs in slot 11.
        CButtonST& button = tools_[tool.id - IDC_TOOL_FIRST];
        button.SubclassDlgItem(tool.id, this);
        // A picture that cannot be loaded leaves the button without one.
        const Trx_String path = folder + tool.picture;
        if (HBITMAP picture = static_cast<HBITMAP>(
                LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)))
            button.SetBitmaps(picture, RGB(0xC0, 0xC0, 0xC0), nullptr, 0);
        button.SetAlign(1, TRUE);
        button.SetWindowText(dialString(tool.text));
        layout_.setItemFlags(tool.id, 1, 1);
    }
    initialised_ = true;
    return TRUE;
}

void DlgConstrToolsTab::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    // WM_SIZE can arrive before OnInitDialog has attached the layout.
    if (initialised_)
        layout_.relayout();
}

void DlgConstrToolsTab::OnTool(UINT id)
{
    if (DlgEditConstraints* editor = ownerEditor(this))
        editor->runMacroCommand(static_cast<int>(id) - IDC_TOOL_FIRST);
}

BOOL DlgConstrToolsTab::PreTranslateMessage(MSG* msg)
{
    // Escape has to be caught here, because this page's own OnCancel does nothing.
    if (isEscapeKeyMessage(msg)) {
        closeOwnerEditor(this);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}
