// DlgMacroProfTab.cpp - the profile page: design, grid and the fixed profile
// controls, the commands and picks that apply an edit, the keys, and the
// profile-advanced and segmented-profile dialogs it opens.
#include "macrodlg/DlgMacroProfTab.h"

#include <DlgCtrlHelpers.h>
#include <DrawingPicks.h>
#include <FillCombo.h>
#include <MacroUpdate.h>
#include <Trx_Texts.h>
#include <aced.h>
#include <fpspread.h>

#include "common/Trx_ControlHelpers.h"
#include "frame/VlTempResourceGuard.h"
#include "library/SectionHelpers.h"
#include "macrodlg/DlgMacro.h"
#include "macrodlg/DlgMacroProfAdvanced.h"
#include "macrodlg/DlgMacroProfSegmented.h"
#include "macrodlg/MacroTabBinding.h"
#include "macrodlg/MacroTabGrid.h"
#include "macrodlg/MacroTabTransfer.h"
#include "resources/DlgMacroProfTab_ids.h"

namespace {

// Text number of the entry that stands for differing values within a group; see variesText.
constexpr int kVariesText = 695;
// storeFixedControls recognises the choice of no plane by comparing the plane combo with this
// text, not by its index.
constexpr int kNoPlaneText = 697;
// Items of the base-plane combo.
constexpr int kPlanePicked = 0;
// These numbers are list indexes, so they must follow the order of getBasePlaneStrings(false),
// with which layoutPage fills the combo.
constexpr int kPlaneNone = 1;
constexpr int kPlaneCoordSys = 2;
constexpr int kPlaneVaries = 3;

using R = CResizer;
constexpr R::CBorder kLeft{R::kKeepDistance, 0, 1};
constexpr R::CBorder kRight{R::kKeepDistance, 0, 3};
constexpr R::CBorder kBottom{R::kKeepDistance, 0, 4};
// The size borders take the slot opposite a fixed side: labels pair this one with kLeft, the pick
// and advanced buttons with kRight. Such a control keeps its width and moves with its fixed side.
constexpr R::CBorder kWidth{R::kKeepWidth, 0, 1};
constexpr R::CBorder kHeight{R::kKeepHeight, 0, 2};
constexpr R::CBorder kScaleLeft{R::kScaleDistance, 0, 1};
constexpr R::CBorder kScaleRight{R::kScaleDistance, 0, 3};
// Refers to the group combo where the other borders pass 0, so the left side of the profile combo
// follows the group combo as that grows.
constexpr R::CBorder kAfterGroup{R::kKeepDistance, IDC_PTAB_GROUP, 3};
// The fixed controls stay at the bottom: the frame stretches, the group
// combo grows in proportion with the profile combo after it, labels keep
// their size at the left, combos reach to the right edge, buttons keep
// their size at the right, and the segmented button its place in proportion.
const R::CBorderInfo kFixedControls[] = {
    {IDC_PTAB_GROUP_FRAME, kLeft, kHeight, kRight, kBottom},
    {IDC_PTAB_GROUP, kLeft, kHeight, kScaleRight, kBottom},
    {IDC_PTAB_PROFILE, kAfterGroup, kHeight, kRight, kBottom},
    {IDC_PTAB_SECTION_LABEL, kLeft, kHeight, kWidth, kBottom},
    {IDC_PTAB_OFFSET_LABEL, kLeft, kHeight, kWidth, kBottom},
    {IDC_PTAB_ROTATION_LABEL, kLeft, kHeight, kWidth, kBottom},
    {IDC_PTAB_PLANE_LABEL, kLeft, kHeight, kWidth, kBottom},
    {IDC_PTAB_SECTION, kLeft, kHeight, kRight, kBottom},
    {IDC_PTAB_OFFSET, kLeft, kHeight, kRight, kBottom},
    {IDC_PTAB_ROTATION, kLeft, kHeight, kRight, kBottom},
    {IDC_PTAB_PLANE, kLeft, kHeight, kRight, kBottom},
    {IDC_PTAB_PICK_PROFILE, kWidth, kHeight, kRight, kBottom},
    {IDC_PTAB_ADVANCED, kWidth, kHeight, kRight, kBottom},
    {IDC_PTAB_PICK_PLANE, kWidth, kHeight, kRight, kBottom},
    {IDC_PTAB_SEGMENTED, kScaleLeft, kHeight, kScaleRight, kBottom},
};
// Shown unless the design has an advanced button for every group.
constexpr int kProfileControls[] = {
    IDC_PTAB_GROUP_FRAME, IDC_PTAB_SECTION_LABEL, IDC_PTAB_OFFSET_LABEL, IDC_PTAB_ROTATION_LABEL, IDC_PTAB_PLANE_LABEL,
    IDC_PTAB_GROUP,       IDC_PTAB_PROFILE,       IDC_PTAB_SECTION,      IDC_PTAB_OFFSET,         IDC_PTAB_ROTATION,
    IDC_PTAB_PLANE,       IDC_PTAB_PICK_PROFILE,  IDC_PTAB_ADVANCED,     IDC_PTAB_PICK_PLANE};

// The same text is shown in the controls and compared against when reading them. That comparison
// is what keeps the word for differing values from being stored as a section name or a rotation.
Trx_String variesText()
{
    return Trx_String(dialString(kVariesText));
}

// A combo's item text; empty outside the list.
Trx_String itemText(CComboBox* combo, int index)
{
    // GetCurSel gives -1 without a selection, so that case ends here too; GetLBText needs a valid
    // index.
    if (!combo || index < 0 || index >= combo->GetCount())
        return Trx_String();
    CString text;
    combo->GetLBText(index, text);
    return Trx_String(static_cast<const char*>(text));
}

}  // namespace

// The ids handed to the base are the controls that onFixedCommand answers, so a new fixed control
// with a command belongs in both places.
DlgMacroProfTab::DlgMacroProfTab(int tabIndex)
    : DlgMacroPage(tabIndex, MacroTabData::kProfTab, IDD,
                   {IDC_PTAB_GROUP, IDC_PTAB_PROFILE, IDC_PTAB_SECTION, IDC_PTAB_PICK_PROFILE, IDC_PTAB_OFFSET,
                    IDC_PTAB_ADVANCED, IDC_PTAB_ROTATION, IDC_PTAB_PLANE, IDC_PTAB_PICK_PLANE, IDC_PTAB_SEGMENTED})
{
}

DlgMacroProfTab::~DlgMacroProfTab() = default;

// The page keeps its own note of the object besides the base: openProfAdvanced uses it to lock the
// group name and to erase the object once its dialog has closed.
void DlgMacroProfTab::setSingleProfile(const AcDbObjectId& id)
{
    DlgMacroPage::setSingleProfile(id);
    singleProfile = true;
    singleProfileId = id;
}

BOOL DlgMacroProfTab::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_PTAB_GROUP_FRAME, dialString(1002));
    SetDlgItemText(IDC_PTAB_SECTION_LABEL, dialString(1003));
    SetDlgItemText(IDC_PTAB_PICK_PROFILE, dialString(969));
    SetDlgItemText(IDC_PTAB_OFFSET_LABEL, dialString(1004));
    SetDlgItemText(IDC_PTAB_ADVANCED, dialString(1007));
    // \xB0 is the degree sign in the Western Windows code page, written as an escape so that it
    // does not depend on the encoding of the source.
    SetDlgItemText(IDC_PTAB_ROTATION_LABEL, (Trx_String(dialString(1005)) + " (\xB0):").c_str());
    SetDlgItemText(IDC_PTAB_PLANE_LABEL, dialString(1006));
    SetDlgItemText(IDC_PTAB_PICK_PLANE, dialString(1008));
    SetDlgItemText(IDC_PTAB_SEGMENTED, dialString(1009));
    // Without tab data the page keeps its texts but gets no grid, no resizer and no filled combos,
    // and live is not set.
    MacroTabData* t = tab();
    if (!t)
        return TRUE;
    m_grid.createFromPlaceholder(this, IDC_PTAB_GRID, true);
    setupTabGrid(m_grid, t->cells.logicalLength);
    // The count is taken from the table itself, so rows can be added to kFixedControls without a
    // change here.
    m_resizer.Init(this, kFixedControls, static_cast<int>(std::size(kFixedControls)));
    layoutPage();
    // Set last, when all controls have been filled. profTabCallback clears it for the time it
    // applies an edit and then puts the former value back.
    live = true;
    // FALSE tells Windows not to set the focus to the first control itself.
    return FALSE;
}

// Builds the page from the tab data: first the grid and the designed controls, then the fixed
// ones. The choices of the offset, rotation and plane combos are filled here, and refreshPage
// relies on them being there, as it only selects among them.
void DlgMacroProfTab::layoutPage()
{
    MacroTabData* t = tab();
    if (!t)
        return;
    layoutTabGrid(this, *t, m_design, m_grid);
    placeTabGrid(this, *t, m_design, m_grid);
    refreshFlexFixButtons(*t, m_design);
    showFixedControls(*t);
    fillGroupCombos();
    if (auto* offset = static_cast<CComboBox*>(GetDlgItem(IDC_PTAB_OFFSET)))
        FillCombo(*offset, getOffsetTypeStrings(false));
    if (auto* rotation = static_cast<CComboBox*>(GetDlgItem(IDC_PTAB_ROTATION)))
        FillCombo(*rotation, rotationChoices());
    if (auto* plane = static_cast<CComboBox*>(GetDlgItem(IDC_PTAB_PLANE)))
        FillCombo(*plane, getBasePlaneStrings(false));
    // Comes last because it selects entries in the lists filled above and reads the group and
    // profile combos to learn whose values to show.
    fillFixedControls();
}

void DlgMacroProfTab::showFixedControls(const MacroTabData& t)
{
    // With an advanced button for every group these controls are hidden, and storePage then leaves
    // their contents unread. The segmented button depends on its own flag and can appear in either
    // design.
    for (int id : kProfileControls)
        ShowOrHideCtrl(this, id, !t.advBtnForEveryGroup);
    ShowOrHideCtrl(this, IDC_PTAB_SEGMENTED, t.hasSegmentedProfs);
}

// Uses the combo's index in a fresh list of groups, so it holds as long as the combo was filled
// from the same list in the same order, as fillGroupCombos does. Without a selection the name is
// empty.
Trx_String DlgMacroProfTab::currentGroup()
{
    MacroTabData* t = tab();
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_PTAB_GROUP));
    if (!t || !combo)
        return Trx_String();
    const Trx_StringArray groups = t->getProfGroups();
    const int selected = combo->GetCurSel();
    return selected >= 0 && selected < groups.logicalLength ? groups[selected] : Trx_String();
}

// Refills both combos while keeping the choice where it still exists: the group by its text, the
// profile by its object id, since positions can shift when the tab data changes.
void DlgMacroProfTab::fillGroupCombos()
{
    MacroTabData* t = tab();
    auto* groupCombo = static_cast<CComboBox*>(GetDlgItem(IDC_PTAB_GROUP));
    auto* profileCombo = static_cast<CComboBox*>(GetDlgItem(IDC_PTAB_PROFILE));
    if (!t || !groupCombo || !profileCombo)
        return;
    // Must be read before FillCombo replaces the entries it is taken from.
    const Trx_String shown = dlgItemText(*this, IDC_PTAB_GROUP);
    const Trx_StringArray groups = t->getProfGroups();
    FillCombo(*groupCombo, groups);
    int selected = 0;
    // A group that has gone falls back to the first one; with no groups at all the selection is
    // cleared below.
    if (!groups.find(shown, selected, true))
        selected = 0;
    groupCombo->SetCurSel(groups.logicalLength > 0 ? selected : -1);

    // The profile chosen before stays chosen while its group has it.
    const int before = profileCombo->GetCurSel();
    AcDbObjectId chosen;
    // Item 0 stands for the whole group, so the ids are one behind the items: item 3 is
    // m_groupProfileIds[2].
    if (before > 0 && before <= m_groupProfileIds.length())
        chosen = m_groupProfileIds[before - 1];
    // Placed after the old id was saved, as the array is replaced here, and after the group was
    // selected, as currentGroup reads that selection.
    m_groupProfileIds = t->getProfIdsOfGroup(currentGroup());
    Trx_StringArray items;
    items.append(Trx_String(dialString(1010)));
    for (int i = 0; i < m_groupProfileIds.length(); ++i)
        items.append(Trx_String(std::to_string(m_groupProfileIds[i].asOldId())));
    FillCombo(*profileCombo, items);
    // An id found again at index 2 selects item 3. One that has left the group, or a former choice
    // of the whole group, selects item 0.
    const int again = chosen.isNull() ? -1 : m_groupProfileIds.find(chosen);
    profileCombo->SetCurSel(again >= 0 ? again + 1 : 0);
}

// Gives the values that the fixed controls stand for: a copy of one profile's data when a profile
// is chosen, otherwise the merged values of the group. It fails without a tab or when the chosen
// profile is no longer in it. As props is a copy, changes need setCurrentProfData to reach the
// tab.
bool DlgMacroProfTab::getCurrentProfData(MacroProfData& props)
{
    MacroTabData* t = tab();
    if (!t)
        return false;
    auto* profileCombo = static_cast<CComboBox*>(GetDlgItem(IDC_PTAB_PROFILE));
    const int k = profileCombo ? profileCombo->GetCurSel() : 0;
    if (k > 0 && k <= m_groupProfileIds.length()) {
        int index = -1;
        if (!t->getProfDataIndx(m_groupProfileIds[k - 1], index))
            return false;
        props = t->profiles[index];
        return true;
    }
    return t->getMergedPropsOfGroup(currentGroup(), props);
}

// The counterpart of getCurrentProfData, choosing its target in the same way from the same combos.
// It changes the tab data in memory; the pick methods call applyTabEdit afterwards to apply the
// change. If the chosen profile is not found, nothing is written.
void DlgMacroProfTab::setCurrentProfData(const MacroProfData& props)
{
    MacroTabData* t = tab();
    if (!t)
        return;
    auto* profileCombo = static_cast<CComboBox*>(GetDlgItem(IDC_PTAB_PROFILE));
    const int k = profileCombo ? profileCombo->GetCurSel() : 0;
    if (k > 0 && k <= m_groupProfileIds.length()) {
        int index = -1;
        if (t->getProfDataIndx(m_groupProfileIds[k - 1], index))
            copyProfPlacement(props, t->profiles[index], false);
        return;
    }
    t->setMergedPropsOfGroup(currentGroup(), props);
}

// Shows the current values without touching the data. When they cannot be read, the controls keep
// what they showed before.
void DlgMacroProfTab::fillFixedControls()
{
    MacroProfData props;
    if (!getCurrentProfData(props))
        return;
    // Fills m_sectionNames along with the combo; storeFixedControls needs these names to turn the
    // selection back into a section.
    if (auto* section = static_cast<CComboBox*>(GetDlgItem(IDC_PTAB_SECTION)))
        fillSectionCombo(*section, m_sectionNames, props.profName);
    if (auto* offset = static_cast<CComboBox*>(GetDlgItem(IDC_PTAB_OFFSET)))
        offset->SetCurSel(getDlgOffsetType(props.offsetType, props.offsetVaries));
    if (auto* rotation = static_cast<CComboBox*>(GetDlgItem(IDC_PTAB_ROTATION))) {
        // The search covers the whole list. A rotation such as "37.5" that is not a listed choice
        // gives CB_ERR, which clears the selection, and the text is then written into the edit.
        // That order is needed because clearing the selection also clears the edit.
        const int item = rotation->FindStringExact(-1, props.rotation.c_str());
        rotation->SetCurSel(item);
        if (item == CB_ERR)
            rotation->SetWindowText(props.rotation.c_str());
    }
    if (auto* plane = static_cast<CComboBox*>(GetDlgItem(IDC_PTAB_PLANE))) {
        // A plane with a name or an id counts as picked. That includes a coordinate system taken
        // by pickPlane, which carries the name "xp", so kPlaneCoordSys is a command to pick and is
        // not selected here.
        int item = kPlanePicked;
        if (props.planeName == variesText())
            item = kPlaneVaries;
        else if (props.planeName.isEmpty() && props.planeId.isNull())
            item = kPlaneNone;
        plane->SetCurSel(item);
    }
}

// Brings the controls in line with the tab data, the opposite way to storePage. The group combos
// go before the fixed controls, because those show the values of whatever is selected there.
void DlgMacroProfTab::refreshPage()
{
    MacroTabData* t = tab();
    if (!t)
        return;
    refreshTabControls(*t, m_design, m_grid);
    writeProfileControls(*t, m_design);
    fillGroupCombos();
    fillFixedControls();
}

// Takes over the controls that differ from props and reports whether anything did. The caller must
// load props with getCurrentProfData first, since the comparison with the old values is what
// separates an edit from a value merely on display.
bool DlgMacroProfTab::storeFixedControls(MacroProfData& props)
{
    bool changed = false;
    const Trx_String varies = variesText();
    Trx_String name;
    auto* section = static_cast<CComboBox*>(GetDlgItem(IDC_PTAB_SECTION));
    // The text for differing values and an empty name are passed over, so a group with mixed
    // sections keeps them until a real section is chosen.
    if (section && getComboSelection(*section, m_sectionNames, name) && !(name == varies) &&
        !(name == props.profName) && !name.isEmpty()) {
        props.profName = name;
        changed = true;
    }
    auto* offset = static_cast<CComboBox*>(GetDlgItem(IDC_PTAB_OFFSET));
    const int item = offset ? offset->GetCurSel() : -1;
    // Compared as list items, so a group with differing offsets whose combo still shows that entry
    // counts as unchanged.
    if (offset && item != getDlgOffsetType(props.offsetType, props.offsetVaries)) {
        const int type = getProfOffsetType(item);
        if (type < 0) {
            // A negative type means the item stands for no single offset type. The old flag must
            // be tested before it is set below, or the change would go unnoticed.
            changed = changed || !props.offsetVaries;
            props.offsetVaries = true;
        } else {
            props.offsetType = type;
            props.offsetVaries = false;
            changed = true;
        }
    }
    // Read as text, not by index, so typed angles count as well as listed ones. An emptied edit
    // leaves the old rotation in place.
    const Trx_String rotation = dlgItemText(*this, IDC_PTAB_ROTATION);
    if (!(rotation == varies) && !(rotation == props.rotation) && !rotation.isEmpty()) {
        props.rotation = rotation;
        changed = true;
    }
    // Of the plane choices just the one for no plane is stored here; the others need a pick in the
    // drawing and are stored by pickPlane.
    if (dlgItemText(*this, IDC_PTAB_PLANE) == Trx_String(dialString(kNoPlaneText)) && !props.planeName.isEmpty()) {
        props.planeName = "";
        changed = true;
    }
    return changed;
}

// Collects the controls into the tab data: grid and designed controls first, then the fixed
// controls, then the profile controls of the design. It does not send anything to the drawing
// itself.
void DlgMacroProfTab::storePage()
{
    MacroTabData* t = tab();
    if (!t)
        return;
    storeTabControls(*t, m_design, m_grid);
    MacroProfData props;
    // The tests run from left to right: hidden controls are not read, storeFixedControls gets
    // loaded values, and writing happens after a real change. For a group this avoids writing
    // merged values back to all its profiles without need.
    if (!t->advBtnForEveryGroup && getCurrentProfData(props) && storeFixedControls(props))
        setCurrentProfData(props);
    if ((t = tab()))
        readProfileControls(*t, m_design);
}

// Answers a command of a fixed control. True means it was dealt with, even if nothing had to be
// done; false leaves it to the caller.
bool DlgMacroProfTab::onFixedCommand(int id, int code)
{
    if (code == CBN_SELCHANGE) {
        switch (id) {
            case IDC_PTAB_GROUP:
            case IDC_PTAB_PROFILE:
                // Another group or profile changes what is shown, not the data, so the page is
                // refreshed and nothing is applied.
                refreshPage();
                return true;
            case IDC_PTAB_SECTION:
            case IDC_PTAB_OFFSET:
                applyPage(this);
                return true;
            case IDC_PTAB_ROTATION: {
                // The edit still shows the old text while the list changes.
                auto* rotation = static_cast<CComboBox*>(GetDlgItem(IDC_PTAB_ROTATION));
                // storeFixedControls takes the rotation from the window text, so the chosen entry
                // has to be there before the page is applied. Otherwise the old text would be
                // compared with the old value and the choice dropped.
                if (rotation)
                    rotation->SetWindowText(itemText(rotation, rotation->GetCurSel()).c_str());
                applyPage(this);
                return true;
            }
            case IDC_PTAB_PLANE:
                // Returns at once for the items without a pick; the choice of no plane is then
                // taken up by applyPage. The tab is tested again afterwards because a pick lets
                // the user work in the drawing in between.
                pickPlane();
                if (tab())
                    applyPage(this);
                return true;
            default:
                return false;
        }
    }
    // Typing a rotation passes through many half-finished values, such as "4" on the way to "45".
    // These notifications are reported as dealt with, so none of those values is applied.
    if (id == IDC_PTAB_ROTATION &&
        (code == CBN_EDITCHANGE || code == CBN_CLOSEUP || code == CBN_SELENDOK || code == CBN_SELENDCANCEL))
        return true;
    if (code != BN_CLICKED)
        return false;
    switch (id) {
        case IDC_PTAB_PICK_PLANE:
            pickPlane();
            return true;
        case IDC_PTAB_PICK_PROFILE:
            pickFixedProfile();
            return true;
        case IDC_PTAB_ADVANCED:
            openProfAdvanced();
            return true;
        case IDC_PTAB_SEGMENTED:
            openSegmented();
            return true;
        default:
            return false;
    }
}

// Handles the two button types of the design that open something of the profile page, found by
// looking up the type of the clicked id. All other commands go to the base page.
bool DlgMacroProfTab::onDesignedCommand(int id, int code)
{
    Trx_ControlType type = Trx_CtrlLabel;
    if (tab() && code == BN_CLICKED && m_design.getDynControlType(id, type)) {
        if (type == Trx_CtrlProfSelect) {
            pickGroupProfile(id);
            return true;
        }
        if (type == Trx_CtrlProfGroupAdvanced) {
            openGroupAdvanced(id);
            return true;
        }
    }
    return DlgMacroPage::onDesignedCommand(id, code);
}

// Lets the user pick a plane or a coordinate system for the current group or profile. The pick
// fills a copy of the values, which goes into the tab only on success, so a cancelled pick changes
// nothing.
void DlgMacroProfTab::pickPlane()
{
    auto* plane = static_cast<CComboBox*>(GetDlgItem(IDC_PTAB_PLANE));
    const int item = plane ? plane->GetCurSel() : -1;
    MacroProfData props;
    if ((item != kPlanePicked && item != kPlaneCoordSys) || !getCurrentProfData(props))
        return;
    DlgMacro* owner = getOwnerMacroDlg(this);
    // The macro dialog would cover the drawing during the pick. It is shown again before the
    // result is looked at, so a cancelled pick brings it back too.
    if (owner)
        owner->ShowWindow(SW_HIDE);
    bool picked = false;
    if (item == kPlaneCoordSys) {
        picked = selectCoordSys(props.planeId);
        // A coordinate system gets this fixed name, while planeId tells which one it is. The name
        // also keeps it from being shown as no plane.
        if (picked)
            props.planeName = "xp";
    } else {
        picked = UserSelectPlane(props.planeId, props.planeName);
    }
    if (owner)
        owner->ShowWindow(SW_SHOW);
    // Looked up after the pick, not before, so that no pointer is held while the user works in the
    // drawing.
    MacroTabData* t = tab();
    if (!picked || !t)
        return;
    // A full copy from before the change, because applyTabEdit is given both states of the tab.
    MacroTabData before(*t);
    setCurrentProfData(props);
    applyTabEdit(this, t->moduleName, before, *t);
}

// Replaces the section of whatever the fixed combos show. Choosing the whole group gives the
// picked section to the group, choosing one profile to that profile alone.
void DlgMacroProfTab::pickFixedProfile()
{
    MacroProfData props;
    if (!getCurrentProfData(props) || !pickProfile(props.profName, true))
        return;
    MacroTabData* t = tab();
    if (!t)
        return;
    MacroTabData before(*t);
    setCurrentProfData(props);
    applyTabEdit(this, t->moduleName, before, *t);
}

// Picks a section for the group that owns the clicked button. It uses the group's merged values as
// a starting point, and the pick changes the section name in them.
void DlgMacroProfTab::pickGroupProfile(int id)
{
    MacroTabData* t = tab();
    MacroProfData* group = t ? t->findProfDataWithButtonId(id, true) : nullptr;
    MacroProfData props;
    if (!group || !t->getMergedPropsOfGroup(group->groupName, props))
        return;
    // Copied before the pick because group comes from the tab data, which is looked up anew
    // afterwards; the pointer may no longer hold by then.
    const Trx_String groupName = group->groupName;
    if (!pickProfile(props.profName, true) || !(t = tab()))
        return;
    // The picked section belongs to the button's group, not to the group
    // the fixed combos happen to show.
    MacroTabData before(*t);
    t->setMergedPropsOfGroup(groupName, props);
    applyTabEdit(this, t->moduleName, before, *t);
}

// Runs the advanced dialog with this page behind its callback. The window handle is how
// profTabCallback finds the page again, so it must be set before DoModal. Edits reach the tab
// through that callback while the dialog is open, and no result is read here.
void DlgMacroProfTab::runAdvanced(DlgMacroProfAdvanced& dialog)
{
    dialog.callbackData.window = GetSafeHwnd();
    dialog.callback = profTabCallback;
    const bool switched = gTempResourceOverride.SetDefaultResource();
    // The resource switch must surround the modal call, as the dialog template is loaded in it. It
    // is undone only if this call made it, which leaves a switch made further out in force.
    dialog.DoModal();
    if (switched)
        gTempResourceOverride.RestoreOriginalResource();
}

// Opens the advanced dialog for the choice in the fixed combos, or for a named group when the
// macro data asks for it at once. An empty group name in the callback data is what makes
// profTabCallback use the combos.
void DlgMacroProfTab::openProfAdvanced()
{
    if (!tab())
        return;
    DlgMacroProfAdvanced dialog;
    dialog.groupFixed = singleProfile;
    MacroData* data = getOwnerMacroData(this);
    const bool atOnce = data && data->openProfAdvanced;
    if (atOnce)
        dialog.callbackData.groupName = data->groupToOpen;
    runAdvanced(dialog);
    // The request for a named group is used up by the first opening. With the name cleared, a
    // later opening falls back to the combos even though openProfAdvanced is still set.
    if (atOnce && (data = getOwnerMacroData(this)))
        data->groupToOpen = "";
    refreshPage();
    // The flag limits this to one erase, since the dialog can be opened from the same page again.
    if (singleProfile && !m_singleProfileErased) {
        EraseObject(singleProfileId);
        m_singleProfileErased = true;
    }
}

// The variant for an advanced button in the design: the group comes from the button and its name
// cannot be edited. With groupName set, the callback works on that group whatever the fixed combos
// show.
void DlgMacroProfTab::openGroupAdvanced(int id)
{
    MacroTabData* t = tab();
    MacroProfData* group = t ? t->findProfDataWithButtonId(id, false) : nullptr;
    acedPostCommand("CANCELCMD");
    if (!group)
        return;
    DlgMacroProfAdvanced dialog;
    dialog.callbackData.groupName = group->groupName;
    dialog.callbackData.flag = true;
    dialog.groupFixed = true;
    runAdvanced(dialog);
    refreshPage();
}

// The dialog edits its own copy of the segmented profiles, so any end other than OK leaves the tab
// as it was.
void DlgMacroProfTab::openSegmented()
{
    MacroTabData* t = tab();
    if (!t)
        return;
    DlgMacroProfSegmented dialog;
    dialog.segments = t->segmentedProfs;
    const bool switched = gTempResourceOverride.SetDefaultResource();
    const INT_PTR result = dialog.DoModal();
    if (switched)
        gTempResourceOverride.RestoreOriginalResource();
    // The tab is looked up again because the modal dialog ran its own message loop in the
    // meantime.
    if (result != IDOK || !(t = tab()))
        return;
    MacroTabData before(*t);
    // The length is set first so that each index written in the loop exists and surplus old
    // entries are dropped.
    t->segmentedProfs.setLogicalLength(dialog.segments.logicalLength);
    for (int i = 0; i < dialog.segments.logicalLength; ++i)
        t->segmentedProfs[i] = dialog.segments[i];
    applyTabEdit(this, t->moduleName, before, *t);
}

// Connects the advanced dialog with the page that opened it. Get fills props, Set writes them to
// the tab, applies the edit and fills props anew, and the other two types hide or show the macro
// dialog. False means the window is no longer a profile page; true does not promise that props
// were filled, as the tab may be gone.
bool profTabCallback(VlMACallBackType type, const VlMACallBackData& data, MacroProfData& props)
{
    // FromHandlePermanent gives null for a handle without a lasting window object, where
    // FromHandle would make a temporary one. The cast passes null on and also turns away windows
    // of another class.
    auto* page = dynamic_cast<DlgMacroProfTab*>(CWnd::FromHandlePermanent(data.window));
    if (!page || !::IsWindow(data.window))
        return false;
    MacroTabData* t = page->tab();
    // Looks the tab up afresh on each use, because after a Set the edit has been applied in
    // between and the earlier pointer may be out of date. A group name takes precedence over the
    // fixed combos, as in the Set case.
    auto get = [&] {
        if (!(t = page->tab()))
            return;
        if (!data.groupName.isEmpty())
            t->getMergedPropsOfGroup(data.groupName, props);
        else
            page->getCurrentProfData(props);
    };
    switch (type) {
        case VlMACallBackGet:
            get();
            break;
        case VlMACallBackSet: {
            if (!t)
                break;
            // live is off while the edit is applied and then gets its former value back, not
            // simply true, so a page that was not live before stays that way.
            const bool wasLive = page->live;
            page->live = false;
            MacroTabData before(*t);
            if (!data.groupName.isEmpty())
                t->setMergedPropsOfGroup(data.groupName, props);
            else
                page->setCurrentProfData(props);
            applyTabEdit(page, t->moduleName, before, *t);
            page->live = wasLive;
            get();
            break;
        }
        case VlMACallBackHideOwner:
        case VlMACallBackShowOwner:
            // The advanced dialog asks for this around its picks in the drawing; without an owner
            // dialog the request is passed over.
            if (DlgMacro* owner = getOwnerMacroDlg(page))
                owner->ShowWindow(type == VlMACallBackHideOwner ? SW_HIDE : SW_SHOW);
            break;
        default:
            break;
    }
    return true;
}
