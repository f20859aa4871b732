// DesignerFolders.h - where designs live, and the designs found there.
#pragma once

#include "Trx_StringArray.h"
#include "frame/Export.h"

/// The library folder followed by "Dialog Templates\Dialog Design\".
TRX_EXPORT Trx_String getDesignerRootFolder();
/// The names of every design below the root, subfolders included: relative
/// to the root, without extension, sorted.
TRX_EXPORT void getModuleImages(Trx_StringArray& names);
/// The cell names that the design at the full path edits (the contents of
/// its cell edits); empty for a missing file or a path outside the root.
TRX_EXPORT void GetImageDlgCtrlNames(const Trx_String& path, Trx_StringArray& names);

/// The path with "." and ".." resolved and '/' read as '\'. When it lies
/// below the designer root (whole components compared, case ignored): true,
/// the resolved path, and the design name (relative, without extension,
/// not empty). False for a path that climbs above its start or lies outside.
bool designPathBelowRoot(const Trx_String& path, Trx_String& resolved, Trx_String& name);
