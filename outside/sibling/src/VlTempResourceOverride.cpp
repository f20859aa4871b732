// VlTempResourceOverride.cpp - switches MFC's resource handle to a module's.
#include "VlTempResourceOverride.h"

#include <afxwin.h>

// Switches MFC's resource handle to default_ and back through a stack of replaced handles; restore
// only after a true answer, or an outer switch is undone.
bool VlTempResourceOverride::SetDefaultResource()
{
    HINSTANCE current = AfxGetResourceHandle();
    if (default_ == nullptr || current == default_)
        return false;
    originals_.push_back(current);
    AfxSetResourceHandle(default_);
    return true;
}

void VlTempResourceOverride::RestoreOriginalResource()
{
    if (originals_.empty())
        return;
    AfxSetResourceHandle(originals_.back());
    originals_.pop_back();
}
