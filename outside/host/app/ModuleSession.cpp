// ModuleSession.cpp - the module loaded for one run of the host program.
#include "ModuleSession.h"

#include <cstdio>

#include "trx_host_record.h"

namespace trxhost {
namespace {

// Callers note the size of the record before sending a message, so only the calls made since are
// listed. With 3 calls noted and 5 recorded now, those at indexes 3 and 4 are printed.
void printServiceCalls(size_t from)
{
    const auto& calls = trx::host::serviceCalls();
    for (size_t i = from; i < calls.size(); ++i)
        std::printf("  host: %s%s%s\n", calls[i].operation.c_str(), calls[i].name.empty() ? "" : " ",
                    trx::host::toUtf8(calls[i].name).c_str());
}

}  // namespace

bool ModuleSession::start()
{
    std::printf("loading the module\n");
    if (!loader_.load()) {
        std::fprintf(stderr, "trxhost: %s\n", loader_.error().c_str());
        return false;
    }
    std::printf("attached\n");
    size_t before = trx::host::serviceCalls().size();
    int result = loader_.send(AcRx::kInitAppMsg);
    std::printf("message 1 (initialise): %d\n", result);
    printServiceCalls(before);
    // Set whatever number message 1 returned, so a loaded module also gets message 2.
    started_ = true;
    return true;
}

void ModuleSession::stop()
{
    if (!started_)
        return;
    // Cleared first, so the destructor's stop() after an explicit one does nothing. Message 2 must
    // be sent before unload().
    started_ = false;
    size_t before = trx::host::serviceCalls().size();
    int result = loader_.send(AcRx::kUnloadAppMsg);
    std::printf("message 2 (unload): %d\n", result);
    printServiceCalls(before);
    loader_.unload();
    std::printf(loader_.freed() ? "detached and freed\n"
                                : "detached; the library stays mapped until exit, where its static objects end\n");
}

}  // namespace trxhost
