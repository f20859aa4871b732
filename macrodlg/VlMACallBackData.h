// VlMACallBackData.h - what the profile-advanced dialog hands to its callback.
#pragma once

#include <MacroData.h>
#include <acarray.h>
#include <dbid.h>
#include <windows.h>

#include <Trx_String.h>

#include "frame/Export.h"

/// What a profile-advanced dialog asks of its callback; a caller may pass
/// other values, which ask for nothing.
enum VlMACallBackType : int {
    VlMACallBackGet = 0,        ///< fill the properties from the data
    VlMACallBackSet = 1,        ///< apply the properties, then fill them anew
    VlMACallBackHideOwner = 2,  ///< hide the owner's dialog for a pick
    VlMACallBackShowOwner = 3,  ///< show it again
};

/// Tells the callback whose profiles are edited: a group of a page (window),
/// a group of the macro data copy it owns (module name), or the objects.
class TRX_EXPORT VlMACallBackData {
public:
    VlMACallBackData();
    VlMACallBackData(const VlMACallBackData& other);
    /// Copies every member; the target gets its own copy of the source's
    /// macro data (none when the source has none).
    VlMACallBackData& operator=(const VlMACallBackData& other);
    virtual ~VlMACallBackData();

    /// Gives the object its own copy of data, unless it has one already.
    void initDataClass(const MacroData& data);

    Trx_String groupName;
    bool flag = false;
    HWND window = nullptr;           ///< the page that opened the dialog
    MacroData* macroData = nullptr;  ///< owned; null when none
    Trx_String moduleName;
    AcArray<AcDbObjectId> objectIds{0, 8};
};

/// The callback of a profile-advanced dialog: true when it handled the request.
using VlMACallBack = bool (*)(VlMACallBackType type, const VlMACallBackData& data, MacroProfData& props);
