// VlTempResourceOverride.h - switches MFC's resource handle to a module's.
#pragma once

#include <windows.h>

#include <vector>

/// Remembers a module's instance and makes it MFC's current resource handle
/// on request, so templates, bitmaps and icons are found in that module.
class VlTempResourceOverride {
public:
    /// The module whose resources SetDefaultResource makes current.
    void SaveDefaultResource(HINSTANCE instance) { default_ = instance; }
    /// Makes the saved instance current; true when that switched the
    /// handle, false when it was current already (or none was saved).
    bool SetDefaultResource();
    /// Makes the handle current that the last switch replaced.
    void RestoreOriginalResource();
    [[nodiscard]] HINSTANCE GetDefaultResource() const { return default_; }

private:
    HINSTANCE default_ = nullptr;
    // One entry per switch not yet undone, so switches may nest.
    std::vector<HINSTANCE> originals_;
};
