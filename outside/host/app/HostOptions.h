// HostOptions.h - what the host program was asked to do.
#pragma once

#include <string>
#include <vector>

namespace trxhost {

struct HostOptions {
    std::string library;                 ///< machine folder of the product library
    std::string module;                  ///< path of the module library to load
    std::string command;                 ///< subcommand; "standards" when none is given
    std::vector<std::string> arguments;  ///< what follows the subcommand
};

/// One subcommand: runs with the module loaded and initialised (message 1
/// sent); its result is the program's exit status.
class ModuleSession;
using Subcommand = int (*)(ModuleSession& session, const HostOptions& options);

}  // namespace trxhost
