// FuzzStandards.h - a hidden standards dialog whose sheet the standards
// targets load and calculate in, with the module's resources current.
#pragma once

#include <VlTempResourceOverride.h>
#include <afxwin.h>
#include <trx_win_loader.h>
#include <trx_win_user.h>

#include "FuzzLibrary.h"
#include "frame/VlTempResourceGuard.h"
#include "standards/DlgStandardsSS.h"
#include "standards/VlSSDlgsMgr.h"

namespace trxfuzz {

inline VlStandardsSS& standardsSheet()
{
    static VlStandardsSS* sheet = [] {
        library();
        static HINSTANCE resources = trxwin::loadModule("traxonss", TRX_SOURCE_DIR "/resources");
        gTempResourceOverride.SaveDefaultResource(resources);
        AfxSetResourceHandle(resources);
        static VlSSDlgsMgr pool;
        return &pool.getDlg()->m_sheet;
    }();
    // Message boxes and the like are recorded; keep the records from growing.
    trxwin::clearRecords();
    return *sheet;
}

}  // namespace trxfuzz
