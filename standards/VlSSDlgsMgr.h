// VlSSDlgsMgr.h - the pool of hidden standards dialogs.
#pragma once

#include <acadstrc.h>
#include <acarray.h>

#include "frame/Export.h"

class DlgStandardsSS;

/// Keeps the hidden dialogs in which standards calculate, each marked in use
/// from getDlg to releaseDlg. A parent and each of its running children hold
/// one dialog each; the pool grows as needed and is emptied at unload.
///
/// The module's one pool, gSSDlgsMgr, owns its dialogs and destroys them.
/// A copy lists the same dialogs but does not own them: destroying or
/// emptying a copy leaves the dialogs alone. A pool assigned a copy of
/// itself keeps its dialogs and their ownership; assigned any other list it
/// first destroys its own dialogs that the list does not hold.
class TRX_EXPORT VlSSDlgsMgr {
public:
    VlSSDlgsMgr();
    VlSSDlgsMgr(const VlSSDlgsMgr& other);
    VlSSDlgsMgr& operator=(const VlSSDlgsMgr& other);
    virtual ~VlSSDlgsMgr();

    /// A free dialog marked in use, or a new one made and created from
    /// template 253; null when none can be had.
    DlgStandardsSS* getDlg();
    /// Marks the dialog free again; 3 when it is not in the pool.
    Acad::ErrorStatus releaseDlg(DlgStandardsSS* dialog);
    /// Destroys every dialog, from the last to the first.
    void destroyAll();

    [[nodiscard]] int length() const { return m_dlgs.length(); }
    [[nodiscard]] bool isInUse(int index) const { return m_inUse[index]; }
    [[nodiscard]] DlgStandardsSS* dialogAt(int index) const { return m_dlgs[index]; }

private:
    Acad::ErrorStatus destroyDlg(int index);

    AcArray<DlgStandardsSS*> m_dlgs{0, 8};
    /// In-use flags parallel to m_dlgs.
    AcArray<bool> m_inUse{0, 8};
    bool m_ownsDialogs = true;
};

/// The module's pool.
extern TRX_EXPORT VlSSDlgsMgr gSSDlgsMgr;
