// DlgMacroTab.cpp - the macro page: design, grid and bolt row, the triggers
// that apply an edit, the keys and the sub-dialogs it opens.
#include "macrodlg/DlgMacroTab.h"

#include <DlgCtrlHelpers.h>
#include <FillCombo.h>
#include <MacroUpdate.h>
#include <Trx_Texts.h>
#include <aced.h>
#include <fpspread.h>

#include "common/Trx_ControlHelpers.h"
#include "frame/VlTempResourceGuard.h"
#include "macrodlg/DlgMacroBoltAdvanced.h"
#include "macrodlg/DlgMacroPatternProps.h"
#include "macrodlg/MacroTabGrid.h"
#include "macrodlg/MacroTabTransfer.h"
#include "resources/DlgMacroTab_ids.h"

namespace {

using R = CResizer;
// Runs the macro page that edits one tab through its designed controls, a property grid and, on a
// bolt tab, the bolt row. Commands and the space key lead to an apply or open a sub-dialog, and
// the sub-dialogs send their changes back through applyBoltData and applyPatternProps. Both hand
// applyTabEdit a copy of the tab from before the change along with the changed tab, and keep live
// false meanwhile. Methods look the tab up through tab() and give up when it is null.
constexpr R::CBorder kLeft{R::kKeepDistance, 0, 1};
constexpr R::CBorder kRight{R::kKeepDistance, 0, 3};
constexpr R::CBorder kBottom{R::kKeepDistance, 0, 4};
constexpr R::CBorder kWidth{R::kKeepWidth, 0, 1};
constexpr R::CBorder kHeight{R::kKeepHeight, 0, 2};
// The bolt row stays at the bottom: labels at the left, combos stretching,
// the button at the right.
const R::CBorderInfo kBoltRow[] = {
    {IDC_MTAB_COMPOSITION_LABEL, kLeft, kHeight, kWidth, kBottom},
    {IDC_MTAB_DIAMETER_LABEL, kLeft, kHeight, kWidth, kBottom},
    {IDC_MTAB_COMPOSITION, kLeft, kHeight, kRight, kBottom},
    {IDC_MTAB_DIAMETER, kLeft, kHeight, kRight, kBottom},
    {IDC_MTAB_ADVANCED, kWidth, kHeight, kRight, kBottom},
};
const int kBoltRowIds[] = {IDC_MTAB_COMPOSITION_LABEL, IDC_MTAB_DIAMETER_LABEL, IDC_MTAB_COMPOSITION, IDC_MTAB_DIAMETER,
                           IDC_MTAB_ADVANCED};

// Selects text in the combo, adding it at the end when the list lacks it;
// an empty text selects nothing.
void selectOrAppend(CComboBox* combo, const Trx_String& text)
{
    if (!combo)
        return;
    if (text.length() == 0) {
        combo->SetCurSel(-1);
        return;
    }
    // Starting at -1 searches the whole list. The match ignores case, so a text that differs only
    // in case selects the existing entry.
    int index = combo->FindStringExact(-1, text.c_str());
    if (index == CB_ERR)
        index = combo->AddString(text.c_str());
    combo->SetCurSel(index);
}

// Compares addresses, not contents, so item must point into this very list. A null item or one
// from a copy of the list gives -1.
template <class T>
int indexOf(const Trx_Array<T>& list, const T* item)
{
    for (int i = 0; item && i < list.logicalLength; ++i)
        if (&list[i] == item)
            return i;
    return -1;
}

}  // namespace

DlgMacroTab::DlgMacroTab(int tabIndex, int kind)
    : DlgMacroPage(tabIndex, kind, IDD, {IDC_MTAB_COMPOSITION, IDC_MTAB_DIAMETER, IDC_MTAB_ADVANCED})
{
}

DlgMacroTab::~DlgMacroTab() = default;

BOOL DlgMacroTab::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_MTAB_COMPOSITION_LABEL, dialString(275));
    SetDlgItemText(IDC_MTAB_DIAMETER_LABEL, dialString(328));
    SetDlgItemText(IDC_MTAB_ADVANCED, dialString(968));
    MacroTabData* t = tab();
    if (!t)
        return TRUE;
    m_grid.createFromPlaceholder(this, IDC_MTAB_GRID, true);
    if (isBoltTab())
        m_resizer.Init(this, kBoltRow, static_cast<int>(std::size(kBoltRow)));
    // Cells and patterns share the grid, so both counts go into its size: 5 cells and 2 patterns
    // pass 7.
    setupTabGrid(m_grid, t->cells.logicalLength + t->patterns.logicalLength);
    layoutPage();
    // Set last, once the controls are filled; until then the space key in PreTranslateMessage
    // triggers no apply.
    live = true;
    // FALSE keeps the dialog manager from setting the focus to the first control.
    return FALSE;
}

void DlgMacroTab::layoutPage()
{
    MacroTabData* t = tab();
    if (!t)
        return;
    layoutTabGrid(this, *t, m_design, m_grid);
    placeTabGrid(this, *t, m_design, m_grid);
    fillBoltRow();
    refreshFlexFixButtons(*t, m_design);
}

void DlgMacroTab::refreshPage()
{
    MacroTabData* t = tab();
    if (!t)
        return;
    refreshTabControls(*t, m_design, m_grid);
    fillBoltRow();
}

void DlgMacroTab::storePage()
{
    MacroTabData* t = tab();
    if (!t)
        return;
    storeTabControls(*t, m_design, m_grid);
    if (isBoltTab())
        storeBoltRow(*t);
}

void DlgMacroTab::storeBoltRow(MacroTabData& t)
{
    t.boltData.composition = dlgItemText(*this, IDC_MTAB_COMPOSITION);
    t.boltData.diameter = dlgItemText(*this, IDC_MTAB_DIAMETER);
}

void DlgMacroTab::fillBoltRow()
{
    MacroTabData* t = tab();
    const bool bolt = isBoltTab();
    // Runs before the bolt test below, so that a page of another kind hides the row.
    for (int id : kBoltRowIds)
        ShowOrHideCtrl(this, id, bolt);
    if (!t || !bolt)
        return;
    auto* composition = static_cast<CComboBox*>(GetDlgItem(IDC_MTAB_COMPOSITION));
    auto* diameter = static_cast<CComboBox*>(GetDlgItem(IDC_MTAB_DIAMETER));
    if (!composition || !diameter)
        return;
    Trx_StringArray list;
    GetAssemblies(list);
    FillCombo(*composition, list);
    Trx_StringArray diameters;
    // Without owner data the list stays empty; the stored diameter is still added and selected
    // below.
    if (MacroData* data = getOwnerMacroData(this))
        GetMergedDiameters(*data, t->moduleName, diameters);
    FillCombo(*diameter, diameters);
    selectOrAppend(composition, t->boltData.composition);
    selectOrAppend(diameter, t->boltData.diameter);
}

void DlgMacroTab::compositionChanged()
{
    auto* diameter = static_cast<CComboBox*>(GetDlgItem(IDC_MTAB_DIAMETER));
    const Trx_String composition = dlgItemText(*this, IDC_MTAB_COMPOSITION);
    // The composition text 695 is no reason to narrow the list, so the diameters stay as they are.
    if (!diameter || composition.equal(dialString(695), false))
        return;
    // Read before the refill, which replaces the entries the selection belongs to.
    const Trx_String shown = dlgItemText(*this, IDC_MTAB_DIAMETER);
    Trx_StringArray list;
    GetDiameters(composition, list);
    FillCombo(*diameter, list);
    // A diameter the new composition lacks stays shown, so that the next
    // apply does not empty it.
    selectOrAppend(diameter, shown);
}

void DlgMacroTab::applyBoltData(MacroBoltData& data)
{
    MacroTabData* t = tab();
    if (!t)
        return;
    // The previous state is restored at the end instead of true, so a call made while live was
    // already false does not switch it on.
    const bool wasLive = live;
    live = false;
    // A full copy taken before the assignment, since applyTabEdit needs the old and the new state
    // side by side.
    MacroTabData before(*t);
    t->boltData = data;
    applyTabEdit(this, t->moduleName, before, *t);
    // Looked up again because the tab may have changed during the apply. If it is gone, the
    // caller's data stays as it was.
    if ((t = tab()))
        data = t->boltData;
    live = wasLive;
}

void DlgMacroTab::applyPatternProps(int index, const MacroPatternProps& props)
{
    MacroTabData* t = tab();
    // The index was fixed when the pattern dialog opened, so it is checked again against the
    // patterns the tab has now.
    if (!t || index < 0 || index >= t->patterns.logicalLength)
        return;
    const bool wasLive = live;
    live = false;
    MacroTabData before(*t);
    t->patterns[index] = props;
    applyTabEdit(this, t->moduleName, before, *t);
    live = wasLive;
}

void DlgMacroTab::openBoltAdvanced()
{
    if (!tab())
        return;
    // Brings input still in the controls into the tab first, so the dialog does not start from
    // older bolt data. The tab is looked up again afterwards.
    storePage();
    MacroTabData* t = tab();
    if (!t)
        return;
    // The dialog applies every change through applyBoltData; its result means nothing.
    DlgMacroBoltAdvanced dialog(nullptr);
    dialog.ownerPage = this;
    dialog.boltData = t->boltData;
    if (MacroData* data = getOwnerMacroData(this))
        GetMergedDiameters(*data, t->moduleName, dialog.diameters);
    // The result tells whether the resources were switched here; only then may they be restored
    // after DoModal.
    const bool switched = gTempResourceOverride.SetDefaultResource();
    dialog.DoModal();
    if (switched)
        gTempResourceOverride.RestoreOriginalResource();
}

void DlgMacroTab::openPatternDialog(int index)
{
    // Posted to the AutoCAD queue to cancel a running command; it does not take effect within this
    // call.
    acedPostCommand("CANCELCMD");
    MacroTabData* t = tab();
    if (!t || index < 0 || index >= t->patterns.logicalLength)
        return;
    // The dialog hands every change back through applyPatternProps; its result means nothing.
    DlgMacroPatternProps dialog(nullptr);
    dialog.setPatternProps(GetSafeHwnd(), index, t->patterns[index]);
    const bool switched = gTempResourceOverride.SetDefaultResource();
    dialog.DoModal();
    if (switched)
        gTempResourceOverride.RestoreOriginalResource();
}

bool DlgMacroTab::onFixedCommand(int id, int code)
{
    // Other controls and other tab kinds give false, which leaves the command unhandled here.
    if (!isBoltTab() || (id != IDC_MTAB_COMPOSITION && id != IDC_MTAB_DIAMETER && id != IDC_MTAB_ADVANCED))
        return false;
    if (code == CBN_SELCHANGE || code == EN_KILLFOCUS) {
        // The apply comes before the diameters are refilled, so the refill cannot affect the
        // values being applied. A changed diameter applies without any refill.
        applyPage(this);
        if (id == IDC_MTAB_COMPOSITION && code == CBN_SELCHANGE)
            compositionChanged();
        return true;
    }
    if (id == IDC_MTAB_ADVANCED && code == BN_CLICKED) {
        openBoltAdvanced();
        return true;
    }
    return false;
}

bool DlgMacroTab::onDesignedCommand(int id, int code)
{
    MacroTabData* t = tab();
    Trx_ControlType type = Trx_CtrlLabel;
    if (t && code == BN_CLICKED && m_design.getDynControlType(id, type) && type == Trx_CtrlPatternButton) {
        // An id without a pattern gives a null pointer, then index -1, and openPatternDialog
        // returns without a dialog. The click still counts as handled.
        openPatternDialog(indexOf(t->patterns, t->findPatternWithBtnId(id)));
        return true;
    }
    return DlgMacroPage::onDesignedCommand(id, code);
}

bool DlgMacroTab::onGridButton(int row)
{
    // The base class gets the row first; patterns are searched only when it declines.
    if (DlgMacroPage::onGridButton(row))
        return true;
    MacroTabData* t = tab();
    // A pattern refers to a grid row by its negated number: a button in row 7 opens the pattern
    // whose buttonRef is -7. The first match wins.
    for (int i = 0; t && i < t->patterns.logicalLength; ++i)
        if (t->patterns[i].buttonRef == -row) {
            openPatternDialog(i);
            return true;
        }
    return false;
}

BOOL DlgMacroTab::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYUP && msg->wParam == VK_SPACE && live && tab()) {
        // The key is passed on before the apply, so the focused bolt count has already reacted to
        // the space when its value is taken.
        const BOOL handled = CDialog::PreTranslateMessage(msg);
        int id = 0;
        Trx_ControlType type = Trx_CtrlLabel;
        if (m_design.getFocusedDynControl(id) && m_design.getDynControlType(id, type) &&
            (type == Trx_CtrlBoltCount1 || type == Trx_CtrlBoltCount2))
            applyPage(this);
        return handled;
    }
    return DlgMacroPage::PreTranslateMessage(msg);
}
