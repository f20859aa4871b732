// StandardsRun.h - the host program's standards calculation subcommand.
#pragma once

#include "HostOptions.h"

namespace trxhost {

/// "standards [STANDARD [MACRO [KEY]]] [gen_NAME=VALUE ...]": reads the
/// library's example drawing ("Drawings\Example.drw"), runs the module's
/// StartDlgStandardsSS for the macro with the standard and the mapping key,
/// and prints what went in and came out on the command line. 0 when the run
/// succeeded.
int runStandards(ModuleSession& session, const HostOptions& options);

/// What runStandards uses when the arguments leave something out.
inline constexpr const char* kDefaultStandard = "Endplate";
inline constexpr const char* kDefaultMacro = "EndPlate1";
inline constexpr const char* kDefaultMappingKey = "EXAMPLE";
inline constexpr const char* kDefaultDrawing = "L:\\Drawings\\Example.drw";
/// The general variable of a run given none.
inline constexpr const char* kDefaultGenVarName = "gen_margin";
inline constexpr const char* kDefaultGenVarValue = "10";

}  // namespace trxhost
