// DlgStandardsSS.cpp - the hidden dialog in which one standards calculation runs.
#include "standards/DlgStandardsSS.h"

#include "Trx_Timer.h"
#include "frame/StandardsTimers.h"
#include "resources/DlgStandardsSS_ids.h"

// Gives one standards calculation a window for its sheet: the caller creates the dialog, fills
// m_data and calls calculate, which loads the standard and then passes m_data through the sheet's
// input and calculation steps.
DlgStandardsSS::DlgStandardsSS(CWnd* parent) : CDialog(IDD_DLG_STANDARDS_SS, parent)
{
}

DlgStandardsSS::~DlgStandardsSS() = default;

BOOL DlgStandardsSS::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_sheet.createFromPlaceholder(this, IDC_STANDARDS_SHEET, true);
    return TRUE;
}

Acad::ErrorStatus DlgStandardsSS::calculate()
{
    {
        // The inner block ends the timer's life with the load, so the calculation below is not
        // timed with it.
        Trx_FunctionTimer timer(gLoadFile);
        if (m_sheet.loadFile(m_data.standardName) != Acad::eOk)
            return Acad::eNotApplicable;
    }

    switch (m_data.mode) {
        case VlRunFromMacro:
            // The || skips the calculation when the input step has failed.
            if (m_sheet.inputFromMacro(m_data) != Acad::eOk || m_sheet.calcToMacro(m_data) != Acad::eOk)
                return Acad::eNotApplicable;
            m_data.varCells = m_sheet.varCells();
            return Acad::eOk;
        case VlRunChild:
            if (m_sheet.inputFromVars(m_data) != Acad::eOk || m_sheet.calcToVars(m_data.varCells) != Acad::eOk)
                return Acad::eNotApplicable;
            return Acad::eOk;
        default:
            return Acad::eOk;
    }
}
