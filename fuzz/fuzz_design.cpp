// fuzz_design.cpp - a design file of the dialog designer: read, written,
// read and written again, the two writings alike.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "FuzzLibrary.h"
#include "designer/Trx_DlgDesignerData.h"

// Writes the input as input.txt and checks that the designer's file format is stable: what was
// read is written as once.txt, reread into a new object and written as twice.txt. Input that
// cannot be read or written ends the run quietly; after that a failed step or differing files
// aborts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A static initialiser runs once per process, so the folder exists before the first write.
    static const bool folder = [] {
        return std::filesystem::create_directories(trxfuzz::library() / "Dialog Templates/Dialog Design");
    }();
    (void)folder;
    trxfuzz::writeLibraryFile("Dialog Templates/Dialog Design/input.txt", data, size);
    const Trx_String root("L:\\Dialog Templates\\Dialog Design\\");
    Trx_DlgDesignerData design;
    if (!design.readFromFile(root + "input.txt", false) || !design.writeToFile(root + "once.txt"))
        return 0;
    Trx_DlgDesignerData reread;
    if (!reread.readFromFile(root + "once.txt", false) || !reread.writeToFile(root + "twice.txt") ||
        trxfuzz::readLibraryFile("Dialog Templates/Dialog Design/once.txt") !=
            trxfuzz::readLibraryFile("Dialog Templates/Dialog Design/twice.txt"))
        std::abort();
    return 0;
}
