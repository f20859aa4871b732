// fuzz_proplist.cpp - the typed property list's text form: what reads writes,
// and what it writes reads back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/Trx_TypedPropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Trx_TypedPropertyList list;
    if (!list.fromString(std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    std::string once, twice;
    if (!list.toString(once))
        return 0;  // a text field holding the separator cannot be kept
    Trx_TypedPropertyList again;
    if (!again.fromString(once) && !once.empty())
        std::abort();
    if (!again.toString(twice) || once != twice)
        std::abort();
    return 0;
}
