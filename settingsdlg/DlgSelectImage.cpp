// DlgSelectImage.cpp - the image selection dialog and its exported starter.
#include "settingsdlg/DlgSelectImage.h"

#include <DialogSizes.h>
#include <MacroLangs.h>
#include <Trx_Texts.h>

#include <iterator>

#include "common/Trx_FileHelpers.h"
#include "frame/VlTempResourceGuard.h"
#include "resources/DlgSelectImage_ids.h"

namespace {

// Shows bitmap files as captioned thumbnails and hands back the one the user picks. OnInitDialog
// prepares the resizer and the list, fills the list and then applies the size kept under the key
// below; OnSize lets the resizer move the controls, and OnDestroy writes the size under the same
// key. OK and a double click take one path, which keeps the dialog open while nothing is chosen.
constexpr const char* kSizeKey = "DLG_SELECT_IMAGE";
// In pixels, for the width and the height of the whole window, frame included.
constexpr int kMinSize = 50;

using B = CResizer::CBorder;
const CResizer::CBorderInfo kResizeTable[] = {
    {IDC_SELECT_IMAGE_LIST, B{1, 0, 1}, B{1, 0, 2}, B{1, 0, 3}, B{1, 0, 4}},
    {IDOK, B{1, 0, 1}, B{1, 0, 4}, B{3, 0, 1}, B{4, 0, 4}},
    {IDCANCEL, B{1, 0, 1}, B{1, 0, 4}, B{3, 0, 1}, B{4, 0, 4}},
};

// The file's name without folder and extension: the key of its caption.
Trx_String fileStem(const Trx_String& path)
{
    const std::string& text = path.str();
    const size_t slash = text.find_last_of("\\/");
    std::string name = slash == std::string::npos ? text : text.substr(slash + 1);
    // Searched after the folder is cut off, so a dot in a folder name does not count:
    // "C:\v1.2\door" gives "door", and "a.b.bmp" gives "a.b". A name that only starts with a dot,
    // such as ".bmp", stays whole.
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    return Trx_String(name);
}

}  // namespace

BEGIN_MESSAGE_MAP(DlgSelectImage, CDialog)
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_WM_DESTROY()
ON_NOTIFY(NM_DBLCLK, IDC_SELECT_IMAGE_LIST, &DlgSelectImage::OnDblClkList)
END_MESSAGE_MAP()

DlgSelectImage::DlgSelectImage(CWnd* parent) : CDialog(IDD_SELECT_IMAGE, parent)
{
}

BOOL DlgSelectImage::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Comes before ChangeDlgSize, because a change of size reaches OnSize, which calls the
    // resizer's Move.
    m_resizer.Init(this, kResizeTable, static_cast<int>(std::size(kResizeTable)));
    SetWindowText(m_data.caption.c_str());
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    m_list.SubclassDlgItem(IDC_SELECT_IMAGE_LIST, this);
    m_list.Initialize(ImageListData());
    fillList();
    ChangeDlgSize(this, kSizeKey, false);
    m_initialised = true;
    return TRUE;
}

void DlgSelectImage::fillList()
{
    m_list.m_imageFiles = m_data.imageFiles;
    if (m_data.imageFiles.logicalLength == 0)
        return;
    int width = 0;
    int height = 0;
    getBitmapFileSize(m_data.imageFiles[0].c_str(), width, height);
    // A first file that cannot be read leaves the list's own thumbnail size.
    if (width > 0 && height > 0) {
        m_list.m_thumbWidth = width;
        m_list.m_thumbHeight = height;
    }
    Trx_StringArray captions;
    for (int i = 0; i < m_data.imageFiles.logicalLength; ++i)
        captions.append(gMacroLangs.GetString("", fileStem(m_data.imageFiles[i])));
    // Captions are in the order of the files, one for each, and are set before the thumbnails are
    // drawn.
    m_list.m_captions = captions;
    m_list.DrawThumbnails();
}

void DlgSelectImage::OnOK()
{
    const Trx_String chosen = m_list.GetSelectionName();
    // Returning without EndDialog keeps the dialog open until an image is selected.
    if (chosen.isEmpty())
        return;
    m_data.chosenName = chosen;
    EndDialog(IDOK);
}

void DlgSelectImage::OnDblClkList(NMHDR*, LRESULT* result)
{
    OnOK();
    *result = 0;
}

void DlgSelectImage::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    m_resizer.Move();
}

void DlgSelectImage::OnGetMinMaxInfo(MINMAXINFO* info)
{
    // Windows sends this message while the window is still being created; until OnInitDialog is
    // done the system's own limits stand.
    if (!m_initialised)
        return;
    info->ptMinTrackSize.x = kMinSize;
    info->ptMinTrackSize.y = kMinSize;
}

void DlgSelectImage::OnDestroy()
{
    CDialog::OnDestroy();
    // The window still exists while WM_DESTROY is handled, so its size can be read here, after
    // Cancel as well as after OK.
    WriteDlgSize(this, kSizeKey);
}

bool StartDlgSelectImage(VlSelectImageDlgData& data)
{
    VlTempResourceGuard guard;
    DlgSelectImage dialog(nullptr);
    dialog.m_data = data;
    if (dialog.DoModal() != IDOK)
        return false;
    data = dialog.m_data;
    return true;
}
