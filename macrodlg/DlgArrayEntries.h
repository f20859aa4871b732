// DlgArrayEntries.h - the dialog that edits one dynamic array of a macro tab.
#pragma once

#include <acarray.h>
#include <dbid.h>

#include <MacroData.h>
#include <Trx_String.h>

#include "frame/Export.h"

/// Lets the user edit one dynamic array of a macro tab: its type, design,
/// dimension names, texts, flags and entries. ids are the macros being edited,
/// moduleName the tab's module; both decide which dimension names are offered.
/// True, with data replaced by the edited array, on OK; false, data untouched,
/// otherwise.
TRX_EXPORT bool StartArrayDlg(DynArrayData& data, const AcArray<AcDbObjectId>& ids, const Trx_String& moduleName);
