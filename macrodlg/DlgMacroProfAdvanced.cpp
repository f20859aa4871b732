// DlgMacroProfAdvanced.cpp - the placement properties of a profile group, applied as they change.
#include "macrodlg/DlgMacroProfAdvanced.h"

#include <DialogSizes.h>
#include <DlgCtrlHelpers.h>
#include <DrawingPicks.h>
#include <EditConstrData.h>
#include <FillCombo.h>
#include <MacroUpdate.h>
#include <SectionTables.h>
#include <TriStateButtons.h>
#include <Trx_Texts.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "common/Trx_ControlHelpers.h"
#include "frame/VlTempResourceGuard.h"
#include "library/SectionHelpers.h"
#include "library/SectionPictures.h"
#include "resources/DlgMacroProfAdvanced_ids.h"

namespace {

// The same key serves ChangeDlgSize at the start and WriteDlgSize in OnDestroy; with two different
// keys the saved size would not be found again.
constexpr const char* kSizeKey = "DLG_MACRO_PROFADVANCED";
// The name under which setupResizer registers the morphed profile's controls and OnInitDialog
// hides them as one group.
constexpr const char* kMorphed = "Morphed";
constexpr int kVariesText = 695;

// The insertion radios, 1 to 9: top row left to right, middle row, bottom row.
constexpr int kPointRadios[9] = {IDC_PROFADV_POINT1, IDC_PROFADV_POINT2, IDC_PROFADV_POINT3,
                                 IDC_PROFADV_POINT4, IDC_PROFADV_POINT5, IDC_PROFADV_POINT6,
                                 IDC_PROFADV_POINT7, IDC_PROFADV_POINT8, IDC_PROFADV_POINT9};
// The offset-type item of each radio.
constexpr int kItemOfRadio[9] = {9, 5, 10, 7, 3, 8, 11, 6, 12};

// The first four entries run parallel to kFixedAngles: i = 1 is the 90 degree radio and the text
// "90". The last two stand for differing values and a typed angle.
constexpr int kRotationRadios[6] = {IDC_PROFADV_ROT0,   IDC_PROFADV_ROT90,      IDC_PROFADV_ROT180,
                                    IDC_PROFADV_ROT270, IDC_PROFADV_ROT_VARIES, IDC_PROFADV_ROT_OTHER};
// fillFromProps compares these as numbers with the stored rotation; readIntoProps stores them as
// text.
constexpr const char* kFixedAngles[4] = {"0", "90", "180", "270"};
constexpr int kOrientationRadios[5] = {IDC_PROFADV_WCS, IDC_PROFADV_OWN_CS, IDC_PROFADV_ORIENT_VARIES,
                                       IDC_PROFADV_EXISTING_CS, IDC_PROFADV_PLANE};
// Indexed by the selection of the axis combo; the chosen text goes into props.planeName.
constexpr const char* kAxes[3] = {"xp", "yp", "zp"};

// Every control keeps its distance to the bottom edge, except the morphed
// profile's, which keep theirs to the top.
constexpr int kBottomControls[] = {IDC_PROFADV_MORPH_CHOICE,
                                   IDC_PROFADV_GROUP_LABEL,
                                   IDC_PROFADV_GROUP,
                                   IDC_PROFADV_PROFILE_LABEL,
                                   IDC_PROFADV_PROFILE,
                                   IDC_PROFADV_PICK_PROFILE,
                                   IDC_PROFADV_INSERTION_GROUP,
                                   IDC_PROFADV_OFFSET_TYPE,
                                   IDC_PROFADV_INSERTION_CHOICE,
                                   IDC_PROFADV_SECTION_POINT,
                                   IDC_PROFADV_DISP_X_LABEL,
                                   IDC_PROFADV_DISP_X,
                                   IDC_PROFADV_DISP_Y_LABEL,
                                   IDC_PROFADV_DISP_Y,
                                   IDC_PROFADV_PICTURE,
                                   IDC_PROFADV_POINT1,
                                   IDC_PROFADV_POINT2,
                                   IDC_PROFADV_POINT3,
                                   IDC_PROFADV_POINT4,
                                   IDC_PROFADV_POINT5,
                                   IDC_PROFADV_POINT6,
                                   IDC_PROFADV_POINT7,
                                   IDC_PROFADV_POINT8,
                                   IDC_PROFADV_POINT9,
                                   IDC_PROFADV_ROTATION_GROUP,
                                   IDC_PROFADV_ROT0,
                                   IDC_PROFADV_ROT90,
                                   IDC_PROFADV_ROT180,
                                   IDC_PROFADV_ROT270,
                                   IDC_PROFADV_ROT_VARIES,
                                   IDC_PROFADV_ROT_OTHER,
                                   IDC_PROFADV_ROT_ANGLE,
                                   IDC_PROFADV_ORIENT_GROUP,
                                   IDC_PROFADV_WCS,
                                   IDC_PROFADV_OWN_CS,
                                   IDC_PROFADV_ORIENT_VARIES,
                                   IDC_PROFADV_EXISTING_CS,
                                   IDC_PROFADV_PLANE,
                                   IDC_PROFADV_CS_LIST,
                                   IDC_PROFADV_AXIS,
                                   IDC_PROFADV_PICK_PLANE,
                                   IDC_PROFADV_SECTION_CHECK,
                                   IDC_PROFADV_ON_SEGMENT,
                                   IDC_PROFADV_SEGMENT_LABEL,
                                   IDC_PROFADV_SEGMENT,
                                   IDC_PROFADV_ZOOM,
                                   IDOK,
                                   IDCANCEL};
// These keep their place at the top, while the controls of kBottomControls move down when the
// window is stretched by kMorphedHeight; that opens the room for this group.
constexpr int kMorphedControls[] = {IDC_PROFADV_PICK_MORPH,   IDC_PROFADV_MORPH_LABEL, IDC_PROFADV_MORPH_PROFILE,
                                    IDC_PROFADV_PARAM1_LABEL, IDC_PROFADV_PARAM1,      IDC_PROFADV_PARAM2_LABEL,
                                    IDC_PROFADV_PARAM2};
// The morphed group needs this many more pixels of height.
constexpr int kMorphedHeight = 65;

// More than a caption: a rotation or planeName equal to this text means that the values differ.
// Writing and comparing must therefore use the same text number.
Trx_String variesText()
{
    return Trx_String(dialString(kVariesText));
}

// Checks the one control of the list (none for 0) and unchecks the others.
template <size_t N>
void checkOneOf(CWnd* dialog, const int (&ids)[N], int checked)
{
    // Setting a check from code sends no BN_CLICKED, so the handlers that apply are not started
    // from here.
    for (int id : ids)
        dialog->CheckDlgButton(id, id == checked ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace

// The typed fields (displacements, angle, parameters, segment, group) have no entry here: their
// text is read at the next apply, be it from Enter, OK or another control. Each ON_CONTROL_RANGE
// covers all ids between its two ends, so the point ids within 2 to 3 and within 4 to 9 must be
// consecutive.
BEGIN_MESSAGE_MAP(DlgMacroProfAdvanced, CAcUiDialog)
ON_WM_DESTROY()
ON_CBN_SELCHANGE(IDC_PROFADV_PROFILE, &DlgMacroProfAdvanced::OnSelChangeApply)
ON_CBN_SELCHANGE(IDC_PROFADV_AXIS, &DlgMacroProfAdvanced::OnSelChangeApply)
ON_CBN_SELCHANGE(IDC_PROFADV_MORPH_PROFILE, &DlgMacroProfAdvanced::OnSelChangeApply)
ON_CBN_SELCHANGE(IDC_PROFADV_INSERTION_CHOICE, &DlgMacroProfAdvanced::OnSelChangeApply)
ON_CBN_SELCHANGE(IDC_PROFADV_OFFSET_TYPE, &DlgMacroProfAdvanced::OnSelChangeOffsetType)
ON_CBN_SELCHANGE(IDC_PROFADV_CS_LIST, &DlgMacroProfAdvanced::OnSelChangeCoordSys)
ON_CONTROL_RANGE(BN_CLICKED, IDC_PROFADV_POINT4, IDC_PROFADV_POINT9, &DlgMacroProfAdvanced::OnInsertionPoint)
ON_CONTROL_RANGE(BN_CLICKED, IDC_PROFADV_POINT1, IDC_PROFADV_POINT1, &DlgMacroProfAdvanced::OnInsertionPoint)
ON_CONTROL_RANGE(BN_CLICKED, IDC_PROFADV_POINT2, IDC_PROFADV_POINT3, &DlgMacroProfAdvanced::OnInsertionPoint)
ON_BN_CLICKED(IDC_PROFADV_PICK_PROFILE, &DlgMacroProfAdvanced::OnPickProfile)
ON_BN_CLICKED(IDC_PROFADV_PICK_MORPH, &DlgMacroProfAdvanced::OnPickMorphProfile)
ON_BN_CLICKED(IDC_PROFADV_ROT0, &DlgMacroProfAdvanced::OnFixedRotation)
ON_BN_CLICKED(IDC_PROFADV_ROT90, &DlgMacroProfAdvanced::OnFixedRotation)
ON_BN_CLICKED(IDC_PROFADV_ROT180, &DlgMacroProfAdvanced::OnFixedRotation)
ON_BN_CLICKED(IDC_PROFADV_ROT270, &DlgMacroProfAdvanced::OnFixedRotation)
ON_BN_CLICKED(IDC_PROFADV_ROT_VARIES, &DlgMacroProfAdvanced::OnFixedRotation)
ON_BN_CLICKED(IDC_PROFADV_ROT_OTHER, &DlgMacroProfAdvanced::OnOtherRotation)
ON_BN_CLICKED(IDC_PROFADV_WCS, &DlgMacroProfAdvanced::OnWorldCoordSys)
ON_BN_CLICKED(IDC_PROFADV_ORIENT_VARIES, &DlgMacroProfAdvanced::OnOrientationEnablingOnly)
ON_BN_CLICKED(IDC_PROFADV_EXISTING_CS, &DlgMacroProfAdvanced::OnOrientationEnablingOnly)
ON_BN_CLICKED(IDC_PROFADV_PLANE, &DlgMacroProfAdvanced::OnPickedPlane)
ON_BN_CLICKED(IDC_PROFADV_PICK_PLANE, &DlgMacroProfAdvanced::OnPickPlane)
ON_BN_CLICKED(IDC_PROFADV_OWN_CS, &DlgMacroProfAdvanced::OnOwnCoordSys)
ON_BN_CLICKED(IDC_PROFADV_SECTION_POINT, &DlgMacroProfAdvanced::OnSectionPoint)
ON_BN_CLICKED(IDC_PROFADV_ON_SEGMENT, &DlgMacroProfAdvanced::OnOnSegment)
ON_BN_CLICKED(IDC_PROFADV_SECTION_CHECK, &DlgMacroProfAdvanced::OnSectionCheck)
ON_BN_CLICKED(IDC_PROFADV_ZOOM, &DlgMacroProfAdvanced::OnZoom)
END_MESSAGE_MAP()

DlgMacroProfAdvanced::DlgMacroProfAdvanced(CWnd* parent) : CAcUiDialog(IDD, parent)
{
}

DlgMacroProfAdvanced::~DlgMacroProfAdvanced() = default;

// Radio 1 gives item 9 and radio 5 gives item 3; a number outside 1 to 9 gives -1.
int DlgMacroProfAdvanced::offsetItemOfRadio(int radio)
{
    return radio >= 1 && radio <= 9 ? kItemOfRadio[radio - 1] : -1;
}

// Searches the table backwards: item 3 is found at index 4 and gives radio 5. An item without a
// radio, such as 0, gives 0, which checkInsertionRadio takes as no radio at all.
int DlgMacroProfAdvanced::radioOfOffsetItem(int item)
{
    for (int r = 0; r < 9; ++r)
        if (kItemOfRadio[r] == item)
            return r + 1;
    return 0;
}

// The public members (callback, callbackData, groupFixed, morphChoice) must be set before DoModal,
// because they decide here what is shown, enabled and loaded.
BOOL DlgMacroProfAdvanced::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    ChangeDlgSize(this, kSizeKey, true);
    setupIconButton(this, &m_zoom, IDC_PROFADV_ZOOM, IDI_PROFADV_ZOOM, dialString(868));
    // The combo members have no window until they are attached here, so this precedes every fill
    // and selection below.
    m_profile.SubclassDlgItem(IDC_PROFADV_PROFILE, this);
    m_morphProfile.SubclassDlgItem(IDC_PROFADV_MORPH_PROFILE, this);
    m_offsetType.SubclassDlgItem(IDC_PROFADV_OFFSET_TYPE, this);
    m_insertion.SubclassDlgItem(IDC_PROFADV_INSERTION_CHOICE, this);
    m_coordSys.SubclassDlgItem(IDC_PROFADV_CS_LIST, this);
    m_axis.SubclassDlgItem(IDC_PROFADV_AXIS, this);
    m_picture.SubclassDlgItem(IDC_PROFADV_PICTURE, this);

    SetWindowText(dialString(1011));
    static const struct {
        int id;
        int text;
    } kTexts[] = {{IDC_PROFADV_MORPH_CHOICE, 1497},    {IDC_PROFADV_GROUP_LABEL, 705},
                  {IDC_PROFADV_PROFILE_LABEL, 1012},   {IDC_PROFADV_PICK_PROFILE, 969},
                  {IDC_PROFADV_MORPH_LABEL, 1409},     {IDC_PROFADV_PICK_MORPH, 969},
                  {IDC_PROFADV_PARAM1_LABEL, 1410},    {IDC_PROFADV_PARAM2_LABEL, 1411},
                  {IDC_PROFADV_INSERTION_GROUP, 1013}, {IDC_PROFADV_SECTION_POINT, 1014},
                  {IDC_PROFADV_DISP_X_LABEL, 1015},    {IDC_PROFADV_DISP_Y_LABEL, 1016},
                  {IDC_PROFADV_ROTATION_GROUP, 1005},  {IDC_PROFADV_ROT_VARIES, kVariesText},
                  {IDC_PROFADV_ROT_OTHER, 1017},       {IDC_PROFADV_ORIENT_GROUP, 460},
                  {IDC_PROFADV_OWN_CS, 462},           {IDC_PROFADV_ORIENT_VARIES, kVariesText},
                  {IDC_PROFADV_EXISTING_CS, 1019},     {IDC_PROFADV_PLANE, 1018},
                  {IDC_PROFADV_SECTION_CHECK, 1343},   {IDC_PROFADV_ON_SEGMENT, 1020},
                  {IDC_PROFADV_SEGMENT_LABEL, 1021},   {IDOK, 285}};
    for (const auto& t : kTexts)
        SetDlgItemText(t.id, dialString(t.text));
    // 0xB0 is the degree sign in the Latin-1 code pages.
    SetDlgItemText(IDC_PROFADV_ROT0, "0\xB0");
    SetDlgItemText(IDC_PROFADV_ROT90, "90\xB0");
    SetDlgItemText(IDC_PROFADV_ROT180, "180\xB0");
    SetDlgItemText(IDC_PROFADV_ROT270, "270\xB0");
    SetDlgItemText(IDC_PROFADV_WCS, "WCS");

    EnDisCtrl(this, IDC_PROFADV_GROUP, !groupFixed);
    // The morph box and the group name exclude each other: exactly one of them is shown.
    ShowOrHideCtrl(this, IDC_PROFADV_GROUP_LABEL, !morphChoice);
    ShowOrHideCtrl(this, IDC_PROFADV_GROUP, !morphChoice);
    ShowOrHideCtrl(this, IDC_PROFADV_MORPH_CHOICE, morphChoice);

    Trx_StringArray choices;
    // The order is the meaning of props.insertionChoice: 0 to 8 are these nine texts, 9 is the
    // text added next and 10 the entry for differing values. An entry put in between would shift
    // the stored numbers.
    for (int n : {10164, 10046, 10047, 10048, 10049, 10418, 10420, 10419, 10421})
        choices.append(Trx_String(string(n)));
    choices.append(Trx_String(dialString(1413)));
    choices.append(variesText());
    FillCombo(m_insertion, choices);
    FillCombo(m_offsetType, getOffsetTypeStrings(false));
    // Ids and names run parallel: readIntoProps uses the combo's selection as the index into
    // m_coordSysIds.
    getAllCoordSys(m_coordSysIds, m_coordSysNames);
    FillCombo(m_coordSys, m_coordSysNames);
    Trx_StringArray axes;
    for (int n : {1022, 1023, 1024})
        axes.append(Trx_String(dialString(n)));
    FillCombo(m_axis, axes);
    // Starts on the third axis, "zp" in kAxes. fillFromProps does not set this combo, so the
    // user's choice outlasts each apply.
    m_axis.SetCurSel(2);
    // An own coordinate system is offered only for a single profile, the case in which
    // StartDlgMacroProfAdv erases it after the dialog.
    EnDisCtrl(this, IDC_PROFADV_OWN_CS, callbackData.macroData != nullptr && callbackData.macroData->singleProfile);

    if (callback != nullptr) {
        // Loads props before anything reads them: the layout depends on props.morphed, the picture
        // on props.profName and the fields on the rest. Without a callback the dialog stays
        // unfilled.
        callback(VlMACallBackGet, callbackData, props);
        // The controls must be registered with the resizer before they can be hidden by name or
        // moved by stretching the window.
        setupResizer();
        if (!props.morphed)
            m_resizer.hideCtrlsWithName(kMorphed);
        else
            m_resizer.stretchWindow(0, kMorphedHeight);
        drawSectionPicture();
        fillFromProps();
    }
    return TRUE;
}

// Ties each control to an edge; only the morphed ones get a name, so that they can be addressed
// together.
void DlgMacroProfAdvanced::setupResizer()
{
    m_resizer.init(this);
    for (int id : kBottomControls)
        m_resizer.addCtrl(id, "", VlResizer::kBottom);
    for (int id : kMorphedControls)
        m_resizer.addCtrl(id, kMorphed, VlResizer::kTop);
}

void DlgMacroProfAdvanced::drawSectionPicture()
{
    Trx_String shape;
    // The part of the profile name before "-" is the key of the section table: a name like "A-100"
    // looks up "A". Without such a table the shape stays empty.
    if (const Trx_SectionTableManager::Table* table = gSectionTables.table(getSubstrBefore(props.profName, "-", false)))
        shape = table->shape;
    Trx_String file = getSectionImageFile(shape, props.profName, false);
    setupBitmapButton(this, &m_picture, IDC_PROFADV_PICTURE, file.c_str(), true, true, false);
    // Hidden and shown again, the radios come back above the picture.
    for (int id : kPointRadios)
        ShowOrHideCtrl(this, id, false);
    for (int id : kPointRadios)
        ShowOrHideCtrl(this, id, true);
}

void DlgMacroProfAdvanced::checkInsertionRadio(int item)
{
    const int radio = radioOfOffsetItem(item);
    // An item without a radio passes 0, which matches no id and so unchecks all nine. Item 7 gives
    // radio 4 and checks kPointRadios[3].
    checkOneOf(this, kPointRadios, radio > 0 ? kPointRadios[radio - 1] : 0);
}

void DlgMacroProfAdvanced::enableDisplacement(int item)
{
    // Item 0 alone takes typed displacements; any other item, also -1 for no selection, disables
    // both fields.
    EnDisCtrl(this, IDC_PROFADV_DISP_X, item == 0);
    EnDisCtrl(this, IDC_PROFADV_DISP_Y, item == 0);
}

// Shows props in the controls. It runs at the start and after each apply, so what the callback put
// into props replaces what the user typed.
void DlgMacroProfAdvanced::fillFromProps()
{
    CheckDlgButton(IDC_PROFADV_MORPH_CHOICE, morphChecked ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(IDC_PROFADV_GROUP, props.groupName.c_str());
    fillSectionCombo(m_profile, m_profileNames, props.profName);
    fillSectionCombo(m_morphProfile, m_morphNames, props.morphProfName);
    SetDlgItemText(IDC_PROFADV_PARAM1, props.morphParam1.c_str());
    SetDlgItemText(IDC_PROFADV_PARAM2, props.morphParam2.c_str());

    const int item = getDlgOffsetType(props.offsetType, props.offsetVaries);
    m_offsetType.SetCurSel(item);
    checkInsertionRadio(item);
    // Asks the combo rather than using item: if the selection failed, the answer is -1 and the
    // fields are disabled.
    enableDisplacement(m_offsetType.GetCurSel());
    // The shown texts are kept so that readIntoProps can tell an edited field from an untouched
    // one: 12.34567 is not cut to three decimals merely because the dialog displayed it.
    m_shownX = Trx_String(props.displacementX, 3, false);
    m_shownY = Trx_String(props.displacementY, 3, false);
    SetDlgItemText(IDC_PROFADV_DISP_X, m_shownX.c_str());
    SetDlgItemText(IDC_PROFADV_DISP_Y, m_shownY.c_str());
    m_insertion.SetCurSel(props.insertionChoice);

    int rotation = IDC_PROFADV_ROT_VARIES;
    if (!(props.rotation == variesText())) {
        // Compared as numbers, so "90" and "90.0" both check the 90 degree radio, while "45"
        // matches none and goes into the angle field. A text without a leading number reads as 0.
        const double angle = std::atof(props.rotation.c_str());
        rotation = IDC_PROFADV_ROT_OTHER;
        for (int i = 0; i < 4; ++i)
            if (angle == std::atof(kFixedAngles[i]))
                rotation = kRotationRadios[i];
        if (rotation == IDC_PROFADV_ROT_OTHER)
            SetDlgItemText(IDC_PROFADV_ROT_ANGLE, props.rotation.c_str());
    }
    checkOneOf(this, kRotationRadios, rotation);
    EnDisCtrl(this, IDC_PROFADV_ROT_ANGLE, rotation == IDC_PROFADV_ROT_OTHER);

    // A plane name that is neither empty nor the varies text does not tell which of three radios
    // set it. A radio of the three that is already checked therefore stays; on the first fill none
    // is, and the plane radio is taken.
    if (props.planeName == variesText())
        checkOneOf(this, kOrientationRadios, IDC_PROFADV_ORIENT_VARIES);
    else if (props.planeName.isEmpty())
        checkOneOf(this, kOrientationRadios, IDC_PROFADV_WCS);
    else if (!IsDlgButtonChecked(IDC_PROFADV_PLANE) && !IsDlgButtonChecked(IDC_PROFADV_EXISTING_CS) &&
             !IsDlgButtonChecked(IDC_PROFADV_OWN_CS))
        checkOneOf(this, kOrientationRadios, IDC_PROFADV_PLANE);
    // Reads the radios, so it has to follow their setting.
    updateOrientationEnabling();

    // The number holds the button state itself: 0 unchecked, 1 checked, 2 indeterminate.
    // readIntoProps stores it in the same form.
    CheckDlgButton(IDC_PROFADV_SECTION_CHECK, static_cast<UINT>(props.sectionPointCheck));
    CheckDlgButton(IDC_PROFADV_ON_SEGMENT, props.onSegment ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(IDC_PROFADV_SEGMENT, Trx_String(props.segmentNr).c_str());
    EnDisCtrl(this, IDC_PROFADV_SEGMENT_LABEL, props.onSegment);
    EnDisCtrl(this, IDC_PROFADV_SEGMENT, props.onSegment);
}

// Enables what the checked orientation needs: a plane the pick button, an own system the axis, an
// existing system the button, the list and the axis. The pick button's caption changes with the
// existing-system radio.
void DlgMacroProfAdvanced::updateOrientationEnabling()
{
    const bool existing = IsDlgButtonChecked(IDC_PROFADV_EXISTING_CS) == BST_CHECKED;
    const bool own = IsDlgButtonChecked(IDC_PROFADV_OWN_CS) == BST_CHECKED;
    const bool plane = IsDlgButtonChecked(IDC_PROFADV_PLANE) == BST_CHECKED;
    EnDisCtrl(this, IDC_PROFADV_PICK_PLANE, plane || existing);
    EnDisCtrl(this, IDC_PROFADV_CS_LIST, existing);
    EnDisCtrl(this, IDC_PROFADV_AXIS, own || existing);
    SetDlgItemText(IDC_PROFADV_PICK_PLANE, (Trx_String(dialString(existing ? 1368 : 1230)) + "...").c_str());
}

// Reads the controls into props. Fields whose control shows no valid choice keep their old value,
// so an apply does not blank what the user never set.
void DlgMacroProfAdvanced::readIntoProps()
{
    if (!groupFixed)
        props.groupName = dlgItemText(*this, IDC_PROFADV_GROUP);
    // Only an entry that names a section gives a name: the varies entry and
    // no selection keep the name the profiles have.
    Trx_String name;
    // After a pick the combo still shows the old profile; the flag keeps that selection from
    // overwriting the picked name in this one read.
    if (!m_profilePicked && !props.profName.endsWith(".dwg", false) &&
        getComboSelection(m_profile, m_profileNames, name))
        props.profName = name;
    // Without a morphed profile these controls are hidden, and their contents are left out.
    if (props.morphed) {
        if (!m_morphPicked && !props.morphProfName.endsWith(".dwg", false) &&
            getComboSelection(m_morphProfile, m_morphNames, name))
            props.morphProfName = name;
        props.morphParam1 = dlgItemText(*this, IDC_PROFADV_PARAM1);
        props.morphParam2 = dlgItemText(*this, IDC_PROFADV_PARAM2);
    }
    // With no selection GetCurSel gives -1, and the previous choice stays.
    if (m_insertion.GetCurSel() >= 0)
        props.insertionChoice = m_insertion.GetCurSel();

    const int item = m_offsetType.GetCurSel();
    // The type is written only when the combo differs from what props would show, so an untouched
    // combo leaves both fields as they were.
    if (item != getDlgOffsetType(props.offsetType, props.offsetVaries)) {
        const int type = getProfOffsetType(item);
        // A negative type marks the varies entry: only the flag is set and the old offsetType
        // remains.
        if (type < 0) {
            props.offsetVaries = true;
        } else {
            props.offsetType = type;
            props.offsetVaries = false;
        }
    }

    // Shown with 3 decimals: an untouched text keeps the value as it was.
    const Trx_String x = dlgItemText(*this, IDC_PROFADV_DISP_X);
    const Trx_String y = dlgItemText(*this, IDC_PROFADV_DISP_Y);
    // An edited text goes through atof, which gives 0 when the text does not start with a number.
    if (!(x == m_shownX))
        props.displacementX = std::atof(x.c_str());
    if (!(y == m_shownY))
        props.displacementY = std::atof(y.c_str());

    // Starts with the typed angle, which stands if the other-angle radio is checked. A checked
    // fixed radio or the varies radio then overwrites it, so this line has to come first.
    props.rotation = dlgItemText(*this, IDC_PROFADV_ROT_ANGLE);
    for (int i = 0; i < 4; ++i)
        if (IsDlgButtonChecked(kRotationRadios[i]) == BST_CHECKED)
            props.rotation = kFixedAngles[i];
    if (IsDlgButtonChecked(IDC_PROFADV_ROT_VARIES) == BST_CHECKED)
        props.rotation = variesText();

    const int axis = m_axis.GetCurSel();
    // The plane radio has no branch here: pickPlaneOrCoordSys lets UserSelectPlane write planeId
    // and planeName directly into props.
    if (IsDlgButtonChecked(IDC_PROFADV_ORIENT_VARIES) == BST_CHECKED) {
        props.planeName = variesText();
    } else if (IsDlgButtonChecked(IDC_PROFADV_WCS) == BST_CHECKED) {
        props.planeName = "";
    } else if (IsDlgButtonChecked(IDC_PROFADV_OWN_CS) == BST_CHECKED) {
        if (axis >= 0 && axis < 3)
            props.planeName = kAxes[axis];
        props.planeId = ownCoordSys;
    } else if (IsDlgButtonChecked(IDC_PROFADV_EXISTING_CS) == BST_CHECKED) {
        if (axis >= 0 && axis < 3)
            props.planeName = kAxes[axis];
        // With no coordinate system chosen the plane stays as it was.
        const int chosen = m_coordSys.GetCurSel();
        // A system picked in the drawing goes before the list's selection; OnSelChangeCoordSys
        // clears the pick, and then the list counts again.
        if (!pickedCoordSys.isNull())
            props.planeId = pickedCoordSys;
        else if (chosen >= 0 && chosen < m_coordSysIds.length())
            props.planeId = m_coordSysIds[chosen];
    }

    props.sectionPointCheck = static_cast<int>(IsDlgButtonChecked(IDC_PROFADV_SECTION_CHECK));
    props.onSegment = IsDlgButtonChecked(IDC_PROFADV_ON_SEGMENT) == BST_CHECKED;
    // A text that does not start with a number gives 0.
    props.segmentNr = std::atoi(dlgItemText(*this, IDC_PROFADV_SEGMENT).c_str());
}

// The one path by which changes leave the dialog: read the controls, let the callback store props,
// then show props as the callback left them.
void DlgMacroProfAdvanced::apply()
{
    readIntoProps();
    // Cleared only after the read that needed them. fillFromProps below fills the combos with the
    // picked name, so the next read can use them again.
    m_profilePicked = false;
    m_morphPicked = false;
    if (callback != nullptr)
        callback(VlMACallBackSet, callbackData, props);
    fillFromProps();
}

BOOL DlgMacroProfAdvanced::PreTranslateMessage(MSG* msg)
{
    // Enter applies the typed values and is consumed, so it does not reach the default button and
    // the dialog stays open.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        apply();
        return TRUE;
    }
    return CAcUiDialog::PreTranslateMessage(msg);
}

void DlgMacroProfAdvanced::OnOK()
{
    // Must come before apply, whose fillFromProps sets the box from morphChecked again and would
    // undo the user's click.
    if (morphChoice)
        morphChecked = IsDlgButtonChecked(IDC_PROFADV_MORPH_CHOICE) == BST_CHECKED;
    apply();
    EndDialog(IDOK);
}

void DlgMacroProfAdvanced::OnDestroy()
{
    // The size is written while the window still exists.
    WriteDlgSize(this, kSizeKey);
    CAcUiDialog::OnDestroy();
}

void DlgMacroProfAdvanced::OnSelChangeApply()
{
    apply();
}

void DlgMacroProfAdvanced::OnSelChangeOffsetType()
{
    const int item = m_offsetType.GetCurSel();
    // Combo and radios are two views of one offset type, and this keeps the radios in step with
    // the combo.
    checkInsertionRadio(item);
    enableDisplacement(item);
    apply();
}

void DlgMacroProfAdvanced::OnSelChangeCoordSys()
{
    // Drops an earlier pick from the drawing, which readIntoProps would otherwise prefer to the
    // entry just chosen.
    pickedCoordSys.setNull();
    apply();
}

void DlgMacroProfAdvanced::OnInsertionPoint(UINT id)
{
    // The click is passed on to the combo, since readIntoProps reads the type from there: the
    // fifth radio selects item 3. SetCurSel sends no CBN_SELCHANGE, so apply is called here.
    for (int r = 0; r < 9; ++r)
        if (kPointRadios[r] == static_cast<int>(id))
            m_offsetType.SetCurSel(kItemOfRadio[r]);
    apply();
}

void DlgMacroProfAdvanced::OnPickProfile()
{
    // The pick works on a copy, and a cancelled one leaves props as it was.
    Trx_String name = props.profName;
    if (!pickProfile(name, false))
        return;
    props.profName = name;
    // Set before apply, so that the combo's old selection does not replace the new name.
    m_profilePicked = true;
    apply();
    drawSectionPicture();
}

void DlgMacroProfAdvanced::OnPickMorphProfile()
{
    Trx_String name = props.morphProfName;
    if (!pickProfile(name, false))
        return;
    props.morphProfName = name;
    m_morphPicked = true;
    apply();
}

void DlgMacroProfAdvanced::OnFixedRotation()
{
    // Called for its enabling alone: with a fixed or varies radio checked it disables the angle
    // field.
    OnOtherRotation();
    apply();
}

// Does not apply, because the angle is still to be typed; Enter, OK or the next apply takes it
// over.
void DlgMacroProfAdvanced::OnOtherRotation()
{
    EnDisCtrl(this, IDC_PROFADV_ROT_ANGLE, IsDlgButtonChecked(IDC_PROFADV_ROT_OTHER) == BST_CHECKED);
}

void DlgMacroProfAdvanced::OnWorldCoordSys()
{
    updateOrientationEnabling();
    apply();
}

// Applies nothing yet: an existing system has to be chosen or picked first. The checked radio is
// read at the next apply.
void DlgMacroProfAdvanced::OnOrientationEnablingOnly()
{
    updateOrientationEnabling();
}

void DlgMacroProfAdvanced::OnPickedPlane()
{
    // The button and lists are set for the plane before the pick starts at once, without a click
    // on the pick button.
    updateOrientationEnabling();
    pickPlaneOrCoordSys();
}

void DlgMacroProfAdvanced::OnPickPlane()
{
    pickPlaneOrCoordSys();
}

void DlgMacroProfAdvanced::pickPlaneOrCoordSys()
{
    beginPick();
    // The checked radio decides what is picked and where it goes: a plane straight into props, a
    // coordinate system into pickedCoordSys, from which readIntoProps takes it.
    if (IsDlgButtonChecked(IDC_PROFADV_PLANE) == BST_CHECKED)
        UserSelectPlane(props.planeId, props.planeName);
    else
        selectCoordSys(pickedCoordSys);
    endPick();
    apply();
}

void DlgMacroProfAdvanced::OnOwnCoordSys()
{
    // Created on the first click and reused on later ones. It must exist before apply, which
    // stores its id as the plane; apply also updates the enabling through fillFromProps.
    if (ownCoordSys.isNull())
        createCoordSys(ownCoordSys);
    apply();
}

void DlgMacroProfAdvanced::OnSectionPoint()
{
    // Takes the rotation last applied, not a text still being typed, and turns degrees into
    // radians: 90 gives pi/2.
    const double angle = std::atof(props.rotation.c_str()) * std::numbers::pi / 180.0;
    AcGeVector2d point;
    beginPick();
    const bool picked = UserChooseSectionPoint(props.profName, angle, point);
    // Ends the pick before looking at the result, so the dialog comes back after a cancelled pick
    // too.
    endPick();
    if (!picked)
        return;
    props.sectionPointSet = true;
    props.sectionPoint = point;
    apply();
}

void DlgMacroProfAdvanced::OnOnSegment()
{
    const bool on = IsDlgButtonChecked(IDC_PROFADV_ON_SEGMENT) == BST_CHECKED;
    EnDisCtrl(this, IDC_PROFADV_SEGMENT_LABEL, on);
    EnDisCtrl(this, IDC_PROFADV_SEGMENT, on);
    apply();
}

void DlgMacroProfAdvanced::OnSectionCheck()
{
    // Runs before apply, so that the state it leaves is the one stored.
    disableTriState(this, IDC_PROFADV_SECTION_CHECK);
    apply();
}

void DlgMacroProfAdvanced::OnZoom()
{
    // Ignores a second click that arrives while the zoom is still running, which would nest one
    // pick inside another. Nothing is applied, as zooming changes no property.
    if (m_zoomBusy)
        return;
    m_zoomBusy = true;
    beginPick();
    ZoomCommand();
    endPick();
    m_zoomBusy = false;
}

// Frees the drawing for input: the editor gets control, then this dialog and, through the
// callback, its owner are hidden. Each call needs its endPick, or the windows stay hidden and the
// editor command stays open.
void DlgMacroProfAdvanced::beginPick()
{
    BeginEditorCommand();
    ShowWindow(SW_HIDE);
    if (callback != nullptr)
        callback(VlMACallBackHideOwner, callbackData, props);
}

// Undoes beginPick in reverse order: the owner comes back first, then this dialog, and the editor
// command is completed last.
void DlgMacroProfAdvanced::endPick()
{
    if (callback != nullptr)
        callback(VlMACallBackShowOwner, callbackData, props);
    ShowWindow(SW_SHOW);
    CompleteEditorCommand(TRUE);
}

// The callback for a macro's own profile group. It answers false without macro data; the hide and
// show requests do nothing here and answer true.
bool macroProfAdvCallback(VlMACallBackType type, const VlMACallBackData& data, MacroProfData& props)
{
    MacroData* copy = data.macroData;
    if (copy == nullptr)
        return false;
    if (type == VlMACallBackGet) {
        copy->getMergedPropsOfGroup(data.moduleName, data.groupName, props);
    } else if (type == VlMACallBackSet) {
        // The order matters: store the values in the macro data, update the module from them, then
        // read the group again, so that the dialog shows what the update made of the input.
        copy->setMergedPropsOfGroup(data.moduleName, data.groupName, props);
        AcArray<int> kinds(0, 8);
        kinds.append(kMacroItemAllProfiles);
        // Left empty: the update is asked for by kind, not for single items.
        AcArray<int> indexes(0, 8);
        UpdateModule(data.moduleName, *copy, kinds, indexes);
        copy->getMergedPropsOfGroup(data.moduleName, data.groupName, props);
    }
    return true;
}

void StartDlgMacroProfAdv(MacroData& data, const Trx_String& moduleName, const Trx_String& groupName, bool groupFixed)
{
    DlgMacroProfAdvanced dialog;
    dialog.groupFixed = groupFixed;
    dialog.callbackData.groupName = groupName;
    dialog.callbackData.initDataClass(data);
    dialog.callbackData.moduleName = moduleName;
    dialog.callback = macroProfAdvCallback;
    dialog.DoModal();
    // Runs however the dialog ended, as the result of DoModal is not looked at. In single-profile
    // mode the selected object is erased if there is exactly one, and so is the coordinate system
    // if OnOwnCoordSys made one.
    if (data.singleProfile) {
        if (data.selectedIds.length() == 1)
            EraseObject(data.selectedIds[0]);
        if (!dialog.ownCoordSys.isNull())
            EraseObject(dialog.ownCoordSys);
    }
}

void StartDlgMacroProfAdv(AcArray<AcDbObjectId>* ids, bool& morph, VlMACallBack callback)
{
    // Declared before the dialog, so it is destroyed after it and spans the dialog's whole life.
    VlTempResourceGuard guard;
    // Without objects no dialog opens and morph keeps its value.
    if (ids == nullptr || ids->length() == 0)
        return;
    DlgMacroProfAdvanced dialog;
    // The group name is not editable here, and readIntoProps therefore leaves it alone.
    dialog.groupFixed = true;
    // morph carries two meanings: going in, it says whether the morph box is offered; coming out,
    // it holds morphChecked, which OnOK takes from the box.
    dialog.morphChoice = morph;
    dialog.callbackData.objectIds = *ids;
    dialog.callback = callback;
    dialog.DoModal();
    morph = dialog.morphChecked;
}
