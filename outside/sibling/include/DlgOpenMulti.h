// DlgOpenMulti.h - the sibling's picker for several files and folders at once.
#pragma once

#include <afxwin.h>

#include <string>
#include <vector>

#include "Trx_String.h"
#include "Trx_StringArray.h"

/// Lets the user choose files of one type and folders below a start folder.
/// The stand-in puts the choice to the scripted user as a question of the
/// kind "files" whose question text is the title: the answer lists the
/// chosen full paths, one a line (OK); no answer or an empty one cancels.
class DlgOpenMulti {
public:
    /// With foldersToo the user may choose folders besides files.
    DlgOpenMulti(const Trx_String& folder, const Trx_String& extension, const Trx_String& description,
                 const Trx_String& title, bool foldersToo, CWnd* parent = nullptr);

    /// IDOK with paths() filled, or IDCANCEL with paths() empty.
    INT_PTR DoModal();
    [[nodiscard]] const Trx_StringArray& paths() const { return paths_; }

    Trx_String folder;
    Trx_String extension;
    Trx_String description;
    Trx_String title;
    bool foldersToo = true;

private:
    CWnd* parent_;
    Trx_StringArray paths_;
};

namespace trx::sibling {
/// What a multi-file picker was opened with.
struct OpenMultiRecord {
    std::string folder;
    std::string extension;
    std::string description;
    std::string title;
    bool foldersToo = false;
    bool answered = false;
};
/// The multi-file pickers run so far, in order.
const std::vector<OpenMultiRecord>& openMultiDialogsShown();
void clearOpenMultiDialogsShown();
}  // namespace trx::sibling
