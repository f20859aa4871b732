// rxregsvc.h - the host's services registry and dynamic linker.
#pragma once

#include <string>

#include "acadstrc.h"

/// Base of the objects the registry holds; `isA` names the class, so a
/// class-checked cast can answer null for the wrong kind.
class AcRxObject {
public:
    virtual ~AcRxObject() = default;
    [[nodiscard]] virtual const char* isA() const = 0;
};

/// A keyed table of host objects.
class AcRxDictionary {
public:
    /// The object under key, or null.
    [[nodiscard]] AcRxObject* at(const char* key) const;
};

/// The host's system registry: "DynamicLinker" and "ACAD_REGISTERED_COMMANDS".
AcRxDictionary* acrxSysRegistry();

/// Loads and unloads applications. The stand-in records each call
/// (trx_host_record.h) and answers true.
class AcRxDynamicLinker : public AcRxObject {
public:
    [[nodiscard]] const char* isA() const override { return "AcRxDynamicLinker"; }
    /// The object itself when it is a dynamic linker, else null.
    static AcRxDynamicLinker* cast(AcRxObject* object);

    /// Lets the host unload the application on request.
    bool unlockApplication(void* appId);
    /// Declares the application able to run with several drawings open.
    bool registerAppMDIAware(void* appId);
};
