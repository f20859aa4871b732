// VlSSLayoutSheet.cpp - layout settings applied to a sheet, and a sheet saved with its layout.
#include <fpspread.h>

#include "common/Trx_FileHelpers.h"
#include "common/Trx_PathHelpers.h"
#include "spreadsheet/SpreadGridHelpers.h"
#include "spreadsheet/Trx_Spread.h"
#include "spreadsheet/VlSSEditorSettings.h"
#include "spreadsheet/VlSSLayout.h"

namespace {

constexpr int kLayoutCols = 6;
constexpr int kLayoutRows = 11;

// The named settings, or the registry's default settings when those cannot
// be loaded, or the defaults.
VlSSLayout loadWithFallback(const std::string& settingsName)
{
    VlSSLayout layout;
    if (layout.load(settingsName))
        return layout;
    VlSSEditorSettings editor;
    editor.read();
    if (!editor.defaultSettings.IsEmpty())
        layout.load(editor.defaultSettings.str());
    return layout;
}

void applyLayoutFonts(HWND h, const VlSSLayout& layout)
{
    if (layout.defaultFont.empty() || layout.defaultTextHeight <= 0)
        return;
    const SS_COORD cols = SSGetMaxCols(h);
    const SS_COORD rows = SSGetMaxRows(h);
    // The control copies the font's description, so the handles go at once.
    LOGFONT lf;
    HFONT normal = createSheetFont(layout.defaultFont, layout.defaultTextHeight, false, lf);
    SSSetFontRange(h, 1, 1, cols, rows, normal, FALSE);
    DeleteObject(normal);
    HFONT bold = createSheetFont(layout.defaultFont, layout.defaultTextHeight, true, lf);
    SSSetFontRange(h, 0, 0, 0, rows, bold, FALSE);
    SSSetFontRange(h, 0, 0, cols, 0, bold, FALSE);
    DeleteObject(bold);
}

// Copies the header (or footer) bitmap beside the sheet file at path when it
// is missing or older there, with the ".bmp" file of the same name, and
// points the entry at the copy. True only when a copy was made.
bool copyBitmapBeside(VlSSLayout& layout, const CString& path, bool header)
{
    CString folder;
    folderOfPath(path, folder);
    CString source;
    if (header)
        layout.getHeaderFilePath(folder, source);
    else
        layout.getFooterFilePath(folder, source);
    if (source.IsEmpty() || !pathExists(source))
        return false;
    CString name;
    fileNameOfPath(source, name);
    const CString target = folder + name;
    if (!copyIfNewer(source, target))
        return false;
    CString bitmapSource = source;
    CString bitmapTarget = target;
    setPathExtension(bitmapSource, "bmp");
    setPathExtension(bitmapTarget, "bmp");
    copyIfNewer(bitmapSource, bitmapTarget);
    if (header)
        layout.setHeaderFileRelative(path, target);
    else
        layout.setFooterFileRelative(path, target);
    return true;
}

}  // namespace

void applyLayoutSettings(Trx_Spread* sheet, const std::string& settingsName, bool full)
{
    if (!sheet || !sheet->m_hWnd)
        return;
    HWND h = sheet->m_hWnd;
    SSSetBool(h, SSB_ALLOWUSERFORMULAS, TRUE);
    SSSetBool(h, 25, TRUE);
    SSSetBool(h, SSB_AUTOCALC, TRUE);
    SSSetBool(h, SSB_RETAINSELBLOCK, TRUE);
    if (full) {
        SSSetMaxCols(h, kLayoutCols);
        SSSetMaxRows(h, kLayoutRows);
        SSSetAutoSizeVisible(h, 4, 5);
        SS_CELLTYPE edit;
        SSSetTypeEdit(h, &edit, 4, 100);
        SSSetCellTypeRange(h, 1, 1, kLayoutCols, kLayoutRows, &edit);
        const VlSSLayout layout = loadWithFallback(settingsName);
        layout.writeToSheet(sheet);
        applyLayoutFonts(h, layout);
    }
    WORD status = 0;
    LONG delay = 0;
    LOGFONT tipFont{};
    COLORREF back = 0;
    COLORREF fore = 0;
    SSGetTextTip(h, &status, &delay, &tipFont, &back, &fore);
    SSSetTextTip(h, 2, 10, &tipFont, back, fore);
    SSSetCellNoteIndicator(h, 0);
}

bool saveSpreadWithLayout(Trx_Spread* sheet, const CString& path)
{
    if (!sheet || !sheet->m_hWnd || !SSSaveToFile(sheet->m_hWnd, path, FALSE))
        return false;
    SSSetBool(sheet->m_hWnd, SSB_CHANGEMADE, FALSE);
    VlSSLayout layout;
    layout.readFromSheet(sheet);
    const bool headerCopied = copyBitmapBeside(layout, path, true);
    const bool footerCopied = copyBitmapBeside(layout, path, false);
    // The file keeps the entries it was saved with; the open sheet points at
    // the copies from now on.
    if (headerCopied || footerCopied)
        layout.writeToSheet(sheet);
    return true;
}

// ---- Trx_Spread's layout operations --------------------------------------------

bool Trx_Spread::loadLayoutSettings(const Trx_String& settingsName)
{
    applyLayoutSettings(this, settingsName.str(), true);
    VlSSLayout named;
    named.load(settingsName.str());
    setFontName(named.defaultFont.c_str());
    setFontSize(named.defaultTextHeight);
    applyFonts(false);
    return true;
}

bool Trx_Spread::setLayoutVariables(const Trx_StringArray& names, const Trx_StringArray& values)
{
    VlSSLayout layout;
    layout.readFromSheet(this);
    toStdVector(names, layout.varNames);
    toStdVector(values, layout.varValues);
    return layout.writeToSheet(this);
}
