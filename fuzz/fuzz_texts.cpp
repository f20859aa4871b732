// fuzz_texts.cpp - the language text files: the numbered and keyed texts of
// one language, or (when the first byte is odd) the language list.
#include <MacroLangs.h>
#include <Trx_Texts.h>

#include <cstdint>

#include "FuzzLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    trxfuzz::library();
    gSettings.language = "EN";
    if (size > 0 && (data[0] & 1)) {
        // Each code listed costs three file reads: a few lines are enough.
        size_t end = 1;
        for (int lines = 0; end < size && lines < 8; ++end)
            lines += data[end] == '\n';
        trxfuzz::writeLibraryFile("Languages/languages.txt", data + 1, end - 1);
        reloadTexts();
        (void)gMacroLangs.GetAllLanguages();
        (void)gMacroLangs.GetNrLanguages();
        return 0;
    }
    static const bool listed = [] {
        const uint8_t list[] = "EN\n";
        trxfuzz::writeLibraryFile("Languages/languages.txt", list, sizeof list - 1);
        return true;
    }();
    (void)listed;
    for (const char* name : {"dialog.txt", "string.txt", "macro.txt"})
        trxfuzz::writeLibraryFile(std::string("Languages/EN/") + name, data, size);
    reloadTexts();
    for (int n : {0, 1, 7, 100, 20000})
        (void)dialString(n);
    (void)string(1);
    (void)dialStringAllLangs(1);
    (void)gMacroLangs.GetString("", "a");
    (void)gMacroLangs.GetStringChopSymbols("s", "ax2", true, 'x');
    return 0;
}
