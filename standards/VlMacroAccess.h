// VlMacroAccess.h - reading and writing one value of a macro by a variable's
// own name in a module group (mapping mode 1).
#pragma once

#include <acadstrc.h>

#include "Trx_String.h"

class AcTransaction;
class MacroData;
class Trx_Macro;
class Trx_Module;

/// The variable's name says what it addresses in the module: "gen." + name a
/// general variable "gen_" + name; prefix + ".Name"/".Material" (read only) a
/// profile placement; prefix + a cut suffix (".Cut", ".CutPoly",
/// ".CutLength", ".CutCenter", ".CutInside", ".CutOutside", ".Chamfer1",
/// ".Chamfer2", ".CutRadius") a cut offset; ".Diameter"/".HoleOffset" the
/// bolts; ".NrBolts1/2" and ".ReverseStart1/2" a pattern; ".MemberName" a
/// profile group; any other numeric name a constraint variable.
Acad::ErrorStatus getSetGroupVarValue(const Trx_String& name, int type, Trx_Macro* macro, Trx_Module* module,
                                      MacroData* data, Trx_String& value, bool get, AcTransaction* transaction);
