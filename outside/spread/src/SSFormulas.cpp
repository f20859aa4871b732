// SSFormulas.cpp - formulas, reference styles, recalculation, custom functions
#include <cstring>

#include "SpreadWindow.h"
#include "formula/formula_functions.h"

using trxspread::Sheet;
using trxspread::SpreadState;
using trxspread::stateOf;

// The final BOOL has no name and no effect. A null formula is passed on as an empty text.
BOOL SSSetFormula(HWND hWnd, SS_COORD col, SS_COORD row, const char* formula, BOOL)
{
    SPREAD_OR(FALSE);
    // Dependencies are always known: every formula lists what it reads.
    if (!s->sheet.setFormula(col, row, formula ? formula : ""))
        return FALSE;
    s->sheet.changed();
    return TRUE;
}

int SSGetFormula(HWND hWnd, SS_COORD col, SS_COORD row, char* buf, int bufSize)
{
    std::string text;
    if (SpreadState* s = stateOf(hWnd); s && s->sheet.validCell(col, row))
        text = s->sheet.formulaText(col, row);
    // The copy is cut to fit and terminated, while the result is the full length. An unknown
    // window or a bad cell gives an empty string and 0.
    if (buf && bufSize > 0) {
        const size_t n = std::min(text.size(), static_cast<size_t>(bufSize - 1));
        std::memcpy(buf, text.data(), n);
        buf[n] = '\0';
    }
    return static_cast<int>(text.size());
}

int SSGetFormulaLen(HWND hWnd, SS_COORD col, SS_COORD row)
{
    // No buffer is passed, so nothing is copied and the full length comes back without the
    // terminator.
    return SSGetFormula(hWnd, col, row, nullptr, 0);
}

void SSSetRefStyle(HWND hWnd, short style)
{
    SPREAD_OR();
    // A style outside the known range is ignored and the previous one stays in force; the caller
    // gets no sign of it.
    if (style >= SS_REFSTYLE_DEFAULT && style <= SS_REFSTYLE_R1C1)
        s->sheet.data().refStyle = style;
}

short SSGetRefStyle(HWND hWnd)
{
    SPREAD_OR(0);
    return s->sheet.data().refStyle;
}

BOOL SSReCalc(HWND hWnd)
{
    SPREAD_OR(FALSE);
    s->sheet.recalcAll();
    return TRUE;
}

BOOL SSReCalcCell(HWND hWnd, SS_COORD col, SS_COORD row)
{
    SPREAD_OR(FALSE);
    if (!s->sheet.validCell(col, row))
        return FALSE;
    s->sheet.recalcCell(col, row);
    return TRUE;
}

BOOL SSAddCustomFunctionExt(HWND hWnd, const char* name, short minArgs, short maxArgs, CALCFUNC func, long flags)
{
    SPREAD_OR(FALSE);
    // Equal limits are allowed and mean a fixed number of arguments: 2 and 2 accepts a function of
    // exactly two.
    if (!name || !*name || !func || minArgs < 0 || maxArgs < minArgs)
        return FALSE;
    std::string upper(name);
    for (char& c : upper) {
        // Names are kept in upper case, so "MySum" and "MYSUM" are one entry. In ASCII a small
        // letter lies 32 above its capital.
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
        if (!ok)
            return FALSE;
    }
    // A leading digit is refused. The index is valid because an empty name was turned away above.
    if (upper[0] >= '0' && upper[0] <= '9')
        return FALSE;
    // Compared in upper case, after the conversion, so a built-in function cannot be replaced
    // under any spelling.
    if (ssformula::findBuiltin(upper))
        return FALSE;
    // Registering the same name again overwrites the earlier entry, which is how a function's
    // limits or pointer can be changed.
    s->sheet.customs()[upper] = {minArgs, maxArgs, func, flags};
    return TRUE;
}
