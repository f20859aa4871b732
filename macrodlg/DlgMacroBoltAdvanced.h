// DlgMacroBoltAdvanced.h - the dialog that edits the bolts of a bolt tab in detail.
#pragma once

#include <afxwin.h>

#include <CButtonST.h>
#include <CCheckComboBox.h>
#include <CColorStatic.h>
#include <MacroData.h>
#include <Trx_StringArray.h>

#include "spreadsheet/Trx_Spread.h"

class DlgMacroTab;

/// A modal dialog (template 8140) on the bolts of one bolt tab: composition,
/// diameter, lengths and hole tolerance, four three-state options, the nuts
/// and washers (a push-like three-state button each, disabled for a part the
/// composition does not have), the hole columns and the slotted holes. Every
/// change is applied at once through ownerPage, and boltData is refreshed
/// from the tab after each apply; OK applies once more and closes, Escape
/// closes keeping what was applied. There is no Cancel.
///
/// Use: set ownerPage, boltData and diameters, make the module's resources
/// current, DoModal; the result means nothing.
class DlgMacroBoltAdvanced : public CDialog {
public:
    explicit DlgMacroBoltAdvanced(CWnd* parent = nullptr);
    ~DlgMacroBoltAdvanced() override;

    MacroBoltData boltData;
    /// The diameters the combo offers, as texts (the sibling's merged list,
    /// so "20" stays "20" and a bolt's own text is found as it stands).
    Trx_StringArray diameters;
    DlgMacroTab* ownerPage = nullptr;  ///< null: nothing is applied

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    afx_msg void OnDestroy();
    afx_msg void OnApplyChange();
    afx_msg void OnThreeStateClick(UINT id);
    afx_msg void OnSlotActive();
    afx_msg void OnSelectSlot();
    afx_msg void OnNut1Label();
    DECLARE_MESSAGE_MAP()

private:
    void setTexts();
    void setUpGrid();
    void fillFromBoltData();
    void fillSlotCombo();
    void readBoltData(bool slotOnly, int slot);
    void showSlot(int index);
    void enableSlotFields();
    bool validateSlots();
    bool applyBoltAdvanced();
    [[nodiscard]] bool inSlots(int index) const { return index >= 0 && index < boltData.slottedHoles.logicalLength; }

    CComboBox m_composition;
    CComboBox m_diameter;
    CComboBox m_slotType;
    CCheckComboBox m_slots;
    CColorStatic m_labels[5];
    CButtonST m_picture;
    Trx_Spread m_grid;
    int m_currentSlot = -1;
    HWND m_ownerWnd = nullptr;  ///< ownerPage's window, to notice the page is gone
};
