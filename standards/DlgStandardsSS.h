// DlgStandardsSS.h - the hidden dialog in which one standards calculation runs.
#pragma once

#include <afxwin.h>
#include <acadstrc.h>

#include "standards/VlDlgStandardsData.h"
#include "standards/VlStandardsSS.h"

/// A modeless dialog from template 253 that is never shown: it only gives
/// its standards sheet a window. It holds a copy of the caller's run data
/// while it calculates; it has no message map of its own, so it reacts to no
/// message of its sheet.
class DlgStandardsSS : public CDialog {
public:
    explicit DlgStandardsSS(CWnd* parent = nullptr);
    ~DlgStandardsSS() override;

    /// Loads the standard of the run data, then runs the mode's two steps.
    Acad::ErrorStatus calculate();

    VlStandardsSS m_sheet;
    VlDlgStandardsData m_data;

protected:
    BOOL OnInitDialog() override;
};
