// fuzz_mapping.cpp - a standard's mapping file: each stored line read,
// written to a file of its own, read and written again, the readings alike.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzLibrary.h"
#include "standards/VlSSMapping.h"

namespace {

bool alike(const VlSSMapping& a, const VlSSMapping& b)
{
    return a.isEqual(b) && b.isEqual(a) && a.mappedObjects().logicalLength == b.mappedObjects().logicalLength;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    trxfuzz::library();
    trxfuzz::writeLibraryFile("Connection Standards/Input.map", data, size);
    std::string text(reinterpret_cast<const char*>(data), size);
    // The keys of the first few lines, as a macro run would ask for them.
    int keys = 0;
    for (size_t start = 0; start < text.size() && keys < 4; ++keys) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0)
            continue;
        VlSSMapping read;
        if (read.getMappingFromFile("Input", Trx_String(line.substr(0, eq))) != Acad::eOk)
            continue;
        Trx_String key("K");
        std::filesystem::remove(trxfuzz::library() / "Connection Standards/Once.map");
        std::filesystem::remove(trxfuzz::library() / "Connection Standards/Twice.map");
        if (read.setMappingToFile("Once", key) != Acad::eOk)
            std::abort();
        VlSSMapping once, twice;
        if (once.getMappingFromFile("Once", key) != Acad::eOk || !once.isEqual(read))
            std::abort();
        if (once.setMappingToFile("Twice", key) != Acad::eOk || twice.getMappingFromFile("Twice", key) != Acad::eOk ||
            !alike(once, twice))
            std::abort();
    }
    return 0;
}
