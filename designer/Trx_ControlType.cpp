// Trx_ControlType.cpp - the kinds of control a design holds, with their windows.
#include "Trx_ControlType.h"

#include <Trx_Texts.h>

#include "CControlRect.h"

namespace {

constexpr DWORD kEdit = ES_AUTOHSCROLL;
constexpr DWORD kBoltCount = ES_MULTILINE | ES_AUTOVSCROLL;
// CBS_DROPDOWN lets the user type a value that is not in the list; CBS_DROPDOWNLIST below allows
// only the listed ones.
constexpr DWORD kEditable = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL;
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL;
// BS_PUSHLIKE makes the check box look like a push button that stays down while checked, and
// BS_AUTOCHECKBOX lets it toggle by itself.
constexpr DWORD kFlex = BS_AUTOCHECKBOX | BS_PUSHLIKE | BS_ICON | BS_VCENTER;

struct TypeRow {
    Trx_ControlWindow window;
    int nameText;  // 0: built from two texts (bolt counts)
};

// Indexed by the type number, so the rows must stay in the order of Trx_ControlType: kTypes[8] is
// the bolt diameter, an edit with text 806. A row left out would shift those after it and leave
// the last one zeroed, without a compile error.
const TypeRow kTypes[kTrxControlTypeCount] = {
    {{CControlRect::kStatic, 0, 0}, 799},
    {{CControlRect::kButton, BS_GROUPBOX, 0}, 800},
    {{CControlRect::kEdit, kEdit, WS_EX_CLIENTEDGE}, 801},
    {{CControlRect::kComboBox, kEditable, 0}, 802},
    {{CControlRect::kEdit, kBoltCount, WS_EX_CLIENTEDGE}, 0},
    {{CControlRect::kEdit, kBoltCount, WS_EX_CLIENTEDGE}, 0},
    {{CControlRect::kButton, 0, 0}, 804},
    {{CControlRect::kComboBox, kList, 0}, 805},
    {{CControlRect::kEdit, kEdit, WS_EX_CLIENTEDGE}, 806},
    {{CControlRect::kEdit, kEdit, WS_EX_CLIENTEDGE}, 807},
    {{CControlRect::kEdit, kEdit, WS_EX_CLIENTEDGE}, 808},
    {{CControlRect::kEdit, kEdit, WS_EX_CLIENTEDGE}, 809},
    {{CControlRect::kButton, 0, 0}, 810},
    {{CControlRect::kComboBox, kList, 0}, 811},
    {{CControlRect::kButton, 0, 0}, 812},
    {{CControlRect::kComboBox, kList, 0}, 813},
    {{CControlRect::kComboBox, kEditable, 0}, 814},
    {{CControlRect::kButton, 0, 0}, 815},
    {{CControlRect::kEdit, kEdit, WS_EX_CLIENTEDGE}, 816},
    {{CControlRect::kEdit, kEdit, WS_EX_CLIENTEDGE}, 817},
    {{CControlRect::kEdit, kEdit, WS_EX_CLIENTEDGE}, 818},
    {{CControlRect::kEdit, kEdit, WS_EX_CLIENTEDGE}, 819},
    {{CControlRect::kEdit, kEdit, WS_EX_CLIENTEDGE}, 820},
    {{CControlRect::kEdit, kEdit, WS_EX_CLIENTEDGE}, 821},
    {{CControlRect::kButton, 0, 0}, 822},
    {{CControlRect::kButton, 0, 0}, 823},
    {{CControlRect::kButton, 0, 0}, 1315},
    {{CControlRect::kComboBox, kList, 0}, 1341},
    {{CControlRect::kComboBox, kList, 0}, 1404},
    // The check-box style comes with the value, which creation sets.
    {{CControlRect::kButton, 0, 0}, 1405},
    {{CControlRect::kButton, kFlex, 0}, 1428},
};

}  // namespace

// Design files store the type as a plain number that is not checked on reading, so the range is
// checked here before the table is indexed.
Trx_ControlWindow controlWindow(int type)
{
    if (type < 0 || type >= kTrxControlTypeCount)
        type = Trx_CtrlLabel;
    return kTypes[type].window;
}

// A number outside the types gives an empty text, not the label's name. The two bolt counts have 0
// in the table and are built here: type 4 is text 803, then " 1: ", then text 2220.
Trx_String controlTypeName(int type)
{
    if (type < 0 || type >= kTrxControlTypeCount)
        return Trx_String();
    if (type == Trx_CtrlBoltCount1 || type == Trx_CtrlBoltCount2) {
        Trx_String name(dialString(803));
        name += type == Trx_CtrlBoltCount1 ? " 1: " : " 2: ";
        return name + Trx_String(string(2220));
    }
    return Trx_String(dialString(kTypes[type].nameText));
}

// True for types 3, 7, 13, 15, 16, 27 and 28. A number outside the types counts as a label and
// gives false.
bool isComboType(int type)
{
    return controlWindow(type).kind == CControlRect::kComboBox;
}
