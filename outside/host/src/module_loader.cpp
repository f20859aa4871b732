// module_loader.cpp - loads the module the way the host does.
#include "trx_module_loader.h"

#include <dlfcn.h>

#include <filesystem>

#include "trx_dllentry.h"
#include "trx_win_loader.h"

namespace trx::host {
namespace {

using DllMainFn = BOOL(HINSTANCE, DWORD, LPVOID);
using EntryPointFn = AcRx::AppRetCode(AcRx::AppMsgCode, void*);

}  // namespace

ModuleLoader::ModuleLoader(std::string libraryPath) : path_(std::move(libraryPath))
{
}

ModuleLoader::~ModuleLoader()
{
    // An explicit unload() before destruction leaves nothing to do here, so the detach message is
    // not sent twice.
    if (loaded())
        unload();
}

void* ModuleLoader::findSymbol(const char* symbol) const
{
    // Null while nothing is loaded; send() relies on this to answer kRetError.
    return library_ ? ::dlsym(library_, symbol) : nullptr;
}

bool ModuleLoader::load()
{
    if (loaded()) {
        error_ = "already loaded";
        return false;
    }
    error_.clear();
    freed_ = false;
    // Opening the library builds its static objects.
    library_ = ::dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library_) {
        // dlerror() clears its message when read, so it is read once and kept.
        const char* why = ::dlerror();
        error_ = why ? why : "cannot open " + path_;
        return false;
    }
    auto* dllMain = exported<DllMainFn>("DllMain");
    // Both symbols are checked before the attach, so a library lacking acrxEntryPoint is closed
    // without having been attached.
    if (!dllMain || !exported<EntryPointFn>("acrxEntryPoint")) {
        error_ = path_ + " has no DllMain or acrxEntryPoint";
        ::dlclose(library_);
        library_ = nullptr;
        return false;
    }
    std::filesystem::path file(path_);
    // For "/opt/app/mod.so" the folder is "/opt/app/resources" and the module name "mod.so"; a
    // bare "mod.so" gives the relative "resources".
    std::string resources = (file.parent_path() / "resources").string();
    instance_ = trxwin::loadModule(file.filename().string(), resources);
    if (!dllMain(instance_, DLL_PROCESS_ATTACH, nullptr)) {
        // A failed attach gets no detach call. The library is closed before its instance is
        // released, in the same order as unload().
        error_ = "the attach step of " + path_ + " failed";
        ::dlclose(library_);
        library_ = nullptr;
        trxwin::unloadModule(instance_);
        instance_ = nullptr;
        return false;
    }
    return true;
}

AcRx::AppRetCode ModuleLoader::send(AcRx::AppMsgCode message)
{
    auto* entry = exported<EntryPointFn>("acrxEntryPoint");
    return entry ? entry(message, appId()) : AcRx::kRetError;
}

bool ModuleLoader::unload()
{
    if (!loaded())
        return false;
    if (auto* dllMain = exported<DllMainFn>("DllMain"))
        dllMain(instance_, DLL_PROCESS_DETACH, nullptr);
    // Freeing the library destroys its static objects, in reverse order.
    ::dlclose(library_);
    library_ = nullptr;
    // RTLD_NOLOAD yields a handle only if the library is still mapped. That handle adds a
    // reference, which the dlclose below gives back.
    void* again = ::dlopen(path_.c_str(), RTLD_NOW | RTLD_NOLOAD);
    freed_ = again == nullptr;
    if (again)
        ::dlclose(again);
    trxwin::unloadModule(instance_);
    instance_ = nullptr;
    return true;
}

}  // namespace trx::host
