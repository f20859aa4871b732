// DlgArrayEntries.cpp - the dialog that edits one dynamic array of a macro tab.
#include "macrodlg/DlgArrayEntries.h"

bool StartArrayDlg(DynArrayData& data, const AcArray<AcDbObjectId>& ids, const Trx_String& moduleName)
{
    (void)data;
    (void)ids;
    (void)moduleName;
    return false;
}
