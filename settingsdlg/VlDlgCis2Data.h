// VlDlgCis2Data.h - the five options of the CIS/2 export.
#pragma once

#include "frame/Export.h"

/// The CIS/2 export options; their meaning is the caller's. A value type.
class TRX_EXPORT VlDlgCis2Data {
public:
    VlDlgCis2Data();
    VlDlgCis2Data(const VlDlgCis2Data& other);
    VlDlgCis2Data& operator=(const VlDlgCis2Data& other);
    virtual ~VlDlgCis2Data();

    bool option1 = true;  ///< when set, the other options do not apply
    bool option2 = true;
    bool option3 = false;
    bool option4 = false;  ///< not shown; kept as it came
    bool option5 = false;
};
