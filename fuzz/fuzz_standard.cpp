// fuzz_standard.cpp - a standard (".vls") with its cells: loaded, its
// declarations collected, general variables replaced and every Calc cell
// computed, as a macro run does.
#include <cstdint>

#include "FuzzStandards.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VlStandardsSS& sheet = trxfuzz::standardsSheet();
    trxfuzz::writeLibraryFile("Connection Standards/Input.vls", data, size);
    if (sheet.loadFile("Input") != Acad::eOk)
        return 0;
    sheet.initVarCells();
    Trx_StringArray names, values;
    names.append("gen_gap");
    values.append("10");
    names.append("gen_name");
    values.append("IPE200");
    sheet.setGenVars(names, values);
    sheet.replaceGenVars();
    sheet.calculate();
    return 0;
}
