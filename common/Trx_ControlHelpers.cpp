// Trx_ControlHelpers.cpp - icon and picture buttons, enabling dialog controls
#include "common/Trx_ControlHelpers.h"

#include "CButtonST.h"
#include "Trx_Settings.h"

namespace {

// A COLORREF is laid out as 0x00BBGGRR. Both colours have three equal channels, so the byte order
// makes no difference here.
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kLightGrey = 0xC0C0C0;

}  // namespace

bool setupIconButton(CWnd* dialog, CButtonST* button, int id, int iconId, const CString& tooltip)
{
    if (dialog == nullptr || button == nullptr)
        return false;
    button->SubclassDlgItem(static_cast<UINT>(id), dialog);
    button->SetFlat(FALSE);
    button->DrawFlatFocus(FALSE);
    if (!tooltip.IsEmpty())
        button->SetTooltipText(tooltip);
    button->SetIcon(iconId);
    return true;
}

void setupBitmapButton(CWnd* dialog, CButtonST* button, int id, const CString& file, bool inIcons,
                       bool whiteTransparent, bool subclass)
{
    if (dialog == nullptr || button == nullptr)
        return;
    CString path = file;
    // The folder is joined without adding a separator, so settingsDir has to end in a backslash:
    // "C:\app\" and "a.bmp" give "C:\app\icons\a.bmp".
    if (inIcons)
        path = CString(gSettings.settingsDir.c_str()) + "icons\\" + file;
    if (subclass)
        button->SubclassDlgItem(static_cast<UINT>(id), dialog);
    button->DrawDisabledInColor(TRUE);
    // Zero width and height without LR_DEFAULTSIZE load the picture at its own size.
    HBITMAP bitmap =
        static_cast<HBITMAP>(::LoadImage(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    button->SetBitmaps(bitmap, whiteTransparent ? kWhite : kLightGrey);
    button->DrawBorder(FALSE);
    // Without `subclass` the button may have no window yet, and EnableWindow needs one.
    if (button->GetSafeHwnd() != nullptr)
        button->EnableWindow(FALSE);
}

bool enableDlgItem(CWnd* dialog, const int& id, const int& enable)
{
    if (dialog == nullptr)
        return false;
    CWnd* control = dialog->GetDlgItem(id);
    if (control == nullptr)
        return false;
    // EnableWindow reports the earlier state, not success, so its result is dropped; true means
    // that the control was found.
    control->EnableWindow(enable);
    return true;
}

Trx_String dlgItemText(const CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    // The cast compiles only where CString holds char, that is, in a multibyte build.
    return Trx_String(static_cast<const char*>(text));
}
