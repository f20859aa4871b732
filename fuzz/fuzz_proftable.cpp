// fuzz_proftable.cpp - a profile table file of the library: read, written,
// read and written again, the two writings alike.
#include <cstdint>
#include <cstdlib>

#include "FuzzLibrary.h"
#include "library/Trx_ProfValuesTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    trxfuzz::writeLibraryFile("prof/input.pr", data, size);
    Trx_ProfValuesTable table;
    if (!table.readFromFile("input"))
        return 0;
    Trx_StringArray names;
    table.getFilteredSysNames(names);
    if (!table.writeToFile("once"))
        return 0;
    Trx_ProfValuesTable reread;
    if (!reread.readFromFile("once") || !reread.writeToFile("twice") ||
        trxfuzz::readLibraryFile("prof/once.pr") != trxfuzz::readLibraryFile("prof/twice.pr"))
        std::abort();
    return 0;
}
