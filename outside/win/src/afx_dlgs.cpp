// CFileDialog and CColorDialog: answered by the scripted user.
#include <afxdlgs.h>
#include <trx_win_user.h>

#include <cstdlib>

// Runs the file and colour dialogs and keeps what the user answered. The file constructor points
// m_ofn at storage inside the object, DoModal lets the Win32 call write the chosen path there, and
// the path getters cut their piece out of that path on each call. Before DoModal they work on the
// initial file name. The colour dialog asks trxwin::askUser for a string and turns it into
// m_color.
IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL open, LPCTSTR defExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter, CWnd* parent)
    : m_bOpenFileDialog(open)
{
    m_pParentWnd = parent;
    m_ofn.lStructSize = sizeof(OPENFILENAME);
    m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
    m_ofn.Flags = flags;
    // m_ofn keeps raw pointers into this object's buffer and stores, so it must not be used after
    // the object is gone.
    m_ofn.lpstrFile = m_fileBuffer;
    m_ofn.nMaxFile = sizeof m_fileBuffer;
    if (fileName)
        lstrcpyn(m_fileBuffer, fileName, (int)sizeof m_fileBuffer);
    if (defExt) {
        m_defExtStore = defExt;
        m_ofn.lpstrDefExt = m_defExtStore;
    }
    if (filter) {
        // MFC's form "a|b||" becomes the zero-separated list Win32 expects.
        std::string f = filter;
        for (char& c : f)
            if (c == '|')
                c = '\0';
        // "Text|*.txt||" already ends in two zeros after the loop; the extra pair ends the list
        // even when the caller left out the closing bars.
        f.append(2, '\0');
        // The length is passed because the text holds zeros; a plain C string copy would stop
        // after the first part.
        m_filterStore = CString(f.data(), (int)f.size());
        m_ofn.lpstrFilter = m_filterStore.GetString();
    }
}

INT_PTR CFileDialog::DoModal()
{
    BOOL ok = m_bOpenFileDialog ? GetOpenFileName(&m_ofn) : GetSaveFileName(&m_ofn);
    return ok ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const
{
    return CString(m_ofn.lpstrFile ? m_ofn.lpstrFile : "");
}
CString CFileDialog::GetFileName() const
{
    CString p = GetPathName();
    // The later separator of either kind wins: "C:\a/b.txt" gives 4, so the name starts at 5. With
    // no separator both are -1 and the whole path is the name.
    int s = std::max(p.ReverseFind('\\'), p.ReverseFind('/'));
    return p.Mid(s + 1);
}
CString CFileDialog::GetFileExt() const
{
    CString n = GetFileName();
    int d = n.ReverseFind('.');
    // Folders are already cut off, so a dot in a folder name does not count. "x.tar.gz" gives "gz"
    // here and "x.tar" as the title.
    return d < 0 ? CString() : n.Mid(d + 1);
}
CString CFileDialog::GetFileTitle() const
{
    CString n = GetFileName();
    int d = n.ReverseFind('.');
    return d < 0 ? n : n.Left(d);
}
CString CFileDialog::GetFolderPath() const
{
    CString p = GetPathName();
    int s = std::max(p.ReverseFind('\\'), p.ReverseFind('/'));
    return s < 0 ? CString() : p.Left(s);
}

CColorDialog::CColorDialog(COLORREF init, DWORD, CWnd* parent) : m_color(init)
{
    m_pParentWnd = parent;
}
INT_PTR CColorDialog::DoModal()
{
    std::string answer;
    // An empty answer counts as a cancel and leaves m_color as it was.
    if (!trxwin::askUser("color", "", answer) || answer.empty())
        return IDCANCEL;
    // Base 0 accepts "255" and "0xFF" alike; text that is no number gives 0, which is black.
    m_color = (COLORREF)std::strtoul(answer.c_str(), nullptr, 0);
    return IDOK;
}
