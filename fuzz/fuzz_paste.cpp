// fuzz_paste.cpp - text on the clipboard pasted into a sheet, as the grids'
// paste command does.
#include <fpspread.h>

#include <cstdint>
#include <cstring>

// Puts the input on the clipboard as text and pastes it twice into one 30 by 30 sheet that is kept
// between runs; nothing is compared.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static HWND sheet = [] {
        SSRegisterClass();
        HWND h = CreateWindowEx(0, SS_CLASSNAME, "", WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
        SSSetMaxCols(h, 30);
        SSSetMaxRows(h, 30);
        return h;
    }();
    // One byte more than the input, for the terminator CF_TEXT needs.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size + 1);
    char* text = static_cast<char*>(GlobalLock(block));
    std::memcpy(text, data, size);
    text[size] = '\0';
    GlobalUnlock(block);
    OpenClipboard(nullptr);
    EmptyClipboard();
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();

    SSClearSelection(sheet);
    SSSetActiveCell(sheet, 2, 2);
    SSClipboardPaste(sheet);
    // A 2 by 2 block in the last corner, so larger text reaches past the sheet's edge.
    SSSetSelectBlock(sheet, 29, 29, 30, 30);
    SSClipboardPaste(sheet);
    SSClipboardCopy(sheet);
    return 0;
}
