// StartDlgStandardsSS.h - the exported entries of a standards calculation.
#pragma once

#include "frame/Export.h"

class VlDlgStandardsData;

/// Runs the calculation the data asks for in a hidden pooled sheet. True, with
/// the data replaced by the run's data, on success; false, the data untouched,
/// on any failure.
TRX_EXPORT bool StartDlgStandardsSS(VlDlgStandardsData& data);

/// Developer entry: a child run of the fixed test standard "c:\a\a\a\test.vls".
TRX_EXPORT bool StartDlgStandardsSStest();
