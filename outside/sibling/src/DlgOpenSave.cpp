// DlgOpenSave.cpp - the sibling's file dialog for one file, and the folder of a path.
#include "DlgOpenSave.h"

#include <afxdlgs.h>

// Shows the Windows file dialog for opening or saving one file and returns the chosen path, or an
// empty string on cancel; getPath cuts a path down to its folder.
Trx_String DlgOpenSave(bool open, const Trx_String& extension, const Trx_String& filter, const Trx_String& title,
                       const Trx_String& startPath)
{
    Trx_String filters = filter + "|*." + extension + "||";
    DWORD flags = OFN_HIDEREADONLY | (open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
    CFileDialog dialog(open ? TRUE : FALSE, extension.c_str(), startPath.c_str(), flags, filters.c_str());
    // The structure keeps only the pointers, so both strings must live until DoModal returns.
    dialog.m_ofn.lpstrTitle = title.c_str();
    dialog.m_ofn.lpstrInitialDir = startPath.c_str();
    if (dialog.DoModal() != IDOK)
        return Trx_String();
    return Trx_String(static_cast<const char*>(dialog.GetPathName()));
}

Trx_String getPath(const Trx_String& path)
{
    // For C:\a\b.txt the last backslash is at 4, and cutting at 5 keeps it: C:\a\. Without a
    // backslash the result is empty.
    int last = -1;
    for (int i = 0; i < path.length(); ++i)
        if (path.charAt(i) == '\\')
            last = i;
    return last < 0 ? Trx_String() : path.getSubStringAt(0, last + 1);
}
