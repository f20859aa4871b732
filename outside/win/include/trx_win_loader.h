// Loader side of the window stand-in: what makes a module's instance handle
// and binds it to its resources. Not a Win32 API; used by the host program
// and by tests.
#pragma once

#include <windows.h>

#include <string>

namespace trxwin {

// Makes (or returns the one already made) instance handle for a module and
// binds it to a resources folder: every *.rc there is read with the #defines
// of the headers it #includes: DIALOG/DIALOGEX templates, BITMAP, ICON and
// CURSOR entries naming files beside it, STRINGTABLE entries. A folder that
// cannot be read, or a script with an error, leaves the module without
// resources and the error in lastLoaderError(); the handle is still made.
HINSTANCE loadModule(const std::string& moduleName, const std::string& resourcesDir);
// The executable's own instance; the current resource handle starts as this one.
HINSTANCE executableInstance();
// Binds (or rebinds) an instance to a resources folder; false on a read error.
bool bindResources(HINSTANCE inst, const std::string& resourcesDir);
// Forgets a module's instance (its handle is no longer valid).
void unloadModule(HINSTANCE inst);
// The name the module was loaded under ("" for unknown handles).
std::string moduleName(HINSTANCE inst);
// The last error of reading resource scripts ("" when none).
std::string lastLoaderError();

}  // namespace trxwin
