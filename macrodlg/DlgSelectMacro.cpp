// DlgSelectMacro.cpp - the dialog that picks a macro file from thumbnails narrowed by a filter grid.
#include "macrodlg/DlgSelectMacro.h"

#include <fpspread.h>

#include <DialogSizes.h>
#include <DlgCtrlHelpers.h>
#include <MacroLangs.h>
#include <MacroPreviews.h>
#include <TextListHelpers.h>
#include <TimeAndFileHelpers.h>
#include <Trx_Texts.h>

#include <algorithm>
#include <iterator>

#include "common/Trx_ControlHelpers.h"
#include "common/Trx_FileHelpers.h"
#include "frame/VlTempResourceGuard.h"
#include "resources/DlgSelectMacro_ids.h"

namespace {

constexpr const char* kSizeKey = "DLG_SELECT_MACRO";
constexpr const char* kLargeKey = "LARGE_DLG";
constexpr COLORREF kEmptyPairColour = 0xDCDCDC;
constexpr COLORREF kLockColour = 0x8000000B;
constexpr long kHeaderTextStyle = 0x8C;
constexpr int kHintRoom = 60;

using B = CResizer::CBorder;
// Only the controls listed here are handed to the resizer. A control added to the template needs
// its own row, and the row count follows by itself because initResizer takes it from std::size.
const CResizer::CBorderInfo kResizeTable[] = {
    {IDC_SELMACRO_FILTER_FRAME, B{1, 0, 1}, B{1, 0, 2}, B{1, 0, 3}, B{4, 0, 2}},
    {IDC_SELMACRO_FILTER_GRID, B{1, 0, 1}, B{1, 0, 2}, B{1, 0, 3}, B{4, 0, 2}},
    {IDC_SELMACRO_SHOW_FILTER, B{1, 0, 1}, B{1, 0, 2}, B{1, 0, 1}, B{1, 0, 2}},
    {IDC_SELMACRO_THUMBNAILS, B{1, 0, 1}, B{1, 0, 2}, B{1, 0, 3}, B{1, 0, 4}},
    {IDC_SELMACRO_HINT, B{1, 0, 1}, B{1, 0, 4}, B{1, 0, 3}, B{4, 0, 4}},
    {IDC_SELMACRO_UNUSED_CHECK, B{1, 0, 1}, B{1, 0, 4}, B{1, 0, 3}, B{4, 0, 4}},
    {IDOK, B{1, 0, 1}, B{1, 0, 4}, B{3, 0, 1}, B{4, 0, 4}},
    {IDCANCEL, B{1, 0, 1}, B{1, 0, 4}, B{3, 0, 1}, B{4, 0, 4}},
    {IDC_SELMACRO_ALTERNATIVE, B{1, 0, 3}, B{1, 0, 4}, B{3, 0, 3}, B{4, 0, 4}},
};

// Works on its own copy of the path, so the caller's string keeps its extension. For example
// "a.dwg" with "bmp" gives "a.bmp".
Trx_String withExtension(Trx_String path, const char* extension)
{
    removeExtension(path);
    return path.append(".").append(extension);
}

}  // namespace

// OK has no entry because CDialog already routes IDOK to the virtual OnOK. A check in the filter
// grid arrives as two notifications, SSN_BUTTONDOWN for on and SSN_BUTTONUP for off.
BEGIN_MESSAGE_MAP(DlgSelectMacro, CDialog)
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_BN_CLICKED(IDC_SELMACRO_SHOW_FILTER, &DlgSelectMacro::OnShowFilter)
ON_BN_CLICKED(IDC_SELMACRO_ALTERNATIVE, &DlgSelectMacro::OnAlternative)
ON_CONTROL(SSN_BUTTONDOWN, IDC_SELMACRO_FILTER_GRID, &DlgSelectMacro::OnFilterCheckOn)
ON_CONTROL(SSN_BUTTONUP, IDC_SELMACRO_FILTER_GRID, &DlgSelectMacro::OnFilterCheckOff)
ON_NOTIFY(NM_DBLCLK, IDC_SELMACRO_THUMBNAILS, &DlgSelectMacro::OnDblClkThumbnails)
END_MESSAGE_MAP()

DlgSelectMacro::DlgSelectMacro(CWnd* parent) : CDialog(IDD_SELECT_MACRO, parent)
{
}

DlgSelectMacro::~DlgSelectMacro() = default;

// The order matters: the grid and the hint settle the layout first, then the minimum size and the
// resizer are taken from it, and only then is the dialog resized. The lists are filled after that,
// and the filter is hidden last.
BOOL DlgSelectMacro::OnInitDialog()
{
    CDialog::OnInitDialog();
    setUpGrid();
    setupIconButton(this, &m_showFilter, IDC_SELMACRO_SHOW_FILTER, IDI_SELMACRO_FILTER_SHOWN,
                    "Show or hide filter options");
    // On entry m_alternative says whether the button is offered. The hint can only appear when it
    // is not, and the thumbnails then give up kHintRoom of their height to it.
    if (!m_alternative) {
        EnDisCtrl(this, IDC_SELMACRO_ALTERNATIVE, false);
        if (m_hint) {
            ShowOrHideCtrl(this, IDC_SELMACRO_HINT, true);
            Trx_String hint = dialString(1312);
            SetDlgItemText(IDC_SELMACRO_HINT, hint.append("\n").append(dialString(1313)).c_str());
            resizeCtrl(this, IDC_SELMACRO_THUMBNAILS, 1, -kHintRoom);
        }
    }
    // Read before ChangeDlgSize so that the size measured here, not a size applied afterwards,
    // becomes the lower limit that OnGetMinMaxInfo reports.
    getDlgSize(this, m_minWidth, m_minHeight, true);
    initResizer();
    ChangeDlgSize(this, kSizeKey, false);

    m_thumbnails.SubclassDlgItem(IDC_SELMACRO_THUMBNAILS, this);
    m_thumbnails.m_thumbWidth = m_filter.thumbnailWidth();
    m_thumbnails.m_thumbHeight = m_filter.thumbnailHeight();
    m_thumbnails.Initialize(ImageListData());

    SetWindowText(m_caption.isEmpty() ? dialString(1116) : m_caption.c_str());
    SetDlgItemText(IDC_SELMACRO_FILTER_FRAME, (Trx_String("  ") + dialString(1644)).c_str());
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    SetDlgItemText(IDC_SELMACRO_UNUSED_CHECK, dialString(1118));
    SetDlgItemText(IDC_SELMACRO_ALTERNATIVE, dialString(1309));

    // Previews come first because buildThumbnails falls back to an "abm" picture without testing
    // that it exists.
    makeMissingPreviews();
    fillFilterGrid();
    buildThumbnails();
    CheckDlgButton(IDC_SELMACRO_UNUSED_CHECK, BST_CHECKED);

    // Hiding the filter leaves 8 units of the frame: a frame 148 high gives a growth of 140. It
    // has to be measured while the frame still has its full height, so before applyFilterShown.
    m_frameGrowth = getCtrlHeight(this, IDC_SELMACRO_FILTER_FRAME) - 8;
    readDlgRegBool(kSizeKey, kLargeKey, m_filterShown);
    // The template shows the filter: only a hidden one moves the controls.
    if (!m_filterShown)
        applyFilterShown();
    return TRUE;
}

void DlgSelectMacro::setUpGrid()
{
    m_grid.createFromPlaceholder(this, IDC_SELMACRO_FILTER_GRID, true);
    m_grid.setDefaultAppearance(0);
    SSSetBool(m_grid.m_hWnd, SSB_SHOWROWHEADERS, FALSE);
    SSSetBool(m_grid.m_hWnd, SSB_EDITMODEPERMANENT, TRUE);
    m_grid.setColWidthMode(0, 0, 0);
    SSSetLockColor(m_grid.m_hWnd, kLockColour, kLockColour);
}

void DlgSelectMacro::initResizer()
{
    m_resizer.Init(this, kResizeTable, static_cast<int>(std::size(kResizeTable)));
}

// Only a "bmp" beside the drawing counts as present. A drawing that has just an "abm" is therefore
// passed to CreatePreviewBMPs at each opening.
void DlgSelectMacro::makeMissingPreviews()
{
    Trx_StringArray all;
    Trx_StringArray missing;
    m_filter.getAllDwgFiles(all);
    for (int i = 0; i < all.logicalLength; ++i)
        if (!fileExists(withExtension(all[i], "bmp").str()))
            missing.append(all[i]);
    if (missing.logicalLength > 0)
        CreatePreviewBMPs(m_filter.thumbnailWidth(), m_filter.thumbnailHeight(), missing, "abm");
}

// Rebuilds the whole grid from the filter's merged properties. Entry e of a row takes two columns,
// the check in 2e+1 and its label in 2e+2, and onFilterCheck relies on this layout to map a column
// back.
void DlgSelectMacro::fillFilterGrid()
{
    // Cleared during the fill so that onFilterCheck ignores notifications which arrive before the
    // cells and m_rows agree. A nonzero result from getMergedProperties leaves it cleared, and
    // clicks then do nothing.
    m_filterReady = false;
    Trx_Array<Trx_StringArray> texts;
    Trx_Array<AcArray<bool>> states;
    if (!m_filter.getMergedProperties(m_rows, texts, states))
        return;
    int entries = 0;
    // The longest row decides the width: rows of 3 and 5 texts give 5 entries and so 10 columns.
    for (int r = 0; r < texts.logicalLength; ++r)
        entries = std::max(entries, texts[r].logicalLength);
    const HWND sheet = m_grid.m_hWnd;
    const int cols = 2 * entries;
    m_grid.setMaxRows(m_rows.logicalLength, false);
    m_grid.setMaxCols(cols, false);
    for (int e = 0; e < entries; ++e) {
        // The first pair is headed by text 1119, the later ones by text 1120 and their number from
        // 1 on. The header is set on the check column and spans the label column too.
        Trx_String header = e == 0 ? Trx_String(dialString(1119)) : Trx_String(dialString(1120));
        if (e > 0)
            header.append(" ").append(Trx_String(e));
        SSSetData(sheet, 2 * e + 1, SS_HEADER, header.c_str());
        SSAddCellSpan(sheet, 2 * e + 1, SS_HEADER, 2, 1);
        SSSetColWidth(sheet, 2 * e + 1, 3);
    }
    for (int r = 1; r <= texts.logicalLength; ++r) {
        const int pairs = texts[r - 1].logicalLength;
        for (int e = 0; e < entries; ++e) {
            const int check = 2 * e + 1;
            if (e < pairs) {
                m_grid.setCheckBoxCell(check, r, true);
                m_grid.setLock(check, r, false);
            } else {
                // The present text colour is read first because SSSetColorRange sets both colours,
                // and only the background is meant to change. With 2 pairs in a grid of 5 entries,
                // columns 5 to 10 of the row are greyed.
                COLORREF back = 0;
                COLORREF fore = 0;
                SSGetColor(sheet, check, r, &back, &fore);
                SSSetColorRange(sheet, check, r, check + 1, r, kEmptyPairColour, fore);
                m_grid.setLock(check, r, true);
            }
            m_grid.setLock(check + 1, r, true);
        }
        m_grid.setCheckLabelPairs(texts[r - 1], states[r - 1], r);
    }
    // Every header cell: the check columns' headers span their text columns.
    SS_CELLTYPE headerType;
    SSSetTypeStaticText(sheet, &headerType, kHeaderTextStyle);
    SSSetCellTypeRange(sheet, 1, SS_HEADER, cols, SS_HEADER, &headerType);
    // Done after the rows are filled, since the width is the larger of the header text and the
    // widest label in the column.
    for (int e = 0; e < entries; ++e)
        SSSetColWidth(sheet, 2 * e + 2,
                      std::max(m_grid.getCellTextWidth(2 * e + 1, SS_HEADER), m_grid.getColumnTextWidth(2 * e + 2)));
    m_filterReady = true;
}

// Shows the macros that pass the filter now, so it has to run again after each filter change. The
// pictures and captions are appended in step, one of each per file, and share their index.
void DlgSelectMacro::buildThumbnails()
{
    Trx_StringArray files;
    m_filter.getFilteredMacros(files);
    Trx_StringArray pictures;
    Trx_StringArray captions;
    Trx_StringArray shortCaptions;
    for (int i = 0; i < files.logicalLength; ++i) {
        Trx_String picture = withExtension(files[i], "bmp");
        pictures.append(fileExists(picture.str()) ? picture : withExtension(files[i], "abm"));
        Trx_String key;
        getFileName(files[i], key);
        removeExtension(key);
        Trx_String caption = gMacroLangs.GetString("", key);
        captions.append(caption);
        shortCaptions.append(stripNumbersAtEnd(caption));
    }
    m_thumbnails.m_thumbWidth = m_filter.thumbnailWidth();
    m_thumbnails.m_thumbHeight = m_filter.thumbnailHeight();
    m_thumbnails.m_imageFiles = pictures;
    // The short captions are used for all macros or for none. If "Joint12" and "Joint14" both
    // shorten to "Joint", each macro keeps its full caption so that the two can be told apart.
    m_thumbnails.m_captions = hasDuplicates(shortCaptions, false) ? captions : shortCaptions;
    m_thumbnails.DrawThumbnails();
}

void DlgSelectMacro::onFilterCheck(bool on)
{
    if (!m_filterReady)
        return;
    SS_COORD col = 0;
    SS_COORD row = 0;
    // Rejects header cells and rows beyond m_rows, as grid rows count from 1 and m_rows from 0.
    if (!SSGetCellSendingMsg(m_grid.m_hWnd, &col, &row) || col < 1 || row < 1 || row > m_rows.logicalLength)
        return;
    const Trx_StringArray& names = m_rows[row - 1];
    // Both columns of a pair give the same entry: 1 and 2 give 0, the module itself, and 3 and 4
    // give 1, its first property.
    const int entry = (col - 1) / 2;
    if (entry >= names.logicalLength)
        return;
    if (entry == 0)
        m_filter.setModuleStatus(names[0], on);
    else
        m_filter.setModulePropStatus(names[0], names[entry], on);
    // The refill replaces the contents of m_rows, to which names refers, so names must not be used
    // from here on.
    fillFilterGrid();
    buildThumbnails();
}

void DlgSelectMacro::OnFilterCheckOn()
{
    onFilterCheck(true);
}

void DlgSelectMacro::OnFilterCheckOff()
{
    onFilterCheck(false);
}

// Moves the controls by a relative amount, so it may run only when m_filterShown differs from the
// present layout; a second call for the same state would shift them twice. The frame and the
// thumbnails change by opposite amounts: with a growth of 140, hiding takes 140 from the frame and
// gives it to the thumbnails.
void DlgSelectMacro::applyFilterShown()
{
    const int growth = m_filterShown ? m_frameGrowth : -m_frameGrowth;
    if (m_filterShown)
        m_grid.show();
    else
        m_grid.hide();
    resizeCtrl(this, IDC_SELMACRO_FILTER_FRAME, 1, growth);
    resizeCtrl(this, IDC_SELMACRO_THUMBNAILS, 0, -growth);
    m_showFilter.SetIcon(m_filterShown ? IDI_SELMACRO_FILTER_SHOWN : IDI_SELMACRO_FILTER_HIDDEN);
    // The new layout is what the resizer keeps from now on.
    initResizer();
}

void DlgSelectMacro::OnShowFilter()
{
    m_filterShown = !m_filterShown;
    applyFilterShown();
}

void DlgSelectMacro::OnOK()
{
    Trx_String chosen = m_thumbnails.GetSelectionName();
    // Without a selection the dialog stays open, also when a double click led here.
    if (chosen.isEmpty())
        return;
    m_result = withExtension(chosen, "dwg");
    // The flag changes its meaning on exit, from offered to used, so a normal choice has to clear
    // it.
    m_alternative = false;
    CDialog::OnOK();
}

void DlgSelectMacro::OnDblClkThumbnails(NMHDR*, LRESULT* result)
{
    OnOK();
    *result = 0;
}

void DlgSelectMacro::OnAlternative()
{
    m_alternative = true;
    m_result = Trx_String();
    // Ends the dialog directly, because OnOK would insist on a selection and clear the flag. The
    // caller gets true with an empty result.
    EndDialog(IDOK);
}

void DlgSelectMacro::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    m_resizer.Move();
}

// Until OnInitDialog has measured the dialog, the 50 by 50 defaults of the members apply.
void DlgSelectMacro::OnGetMinMaxInfo(MINMAXINFO* info)
{
    info->ptMinTrackSize.x = m_minWidth;
    info->ptMinTrackSize.y = m_minHeight;
}

// Saves before the base handler and while the window still has its size. It runs on Cancel too, so
// the size and the filter state are kept however the dialog ends.
void DlgSelectMacro::OnDestroy()
{
    WriteDlgSize(this, kSizeKey);
    writeDlgRegBool(kSizeKey, kLargeKey, m_filterShown);
    CDialog::OnDestroy();
}

bool StartDlgSelectMacro(const Trx_String& caption, const Trx_StringArray& names, const AcArray<bool>& flags,
                         const int& width, const int& height, Trx_String& result, bool& alternative, bool hint)
{
    // Declared before the dialog and therefore destroyed after it.
    VlTempResourceGuard guard;
    DlgSelectMacro dialog;
    dialog.m_caption = caption;
    dialog.m_filter.initialize(names, flags, width, height);
    dialog.m_alternative = alternative;
    dialog.m_hint = hint;
    if (dialog.DoModal() != IDOK)
        return false;
    result = dialog.m_result;
    alternative = dialog.m_alternative;
    return true;
}

bool StartDlgSelectMacro(const Trx_String& caption, const Trx_StringArray& names, const int& width, const int& height,
                         Trx_String& result, bool& alternative, bool hint)
{
    // Builds one true flag per name, so flags and names have the same length.
    return StartDlgSelectMacro(caption, names, fillArr(names.logicalLength, true), width, height, result, alternative,
                               hint);
}
