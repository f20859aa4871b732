// Trx_ControlType.h - the kinds of control a design holds, with their windows.
#pragma once

#include <windows.h>

#include <cstdint>

#include "Trx_String.h"

/// The kind of a designed control; stored by number in design files.
enum Trx_ControlType : int32_t {
    Trx_CtrlLabel = 0,
    Trx_CtrlGroupBox = 1,
    Trx_CtrlCellEdit = 2,
    Trx_CtrlCellCombo = 3,
    Trx_CtrlBoltCount1 = 4,
    Trx_CtrlBoltCount2 = 5,
    Trx_CtrlPatternButton = 6,
    Trx_CtrlBoltComposition = 7,
    Trx_CtrlBoltDiameter = 8,
    Trx_CtrlHoleTolerance = 9,
    Trx_CtrlPenetrationLength = 10,
    Trx_CtrlAddedLength = 11,
    Trx_CtrlBoltAdvanced = 12,
    Trx_CtrlProfGroupName = 13,
    Trx_CtrlProfSelect = 14,
    Trx_CtrlOffsetType = 15,
    Trx_CtrlRotation = 16,
    Trx_CtrlProfGroupAdvanced = 17,
    Trx_CtrlArrayField1 = 18,
    Trx_CtrlArrayField2 = 19,
    Trx_CtrlArrayField3 = 20,
    Trx_CtrlArrayField4 = 21,
    Trx_CtrlArrayField5 = 22,
    Trx_CtrlArrayEntry = 23,
    Trx_CtrlArrayButton = 24,
    Trx_CtrlValueButton = 25,
    Trx_CtrlValueButton2 = 26,
    Trx_CtrlBlockSwap = 27,
    Trx_CtrlCutValue = 28,
    Trx_CtrlCellCheck = 29,
    Trx_CtrlFlexFix = 30,
};

/// The number of control types.
constexpr int kTrxControlTypeCount = 31;

/// How the live window of a type is made.
struct Trx_ControlWindow {
    int kind;       ///< CControlRect's window kind
    DWORD style;    ///< beyond WS_CHILD and WS_VISIBLE
    DWORD exStyle;  ///< extended style
};

/// The window of a type; a label's for a number outside the types.
[[nodiscard]] Trx_ControlWindow controlWindow(int type);
/// The entry of the designer's type list for a type.
[[nodiscard]] Trx_String controlTypeName(int type);
/// True for the types whose window is a combo box.
[[nodiscard]] bool isComboType(int type);
