// VlSelectImageDlgData.h - what the image selection shows and answers.
#pragma once

#include <Trx_String.h>
#include <Trx_StringArray.h>

#include "frame/Export.h"

/// The bitmap files to choose from, the dialog's caption and, after OK, the
/// chosen file. A value type.
class TRX_EXPORT VlSelectImageDlgData {
public:
    VlSelectImageDlgData();
    VlSelectImageDlgData(const VlSelectImageDlgData& other);
    VlSelectImageDlgData& operator=(const VlSelectImageDlgData& other);
    virtual ~VlSelectImageDlgData();

    Trx_String caption;
    Trx_StringArray imageFiles;  ///< paths of bitmap files
    Trx_String chosenName;       ///< the answer
};
