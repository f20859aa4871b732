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
        // The example standards beside the input, so that children and data
        // files it names are there to be read.
        std::filesystem::copy(
            TRX_SOURCE_DIR "/examples/library/Connection Standards", library() / "Connection Standards",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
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
