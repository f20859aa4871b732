// Trx_DesignerControl.h - one control of a design.
#pragma once

#include <afxwin.h>

#include "CControlRect.h"
#include "Trx_ControlType.h"
#include "Trx_StringArray.h"
#include "frame/Export.h"

class Trx_PropertiesList;

/// One control of a designed dialog: its kind, its rectangle as fractions of
/// the picture's width (X) and height (Y), and the texts whose meaning the
/// kind gives. A default one is a label at 0, 0, 0, 0 with every text empty.
/// The control id, Tab order and disabled flag live only in memory.
class TRX_EXPORT Trx_DesignerControl {
public:
    Trx_DesignerControl() = default;
    Trx_DesignerControl(const Trx_DesignerControl&) = default;
    Trx_DesignerControl& operator=(const Trx_DesignerControl&) = default;
    virtual ~Trx_DesignerControl() = default;

    /// Reads or writes control i of a design file under its seven keys.
    void getFromPropList(const Trx_PropertiesList& list, const int& i);
    void setToPropList(Trx_PropertiesList& list, const int& i) const;
    /// The extra text as stored: the value-button texts and comboList of
    /// types 25 and 26, the flex texts of type 30, else comboList, joined by ";".
    [[nodiscard]] Trx_String getMergedExtComboList() const;
    /// The inverse of getMergedExtComboList. Always true.
    bool setSplitExtComboList(const Trx_String& text);
    /// The lines of the file named by comboList, when it names one; items
    /// stay as they were otherwise.
    void getComboItemsFromFile(Trx_StringArray& lines) const;

    /// The dialog's child with the control id; false when there is none.
    bool getCtrlPtr(CDialog* dlg, CWnd*& wnd) const;
    /// The window as a combo box, for the types 3, 13, 15 and 16 only.
    [[nodiscard]] CComboBox* getComboPtr(CDialog* dlg) const;
    /// The window when the type's window is a button (an edit) and the id is not 0.
    [[nodiscard]] CButton* getButtonPtr(CDialog* dlg) const;
    [[nodiscard]] CEdit* getEditPtr(CDialog* dlg) const;

    Trx_ControlType type = Trx_CtrlLabel;
    bool disabled = false;  ///< create the live control disabled
    int id = 0;             ///< window id of the live control
    int tabOrder = 0;       ///< 1 upward; 0 for none
    double topLeftX = 0.0;
    double topLeftY = 0.0;
    double bottomRightX = 0.0;
    double bottomRightY = 0.0;
    Trx_String contents;
    Trx_String comboList;
    Trx_String flexTexts[4];      ///< type 30: [0] is the group of the button
    Trx_String valueBtnTexts[4];  ///< types 25, 26: [0] is the base cell
    Trx_StringArray items;        ///< combo items held in memory
};
