// VlLookUpDlgData.h - what the look-up dialog edits: five texts with their lists, two choices, a mode and an option.
#pragma once

#include <Trx_String.h>
#include <Trx_StringArray.h>

#include "frame/Export.h"

/// The caller's look-up request. Each text may be typed or picked from its
/// list; the choices are entry indexes. After the dialog the result code
/// tells OK (0) from the show-all button (2). A value type.
class TRX_EXPORT VlLookUpDlgData {
public:
    VlLookUpDlgData();
    VlLookUpDlgData(const VlLookUpDlgData& other);
    VlLookUpDlgData& operator=(const VlLookUpDlgData& other);
    virtual ~VlLookUpDlgData();

    Trx_String text1;
    Trx_StringArray list1;
    Trx_String text2;
    Trx_StringArray list2;
    Trx_String text3;
    Trx_StringArray list3;
    Trx_String text4;
    Trx_StringArray list4;
    int choice = 2;  ///< entry of the comparison beside text 5
    Trx_String text5;
    Trx_StringArray list5;
    int secondChoice = 0;
    int mode = 0;  ///< 0 or 1
    bool option = false;
    int resultCode = 0;  ///< 0 after OK, 2 after "show all"
};
