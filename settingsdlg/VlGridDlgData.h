// VlGridDlgData.h - what the grid dialog edits: two groups of a count, a text and a label, and a flag.
#pragma once

#include <Trx_String.h>

#include "frame/Export.h"

/// The caller's parameters of a grid; their meaning is the caller's. A value
/// type: copies carry every member.
class TRX_EXPORT VlGridDlgData {
public:
    VlGridDlgData();
    VlGridDlgData(const VlGridDlgData& other);
    VlGridDlgData& operator=(const VlGridDlgData& other);
    virtual ~VlGridDlgData();

    int firstCount = 4;
    Trx_String firstText = "5000";
    Trx_String firstLabel = "A";
    int secondCount = 3;
    Trx_String secondText = "5000";
    Trx_String secondLabel = "1";
    bool flag = false;
};
