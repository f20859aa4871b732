// MacrosInDlgData.cpp - the sibling's picker of macros in the drawing, for the cut dialog.
#include "MacrosInDlgData.h"

#include <trx_win_user.h>

#include <string>

#include "Drawing.h"

// Lets the user pick a macro by name and lists the modules of a given macro; selectedMacro changes
// only when the answer names a macro in the drawing.
bool MacrosInDlgData::UserSelectMacro()
{
    std::string answer;
    if (!trxwin::askUser("pick", "macro", answer))
        return false;
    Trx_DbMacro* macro = Drawing::current().findMacro(answer);
    if (macro == nullptr)
        return false;
    selectedMacro = macro->objectId();
    return true;
}

bool MacrosInDlgData::GetAllMods(const AcDbObjectId& macro, Trx_StringArray& modules) const
{
    modules.setLogicalLength(0);
    Drawing& drawing = Drawing::current();
    for (int i = 0; i < drawing.macroCount(); ++i) {
        Trx_DbMacro* candidate = drawing.macroAt(i);
        // A null id matches no macro, so the list stays empty and the result is false.
        if (!macro.isNull() && candidate->objectId() == macro) {
            candidate->getMacro()->getModuleNames(modules);
            return true;
        }
    }
    return false;
}
