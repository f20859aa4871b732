// DlgDesigner.cpp - the dialog designer: draws and edits a design file on its picture.
#include "designer/DlgDesigner.h"

#include <DialogSizes.h>
#include <DlgOpenSave.h>
#include <Trx_Texts.h>
#include <trx_files.h>

#include <iterator>

#include "common/Trx_ControlHelpers.h"
#include "common/Trx_FileHelpers.h"
#include "designer/DesignerFolders.h"
#include "frame/VlTempResourceGuard.h"
#include "resources/DlgDesigner_ids.h"

namespace {

// OnInitDialog restores the size under this key and OnDestroy stores it, so both must use the same
// one.
constexpr const char* kSizeKey = "DLG_DLGDESIGNER";
// The message when a design could not be written.
constexpr int kSaveFailedText = 20100;

struct Tool {
    int id;
    int icon;
};
// The buttons that carry an icon, in the order of m_tools. Align and stick-right are not among
// them, though they have handlers and rows in the resize table.
const Tool kTools[8] = {
    {IDC_DESIGNER_OPEN, IDI_DESIGNER_OPEN},   {IDC_DESIGNER_SAVEAS, IDI_DESIGNER_SAVEAS},
    {IDC_DESIGNER_ADD, IDI_DESIGNER_ADD},     {IDC_DESIGNER_REMOVE, IDI_DESIGNER_REMOVE},
    {IDC_DESIGNER_WIDTH, IDI_DESIGNER_WIDTH}, {IDC_DESIGNER_HEIGHT, IDI_DESIGNER_HEIGHT},
    {IDC_DESIGNER_COPY, IDI_DESIGNER_COPY},   {IDC_DESIGNER_PICTURE, IDI_DESIGNER_PICTURE},
};

using B = CResizer::CBorder;
constexpr B kTool[4] = {B{1, 0, 1}, B{1, 0, 4}, B{3, 0, 3}, B{4, 0, 4}};
// A row whose borders name another control comes after that control's own row. The ten tool
// buttons share the four borders of kTool and so behave alike when the dialog is resized.
const CResizer::CBorderInfo kResizeTable[] = {
    {IDC_DESIGNER_PANEL, B{1, 0, 1}, B{1, 0, 4}, B{1, 0, 1}, B{4, 0, 4}},
    {IDC_DESIGNER_EXTRA_LABEL, B{2, 0, 1}, B{1, 0, 4}, B{1, 0, 3}, B{4, 0, 4}},
    {IDC_DESIGNER_CONTENTS_LABEL, B{1, IDC_DESIGNER_PANEL, 3}, B{1, 0, 4}, B{1, IDC_DESIGNER_EXTRA_LABEL, 1},
     B{4, 0, 4}},
    {IDC_DESIGNER_TYPE, B{1, IDC_DESIGNER_PANEL, 1}, B{1, 0, 4}, B{1, IDC_DESIGNER_PANEL, 3}, B{4, 0, 4}},
    {IDC_DESIGNER_CONTENTS, B{1, IDC_DESIGNER_CONTENTS_LABEL, 1}, B{1, 0, 4}, B{1, IDC_DESIGNER_CONTENTS_LABEL, 3},
     B{4, 0, 4}},
    {IDC_DESIGNER_EXTRA, B{1, IDC_DESIGNER_EXTRA_LABEL, 1}, B{1, 0, 4}, B{1, IDC_DESIGNER_EXTRA_LABEL, 3}, B{4, 0, 4}},
    {IDC_DESIGNER_OPEN, kTool[0], kTool[1], kTool[2], kTool[3]},
    {IDC_DESIGNER_SAVEAS, kTool[0], kTool[1], kTool[2], kTool[3]},
    {IDC_DESIGNER_ADD, kTool[0], kTool[1], kTool[2], kTool[3]},
    {IDC_DESIGNER_REMOVE, kTool[0], kTool[1], kTool[2], kTool[3]},
    {IDC_DESIGNER_WIDTH, kTool[0], kTool[1], kTool[2], kTool[3]},
    {IDC_DESIGNER_HEIGHT, kTool[0], kTool[1], kTool[2], kTool[3]},
    {IDC_DESIGNER_COPY, kTool[0], kTool[1], kTool[2], kTool[3]},
    {IDC_DESIGNER_ALIGN, kTool[0], kTool[1], kTool[2], kTool[3]},
    {IDC_DESIGNER_STICK, kTool[0], kTool[1], kTool[2], kTool[3]},
    {IDC_DESIGNER_PICTURE, kTool[0], kTool[1], kTool[2], kTool[3]},
    {IDOK, B{1, 0, 3}, B{1, 0, 4}, B{3, 0, 3}, B{4, 0, 4}},
};

Trx_String designFilter()
{
    return Trx_String(dialString(840)) + " (*.txt)";
}

}  // namespace

// OK is missing here because OnOK is a virtual override. Both text fields of the panel share one
// handler, which passes on the whole panel whichever of them changed.
BEGIN_MESSAGE_MAP(DlgDesigner, CDialog)
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_WM_LBUTTONDOWN()
ON_WM_SETCURSOR()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_BN_CLICKED(IDC_DESIGNER_OPEN, &DlgDesigner::OnOpen)
ON_BN_CLICKED(IDC_DESIGNER_SAVEAS, &DlgDesigner::OnSaveAs)
ON_BN_CLICKED(IDC_DESIGNER_ADD, &DlgDesigner::OnAdd)
ON_BN_CLICKED(IDC_DESIGNER_REMOVE, &DlgDesigner::OnRemove)
ON_BN_CLICKED(IDC_DESIGNER_WIDTH, &DlgDesigner::OnWidth)
ON_BN_CLICKED(IDC_DESIGNER_HEIGHT, &DlgDesigner::OnHeight)
ON_BN_CLICKED(IDC_DESIGNER_COPY, &DlgDesigner::OnCopy)
ON_BN_CLICKED(IDC_DESIGNER_ALIGN, &DlgDesigner::OnAlign)
ON_BN_CLICKED(IDC_DESIGNER_STICK, &DlgDesigner::OnStickRight)
ON_BN_CLICKED(IDC_DESIGNER_PICTURE, &DlgDesigner::OnPicture)
ON_CBN_SELCHANGE(IDC_DESIGNER_TYPE, &DlgDesigner::OnTypeChanged)
ON_EN_CHANGE(IDC_DESIGNER_CONTENTS, &DlgDesigner::OnPanelTextChanged)
ON_EN_CHANGE(IDC_DESIGNER_EXTRA, &DlgDesigner::OnPanelTextChanged)
END_MESSAGE_MAP()

DlgDesigner::DlgDesigner(const Trx_String& path, CWnd* parent) : CDialog(IDD_DLGDESIGNER, parent), m_path(path)
{
}

DlgDesigner::~DlgDesigner() = default;

BOOL DlgDesigner::OnInitDialog()
{
    // The base call comes first: initialize looks up the type list among the dialog's child
    // windows.
    CDialog::OnInitDialog();
    // The range 33000 to 33099 gives window ids to 100 controls; append hands them out from the
    // lowest free one and gives 0 once they are used up.
    m_design.initialize(this, 33000, 33099, IDC_DESIGNER_TYPE, IDC_DESIGNER_CONTENTS_LABEL, IDC_DESIGNER_CONTENTS,
                        IDC_DESIGNER_EXTRA_LABEL, IDC_DESIGNER_EXTRA, true);
    // Without an override the icon comes from the module's usual resources.
    HINSTANCE instance = gTempResourceOverride.GetDefaultResource();
    if (!instance)
        instance = AfxGetResourceHandle();
    SetIcon(::LoadIcon(instance, MAKEINTRESOURCE(IDI_DESIGNER)), TRUE);
    for (int i = 0; i < 8; ++i)
        setupIconButton(this, &m_tools[i], kTools[i].id, kTools[i].icon, "");
    updateCaption();
    SetDlgItemText(IDC_DESIGNER_PANEL, dialString(836));
    SetDlgItemText(IDOK, dialString(285));
    // The button is hidden but not disabled: the close box of a dialog works through IDCANCEL and
    // is refused when that button is disabled.
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->ShowWindow(SW_HIDE);

    // The order matters: the minimum is taken before the stored size is applied, and the resizer
    // knows its controls before that change of size reaches OnSize.
    getDlgSize(this, m_minWidth, m_minHeight, true);
    m_resizer.Init(this, kResizeTable, static_cast<int>(std::size(kResizeTable)));
    ChangeDlgSize(this, kSizeKey, false);

    m_modified = false;
    // A path to a missing file is not taken over as the design's name. The design stays unnamed,
    // and the first save asks where to put it.
    if (!m_path.isEmpty() && fileExists(m_path.str()))
        loadDesign(m_path);
    return TRUE;
}

// The drawn windows go before the list is read, because they are matched to the controls by index.
// readFromFile replaces the list only after its checks pass, so a refused file leaves the former
// controls and name in place and those are drawn again.
void DlgDesigner::loadDesign(const Trx_String& path)
{
    m_design.removeAllDrawnCtrls();
    m_design.readFromFile(path, true);
    m_design.redrawAllControls();
    Invalidate(TRUE);
    m_modified = false;
    updateCaption();
}

// Shows the design name, as in "... - <Sub\Plate>", and just the title for an unnamed design.
// Loading and saving can change the name, so both call this.
void DlgDesigner::updateCaption()
{
    Trx_String caption(dialString(843));
    if (!m_design.getDesignName().isEmpty())
        caption += Trx_String(" - <") + m_design.getDesignName() + ">";
    SetWindowText(caption.c_str());
}

// The folder where the file dialogs start. The name may contain subfolders: "Sub\Plate" leads to
// Sub below the root, and an empty name to the root itself.
Trx_String DlgDesigner::designFolder() const
{
    return getPath(getDesignerRootFolder() + m_design.getDesignName());
}

// A path outside the designer root fails just like a file that cannot be written, with the same
// message. m_modified is cleared only on success, so leaving later asks again.
bool DlgDesigner::saveTo(const Trx_String& path)
{
    if (m_design.writeToFile(path)) {
        m_modified = false;
        updateCaption();
        return true;
    }
    MessageBox(dialString(kSaveFailedText), dialString(837), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// Cancelling the file dialog and failing to write both give false; savePrompt and OnPicture then
// stop what they were doing. After a save the design goes by the new name.
bool DlgDesigner::saveAs()
{
    Trx_String file = DlgOpenSave(false, "txt", designFilter(), dialString(842), designFolder());
    if (file.isEmpty())
        return false;
    return saveTo(file);
}

bool DlgDesigner::savePrompt()
{
    if (!m_modified)
        return true;
    Trx_String text = Trx_String(dialString(838)) + "\n<" + m_design.getDesignName() + ">";
    switch (MessageBox(text.c_str(), dialString(837), MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            // A design without a name needs one first; cancelling that is cancelling the prompt.
            if (m_design.getDesignName().isEmpty())
                return saveAs();
            // The design name has no extension and is relative to the root, so both are put back
            // to get the full path.
            return saveTo(getDesignerRootFolder() + m_design.getDesignName() + ".txt");
        case IDNO:
            return true;
        default:
            return false;
    }
}

void DlgDesigner::OnOK()
{
    if (savePrompt())
        CDialog::OnOK();
}

// Closing ends the dialog with IDCANCEL, so StartDlgDesigner returns false on this way out even
// when the design was saved at the prompt.
void DlgDesigner::OnClose()
{
    if (savePrompt())
        CDialog::OnClose();
}

BOOL DlgDesigner::PreTranslateMessage(MSG* msg)
{
    // A dialog turns Escape into IDCANCEL, which would end it without savePrompt and lose the
    // changes. The key is swallowed here before that happens.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

void DlgDesigner::OnDestroy()
{
    // The size must be read while the window still exists.
    WriteDlgSize(this, kSizeKey);
    CDialog::OnDestroy();
}

void DlgDesigner::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    m_resizer.Move();
    Invalidate(TRUE);
}

void DlgDesigner::OnGetMinMaxInfo(MINMAXINFO* info)
{
    // Windows sends this message during creation too, before OnInitDialog has measured the dialog;
    // the 50 by 50 of the header holds until then.
    info->ptMinTrackSize.x = m_minWidth;
    info->ptMinTrackSize.y = m_minHeight;
}

void DlgDesigner::OnLButtonDown(UINT flags, CPoint point)
{
    // The design handles the click first, so that the panel then shows the new selection. Any
    // click on the dialog's own area counts as a change, even one that moves nothing.
    m_design.OnLButtonDown(flags, point);
    m_design.updatePropsOfCurSel();
    m_modified = true;
    CDialog::OnLButtonDown(flags, point);
}

BOOL DlgDesigner::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    // TRUE ends the handling; the base class would otherwise set its own cursor over the one just
    // chosen.
    if (m_design.OnSetCursor(hitTest, message))
        return TRUE;
    return CDialog::OnSetCursor(wnd, hitTest, message);
}

void DlgDesigner::OnPaint()
{
    // The paint DC marks the area as painted when it goes out of scope; without it Windows would
    // keep sending WM_PAINT.
    CPaintDC dc(this);
    m_design.OnPaint(dc);
}

BOOL DlgDesigner::OnEraseBkgnd(CDC* dc)
{
    return m_design.OnEraseBkgnd(dc);
}

HBRUSH DlgDesigner::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
    // Plain labels show the picture behind them.
    if (ctlColor == CTLCOLOR_STATIC && wnd && (wnd->GetStyle() & 0x5) == 0) {
        // Both settings are needed: the null brush leaves the label's background unfilled, and the
        // transparent mode does the same behind its letters. A stock brush need not be deleted.
        dc->SetBkMode(TRANSPARENT);
        brush = static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    }
    return brush;
}

void DlgDesigner::OnOpen()
{
    // The prompt comes before the file dialog, since loading replaces the controls.
    if (!savePrompt())
        return;
    Trx_String file = DlgOpenSave(true, "txt", designFilter(), dialString(841), designFolder());
    if (!file.isEmpty())
        loadDesign(file);
}

void DlgDesigner::OnSaveAs()
{
    saveAs();
}

void DlgDesigner::OnAdd()
{
    // A new control starts as a cell edit; its type can then be changed in the panel.
    m_design.addNewControl(Trx_CtrlCellEdit);
    m_modified = true;
}

void DlgDesigner::OnRemove()
{
    m_design.removeCurControls();
    Invalidate(TRUE);
    m_modified = true;
}

void DlgDesigner::OnWidth()
{
    m_design.changeCtrlSize(true);
}

void DlgDesigner::OnHeight()
{
    m_design.changeCtrlSize(false);
}

void DlgDesigner::OnCopy()
{
    m_design.copyCurCtrls();
}

void DlgDesigner::OnAlign()
{
    m_design.outlineCurCtrls();
}

void DlgDesigner::OnStickRight()
{
    m_design.stickRightCurCtrls();
}

void DlgDesigner::OnPicture()
{
    Trx_String root = getDesignerRootFolder();
    Trx_String picture = DlgOpenSave(true, "bmp", Trx_String(dialString(839)) + " (*.bmp)", dialString(841), root);
    if (picture.isEmpty())
        return;
    // The picture's file takes its name from the design, so an unnamed design has to be saved
    // first. If that is cancelled or fails, the picture is not set.
    if (m_design.getDesignName().isEmpty() && !saveAs())
        return;
    // For the design "Sub\Plate" this is Sub\Plate.bmp below the root, the place where
    // readFromFile looks for it. An existing picture there is overwritten.
    Trx_String target = root + m_design.getDesignName() + ".bmp";
    ::CopyFile(picture.c_str(), target.c_str(), FALSE);
    m_design.attachBitmap(target);
    Invalidate(TRUE);
    m_modified = true;
}

void DlgDesigner::OnTypeChanged()
{
    // The new type is stored first and the panel filled again after it, because the meaning of the
    // extra text depends on the type.
    m_design.propsOfCurSelUpdated();
    m_design.updatePropsOfCurSel();
}

// The panel is not filled again here, unlike after a change of type: writing into an edit sends
// another EN_CHANGE while the user is typing.
void DlgDesigner::OnPanelTextChanged()
{
    m_design.propsOfCurSelUpdated();
}

bool StartDlgDesigner(const Trx_String& path)
{
    // Declared before the dialog and so destroyed after it, which keeps the guard in place for the
    // dialog's whole life.
    VlTempResourceGuard guard;
    DlgDesigner dialog(path, nullptr);
    return dialog.DoModal() == IDOK;
}
