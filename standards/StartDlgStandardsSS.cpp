// StartDlgStandardsSS.cpp - the exported entries of a standards calculation.
#include "standards/StartDlgStandardsSS.h"

#include "frame/VlTempResourceGuard.h"
#include "standards/DlgStandardsSS.h"
#include "standards/VlDlgStandardsData.h"
#include "standards/VlSSDlgsMgr.h"

namespace {

// The developer's own test standard; the path service maps its drive.
const char* const kTestStandard = "c:\\a\\a\\a\\test.vls";

// Every value is passed as text with VlStringType, numbers such as "10" included.
VlVarCell testVariable(const char* name, const char* value, VlCellType cellType)
{
    VlVarCell cell;
    cell.name = name;
    cell.value = value;
    cell.cellType = cellType;
    cell.valueType = VlStringType;
    return cell;
}

}  // namespace

bool StartDlgStandardsSS(VlDlgStandardsData& data)
{
    VlTempResourceGuard guard;
    DlgStandardsSS* dialog = gSSDlgsMgr.getDlg();
    if (dialog == nullptr)
        return false;
    // The run works on the dialog's own copy, so a failed calculation cannot leave half-changed
    // values in the caller's data.
    dialog->m_data = data;
    const bool done = dialog->calculate() == Acad::eOk;
    if (done)
        data = dialog->m_data;
    // The results are copied out before the dialog is released, because m_data belongs to the
    // dialog. The release also follows a failed run.
    gSSDlgsMgr.releaseDlg(dialog);
    return done;
}

bool StartDlgStandardsSStest()
{
    // Without a macro or macro data the run has only varCells to work on: two input cells, then
    // two output cells that start with placeholder values.
    VlDlgStandardsData data;
    data.mode = VlRunChild;
    data.standardName = kTestStandard;
    data.varCells.append(testVariable("Column", "IPE-200", VlInputCell));
    data.varCells.append(testVariable("Thickness", "10", VlInputCell));
    data.varCells.append(testVariable("Width", "212", VlOutputCell));
    data.varCells.append(testVariable("Length", "356", VlOutputCell));
    return StartDlgStandardsSS(data);
}
