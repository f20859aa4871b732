// fuzz_layout.cpp - layout settings as the sheet's corner text and as a
// ".vld" file: each read, written and read again comes out the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzLibrary.h"
#include "spreadsheet/VlSSLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    trxfuzz::library();
    VlSSLayout text;
    text.fromText(std::string(reinterpret_cast<const char*>(data), size));
    std::string once, twice;
    if (text.toText(once)) {
        VlSSLayout again;
        again.fromText(once);
        if (!again.toText(twice) || once != twice)
            std::abort();
    }

    trxfuzz::writeLibraryFile("Settings/input.vld", data, size);
    VlSSLayout file;
    if (!file.load("input") || !file.save("once"))
        return 0;
    VlSSLayout reread;
    if (!reread.load("once") || !reread.save("twice") ||
        trxfuzz::readLibraryFile("Settings/once.vld") != trxfuzz::readLibraryFile("Settings/twice.vld"))
        std::abort();
    return 0;
}
