// CBitmapPickerCombo.cpp - the sibling's combo box whose items are pictures with captions.
#include "CBitmapPickerCombo.h"

// The combo owns the pictures it loads and frees them when the list is refilled or the combo is
// destroyed. Each item carries the index of its picture as item data, which is how GetItemBitmap
// finds it.
IMPLEMENT_DYNAMIC(CBitmapPickerCombo, CComboBox)

CBitmapPickerCombo::~CBitmapPickerCombo()
{
    freePictures();
}

void CBitmapPickerCombo::freePictures()
{
    for (HBITMAP picture : m_pictures)
        if (picture != nullptr)
            ::DeleteObject(picture);
    m_pictures.clear();
}

void CBitmapPickerCombo::AddAllImages(const Trx_StringArray& files, const Trx_StringArray& captions)
{
    ResetContent();
    freePictures();
    for (int i = 0; i < files.logicalLength; ++i) {
        auto picture =
            static_cast<HBITMAP>(::LoadImage(nullptr, files[i].c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
        // A file that fails to load still takes a slot, as null, so that slot i keeps matching
        // files[i].
        m_pictures.push_back(picture);
        const char* caption = i < captions.logicalLength ? captions[i].c_str() : "";
        int item = InsertString(i, caption);
        SetItemData(item, static_cast<DWORD_PTR>(i));
    }
}

HBITMAP CBitmapPickerCombo::GetItemBitmap(int i) const
{
    if (i < 0 || i >= GetCount())
        return nullptr;
    auto slot = static_cast<size_t>(GetItemData(i));
    return slot < m_pictures.size() ? m_pictures[slot] : nullptr;
}
