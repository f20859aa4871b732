// DlgMacroBoltAdvanced.cpp - the dialog that edits the bolts of a bolt tab in detail.
#include "macrodlg/DlgMacroBoltAdvanced.h"

#include <cstdlib>

#include <DialogSizes.h>
#include <DlgCtrlHelpers.h>
#include <FillCombo.h>
#include <MacroUpdate.h>
#include <Trx_Texts.h>
#include <TriStateButtons.h>

#include "common/Trx_ControlHelpers.h"
#include "macrodlg/DlgMacroTab.h"
#include "resources/DlgMacroBoltAdvanced_ids.h"

namespace {

// Shows one bolt record in a modal dialog and writes edits back through the owning macro page.
// Filling goes from boltData to the controls, and readBoltData goes the other way, using the same
// tables of control ids and member pointers. Most handlers end in applyBoltAdvanced, which reads
// the controls, checks the slots, hands the record to ownerPage and fills the dialog again. One
// slotted hole is on screen at a time, and m_currentSlot tells which one the slot fields belong
// to, so they must be read back before another slot is shown.
constexpr const char* kSizeKey = "DLG_MACRO_BOLTADVANCED";
// Index of the third entry in the slot type combo. showSlot turns a negative slotType into 2 and
// readBoltData turns 2 back into -1, so adding or reordering entries means changing both.
constexpr int kLastSlotType = 2;  ///< stored as -1

struct LabelText {
    int id;
    int text;
};
// Fixed captions: each row pairs a control with the number of its text for dialString. The nut
// labels are absent because setTexts builds them with a digit behind a shared text.
const LabelText kTexts[] = {
    {IDC_BOLTADV_COMPOSITION_LABEL, 275},
    {IDC_BOLTADV_DIAMETER_LABEL, 328},
    {IDC_BOLTADV_HOLE_TOLERANCE_LABEL, 242},
    {IDC_BOLTADV_PENETRATION_LABEL, 277},
    {IDC_BOLTADV_ADDED_LABEL, 278},
    {IDC_BOLTADV_WORKSHOP, 276},
    {IDC_BOLTADV_COUNTERSUNK, 234},
    {IDC_BOLTADV_FLIPPED, 985},
    {IDC_BOLTADV_TAPPED, 674},
    {IDC_BOLTADV_OPTION, 984},
    {IDC_BOLTADV_SLOTS_GROUP, 986},
    {IDC_BOLTADV_SLOT_ACTIVE, 761},
    {IDC_BOLTADV_SLOT_RADIUS_LABEL, 328},
    {IDC_BOLTADV_SLOT_LENGTH_LABEL, 987},
    {IDC_BOLTADV_SLOT_ANGLE_LABEL, 988},
    {IDC_BOLTADV_SLOT_EXTRA_LABEL, 989},
    {IDC_BOLTADV_SLOT_TYPE_LABEL, 990},
    {IDC_BOLTADV_HOLE_COLUMNS_GROUP, 1477},
    {IDC_BOLTADV_WASHER1_LABEL, 992},
    {IDC_BOLTADV_WASHER2_LABEL, 992},
    {IDC_BOLTADV_WASHERS_LABEL, 993},
    {IDOK, 285},
};

// Runs parallel to m_labels: OnInitDialog subclasses entry i into m_labels[i], so the length must
// stay 5.
const int kPartLabels[5] = {IDC_BOLTADV_WASHER1_LABEL, IDC_BOLTADV_WASHER2_LABEL, IDC_BOLTADV_WASHERS_LABEL,
                            IDC_BOLTADV_NUT1_LABEL, IDC_BOLTADV_NUT2_LABEL};

// Everything that is greyed when the shown slot is inactive. The active check box is left out,
// otherwise a slot switched off could not be switched on again.
const int kSlotFields[] = {IDC_BOLTADV_SLOT_RADIUS_LABEL, IDC_BOLTADV_SLOT_RADIUS,      IDC_BOLTADV_SLOT_LENGTH_LABEL,
                           IDC_BOLTADV_SLOT_LENGTH,       IDC_BOLTADV_SLOT_ANGLE_LABEL, IDC_BOLTADV_SLOT_ANGLE,
                           IDC_BOLTADV_SLOT_EXTRA_LABEL,  IDC_BOLTADV_SLOT_EXTRA,       IDC_BOLTADV_SLOT_TYPE_LABEL,
                           IDC_BOLTADV_SLOT_TYPE};

// A nut or washer: its button and its member.
struct BoltPart {
    int id;
    // Pointer to member, so that one loop can fill and another read back all rows through
    // boltData.*member.
    int MacroBoltData::*member;
};
const BoltPart kParts[5] = {
    {IDC_BOLTADV_WASHER1, &MacroBoltData::washer1}, {IDC_BOLTADV_WASHER2, &MacroBoltData::washer2},
    {IDC_BOLTADV_WASHERS, &MacroBoltData::washers}, {IDC_BOLTADV_NUT1, &MacroBoltData::nut1},
    {IDC_BOLTADV_NUT2, &MacroBoltData::nut2},
};

// The four options: their check box and member (0 off, 1 on, 2 differs: the
// check states as they are).
const BoltPart kOptions[4] = {
    {IDC_BOLTADV_TAPPED, &MacroBoltData::tapped},
    {IDC_BOLTADV_FLIPPED, &MacroBoltData::flipped},
    {IDC_BOLTADV_COUNTERSUNK, &MacroBoltData::countersunk},
    {IDC_BOLTADV_WORKSHOP, &MacroBoltData::workshop},
};

// Maps a button state to the stored 0, 1 or 2. Any state other than checked or indeterminate
// becomes 0.
int triStateOf(UINT state)
{
    return state == BST_CHECKED ? 1 : (state == BST_INDETERMINATE ? 2 : 0);
}

// Selects text exactly, appending it first when the list lacks it; an empty
// text selects nothing.
void selectExact(CComboBox& combo, const Trx_String& text)
{
    // Without this exit an empty text would be added to the list as a blank entry.
    if (text.isEmpty()) {
        combo.SetCurSel(-1);
        return;
    }
    // Starting at -1 searches the whole list. FindStringExact ignores case, so a text differing
    // only in case selects the entry already there.
    int index = combo.FindStringExact(-1, text.c_str());
    if (index == CB_ERR)
        index = combo.AddString(text.c_str());
    // AddString returns the place where the text landed, which in a sorted combo need not be the
    // end, so that index is used for the selection.
    combo.SetCurSel(index);
}

}  // namespace

// ON_CONTROL_RANGE is used even for single buttons because it passes the control id, which
// OnThreeStateClick needs. The washer and nut range relies on the ids of all five buttons lying
// between IDC_BOLTADV_WASHER1 and IDC_BOLTADV_NUT2. Edit fields and the grid have no entry here,
// so what is typed there is picked up by the next apply, for instance on Enter.
BEGIN_MESSAGE_MAP(DlgMacroBoltAdvanced, CDialog)
ON_WM_DESTROY()
ON_CBN_SELCHANGE(IDC_BOLTADV_COMPOSITION, &DlgMacroBoltAdvanced::OnApplyChange)
ON_CBN_SELCHANGE(IDC_BOLTADV_DIAMETER, &DlgMacroBoltAdvanced::OnApplyChange)
ON_CBN_SELCHANGE(IDC_BOLTADV_SLOT_TYPE, &DlgMacroBoltAdvanced::OnApplyChange)
ON_BN_CLICKED(IDC_BOLTADV_OPTION, &DlgMacroBoltAdvanced::OnApplyChange)
ON_CONTROL_RANGE(BN_CLICKED, IDC_BOLTADV_WORKSHOP, IDC_BOLTADV_WORKSHOP, &DlgMacroBoltAdvanced::OnThreeStateClick)
ON_CONTROL_RANGE(BN_CLICKED, IDC_BOLTADV_TAPPED, IDC_BOLTADV_TAPPED, &DlgMacroBoltAdvanced::OnThreeStateClick)
ON_CONTROL_RANGE(BN_CLICKED, IDC_BOLTADV_COUNTERSUNK, IDC_BOLTADV_FLIPPED, &DlgMacroBoltAdvanced::OnThreeStateClick)
ON_CONTROL_RANGE(BN_CLICKED, IDC_BOLTADV_WASHER1, IDC_BOLTADV_NUT2, &DlgMacroBoltAdvanced::OnThreeStateClick)
ON_BN_CLICKED(IDC_BOLTADV_SLOT_ACTIVE, &DlgMacroBoltAdvanced::OnSlotActive)
ON_CBN_SELCHANGE(IDC_BOLTADV_SLOTS, &DlgMacroBoltAdvanced::OnSelectSlot)
ON_STN_CLICKED(IDC_BOLTADV_NUT1_LABEL, &DlgMacroBoltAdvanced::OnNut1Label)
END_MESSAGE_MAP()

DlgMacroBoltAdvanced::DlgMacroBoltAdvanced(CWnd* parent) : CDialog(IDD_MACRO_BOLTADVANCED, parent)
{
}

DlgMacroBoltAdvanced::~DlgMacroBoltAdvanced() = default;

BOOL DlgMacroBoltAdvanced::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The handle is taken while the page is known to exist. Later applyBoltAdvanced uses it to
    // find out whether the page is still there without touching the page object.
    m_ownerWnd = ownerPage ? ownerPage->GetSafeHwnd() : nullptr;
    ChangeDlgSize(this, kSizeKey, true);
    setupBitmapButton(this, &m_picture, IDC_BOLTADV_PICTURE, "DrawBolt2.bmp", true, false, true);
    m_composition.SubclassDlgItem(IDC_BOLTADV_COMPOSITION, this);
    m_diameter.SubclassDlgItem(IDC_BOLTADV_DIAMETER, this);
    m_slotType.SubclassDlgItem(IDC_BOLTADV_SLOT_TYPE, this);
    m_slots.SubclassDlgItem(IDC_BOLTADV_SLOTS, this);
    for (int i = 0; i < 5; ++i)
        m_labels[i].SubclassDlgItem(static_cast<UINT>(kPartLabels[i]), this);
    setTexts();
    FillCombo(m_slotType, stringArr(dialString(994), dialString(995), dialString(996)));
    setUpGrid();

    fillFromBoltData();
    // fillSlotCombo only restores an earlier selection, and at this point there is none, so the
    // first slot is chosen here. With no slots showSlot(0) returns early and m_currentSlot stays
    // -1, which readBoltData skips.
    m_slots.SetCurSel(0);
    showSlot(0);
    return TRUE;
}

void DlgMacroBoltAdvanced::setTexts()
{
    SetWindowText(dialString(983));
    for (const LabelText& t : kTexts)
        SetDlgItemText(t.id, dialString(t.text));
    SetDlgItemText(IDC_BOLTADV_NUT1_LABEL, Trx_String(dialString(991)).append("1").c_str());
    SetDlgItemText(IDC_BOLTADV_NUT2_LABEL, Trx_String(dialString(991)).append("2").c_str());
}

// Column 1 takes the check boxes and column 2 the hole column names. fillFromBoltData and
// readBoltData address the grid by these numbers.
void DlgMacroBoltAdvanced::setUpGrid()
{
    m_grid.createFromPlaceholder(this, IDC_BOLTADV_HOLE_COLUMNS, false);
    AcArray<int> columns;
    AcArray<int> widths;
    const int listed[3][2] = {{0, 25}, {1, 22}, {2, 160}};
    for (const auto& w : listed) {
        columns.append(w[0]);
        widths.append(w[1]);
    }
    m_grid.setColWidthLists(5, columns, widths);
    m_grid.setDefaultAppearance(1);
    m_grid.setMaxCols(2, false);
    m_grid.setColumnHeaders(stringArr("", dialString(242)));
    m_grid.applyColWidthMode();
}

// ---- Showing the bolt data ----------------------------------------------------------------

void DlgMacroBoltAdvanced::fillFromBoltData()
{
    // The composition and diameter lists are rebuilt on each fill. selectExact then adds the
    // bolt's own text if the list lacks it, so an unlisted value still shows and is read back
    // unchanged.
    Trx_StringArray compositions;
    GetAssemblies(compositions);
    FillCombo(m_composition, compositions);
    FillCombo(m_diameter, diameters);
    selectExact(m_composition, boltData.composition);
    selectExact(m_diameter, boltData.diameter);
    SetDlgItemText(IDC_BOLTADV_PENETRATION, boltData.penetrationLength.c_str());
    SetDlgItemText(IDC_BOLTADV_ADDED, boltData.addedLength.c_str());
    SetDlgItemText(IDC_BOLTADV_HOLE_TOLERANCE, boltData.holeTolerance.c_str());

    // Without options the check box is disabled and its label changes. readBoltData tests the same
    // count and then leaves boltData.option alone.
    const bool hasOption = boltData.optionCount > 0;
    SetDlgItemText(IDC_BOLTADV_OPTION_LABEL, dialString(hasOption ? 997 : 998));
    EnDisCtrl(this, IDC_BOLTADV_OPTION, hasOption);
    CheckDlgButton(IDC_BOLTADV_OPTION, boltData.option ? BST_CHECKED : BST_UNCHECKED);
    for (const BoltPart& o : kOptions)
        CheckDlgButton(o.id, static_cast<UINT>(boltData.*o.member));

    AcArray<bool> flags;
    Trx_StringArray names;
    boltData.getHoleColumns(flags, names);
    // The row count follows the names before the columns are written, so a shorter list leaves no
    // old rows that getColumn could read back.
    m_grid.setMaxRows(names.logicalLength, false);
    m_grid.setColumn(2, names, false);
    m_grid.setCheckBoxColumn(1, true, true);
    m_grid.setColumnBools(1, flags);
    m_grid.linkCheckColumn(1, 2);

    fillSlotCombo();

    // A part the composition lacks (-1) is disabled; any other value enables
    // its button again, so that a part that became applicable is read back.
    for (const BoltPart& p : kParts) {
        const int value = boltData.*p.member;
        EnDisCtrl(this, p.id, value != -1);
        if (value != -1)
            CheckDlgButton(p.id, static_cast<UINT>(value));
    }
}

void DlgMacroBoltAdvanced::fillSlotCombo()
{
    // ResetContent drops the selection, so it is remembered and set again below. On the first call
    // it is -1, which selects nothing.
    const int selected = m_slots.GetCurSel();
    m_slots.ResetContent();
    for (int i = 0; i < boltData.slottedHoles.logicalLength; ++i) {
        Trx_String entry = dialString(999);
        // Slots are numbered from 1 for the user, so index 0 reads "nr: 1".
        entry.append(" nr: ").append(Trx_String(i + 1));
        const int index = m_slots.AddString(entry.c_str());
        // The list knows only ticked or not, so the state 2 (differs) appears ticked like 1.
        m_slots.SetCheck(index, boltData.slottedHoles[i].active != 0);
    }
    m_slots.SetCurSel(selected);
}

void DlgMacroBoltAdvanced::showSlot(int index)
{
    // An index outside the list, such as -1 for no selection, leaves both the fields and
    // m_currentSlot as they were.
    if (!inSlots(index))
        return;
    m_currentSlot = index;
    const MacroSlottedHole& s = boltData.slottedHoles[index];
    CheckDlgButton(IDC_BOLTADV_SLOT_ACTIVE, static_cast<UINT>(s.active));
    SetDlgItemText(IDC_BOLTADV_SLOT_RADIUS, s.radius.c_str());
    SetDlgItemText(IDC_BOLTADV_SLOT_LENGTH, s.length.c_str());
    SetDlgItemText(IDC_BOLTADV_SLOT_ANGLE, s.angle.c_str());
    SetDlgItemText(IDC_BOLTADV_SLOT_EXTRA, s.extra.c_str());
    m_slotType.SetCurSel(s.slotType < 0 ? kLastSlotType : s.slotType);
    // Comes after the check box is set, since enableSlotFields decides from the box and not from
    // the slot.
    enableSlotFields();
}

void DlgMacroBoltAdvanced::enableSlotFields()
{
    // The indeterminate state counts as active, so the fields stay editable when slots differ.
    const bool active = IsDlgButtonChecked(IDC_BOLTADV_SLOT_ACTIVE) != BST_UNCHECKED;
    for (int id : kSlotFields)
        EnDisCtrl(this, id, active);
}

// ---- Reading back and applying ------------------------------------------------------------

void DlgMacroBoltAdvanced::readBoltData(bool slotOnly, int slot)
{
    if (!slotOnly) {
        boltData.composition = dlgItemText(*this, IDC_BOLTADV_COMPOSITION);
        boltData.diameter = dlgItemText(*this, IDC_BOLTADV_DIAMETER);
        boltData.penetrationLength = dlgItemText(*this, IDC_BOLTADV_PENETRATION);
        boltData.addedLength = dlgItemText(*this, IDC_BOLTADV_ADDED);
        boltData.holeTolerance = dlgItemText(*this, IDC_BOLTADV_HOLE_TOLERANCE);
        if (boltData.optionCount > 0)
            boltData.option = IsDlgButtonChecked(IDC_BOLTADV_OPTION) == BST_CHECKED;
        for (const BoltPart& o : kOptions)
            boltData.*o.member = triStateOf(IsDlgButtonChecked(o.id));
        AcArray<bool> flags;
        Trx_StringArray names;
        m_grid.getColumnBools(1, flags);
        m_grid.getColumn(2, names);
        boltData.setHoleColumns(flags, names);
        for (const BoltPart& p : kParts) {
            CWnd* button = GetDlgItem(p.id);
            // The disabled state stands for -1, the counterpart of fillFromBoltData disabling
            // parts the composition lacks. Enabling such a button elsewhere would change the
            // stored value.
            boltData.*p.member =
                (button && !button->IsWindowEnabled()) ? -1 : static_cast<int>(IsDlgButtonChecked(p.id));
        }
    }
    if (!inSlots(slot))
        return;
    MacroSlottedHole& s = boltData.slottedHoles[slot];
    s.active = triStateOf(IsDlgButtonChecked(IDC_BOLTADV_SLOT_ACTIVE));
    s.radius = dlgItemText(*this, IDC_BOLTADV_SLOT_RADIUS);
    s.length = dlgItemText(*this, IDC_BOLTADV_SLOT_LENGTH);
    s.angle = dlgItemText(*this, IDC_BOLTADV_SLOT_ANGLE);
    s.extra = dlgItemText(*this, IDC_BOLTADV_SLOT_EXTRA);
    const int type = m_slotType.GetCurSel();
    // Entry 2 is stored as -1, entries 0 and 1 as themselves.
    s.slotType = type == kLastSlotType ? -1 : type;
}

// Checks all slots, not just the shown one, and stops at the first bad one with a message naming
// its number. Inactive slots may hold anything.
bool DlgMacroBoltAdvanced::validateSlots()
{
    for (int i = 0; i < boltData.slottedHoles.logicalLength; ++i) {
        const MacroSlottedHole& s = boltData.slottedHoles[i];
        // atof gives 0 for an empty text or one that does not start with a number, so such a
        // radius or length is refused along with zero and negative values.
        if (s.active == 0 || (std::atof(s.radius.c_str()) > 0 && std::atof(s.length.c_str()) > 0))
            continue;
        Trx_String text = dialString(1000);
        text.append(" ").append(Trx_String(i + 1)).append(" ").append(dialString(1001));
        text.append("\n\n").append(dialString(888)).append(".");
        MessageBox(text.c_str(), "Ongeldige waarde", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

// Returns false only when a slot is refused, which keeps the dialog open on OK. A vanished page
// gives true, so OK can still close. The page pointer is only compared until the window has proved
// to be its own, as a window handle can be reused.
bool DlgMacroBoltAdvanced::applyBoltAdvanced()
{
    // The macro dialog may have been closed under this one (by the sibling):
    // then there is no page left to apply through.
    if (!ownerPage || !::IsWindow(m_ownerWnd) || CWnd::FromHandlePermanent(m_ownerWnd) != ownerPage)
        return true;
    readBoltData(false, m_currentSlot);
    if (!validateSlots())
        return false;
    // The page's refresh puts the focus back into the macro dialog behind
    // this modal one: this one stays active with the focus it had.
    const HWND focus = ::GetFocus();
    // From here activation and focus may have moved, hence the two repairs below. The focus is
    // restored only if the remembered window still exists and belongs to this dialog.
    ownerPage->applyBoltData(boltData);
    if (::GetActiveWindow() != m_hWnd)
        ::SetActiveWindow(m_hWnd);
    if (::IsWindow(focus) && ::IsChild(m_hWnd, focus) && ::GetFocus() != focus)
        ::SetFocus(focus);
    // Shows what the tab made of the values. The slot fields are not refreshed here, only the slot
    // list. Setting checks and combo selections from code sends no click or selection message, so
    // this starts no further apply.
    fillFromBoltData();
    return true;
}

// ---- Events -------------------------------------------------------------------------------

BOOL DlgMacroBoltAdvanced::PreTranslateMessage(MSG* msg)
{
    // Enter applies without closing. The key is swallowed even when a slot is refused, otherwise
    // it would press the default button.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        applyBoltAdvanced();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void DlgMacroBoltAdvanced::OnOK()
{
    if (applyBoltAdvanced())
        CDialog::OnOK();
}

void DlgMacroBoltAdvanced::OnApplyChange()
{
    applyBoltAdvanced();
}

void DlgMacroBoltAdvanced::OnThreeStateClick(UINT id)
{
    // Runs before the apply so that readBoltData sees the state the button is left in.
    disableTriState(this, static_cast<int>(id));
    applyBoltAdvanced();
}

void DlgMacroBoltAdvanced::OnSlotActive()
{
    disableTriState(this, IDC_BOLTADV_SLOT_ACTIVE);
    enableSlotFields();
    if (inSlots(m_currentSlot))
        m_slots.SetCheck(m_currentSlot, IsDlgButtonChecked(IDC_BOLTADV_SLOT_ACTIVE) != BST_UNCHECKED);
    applyBoltAdvanced();
}

void DlgMacroBoltAdvanced::OnSelectSlot()
{
    // The combo already shows the new choice, so the fields still on screen are saved under the
    // old index before showSlot overwrites them. This changes boltData only, and the page gets it
    // with the next apply.
    readBoltData(true, m_currentSlot);
    showSlot(m_slots.GetCurSel());
}

void DlgMacroBoltAdvanced::OnNut1Label()
{
    changeCheckStatus(this, IDC_BOLTADV_NUT1);
}

void DlgMacroBoltAdvanced::OnDestroy()
{
    // The window handle stays valid until WM_NCDESTROY, so the size can still be read after the
    // base handler.
    CDialog::OnDestroy();
    WriteDlgSize(this, kSizeKey);
}
