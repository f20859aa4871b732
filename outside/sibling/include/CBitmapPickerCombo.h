// CBitmapPickerCombo.h - the sibling's combo box whose items are pictures with captions.
#pragma once

#include <afxwin.h>

#include <vector>

#include "Trx_StringArray.h"

/// A drop-down list of pictures, each with its caption, in the order added.
/// The owner binds it to a combo of its template and reads the choice by
/// position (GetCurSel). Each item carries its picture; a file that cannot be
/// read as a bitmap leaves its item without one.
class CBitmapPickerCombo : public CComboBox {
    DECLARE_DYNAMIC(CBitmapPickerCombo)
public:
    CBitmapPickerCombo() = default;
    CBitmapPickerCombo(const CBitmapPickerCombo&) = delete;
    CBitmapPickerCombo& operator=(const CBitmapPickerCombo&) = delete;
    ~CBitmapPickerCombo() override;

    /// Replaces the items by one per bitmap file (Windows paths), captioned
    /// by the caption of the same position (empty when there is none).
    void AddAllImages(const Trx_StringArray& files, const Trx_StringArray& captions);
    /// The picture of item i; null when it has none or i is outside the list.
    [[nodiscard]] HBITMAP GetItemBitmap(int i) const;

private:
    void freePictures();
    std::vector<HBITMAP> m_pictures;
};
