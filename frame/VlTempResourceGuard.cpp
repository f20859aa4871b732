// VlTempResourceGuard.cpp - makes the module's resources current for a scope.
#include "frame/VlTempResourceGuard.h"

VlTempResourceGuard::VlTempResourceGuard() : switched_(gTempResourceOverride.SetDefaultResource())
{
}

VlTempResourceGuard::~VlTempResourceGuard()
{
    if (switched_)
        gTempResourceOverride.RestoreOriginalResource();
}
