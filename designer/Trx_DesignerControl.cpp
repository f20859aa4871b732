// Trx_DesignerControl.cpp - one control of a design.
#include "Trx_DesignerControl.h"

#include <ObjectExportFiles.h>
#include <Trx_PropertiesList.h>

#include "common/Trx_FileHelpers.h"

namespace {

// The number follows the name directly: control 3 has its type under "type3".
Trx_String key(const char* name, int i)
{
    return Trx_String(name) + Trx_String(i);
}

bool isValueButton(int type)
{
    return type == Trx_CtrlValueButton || type == Trx_CtrlValueButton2;
}

}  // namespace

void Trx_DesignerControl::getFromPropList(const Trx_PropertiesList& list, const int& i)
{
    // The type must be read before the extra text, because setSplitExtComboList splits by the type
    // already set. Without a type key the control keeps the type it has.
    int kind = type;
    if (list.getProperty(key("type", i), kind))
        type = static_cast<Trx_ControlType>(kind);
    list.getProperty(key("topLeftX", i), topLeftX);
    list.getProperty(key("topLeftY", i), topLeftY);
    list.getProperty(key("bottomRightX", i), bottomRightX);
    list.getProperty(key("bottomRightY", i), bottomRightY);
    list.getProperty(key("contents", i), contents);
    Trx_String extra;
    if (list.getProperty(key("comboList", i), extra))
        setSplitExtComboList(extra);
}

void Trx_DesignerControl::setToPropList(Trx_PropertiesList& list, const int& i) const
{
    list.setProperty(key("type", i), static_cast<int>(type));
    list.setProperty(key("topLeftX", i), topLeftX);
    list.setProperty(key("topLeftY", i), topLeftY);
    list.setProperty(key("bottomRightX", i), bottomRightX);
    list.setProperty(key("bottomRightY", i), bottomRightY);
    list.setProperty(key("contents", i), contents);
    // One key holds all extra texts, merged in the form that getFromPropList splits again.
    list.setProperty(key("comboList", i), getMergedExtComboList());
}

// Empty texts keep their place, since the position tells which text is which: a value button with
// "A", "B", two empty texts and the list "x" gives "A;B;;;x". A text must not contain ";" itself,
// or splitting would move the later ones.
Trx_String Trx_DesignerControl::getMergedExtComboList() const
{
    Trx_StringArray parts;
    if (isValueButton(type)) {
        for (const Trx_String& text : valueBtnTexts)
            parts.append(text);
        parts.append(comboList);
    } else if (type == Trx_CtrlFlexFix) {
        for (const Trx_String& text : flexTexts)
            parts.append(text);
    } else {
        return comboList;
    }
    return arrToStr(parts, ";");
}

bool Trx_DesignerControl::setSplitExtComboList(const Trx_String& text)
{
    if (!isValueButton(type) && type != Trx_CtrlFlexFix) {
        comboList = text;
        return true;
    }
    Trx_StringArray parts = strToArr(text, ";");
    // A text with fewer parts than expected gives empty strings for the rest, so old values do not
    // stay behind in those fields.
    auto part = [&](int k) { return k < parts.logicalLength ? parts[k] : Trx_String(); };
    if (type == Trx_CtrlFlexFix) {
        for (int k = 0; k < 4; ++k)
            flexTexts[k] = part(k);
        return true;
    }
    for (int k = 0; k < 4; ++k)
        valueBtnTexts[k] = part(k);
    // The fifth part, after the four button texts.
    comboList = part(4);
    return true;
}

void Trx_DesignerControl::getComboItemsFromFile(Trx_StringArray& lines) const
{
    // comboList need not name a file; if it does not, the lines are left alone.
    if (comboList.isEmpty() || !fileExists(comboList.str()))
        return;
    ObjectExportReadFile(comboList, lines);
}

bool Trx_DesignerControl::getCtrlPtr(CDialog* dlg, CWnd*& wnd) const
{
    // Cleared first, so the caller gets null and not an old pointer whenever the result is false.
    wnd = nullptr;
    if (!dlg || !::IsWindow(dlg->GetSafeHwnd()))
        return false;
    wnd = dlg->GetDlgItem(id);
    return wnd != nullptr;
}

// Narrower than isComboType: types 7, 27 and 28 are combo boxes too but give null here.
CComboBox* Trx_DesignerControl::getComboPtr(CDialog* dlg) const
{
    if (type != Trx_CtrlCellCombo && type != Trx_CtrlProfGroupName && type != Trx_CtrlOffsetType &&
        type != Trx_CtrlRotation)
        return nullptr;
    CWnd* wnd = nullptr;
    // The cast relies on the type check above. MFC may return a temporary object for the window,
    // so the pointer should be used at once and not stored.
    return getCtrlPtr(dlg, wnd) ? static_cast<CComboBox*>(wnd) : nullptr;
}

CButton* Trx_DesignerControl::getButtonPtr(CDialog* dlg) const
{
    CWnd* wnd = nullptr;
    // An id of 0 means that append found no free one. The window kind decides, so group boxes,
    // check boxes and flex buttons pass as well as push buttons.
    if (id == 0 || controlWindow(type).kind != CControlRect::kButton || !getCtrlPtr(dlg, wnd))
        return nullptr;
    return static_cast<CButton*>(wnd);
}

CEdit* Trx_DesignerControl::getEditPtr(CDialog* dlg) const
{
    CWnd* wnd = nullptr;
    // Covers the bolt counts too, whose edits are multi-line.
    if (id == 0 || controlWindow(type).kind != CControlRect::kEdit || !getCtrlPtr(dlg, wnd))
        return nullptr;
    return static_cast<CEdit*>(wnd);
}
