// fuzz_formula.cpp - one formula alone: parsed, evaluated, shown, and the
// shown text parses back to the same formula; a sheet that has seen every
// earlier input (its formulas shared by shape) shows and computes what a
// new sheet does. The first byte picks the reference style.
#include <fpspread.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

HWND makeSheet()
{
    SSRegisterClass();
    HWND h = CreateWindowEx(0, SS_CLASSNAME, "", WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
    SSSetMaxCols(h, 20);
    SSSetMaxRows(h, 20);
    // Numbers, text and an empty cell for references to read.
    const char* cells[] = {"1", "2.5", "-3", "text", "", "1e300", "0", "TRUE"};
    for (int i = 0; i < 8; ++i)
        SSSetData(h, 1 + i % 4, 1 + i / 4, cells[i]);
    return h;
}

std::string formulaOf(HWND h)
{
    int len = SSGetFormulaLen(h, 5, 5);
    std::string text(static_cast<size_t>(len) + 1, '\0');
    SSGetFormula(h, 5, 5, text.data(), len + 1);
    text.resize(static_cast<size_t>(len));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static HWND sheet = makeSheet();
    if (size == 0)
        return 0;
    SSSetRefStyle(sheet, static_cast<short>(data[0] % 3));
    std::string formula(reinterpret_cast<const char*>(data) + 1, size - 1);
    SSSetFormula(sheet, 5, 5, "", FALSE);
    if (!SSSetFormula(sheet, 5, 5, formula.c_str(), TRUE))
        return 0;
    SSReCalc(sheet);
    char value[64];
    SSGetValue(sheet, 5, 5, value, sizeof value);
    std::string once = formulaOf(sheet);
    {
        HWND fresh = makeSheet();
        SSSetRefStyle(fresh, static_cast<short>(data[0] % 3));
        char freshValue[64];
        if (!SSSetFormula(fresh, 5, 5, formula.c_str(), TRUE) ||
            SSGetValue(fresh, 5, 5, freshValue, sizeof freshValue) < 0 || formulaOf(fresh) != once ||
            std::string(freshValue) != value)
            std::abort();
        DestroyWindow(fresh);
    }
    if (!once.empty()) {
        if (!SSSetFormula(sheet, 5, 5, once.c_str(), TRUE) || formulaOf(sheet) != once)
            std::abort();
    }
    SSSetFormula(sheet, 5, 5, "", FALSE);
    return 0;
}
