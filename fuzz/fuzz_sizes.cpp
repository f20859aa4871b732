// fuzz_sizes.cpp - a size file of standard widths and thicknesses.
#include <cstdint>
#include <vector>

#include "FuzzLibrary.h"
#include "standards/StdSizeFunctions.h"

// Runs the size-file readers on the input; a result other than 0 from readStdSizes ends the run,
// otherwise the widths are read twice and a value is picked from the first list.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    trxfuzz::writeLibraryFile("Connection Standards/Data/sizes.txt", data, size);
    const Trx_String file("L:\\Connection Standards\\Data\\sizes.txt");
    std::vector<double> first, second, widths;
    if (readStdSizes(file, first, second) != 0)
        return 0;
    readStdWidths(file, 10, widths);
    readStdWidths(file, 0, widths);
    double picked = 0;
    pickStdValue(first, 5, 5, 100, picked);
    return 0;
}
