// DlgProfFeaturesData.h - the sibling's description of the profile-features form.
#pragma once

#include <dbtrans.h>

#include "Trx_String.h"
#include "Trx_StringArray.h"

/// A profile and up to four rows, each a caller's label with its value; a
/// row whose label is empty is not shown. Row 1, and row 3 in level mode,
/// choose among the drawing's levels. An optional check box (shown when its
/// text is not empty) switches row 3 to its ticked label and value where
/// those are not empty. A value type.
class DlgProfFeaturesData {
public:
    /// Refreshes levels from the current drawing.
    void getAllLevels();

    AcTransaction* transaction = nullptr;
    Trx_String caption;
    Trx_String profileName;
    Trx_String label1;
    Trx_String value1;
    Trx_String label2;
    Trx_String value2;
    Trx_String label3;
    Trx_String label3Ticked;
    Trx_String value3;
    Trx_String value3Ticked;
    bool levelMode = false;  ///< row 3 is chosen from the levels
    Trx_String label4;
    Trx_String value4;
    Trx_String checkText;
    bool checkValue = false;
    Trx_StringArray levels;  ///< the level names offered
};
