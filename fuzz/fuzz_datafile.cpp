// fuzz_datafile.cpp - a look-up data file as GETCELL and GETPROFCELL read it,
// asked for the key of its first line and for a key it may not hold.
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzLibrary.h"
#include "standards/SSCustomFunctions.h"

namespace {

SS_VALUE text(const std::string& s)
{
    SS_VALUE v = {};
    v.Status = SS_VALUE_STATUS_OK;
    v.Type = SS_VALUE_TYPE_STR;
    v.Val.hValStr = GlobalAlloc(GMEM_MOVEABLE, s.size() + 1);
    std::memcpy(GlobalLock(v.Val.hValStr), s.c_str(), s.size() + 1);
    GlobalUnlock(v.Val.hValStr);
    return v;
}

void ask(CALCFUNC func, const std::string& key)
{
    SS_VALUE args[2] = {text("lookup.dat"), text(key)};
    SS_VALUE result = {};
    func(&result, args, 2);
    GlobalFree(args[0].Val.hValStr);
    GlobalFree(args[1].Val.hValStr);
    if (result.Type == SS_VALUE_TYPE_STR && result.Val.hValStr)
        GlobalFree(result.Val.hValStr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    trxfuzz::writeLibraryFile("Connection Standards/Data/lookup.dat", data, size);
    std::string input(reinterpret_cast<const char*>(data), size);
    std::string key = input.substr(0, input.find_first_of("\t\r\n"));
    ask(getCellFunc, key);
    ask(getProfCellFunc, key);
    ask(getCellFunc, "IPE200");
    return 0;
}
