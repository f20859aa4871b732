// ModuleSession.h - the module loaded for one run of the host program.
#pragma once

#include <string>

#include "trx_module_loader.h"

namespace trxhost {

/// Loads the module, sends the initialisation message, and at the end the
/// unload message, detach and free, printing each step.
class ModuleSession {
public:
    explicit ModuleSession(const std::string& modulePath) : loader_(modulePath) {}
    ~ModuleSession() { stop(); }

    /// Load, attach, message 1. False (with the reason printed) on failure.
    bool start();
    /// Message 2, detach, free; nothing when not started.
    void stop();

    [[nodiscard]] trx::host::ModuleLoader& loader() { return loader_; }

private:
    trx::host::ModuleLoader loader_;
    bool started_ = false;
};

}  // namespace trxhost
