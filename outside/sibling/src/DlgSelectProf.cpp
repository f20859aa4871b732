// DlgSelectProf.cpp - the sibling's profile selection dialog.
#include "DlgSelectProf.h"

#include <string>
#include <vector>

#include <trx_win_user.h>

namespace {

// Lets the scripted user choose a profile name, with the initial name as the prompt, and logs that
// initial name for each dialog run, cancelled ones included. The answer goes into the caller's
// DlgSelectProfData, which must outlive the dialog; on cancel its profName is unchanged.
std::vector<std::string>& shown()
{
    static auto* list = new std::vector<std::string>;
    return *list;
}

}  // namespace

void DlgSelectProfData::setInitialUnknownName(const Trx_String& name, bool allowed)
{
    initialName = name;
    unknownAllowed = allowed;
}

DlgSelectProf::DlgSelectProf(DlgSelectProfData& data, CWnd* parent) : data_(data), parent_(parent)
{
}

INT_PTR DlgSelectProf::DoModal()
{
    shown().push_back(data_.initialName.str());
    std::string answer;
    if (!trxwin::askUser("profile", data_.initialName.str(), answer))
        return IDCANCEL;
    data_.profName = answer;
    return IDOK;
}

namespace trx::sibling {

const std::vector<std::string>& profileDialogsShown()
{
    return shown();
}

void clearProfileDialogsShown()
{
    shown().clear();
}

}  // namespace trx::sibling
