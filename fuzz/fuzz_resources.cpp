// fuzz_resources.cpp - the window stand-in's resource-script reader.
#include <trx_win_loader.h>

#include <cstdint>

#include "FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static HINSTANCE inst = trxwin::loadModule("fuzz", (trxfuzz::scratch() / "none").string());
    // A folder of one script, bound as the host binds a module's resources.
    static const std::string dir = [] {
        auto d = trxfuzz::scratch() / "rc";
        std::filesystem::create_directories(d);
        return d.string();
    }();
    trxfuzz::writeScratch("rc/input.rc", data, size);
    trxwin::bindResources(inst, dir);
    return 0;
}
