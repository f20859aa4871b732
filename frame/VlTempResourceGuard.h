// VlTempResourceGuard.h - makes the module's resources current for a scope.
#pragma once

#include "VlTempResourceOverride.h"

/// The module's one resource switch, defined with the module's other static
/// objects in the entry (ModuleFrame.cpp).
extern VlTempResourceOverride gTempResourceOverride;

/// Made as the first local object of a dialog starter: switches MFC's
/// resource handle to the module's and switches back on every way out,
/// exceptions included. A guard inside a scope that already switched finds
/// the module's handle current and restores nothing.
class VlTempResourceGuard {
public:
    VlTempResourceGuard();
    ~VlTempResourceGuard();
    VlTempResourceGuard(const VlTempResourceGuard&) = delete;
    VlTempResourceGuard& operator=(const VlTempResourceGuard&) = delete;

private:
    bool switched_;
};
