// EvaluateSS.h - the exported spreadsheet services of the formula evaluator.
#pragma once

#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "common/Trx_Array.h"
#include "frame/Export.h"

/// The developer's test file of EvaluateSS; a build may name another one.
#ifndef TRX_EVALUATE_SS_TEST_FILE
#define TRX_EVALUATE_SS_TEST_FILE "C:\\Temp\\EvaluateSS.ss"
#endif

/// Shows the test file in the evaluator and recalculates its cell (1,1).
TRX_EXPORT void EvaluateSS();

/// Reads a spreadsheet file without showing it: the corner text (the data of
/// cell (1,1)), the column headers and every row as data texts, columns 1 to
/// the last. A file that cannot be loaded gives empty lists and an empty
/// corner text.
TRX_EXPORT void ReadSSFile(const Trx_String& path, Trx_String& corner, Trx_StringArray& headers,
                           Trx_Array<Trx_StringArray>& rows);
