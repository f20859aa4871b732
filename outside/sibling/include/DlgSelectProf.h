// DlgSelectProf.h - the sibling's profile selection dialog.
#pragma once

#include <afxwin.h>

#include <string>
#include <vector>

#include "Trx_String.h"

/// What the profile selection dialog starts from and gives back.
class DlgSelectProfData {
public:
    /// The profile shown first; with unknownAllowed a name the library does
    /// not list is shown as it stands.
    void setInitialUnknownName(const Trx_String& name, bool unknownAllowed);

    Trx_String initialName;
    bool unknownAllowed = false;
    /// The chosen profile after OK: a public section name, or a user
    /// section's path (which may start with the library folder).
    Trx_String profName;
};

/// Lets the user choose a profile. The stand-in puts the choice to the
/// scripted user as a question of the kind "profile" whose question text is
/// the initial name: the answer is the chosen name (OK); no answer cancels.
class DlgSelectProf {
public:
    explicit DlgSelectProf(DlgSelectProfData& data, CWnd* parent = nullptr);
    /// IDOK with data.profName set, or IDCANCEL leaving the data as it was.
    INT_PTR DoModal();

private:
    DlgSelectProfData& data_;
    CWnd* parent_;
};

namespace trx::sibling {
/// The initial names of the profile selection dialogs run so far, in order.
const std::vector<std::string>& profileDialogsShown();
void clearProfileDialogsShown();
}  // namespace trx::sibling
