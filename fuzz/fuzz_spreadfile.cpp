// fuzz_spreadfile.cpp - the spreadsheet control's file reader: a sheet that
// loads saves, and the saved sheet loads and saves the same again.
#include <fpspread.h>
#include <trx_paths.h>

#include <cstdint>
#include <cstdlib>

#include "FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static HWND sheet = [] {
        trx::paths::setDriveRoot('F', trxfuzz::scratch().string());
        return CreateWindowEx(0, SS_CLASSNAME, "", WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
    }();
    trxfuzz::writeScratch("input.ss", data, size);
    if (!SSLoadFromFile(sheet, "F:\\input.ss"))
        return 0;
    if (!SSSaveToFile(sheet, "F:\\once.ss", FALSE) || !SSLoadFromFile(sheet, "F:\\once.ss") ||
        !SSSaveToFile(sheet, "F:\\twice.ss", FALSE) ||
        trxfuzz::readScratch("once.ss") != trxfuzz::readScratch("twice.ss"))
        std::abort();
    return 0;
}
