// fuzz_drawing.cpp - the sibling's drawing reader on hostile lines.
#include <Drawing.h>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The lines as the file reader hands them over.
    Trx_StringArray lines;
    std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.append(Trx_String(text.substr(start, end - start)));
        start = end + 1;
    }
    Trx_String error;
    Drawing::current().readFromLines(lines, error);
    return 0;
}
