// StandardsMessages.cpp - the message boxes of the standards engine
#include "standards/StandardsMessages.h"

#include <afxwin.h>

#include "Trx_Settings.h"

bool standardsShowErrors()
{
    return gSettings.showStandardsErrors;
}

void standardsMessageBox(const Trx_String& text)
{
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
}
