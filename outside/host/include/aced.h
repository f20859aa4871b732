// aced.h - the host's editor: command stack, posted commands, main window.
#pragma once

#include <windows.h>

#include "acadstrc.h"
#include "rxregsvc.h"

/// The registered command groups. The stand-in records each call.
class AcEdCommandStack : public AcRxObject {
public:
    [[nodiscard]] const char* isA() const override { return "AcEdCommandStack"; }
    /// The object itself when it is a command stack, else null.
    static AcEdCommandStack* cast(AcRxObject* object);

    /// Removes a command group; eOk also when no such group was added.
    Acad::ErrorStatus removeGroup(const char* groupName);
};

/// Queues a command for the host's command line (recorded in order).
void acedPostCommand(const char* command);
/// Re-shows the host's command prompt (recorded in order).
void acedPostCommandPrompt();

/// Brings the drawing's display up to date (counted, trx_host_record.h).
void acedUpdateDisplay();

/// The host's main window, the parent of the module's modeless dialogs;
/// also what AfxGetMainWnd answers once asked for.
HWND adsw_acadMainWnd();
