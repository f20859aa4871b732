// Trx_DlgDesignerPanel.cpp - the dialog designer's property panel.
#include "Trx_DlgDesignerData.h"

void Trx_DlgDesignerData::updatePropsOfCurSel()
{
    // The panel belongs to the dialog designer, which fills it from the selection.
}
