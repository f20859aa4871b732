// StandardsTimers.h - the exported timers of the standards calculation.
#pragma once

#include "Trx_Timer.h"
#include "frame/Export.h"

// Built with the module's other static objects (ModuleFrame.cpp); each
// step of a calculation starts and ends its own.
extern TRX_EXPORT Trx_Timer gLoadFile;
extern TRX_EXPORT Trx_Timer gInitSSForInput;
extern TRX_EXPORT Trx_Timer gSSSGetFromMacro;
extern TRX_EXPORT Trx_Timer gSetMacroValuelsToSS;
extern TRX_EXPORT Trx_Timer gSSSreplaceGenVars;
extern TRX_EXPORT Trx_Timer gInitMapping;
extern TRX_EXPORT Trx_Timer gInitFromMacro;
extern TRX_EXPORT Trx_Timer gGetFromVars;
extern TRX_EXPORT Trx_Timer gCalcMain;
extern TRX_EXPORT Trx_Timer gSetToMacro;
extern TRX_EXPORT Trx_Timer gCalcChild;
extern TRX_EXPORT Trx_Timer gSetToVars;
extern TRX_EXPORT Trx_Timer gRegisterFuntions;
extern TRX_EXPORT Trx_Timer gFindDuplicates;
extern TRX_EXPORT Trx_Timer gCalcCells;
extern TRX_EXPORT Trx_Timer gCalcCellSplitSymbol;
extern TRX_EXPORT Trx_Timer gCalcCellFindVarCell;
extern TRX_EXPORT Trx_Timer gCalcCellFindFunctions;
extern TRX_EXPORT Trx_Timer gCalcCellCalcNativeFunctions;
extern TRX_EXPORT Trx_Timer gCalcCellCalcFunctionsPrepare;
extern TRX_EXPORT Trx_Timer gCalcCellCalcFunctions;
extern TRX_EXPORT Trx_Timer gCalcCellGetVarNames;
extern TRX_EXPORT Trx_Timer gCalcCellGetVarCoords;
extern TRX_EXPORT Trx_Timer gCalcCellGetVarCoordName;
extern TRX_EXPORT Trx_Timer gCalcCellReplaceVariables;
