// fuzz_registry.cpp - the registry's backing file: read, written back, read
// and written again, the two writings alike.
#include <trx_win_registry.h>
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "FuzzFiles.h"

namespace {

// Loads a file into a fresh registry and writes it to `to`; false when refused.
bool loadAndWrite(const std::string& from, const std::string& to)
{
    trxwin::setRegistryFile("");
    trxwin::clearRegistry();
    if (!trxwin::setRegistryFile(from))
        return false;
    std::filesystem::remove(to);
    trxwin::setRegistryFile(to);
    // Any change saves the whole tree; this one is the same every time.
    RegSetValueEx(HKEY_USERS, "trx fuzz", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2);
    trxwin::setRegistryFile("");
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string input = trxfuzz::writeScratch("registry.txt", data, size);
    std::string once = (trxfuzz::scratch() / "registry1.txt").string();
    std::string twice = (trxfuzz::scratch() / "registry2.txt").string();
    if (!loadAndWrite(input, once))
        return 0;
    if (!loadAndWrite(once, twice) || trxfuzz::readScratch("registry1.txt") != trxfuzz::readScratch("registry2.txt"))
        std::abort();
    return 0;
}
