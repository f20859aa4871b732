// fuzz_texts.cpp - the language text files: the input as the numbered and
// keyed texts of one language, and its first lines as further codes of the
// language list.
#include <MacroLangs.h>
#include <Trx_Texts.h>

#include <cstdint>
#include <string>

#include "FuzzLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    trxfuzz::library();
    gSettings.language = "EN";
    // Each code listed costs three file reads: a few lines are enough.
    size_t end = 0;
    for (int lines = 0; end < size && lines < 4; ++end)
        lines += data[end] == '\n';
    std::string list = "EN\n" + std::string(reinterpret_cast<const char*>(data), end);
    trxfuzz::writeLibraryFile("Languages/languages.txt", reinterpret_cast<const uint8_t*>(list.data()), list.size());
    for (const char* name : {"dialog.txt", "string.txt", "macro.txt"})
        trxfuzz::writeLibraryFile(std::string("Languages/EN/") + name, data, size);
    reloadTexts();
    for (int n : {0, 1, 7, 100, 20000})
        (void)dialString(n);
    (void)string(1);
    (void)dialStringAllLangs(1);
    (void)gMacroLangs.GetString("", "a");
    (void)gMacroLangs.GetStringChopSymbols("s", "ax2", true, 'x');
    (void)gMacroLangs.GetAllLanguages();
    return 0;
}
