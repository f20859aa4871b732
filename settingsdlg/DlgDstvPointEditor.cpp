// DlgDstvPointEditor.cpp - the editor of one DSTV weld-point group's points
#include "settingsdlg/DlgDstvPointEditor.h"

#include <FillCombo.h>
#include <NameHelpers.h>
#include <Trx_Texts.h>

#include <cstdlib>

#include "common/DlgTextInput.h"
#include "resources/DlgDstvPointEditor_ids.h"

namespace {

struct ControlText {
    int id;
    int text;
};
// Fixed captions, set in one loop by OnInitDialog. The diameter label starts with text 860 here,
// but showDiameterLabel replaces it whenever a point is shown.
const ControlText kTexts[] = {
    {IDC_DSTVPOINT_POINTS_LABEL, 845},
    {IDC_DSTVPOINT_FRAME, 846},
    {IDC_DSTVPOINT_NAME_LABEL, 221},
    {IDC_DSTVPOINT_BY_EXTENT, 847},
    {IDC_DSTVPOINT_BY_INTERS, 848},
    {IDC_DSTVPOINT_MIDDLE, 849},
    {IDC_DSTVPOINT_VIEW1_LABEL, 1689},
    {IDC_DSTVPOINT_VIEW2_LABEL, 1690},
    {IDC_DSTVPOINT_DISTANCE_LABEL, 851},
    {IDC_DSTVPOINT_FULL_HOLE, 852},
    {IDC_DSTVPOINT_BY_THICKNESS, 853},
    {IDC_DSTVPOINT_DIAMETER_LABEL, 860},
    {IDOK, 1},
    {IDCANCEL, 2},
};

// The order matters: an entry's position is cast to VlDstvPointSideSelection by side(), and
// pairSides treats positions 0 and 1 as one pair and 2 and 3 as the other.
Trx_StringArray sideTexts()
{
    return stringArr(string(10046), string(10047), string(10048), string(10049));
}

// Five entries whose positions are stored as the point's view numbers: 0 is text 854, and 1 to 4
// carry their own number. Entry 3 also has a remark in brackets.
Trx_StringArray viewTexts()
{
    Trx_String view = string(10157);
    Trx_StringArray texts;
    texts.append(dialString(854));
    texts.append(append(view, 1));
    texts.append(append(view, 2));
    texts.append(append(view, 3) + " (" + dialString(1496) + ")");
    texts.append(append(view, 4));
    return texts;
}

VlDstvPointSideSelection side(int index)
{
    return static_cast<VlDstvPointSideSelection>(index);
}

}  // namespace

BEGIN_MESSAGE_MAP(DlgDstvPointEditor, CDialog)
ON_CBN_SELCHANGE(IDC_DSTVPOINT_POINTS, &DlgDstvPointEditor::OnPointChanged)
ON_CBN_SELCHANGE(IDC_DSTVPOINT_EXTENT_SIDE1, &DlgDstvPointEditor::OnExtentSide1Changed)
ON_CBN_SELCHANGE(IDC_DSTVPOINT_EXTENT_SIDE2, &DlgDstvPointEditor::OnExtentSide2Changed)
ON_CBN_SELCHANGE(IDC_DSTVPOINT_INTERS_SIDE, &DlgDstvPointEditor::OnIntersSideChanged)
ON_CBN_SELCHANGE(IDC_DSTVPOINT_VIEW1, &DlgDstvPointEditor::OnView1Changed)
ON_BN_CLICKED(IDC_DSTVPOINT_NEW, &DlgDstvPointEditor::OnNewPoint)
ON_BN_CLICKED(IDC_DSTVPOINT_REMOVE, &DlgDstvPointEditor::OnRemovePoint)
ON_BN_CLICKED(IDC_DSTVPOINT_BY_EXTENT, &DlgDstvPointEditor::OnByExtent)
ON_BN_CLICKED(IDC_DSTVPOINT_BY_INTERS, &DlgDstvPointEditor::OnByInters)
ON_BN_CLICKED(IDC_DSTVPOINT_FULL_HOLE, &DlgDstvPointEditor::OnFullHole)
ON_BN_CLICKED(IDC_DSTVPOINT_BY_THICKNESS, &DlgDstvPointEditor::OnByThickness)
END_MESSAGE_MAP()

DlgDstvPointEditor::DlgDstvPointEditor(CWnd* parent) : CDialog(IDD_DSTV_POINT_EDITOR, parent)
{
}

BOOL DlgDstvPointEditor::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(dialString(844));
    for (const ControlText& t : kTexts)
        SetDlgItemText(t.id, dialString(t.text));
    // The side and view lists have to be filled before showPoint, which selects in them by
    // position.
    for (int id : {IDC_DSTVPOINT_EXTENT_SIDE1, IDC_DSTVPOINT_EXTENT_SIDE2, IDC_DSTVPOINT_INTERS_SIDE})
        FillCombo(*static_cast<CComboBox*>(GetDlgItem(id)), sideTexts());
    for (int id : {IDC_DSTVPOINT_VIEW1, IDC_DSTVPOINT_VIEW2})
        FillCombo(*static_cast<CComboBox*>(GetDlgItem(id)), viewTexts());
    // With no points, showPoint(0) returns at once and m_current stays -1, so later calls to
    // storePoint do nothing.
    fillPoints(0);
    showPoint(0);
    return TRUE;
}

bool DlgDstvPointEditor::isChecked(int id) const
{
    return IsDlgButtonChecked(id) == BST_CHECKED;
}

// Gives CB_ERR (-1) when nothing is selected; callers have to allow for that.
int DlgDstvPointEditor::selection(int id) const
{
    return static_cast<int>(::SendMessage(::GetDlgItem(m_hWnd, id), CB_GETCURSEL, 0, 0));
}

// atof reads as far as the text looks like a number: "12.5 mm" gives 12.5, and "abc" or an empty
// field gives 0. No error is reported.
double DlgDstvPointEditor::number(int id) const
{
    CString text;
    GetDlgItemText(id, text);
    return std::atof(text.GetString());
}

void DlgDstvPointEditor::fillPoints(int index)
{
    Trx_StringArray names;
    for (int i = 0; i < m_points.logicalLength; ++i)
        names.append(m_points[i].getName());
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_DSTVPOINT_POINTS));
    FillCombo(*combo, names);
    // An index past the end clears the selection, as after removing the last point. SetCurSel
    // sends no CBN_SELCHANGE, so OnPointChanged does not run from here.
    combo->SetCurSel(index);
}

// Overwrites the controls without saving them. Callers that want to keep the edits must call
// storePoint for the old point first.
void DlgDstvPointEditor::showPoint(int index)
{
    if (index < 0 || index >= m_points.logicalLength)
        return;
    m_current = index;
    const Trx_DstvPointInfo& p = m_points[index];
    SetDlgItemText(IDC_DSTVPOINT_NAME, p.getName().c_str());
    CheckDlgButton(IDC_DSTVPOINT_BY_EXTENT, p.getSelectGeomExtent() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_DSTVPOINT_BY_INTERS, p.getSelectIntersGeom() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_DSTVPOINT_MIDDLE, p.getMiddle() ? BST_CHECKED : BST_UNCHECKED);
    SendDlgItemMessage(IDC_DSTVPOINT_EXTENT_SIDE1, CB_SETCURSEL, p.getExtentSide1(), 0);
    SendDlgItemMessage(IDC_DSTVPOINT_EXTENT_SIDE2, CB_SETCURSEL, p.getExtentSide2(), 0);
    SendDlgItemMessage(IDC_DSTVPOINT_INTERS_SIDE, CB_SETCURSEL, p.getIntersSide(), 0);
    SendDlgItemMessage(IDC_DSTVPOINT_VIEW1, CB_SETCURSEL, p.getView1(), 0);
    SendDlgItemMessage(IDC_DSTVPOINT_VIEW2, CB_SETCURSEL, p.getView2(), 0);
    SetDlgItemText(IDC_DSTVPOINT_MIN_DISTANCE, Trx_String(p.getMinEdgeDistance(), 3, false).c_str());
    CheckDlgButton(IDC_DSTVPOINT_FULL_HOLE, p.getDrillFullHole() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_DSTVPOINT_BY_THICKNESS, p.getDiameterByThickness() ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(IDC_DSTVPOINT_DIAMETER, Trx_String(p.getDiameter(), 3, false).c_str());
    // These three read the check boxes, so they can only run once the boxes show the new point.
    enableSelection();
    enableDrilling();
    showDiameterLabel();
}

void DlgDstvPointEditor::storePoint(int index)
{
    if (index < 0 || index >= m_points.logicalLength)
        return;
    Trx_DstvPointInfo& p = m_points[index];
    CString name;
    GetDlgItemText(IDC_DSTVPOINT_NAME, name);
    p.setName(name.GetString());
    // Controls that are switched off are read as well, so a side chosen before its option was
    // turned off is still handed to the setter. The same goes for the diameter below.
    p.setSelectGeomExtent(isChecked(IDC_DSTVPOINT_BY_EXTENT), side(selection(IDC_DSTVPOINT_EXTENT_SIDE1)),
                          side(selection(IDC_DSTVPOINT_EXTENT_SIDE2)));
    p.setSelectIntersGeom(isChecked(IDC_DSTVPOINT_BY_INTERS), isChecked(IDC_DSTVPOINT_MIDDLE),
                          side(selection(IDC_DSTVPOINT_INTERS_SIDE)));
    p.setPlateSelection(static_cast<short>(selection(IDC_DSTVPOINT_VIEW1)),
                        static_cast<short>(selection(IDC_DSTVPOINT_VIEW2)), number(IDC_DSTVPOINT_MIN_DISTANCE));
    p.setDrillFullHole(isChecked(IDC_DSTVPOINT_FULL_HOLE), isChecked(IDC_DSTVPOINT_BY_THICKNESS),
                       number(IDC_DSTVPOINT_DIAMETER));
}

// The extent box alone decides: checked, the two extent sides are usable; unchecked, the
// intersection side and the middle box are. Disabling a control keeps its content.
void DlgDstvPointEditor::enableSelection()
{
    const bool byExtent = isChecked(IDC_DSTVPOINT_BY_EXTENT);
    GetDlgItem(IDC_DSTVPOINT_EXTENT_SIDE1)->EnableWindow(byExtent);
    GetDlgItem(IDC_DSTVPOINT_EXTENT_SIDE2)->EnableWindow(byExtent);
    GetDlgItem(IDC_DSTVPOINT_INTERS_SIDE)->EnableWindow(!byExtent);
    GetDlgItem(IDC_DSTVPOINT_MIDDLE)->EnableWindow(!byExtent);
}

void DlgDstvPointEditor::enableDrilling()
{
    const bool fullHole = isChecked(IDC_DSTVPOINT_FULL_HOLE);
    GetDlgItem(IDC_DSTVPOINT_DIAMETER_LABEL)->EnableWindow(fullHole);
    GetDlgItem(IDC_DSTVPOINT_DIAMETER)->EnableWindow(fullHole);
    // Diameter by thickness needs both a full hole and selection by intersection. With the hole
    // checked but the intersection box clear, the diameter can be typed while this box stays
    // disabled. This is why the selection handlers call enableDrilling too.
    GetDlgItem(IDC_DSTVPOINT_BY_THICKNESS)->EnableWindow(fullHole && isChecked(IDC_DSTVPOINT_BY_INTERS));
}

void DlgDstvPointEditor::showDiameterLabel()
{
    SetDlgItemText(IDC_DSTVPOINT_DIAMETER_LABEL, dialString(isChecked(IDC_DSTVPOINT_BY_THICKNESS) ? 859 : 860));
}

// The side the user just changed stays, and the other one moves to the first entry of the opposite
// pair. If side 2 is 3 and side 1 is set to 2, both fall in pair 1 (2 / 2 and 3 / 2), so side 2
// becomes 0. If side 1 is 1 and side 2 is set to 0, side 1 becomes 2. Equal sides are parted in
// the same way.
void DlgDstvPointEditor::pairSides(int changedId)
{
    // Either value may be -1. It has to be ruled out before the division, as -1 / 2 is 0 and would
    // pass for the first pair.
    const int side1 = selection(IDC_DSTVPOINT_EXTENT_SIDE1);
    const int side2 = selection(IDC_DSTVPOINT_EXTENT_SIDE2);
    // The pairs are {0, 1} and {2, 3}: both sides of one pair give no extent.
    if (side1 < 0 || side2 < 0 || side1 / 2 != side2 / 2)
        return;
    const int otherId =
        changedId == IDC_DSTVPOINT_EXTENT_SIDE1 ? IDC_DSTVPOINT_EXTENT_SIDE2 : IDC_DSTVPOINT_EXTENT_SIDE1;
    const int other = otherId == IDC_DSTVPOINT_EXTENT_SIDE1 ? side1 : side2;
    // CB_SETCURSEL raises no change notification, so the handlers do not call each other in a
    // loop.
    SendDlgItemMessage(otherId, CB_SETCURSEL, other < 2 ? 2 : 0, 0);
}

void DlgDstvPointEditor::OnPointChanged()
{
    // The combo already has the new selection when this arrives, so the point being left is known
    // only from m_current. Storing must come before showPoint, which overwrites the controls and
    // m_current.
    storePoint(m_current);
    showPoint(selection(IDC_DSTVPOINT_POINTS));
}

void DlgDstvPointEditor::OnExtentSide1Changed()
{
    pairSides(IDC_DSTVPOINT_EXTENT_SIDE1);
}

void DlgDstvPointEditor::OnExtentSide2Changed()
{
    pairSides(IDC_DSTVPOINT_EXTENT_SIDE2);
}

void DlgDstvPointEditor::OnIntersSideChanged()
{
}

void DlgDstvPointEditor::OnView1Changed()
{
}

void DlgDstvPointEditor::OnNewPoint()
{
    // Stored before the prompt, so edits to the current point are kept whether or not a name is
    // entered.
    storePoint(m_current);
    DlgTextInput input(this);
    input.caption = dialString(87);
    input.prompt = dialString(855);
    input.text = dialString(171);
    input.okText = dialString(1);
    input.cancelText = dialString(2);
    if (input.DoModal() != IDOK)
        return;
    Trx_DstvPointInfo point;
    setDefaultDstvPoint(point);
    // Set after the defaults, so that they cannot replace the name typed in.
    point.setName(input.text);
    // The new point takes the current point's index, or 0 when nothing is current, as in an empty
    // list.
    const int index = m_current >= 0 && m_current < m_points.logicalLength ? m_current : 0;
    m_points.insertAt(index, point);
    fillPoints(index);
    // Shown, so the controls hold the new point before anything is stored into it.
    showPoint(index);
}

void DlgDstvPointEditor::OnRemovePoint()
{
    const int index = m_current;
    m_points.removeAt(index);
    fillPoints(index);
    // The point that moved up into the index is shown, or the removed point's
    // contents would be stored over it; past the end nothing is current.
    m_current = -1;
    // Removing index 2 of three points leaves two, so showPoint(2) returns without touching
    // anything. The controls still display the removed point, but with m_current at -1 storePoint
    // ignores them.
    showPoint(index);
}

void DlgDstvPointEditor::OnByExtent()
{
    enableSelection();
    // Needed as well, because the thickness box depends on the intersection option.
    enableDrilling();
}

void DlgDstvPointEditor::OnByInters()
{
    enableSelection();
    enableDrilling();
}

void DlgDstvPointEditor::OnFullHole()
{
    enableDrilling();
}

void DlgDstvPointEditor::OnByThickness()
{
    showDiameterLabel();
}

void DlgDstvPointEditor::OnOK()
{
    // The shown point has not been stored since it was last edited. Points left earlier are
    // already in m_points, even if the dialog is cancelled later, so a caller has to disregard
    // m_points unless it gets IDOK.
    storePoint(m_current);
    CDialog::OnOK();
}
