// MacroTabTransfer.cpp - reading and writing a macro tab's controls, and applying the edits.
#include "macrodlg/MacroTabTransfer.h"

#include "macrodlg/DlgMacroPage.h"

void storeTabControls(MacroTabData&, Trx_DlgDesignerData&, Trx_Spread&)
{
}

void refreshTabControls(MacroTabData&, Trx_DlgDesignerData&, Trx_Spread&)
{
}

bool readProfileControls(MacroTabData&, Trx_DlgDesignerData&)
{
    return false;
}

void writeProfileControls(MacroTabData&, Trx_DlgDesignerData&)
{
}

void refreshFlexFixButtons(MacroTabData&, Trx_DlgDesignerData&)
{
}

bool applyTabEdit(DlgMacroPage*, const Trx_String&, const MacroTabData&, MacroTabData&)
{
    return false;
}

bool applyPage(DlgMacroPage*)
{
    return false;
}

bool toggleFlexFixButton(DlgMacroPage*, MacroTabData&, Trx_DlgDesignerData&, int)
{
    return false;
}

bool swapTabBlock(DlgMacroPage*, MacroTabData&, Trx_DlgDesignerData&, int)
{
    return false;
}

bool runArrayButton(DlgMacroPage*, MacroTabData&, int)
{
    return false;
}

bool runValueButton(CWnd*, MacroTabData&, Trx_DlgDesignerData&, int)
{
    return false;
}
