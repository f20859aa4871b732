// Trx_DlgDesignerData.cpp - a design's control list, its positions and its file.
#include "Trx_DlgDesignerData.h"

#include <FillCombo.h>
#include <TimeAndFileHelpers.h>
#include <Trx_PropertiesList.h>
#include <trx_files.h>

#include <set>

#include "DesignerFolders.h"
#include "common/Trx_FileHelpers.h"

Trx_DlgDesignerData::Trx_DlgDesignerData() = default;

// Copies nothing from the source. The destructor frees the icon, the rectangle manager and the
// picture, so two objects sharing those pointers would free them twice.
Trx_DlgDesignerData::Trx_DlgDesignerData(const Trx_DlgDesignerData&)
{
}

// Leaves the target as it was, for the same reason; to carry a design over, append its controls
// one by one.
Trx_DlgDesignerData& Trx_DlgDesignerData::operator=(const Trx_DlgDesignerData&)
{
    return *this;
}

Trx_DlgDesignerData::~Trx_DlgDesignerData()
{
    // The drawn controls are removed while the rectangle manager still exists.
    removeAllDrawnCtrls();
    if (m_flexIcon)
        ::DestroyIcon(m_flexIcon);
    delete m_rectManager;
    releasePicture();
}

bool Trx_DlgDesignerData::dialogAlive() const
{
    // The handle has a meaning only after initialize, and the dialog may have been destroyed
    // since, so both are checked.
    return m_bound && ::IsWindow(m_hDlg);
}

// Binds the design to a dialog and sets the id range that append draws from. Outside design mode
// that is all: no rectangle manager, no panel. Without a dialog nothing changes and the result is
// false.
bool Trx_DlgDesignerData::initialize(CDialog* dlg, int firstId, int lastId, int typeComboId, int contentsLabelId,
                                     int contentsEditId, int extraLabelId, int extraEditId, bool designMode)
{
    if (!dlg)
        return false;
    m_hDlg = dlg->GetSafeHwnd();
    m_firstId = firstId;
    m_lastId = lastId;
    m_designMode = designMode;
    m_bound = true;
    if (!designMode)
        return true;
    // Made once and kept, so a second call only gives it the new parent.
    if (!m_rectManager)
        m_rectManager = new CControlRectManager;
    m_rectManager->setParentWnd(dlg);
    m_typeComboId = typeComboId;
    m_contentsLabelId = contentsLabelId;
    m_contentsEditId = contentsEditId;
    m_extraLabelId = extraLabelId;
    m_extraEditId = extraEditId;
    if (CWnd* combo = dlg->GetDlgItem(typeComboId)) {
        Trx_StringArray names;
        // Added in the order of the type numbers, so that an entry's position is its type.
        for (int type = 0; type < kTrxControlTypeCount; ++type)
            names.append(controlTypeName(type));
        FillCombo(*static_cast<CComboBox*>(combo), names);
    }
    updatePropsOfCurSel();
    return true;
}

// The checks come before the first change, so a refused file leaves the present name and controls
// as they were. The drawn windows are not touched here; the caller removes and redraws them, as
// loadDesign does.
bool Trx_DlgDesignerData::readFromFile(const Trx_String& path, bool withPicture)
{
    if (!fileExists(path.str()))
        return false;
    Trx_String resolved, name;
    if (!designPathBelowRoot(path, resolved, name))
        return false;
    Trx_PropertiesList list;
    if (!list.readFromFile(resolved))
        return false;
    // Stays 0 when the file has no such key, which reads as a design without controls.
    int n = 0;
    list.getProperty("nrOfControls", n);
    // A saved design holds keys for each of its controls; a count beyond the
    // file's entries describes controls that are not there.
    if (n < 0 || n > list.count())
        return false;
    m_designName = name;
    m_controls.setLogicalLength(0);
    for (int i = 0; i < n; ++i) {
        Trx_DesignerControl c;
        c.getFromPropList(list, i);
        // append also gives the control its window id, as the file holds none: in an empty
        // designer the first gets 33000, the next 33001.
        append(c);
    }
    if (withPicture) {
        // The picture lies beside the design: Plate.txt goes with Plate.bmp.
        Trx_String picture = resolved;
        removeExtension(picture);
        attachBitmap(picture + ".bmp");
    }
    return true;
}

bool Trx_DlgDesignerData::writeToFile(const Trx_String& path)
{
    Trx_String resolved, name;
    if (!designPathBelowRoot(path, resolved, name))
        return false;
    // Moving a control changes its window only, so the positions are fetched from the windows
    // before writing. The result is not needed: a control that cannot be measured is saved with
    // the fractions it has.
    getSizeFromAllControls();
    Trx_PropertiesList list;
    list.setProperty("nrOfControls", getNrControls());
    for (int i = 0; i < getNrControls(); ++i)
        m_controls[i].setToPropList(list, i);
    if (!list.writeToFile(resolved))
        return false;
    Trx_String previous = m_designName;
    // Taken over only once the file is written; a failed save keeps the old name.
    m_designName = name;
    // The picture follows the design to a new name; under its own name it is already there.
    if (!previous.isEmpty()) {
        Trx_String source = getDesignerRootFolder() + previous + ".bmp";
        Trx_String target = resolved;
        removeExtension(target);
        target += ".bmp";
        Trx_String sourceResolved, targetResolved, unused;
        designPathBelowRoot(source, sourceResolved, unused);
        designPathBelowRoot(target, targetResolved, unused);
        // Resolved paths are compared without case, so another spelling of the same file is not
        // copied onto itself. Saving "A" as "B" copies A.bmp to B.bmp and replaces one already
        // there.
        if (!sourceResolved.equal(targetResolved, false))
            ::CopyFile(source.c_str(), target.c_str(), FALSE);
    }
    return true;
}

// Stores a copy under the lowest free id and returns that id; the caller's control is not changed.
// With 33000 and 33002 taken it gives 33001, so ids of removed controls are used again. When the
// range is full the control is still added, with id 0.
int Trx_DlgDesignerData::append(Trx_DesignerControl& c)
{
    std::set<int> taken;
    for (int i = 0; i < getNrControls(); ++i)
        taken.insert(m_controls[i].id);
    int id = 0;
    for (int candidate = m_firstId; candidate <= m_lastId; ++candidate)
        if (!taken.count(candidate)) {
            id = candidate;
            break;
        }
    Trx_DesignerControl copy = c;
    copy.id = id;
    m_controls.append(copy);
    return id;
}

void Trx_DlgDesignerData::removeControl(const int& index)
{
    // Only the list is changed, not the drawn controls. The later controls move down by one, so
    // the matching drawn one must go too before positions can be read again.
    if (index >= 0 && index < getNrControls())
        m_controls.removeAt(index);
}

const Trx_DesignerControl* Trx_DlgDesignerData::getControl(const int& index) const
{
    return index >= 0 && index < getNrControls() ? &m_controls[index] : nullptr;
}

Trx_DesignerControl* Trx_DlgDesignerData::getControlWrite(const int& index)
{
    // Points into the list itself, so it should not be kept while controls are added or removed.
    return index >= 0 && index < getNrControls() ? &m_controls[index] : nullptr;
}

Trx_DesignerControl* Trx_DlgDesignerData::getControlFromRes(const int& id)
{
    int index = -1;
    return findCtrlFromResource(id, index) ? &m_controls[index] : nullptr;
}

bool Trx_DlgDesignerData::findCtrlFromResource(const int& id, int& index) const
{
    // Several controls may have id 0 when the range ran out, so it identifies none of them.
    if (id <= 0)
        return false;
    for (int i = 0; i < getNrControls(); ++i)
        if (m_controls[i].id == id) {
            index = i;
            return true;
        }
    return false;
}

bool Trx_DlgDesignerData::findEditCtrlWithContents(Trx_String text, int& index) const
{
    for (int i = 0; i < getNrControls(); ++i) {
        const Trx_DesignerControl& c = m_controls[i];
        // Ignores case and takes the first match; other types are passed over even if their
        // contents are equal.
        if ((c.type == Trx_CtrlCellEdit || c.type == Trx_CtrlCellCombo) && c.contents.equal(text, false)) {
            index = i;
            return true;
        }
    }
    return false;
}

bool Trx_DlgDesignerData::isTypeBoltCount(const int& id) const
{
    int index = -1;
    if (!findCtrlFromResource(id, index))
        return false;
    return m_controls[index].type == Trx_CtrlBoltCount1 || m_controls[index].type == Trx_CtrlBoltCount2;
}

void Trx_DlgDesignerData::getAllCtrlNames(Trx_StringArray& names) const
{
    names.setLogicalLength(0);
    // Cell combos are left out here, unlike in findEditCtrlWithContents. Names come in list order,
    // with repeated and empty ones kept.
    for (int i = 0; i < getNrControls(); ++i)
        if (m_controls[i].type == Trx_CtrlCellEdit)
            names.append(m_controls[i].contents);
}

int Trx_DlgDesignerData::getCurSel() const
{
    if (!m_rectManager)
        return -1;
    int id = m_rectManager->getSingleSelectedId();
    if (id < 0)
        return -1;
    // The drawn controls stand in the same order as the list, so the position found here is the
    // control's index. The range check covers the time when the two differ in length.
    for (int i = 0; i < drawnCount(); ++i)
        if (m_drawn[i]->m_selected && m_drawn[i]->controlId() == id)
            return i < getNrControls() ? i : -1;
    return -1;
}

CDialog* Trx_DlgDesignerData::getDlgPtr() const
{
    if (!m_bound)
        return nullptr;
    // FromHandlePermanent finds only the object MFC already has for the window. FromHandle could
    // make a temporary CWnd, which is not the dialog's class.
    return dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(m_hDlg));
}

// ---- positions -----------------------------------------------------------------------

double Trx_DlgDesignerData::pixelsToFactor(bool horizontal, double px) const
{
    // The caller must make sure that the picture has a size. In a picture 400 pixels wide, 100
    // pixels give 0.25.
    return px / (horizontal ? m_imageWidth : m_imageHeight);
}

double Trx_DlgDesignerData::factorToPixels(bool horizontal, double f) const
{
    // The fraction is kept when the picture changes: 0.25 is 100 pixels at a width of 400 and 200
    // at 800.
    return f * (horizontal ? m_imageWidth : m_imageHeight);
}

double Trx_DlgDesignerData::getTopLeftX(const Trx_DesignerControl& c) const
{
    return factorToPixels(true, c.topLeftX);
}

double Trx_DlgDesignerData::getTopLeftY(const Trx_DesignerControl& c) const
{
    return factorToPixels(false, c.topLeftY);
}

double Trx_DlgDesignerData::getBottomRightX(const Trx_DesignerControl& c) const
{
    return factorToPixels(true, c.bottomRightX);
}

double Trx_DlgDesignerData::getBottomRightY(const Trx_DesignerControl& c) const
{
    return factorToPixels(false, c.bottomRightY);
}

void Trx_DlgDesignerData::setTopLeftX(Trx_DesignerControl& c, double px) const
{
    c.topLeftX = pixelsToFactor(true, px);
}

void Trx_DlgDesignerData::setTopLeftY(Trx_DesignerControl& c, double px) const
{
    c.topLeftY = pixelsToFactor(false, px);
}

void Trx_DlgDesignerData::setBottomRightX(Trx_DesignerControl& c, double px) const
{
    c.bottomRightX = pixelsToFactor(true, px);
}

void Trx_DlgDesignerData::setBottomRightY(Trx_DesignerControl& c, double px) const
{
    c.bottomRightY = pixelsToFactor(false, px);
}

double Trx_DlgDesignerData::getWidth(const Trx_DesignerControl& c) const
{
    return getBottomRightX(c) - getTopLeftX(c);
}

double Trx_DlgDesignerData::getHeight(const Trx_DesignerControl& c) const
{
    return getBottomRightY(c) - getTopLeftY(c);
}

void Trx_DlgDesignerData::setWidth(Trx_DesignerControl& c, double w) const
{
    // The left edge stays: from 100, a width of 50 puts the right edge at 150.
    setBottomRightX(c, getTopLeftX(c) + w);
}

void Trx_DlgDesignerData::setHeight(Trx_DesignerControl& c, double h) const
{
    // The bottom edge stays and the top moves: from a bottom of 200, a height of 30 puts the top
    // at 170.
    setTopLeftY(c, getBottomRightY(c) - h);
}

bool Trx_DlgDesignerData::getSizeFromAllControls()
{
    bool all = true;
    for (int i = 0; i < getNrControls(); ++i)
        all = getSizeFromControl(i) && all;
    return all;
}

bool Trx_DlgDesignerData::getSizeFromControl(const int& index)
{
    // m_drawn is read with the list's index, which is right only while both have the same length.
    if (!dialogAlive() || drawnCount() != getNrControls() || index < 0 || index >= getNrControls())
        return false;
    // Without a picture there is no size to take fractions of.
    if (m_imageWidth <= 0 || m_imageHeight <= 0)
        return false;
    CWnd* wnd = &m_drawn[index]->wnd();
    if (!::IsWindow(wnd->GetSafeHwnd()))
        return false;
    CRect r;
    wnd->GetWindowRect(&r);
    // GetWindowRect gives screen coordinates; positions are counted from the dialog's client area.
    CWnd::FromHandle(m_hDlg)->ScreenToClient(&r);
    Trx_DesignerControl& c = m_controls[index];
    // In a picture of 400 by 300, a window from 100, 30 to 200, 60 is stored as 0.25, 0.1, 0.5 and
    // 0.2.
    setTopLeftX(c, r.left);
    setTopLeftY(c, r.top);
    setBottomRightX(c, r.right);
    setBottomRightY(c, r.bottom);
    return true;
}
