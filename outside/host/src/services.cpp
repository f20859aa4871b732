// services.cpp - the host's services registry, dynamic linker, command stack
// and posted commands, all recording what they are asked.
#include <cstring>

#include "aced.h"
#include "rxregsvc.h"
#include "trx_host_record.h"

namespace {

// Holds the one linker, command stack and registry. The registry stores no entries of its own:
// at() hands out pointers to the two neighbours, which stay owned here and must not be deleted by
// callers.
struct Services {
    AcRxDynamicLinker linker;
    AcEdCommandStack commands;
    AcRxDictionary registry;
};

// Leaked: the module may reach the host while its statics are destroyed.
Services& services()
{
    static Services* s = new Services;
    return *s;
}

}  // namespace

AcRxObject* AcRxDictionary::at(const char* key) const
{
    // strcmp must not be given null, so a null key is answered like an unknown one.
    if (key == nullptr)
        return nullptr;
    if (std::strcmp(key, "DynamicLinker") == 0)
        return &services().linker;
    if (std::strcmp(key, "ACAD_REGISTERED_COMMANDS") == 0)
        return &services().commands;
    return nullptr;
}

AcRxDictionary* acrxSysRegistry()
{
    return &services().registry;
}

AcRxDynamicLinker* AcRxDynamicLinker::cast(AcRxObject* object)
{
    // The class is told by the text of isA(), which has to match exactly. Null is caught before
    // isA() is called; the command stack's entry passed here gives null.
    return object && std::strcmp(object->isA(), "AcRxDynamicLinker") == 0 ? static_cast<AcRxDynamicLinker*>(object)
                                                                          : nullptr;
}

bool AcRxDynamicLinker::unlockApplication(void* appId)
{
    trx::host::recordServiceCall({"unlockApplication", appId, {}});
    return true;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId)
{
    trx::host::recordServiceCall({"registerAppMDIAware", appId, {}});
    return true;
}

AcEdCommandStack* AcEdCommandStack::cast(AcRxObject* object)
{
    // The same check as for the linker, so the registry's "DynamicLinker" object yields null here.
    return object && std::strcmp(object->isA(), "AcEdCommandStack") == 0 ? static_cast<AcEdCommandStack*>(object)
                                                                         : nullptr;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const char* groupName)
{
    // A std::string cannot be built from null, so a missing name is recorded as an empty one. No
    // application id comes with this call, hence the nullptr.
    trx::host::recordServiceCall({"removeGroup", nullptr, groupName ? groupName : ""});
    return Acad::eOk;
}

void acedPostCommand(const char* command)
{
    // A null command still leaves an entry, an empty one, so the number of posts stays right.
    trx::host::recordPostedCommand(command ? command : "");
}

void acedPostCommandPrompt()
{
    // Prompts share the list with commands, which keeps their relative order.
    trx::host::recordPostedCommand(trx::host::kPromptEntry);
}

void acedUpdateDisplay()
{
    trx::host::countDisplayUpdate();
}
