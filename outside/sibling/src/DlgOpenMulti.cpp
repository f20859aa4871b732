// DlgOpenMulti.cpp - the sibling's multi-file picker, answered by the scripted user.
#include "DlgOpenMulti.h"

#include <trx_win_user.h>

namespace {

// Stands in for a multi-file picker: DoModal asks the scripted user for one path per line, keeps
// the result in paths_ and logs the request in this shared list. The list is allocated once and
// never deleted, so it stays usable while static objects are being destroyed.
std::vector<trx::sibling::OpenMultiRecord>& shown()
{
    static auto* list = new std::vector<trx::sibling::OpenMultiRecord>;
    return *list;
}

}  // namespace

DlgOpenMulti::DlgOpenMulti(const Trx_String& folder_, const Trx_String& extension_, const Trx_String& description_,
                           const Trx_String& title_, bool foldersToo_, CWnd* parent)
    : folder(folder_),
      extension(extension_),
      description(description_),
      title(title_),
      foldersToo(foldersToo_),
      parent_(parent)
{
}

INT_PTR DlgOpenMulti::DoModal()
{
    // Clears the paths of an earlier run, so a cancelled second call does not return them.
    paths_.setLogicalLength(0);
    trx::sibling::OpenMultiRecord record{folder.str(), extension.str(), description.str(),
                                         title.str(),  foldersToo,      false};
    std::string answer;
    if (trxwin::askUser("files", title.str(), answer)) {
        Trx_StringArray lines = strToArr(answer, "\n");
        for (int i = 0; i < lines.logicalLength; ++i)
            if (!lines[i].isEmpty())
                paths_.append(lines[i]);
    }
    // Decided by the paths and not by the reply, so an answer of blank lines counts as cancelled.
    record.answered = paths_.logicalLength > 0;
    shown().push_back(record);
    return record.answered ? IDOK : IDCANCEL;
}

namespace trx::sibling {

const std::vector<OpenMultiRecord>& openMultiDialogsShown()
{
    return shown();
}

void clearOpenMultiDialogsShown()
{
    shown().clear();
}

}  // namespace trx::sibling
