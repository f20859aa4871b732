// trx_module_loader.h - loads the module the way the host does.
#pragma once

#include <windows.h>

#include <string>

#include "rxdefs.h"

namespace trx::host {

/// One loaded module library: load (static objects built, then the DLL
/// entry's attach), messages to acrxEntryPoint, unload (the DLL entry's
/// detach, then the library freed and its static objects destroyed). The
/// instance handle is bound to the "resources" folder beside the library.
class ModuleLoader {
public:
    explicit ModuleLoader(std::string libraryPath);
    ~ModuleLoader();  ///< unloads when still loaded
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    /// False with error() set when the library cannot be opened, lacks an
    /// entry point, or its attach step fails (the library is freed again).
    bool load();
    /// acrxEntryPoint(message, appId()); kRetError when not loaded.
    AcRx::AppRetCode send(AcRx::AppMsgCode message);
    /// Detach, then free the library. False when it was not loaded.
    bool unload();

    [[nodiscard]] bool loaded() const { return library_ != nullptr; }
    [[nodiscard]] HINSTANCE instance() const { return instance_; }
    /// The application id that comes with every message.
    [[nodiscard]] void* appId() const { return library_; }
    [[nodiscard]] const std::string& error() const { return error_; }
    /// After unload: whether the system really unmapped the library (it
    /// keeps a library that holds unique symbols; its static objects are
    /// then destroyed at process exit).
    [[nodiscard]] bool freed() const { return freed_; }

    /// An exported function by its symbol name (the mangled name for a C++
    /// function), typed by the caller; null when absent.
    template <class Fn>
    Fn* exported(const char* symbol) const
    {
        return reinterpret_cast<Fn*>(findSymbol(symbol));
    }

private:
    [[nodiscard]] void* findSymbol(const char* symbol) const;

    std::string path_;
    void* library_ = nullptr;
    HINSTANCE instance_ = nullptr;
    std::string error_;
    bool freed_ = false;
};

}  // namespace trx::host
