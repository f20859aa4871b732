// main.cpp - trxhost: the CAD host's stand-in as a program.
#include <cstdio>
#include <filesystem>
#include <string>

#include "HostOptions.h"
#include "ModuleSession.h"
#include "StandardsRun.h"
#include "Trx_Settings.h"
#include "trx_host_record.h"

namespace fs = std::filesystem;

namespace trxhost {
namespace {

const char kUsage[] =
    "usage: trxhost [--library DIR] [--module FILE] [COMMAND [ARGS...]]\n"
    "\n"
    "Loads the module library the way the CAD host does: its static objects\n"
    "are built, its DLL entry attaches, the host sends message 1 (initialise),\n"
    "runs COMMAND, sends message 2 (unload), detaches and frees the library.\n"
    "The module's command-line output is printed as it is written.\n"
    "\n"
    "options:\n"
    "  --library DIR  the product library (default: examples/library of the\n"
    "                 source tree when present); mounted as L:\\\n"
    "  --module FILE  the module library (default: libtraxonss.so beside trxhost)\n"
    "  --help         this text\n"
    "\n"
    "commands:\n"
    "  lifecycle      load, initialise and unload only\n"
    "  standards [STANDARD [MACRO [KEY]]] [gen_NAME=VALUE ...]\n"
    "                 a standards calculation for a macro of the example drawing\n"
    "                 (the default)\n";

// Empty because main() starts the session before any command and stops it afterwards, which is the
// whole lifecycle.
int runLifecycle(ModuleSession&, const HostOptions&)
{
    return 0;
}

struct Command {
    const char* name;
    Subcommand run;
};

// Each subcommand is one function; add new ones here.
const Command kCommands[] = {
    {"lifecycle", runLifecycle},
    {"standards", runStandards},
};

// On Linux /proc/self/exe links to the running program, so the file is found whatever the working
// directory is. When the link can't be read, the bare name is returned.
std::string besideProgram(const char* name)
{
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(name) : (self.parent_path() / name).string();
}

// Empty when the build defines no TRX_SOURCE_DIR or the folder is not there; main() then sets no
// library folder.
std::string defaultLibrary()
{
#ifdef TRX_SOURCE_DIR
    fs::path examples = fs::path(TRX_SOURCE_DIR) / "examples" / "library";
    std::error_code ec;
    if (fs::is_directory(examples, ec))
        return examples.string();
#endif
    return {};
}

// 0 to go on, or the exit status to stop with.
int parse(int argc, char** argv, HostOptions& options, bool& stop)
{
    stop = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Once the command is known, the rest belongs to it unread, so options must come before
        // it: in "standards --help" the last word is an argument of standards.
        if (!options.command.empty()) {
            options.arguments.push_back(arg);
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            stop = true;
            return 0;
        } else if (arg == "--library" || arg == "--module") {
            // The next argument is taken as the value whatever it looks like; only a missing one
            // ends the run with 2.
            if (i + 1 >= argc) {
                std::fprintf(stderr, "trxhost: %s needs a value\n", arg.c_str());
                stop = true;
                return 2;
            }
            (arg == "--library" ? options.library : options.module) = argv[++i];
        } else if (arg.rfind("--", 0) == 0) {
            // Only a leading double dash counts as an option here. Something like "-x" is taken as
            // the command and turned down by main().
            std::fprintf(stderr, "trxhost: unknown option %s (try --help)\n", arg.c_str());
            stop = true;
            return 2;
        } else {
            options.command = arg;
        }
    }
    if (options.command.empty())
        options.command = "standards";
    if (options.module.empty())
        options.module = besideProgram("libtraxonss.so");
    if (options.library.empty())
        options.library = defaultLibrary();
    return 0;
}

// The match is exact, including case. The result points into the constant table, so it stays valid
// for the whole run; null means no such command.
const Command* findCommand(const std::string& name)
{
    for (const Command& c : kCommands)
        if (name == c.name)
            return &c;
    return nullptr;
}

}  // namespace
}  // namespace trxhost

// Command and library folder are checked before the module is loaded, so a mistyped call ends with
// 2 and nothing started. A failed load gives 1; otherwise the command's own result is the exit
// status.
int main(int argc, char** argv)
{
    using namespace trxhost;
    HostOptions options;
    bool stop = false;
    int status = parse(argc, argv, options, stop);
    // The flag is needed because status 0 is returned both for --help and for going on.
    if (stop)
        return status;
    const Command* command = findCommand(options.command);
    if (!command) {
        std::fprintf(stderr, "trxhost: unknown command %s (try --help)\n", options.command.c_str());
        return 2;
    }
    if (!options.library.empty()) {
        std::error_code ec;
        if (!fs::is_directory(options.library, ec)) {
            std::fprintf(stderr, "trxhost: no library folder %s\n", options.library.c_str());
            return 2;
        }
        // Set before the session starts, so the folder is already known while the module loads and
        // handles message 1.
        gSettings.setLibraryFolder(fs::absolute(options.library).string());
        std::printf("library %s as %s\n", options.library.c_str(), gSettings.libDir().c_str());
    }
    // Switched on before the load, so that lines written during initialisation are printed too.
    trx::host::setCommandLineEcho(true);
    std::printf("module %s\n", options.module.c_str());
    ModuleSession session(options.module);
    if (!session.start())
        return 1;
    status = command->run(session, options);
    // Stopped here and not left to the destructor, so that lines written while unloading are in
    // the count below.
    session.stop();
    // The lines were printed as written; the count closes the run.
    size_t lines = trx::host::commandLineLines().size();
    std::printf("command line: %zu line%s\n", lines, lines == 1 ? "" : "s");
    return status;
}
