// ReadSSFile.cpp - reading a spreadsheet file's headers and rows for the sibling.
#include "spreadsheet/EvaluateSS.h"

#include "frame/VlTempResourceGuard.h"
#include "spreadsheet/DlgFormulas.h"

// The dialog is given pointers to headers and rows, so both lists are emptied before it runs and
// must outlive DoModal. The corner text is copied out afterwards.
void ReadSSFile(const Trx_String& path, Trx_String& corner, Trx_StringArray& headers, Trx_Array<Trx_StringArray>& rows)
{
    VlTempResourceGuard guard;
    DlgFormulas dialog;
    dialog.mode = DlgFormulas::ReadFile;
    dialog.fileName = path.c_str();
    dialog.columnHeaders = &headers;
    dialog.rows = &rows;
    headers.setLogicalLength(0);
    rows.setLogicalLength(0);
    dialog.DoModal();
    corner = dialog.cornerText;
}
