// EvaluateSS.cpp - the developer's test of the formula evaluator.
#include "spreadsheet/EvaluateSS.h"

#include "frame/VlTempResourceGuard.h"
#include "spreadsheet/DlgFormulas.h"

void EvaluateSS()
{
    VlTempResourceGuard guard;
    DlgFormulas dialog;
    dialog.mode = DlgFormulas::EvaluateCell;
    dialog.evalCol = 1;
    dialog.evalRow = 1;
    dialog.fileName = TRX_EVALUATE_SS_TEST_FILE;
    dialog.DoModal();
}
