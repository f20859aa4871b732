// DlgCSP2Stock.cpp - the cutting-stock dialog's file buttons and its stock overview
#include <afxdlgs.h>
#include <trx_afxfile.h>

#include <DlgInfoData.h>
#include <NameHelpers.h>
#include <ObjectExportFiles.h>
#include <TimeAndFileHelpers.h>
#include <Trx_Texts.h>
#include <acutads.h>

#include <cstring>
#include <string>

#include "resources/DlgCSP2_ids.h"
#include "settingsdlg/DlgCSP2.h"
#include "settingsdlg/FileNameCheck.h"
#include "settingsdlg/StockFiles.h"

namespace {

// Opens and saves the stock and purchase files of a set, and reports on the newest files of all
// sets. The file buttons and the run button first store the grids in m_data, because saving takes
// its rows from the tables and opening refills the grids from them. openSaveStockFile does the
// work for one file, with or without a file dialog. The overview is more than a report: it also
// loads the newest files it finds into the tables.
constexpr int kFileNameBufferSize = 2048;

Trx_String reportRule()
{
    return Trx_String(std::string(116, '-'));
}

Trx_String quoted(const Trx_String& text)
{
    return Trx_String("\"") + text + "\"";
}

/// The grid's rows as lines of exactly one field per column.
Trx_StringArray stockLines(const Trx_Array<Trx_StringArray>& rows, int columns)
{
    // With three columns, a row of two fields gets an empty third, and a row of five loses its
    // last two.
    Trx_Array<Trx_StringArray> fitted;
    for (int i = 0; i < rows.logicalLength; ++i) {
        Trx_StringArray row;
        for (int c = 0; c < columns; ++c)
            row.append(c < rows[i].logicalLength ? rows[i][c] : Trx_String());
        fitted.append(row);
    }
    Trx_StringArray lines;
    arrArrToArr(fitted, lines, kStockFieldSeparator);
    return lines;
}

}  // namespace

bool DlgCSP2::openSaveStockFile(int setIndex, const AcArray<int>& setIds, const Trx_StringArray& setNames,
                                Trx_Spread& grid, AcArray<int>& rowSetIds, const Trx_StringArray& headers,
                                Trx_Array<Trx_StringArray>& rows, bool open, bool showDialog,
                                const Trx_String& extension, const Trx_String& filterText, const Trx_String& title)
{
    if (setIndex < 0 || setIndex >= setIds.length() || setIndex >= setNames.logicalLength || extension.length() != 3)
        return false;
    // The name becomes a folder below "Cutting Stock\": one that climbs out or
    // names a device never forms a path.
    if (!isPlainFileName(setNames[setIndex]))
        return false;
    const int setId = setIds[setIndex];
    const Trx_String dotExtension = Trx_String(".") + extension;

    DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    if (open)
        flags |= OFN_FILEMUSTEXIST;
    CFileDialog dialog(open ? TRUE : FALSE, extension.c_str(), nullptr, flags, nullptr, this);
    // Windows expects pairs of description and pattern, each ended by a zero character, and one
    // more zero after the last pair. The string is built with explicit zeros for that reason and
    // must live until DoModal returns, as m_ofn only points to it.
    std::string filter = filterText.str();
    filter += '\0';
    filter += "*" + dotExtension.str();
    filter.append(4, '\0');
    dialog.m_ofn.lpstrFilter = filter.data();
    dialog.m_ofn.lpstrTitle = title.c_str();
    // The file dialog reads its starting name from this buffer and writes the result to it, so the
    // buffer must outlive the dialog.
    char fileName[kFileNameBufferSize] = {};
    dialog.m_ofn.lpstrFile = fileName;
    dialog.m_ofn.nMaxFile = kFileNameBufferSize;

    const Trx_String folder = stockSetFolder(setNames[setIndex]);
    ObjectExportCreateDirectory(folder);

    Trx_String path;
    if (open) {
        // Opening suggests the newest file in the set's folder, or the bare pattern such as *.shp
        // when there is none.
        if (!findNewestFile(folder, Trx_String("*") + dotExtension, path))
            path = folder + "*" + dotExtension;
    } else {
        // Saving proposes a new number: if the highest stock file is 7, the next one gets 8.
        path = append(folder + "Stock", getHighestStockNumber(folder, "Stock", extension) + 1) + dotExtension;
    }
    if (showDialog) {
        // At most 2047 characters are copied, so the last byte of the zeroed buffer stays zero and
        // ends the text.
        std::strncpy(fileName, path.c_str(), kFileNameBufferSize - 1);
        if (dialog.DoModal() != IDOK)
            return false;
        path = Trx_String(dialog.GetPathName().GetString());
    }
    // Lower case comes first so that an ending typed as .SHP is recognised. With shp, List.SHP
    // becomes list.shp and list.txt becomes list.txt.shp.
    path.toLower();
    if (!path.endsWith(dotExtension, true))
        path.append(dotExtension);

    if (open) {
        readStockFile(path, setId, rowSetIds, rows);
        fillStockGrid(setId, grid, rowSetIds, headers, rows);
        // Reloads all three grids from the tables for the selected set; edits that the caller had
        // not stored before would vanish here.
        refillStockGrids();
        return true;
    }
    // The rows come from the table, not from the grid, which only supplies the number of columns.
    ObjectExportWriteFile(path, stockLines(getStockSetRows(setId, rowSetIds, rows), grid.getMaxCols()));
    return true;
}

void DlgCSP2::runFileButton(int grid, bool open)
{
    const int index = selectedSet();
    if (index < 0)
        return;
    storeStockGrids(m_data.setIds[index]);
    // openSaveStockFile refuses such a name too, but without a word, so the user is told here.
    if (!isPlainFileName(m_data.setNames[index])) {
        warnUnusableName(this, m_data.setNames[index]);
        return;
    }
    // Grid 2 is the stock table with shp files; any other number means the purchase table with buy
    // files.
    const bool stock = grid == 2;
    const char* extension = stock ? "shp" : "buy";
    const Trx_String filter = Trx_String(dialString(stock ? 626 : 627)) + " (*." + extension + ")";
    openSaveStockFile(index, m_data.setIds, m_data.setNames, stock ? m_grid2 : m_grid3,
                      stock ? m_data.rowSetIds2 : m_data.rowSetIds3, stock ? m_data.headers2 : m_data.headers3,
                      stock ? m_data.rows2 : m_data.rows3, open, true, extension, filter, dialString(open ? 618 : 619));
}

void DlgCSP2::OnOpenStock()
{
    runFileButton(2, true);
}

void DlgCSP2::OnSaveStock()
{
    runFileButton(2, false);
}

void DlgCSP2::OnOpenPurchase()
{
    runFileButton(3, true);
}

void DlgCSP2::OnSavePurchase()
{
    runFileButton(3, false);
}

void DlgCSP2::OnRun()
{
    const int index = selectedSet();
    if (index < 0)
        return;
    // Both branches work on the tables, so the edits on display must be stored first.
    storeStockGrids(m_data.setIds[index]);
    if (m_data.stockOnly)
        saveEveryStockSet();
    else
        showOverview(index);
}

void DlgCSP2::saveEveryStockSet()
{
    // When checked, each set gets its own file dialog, and cancelling one skips only that set.
    // Otherwise the files are written under the proposed names without asking.
    const bool eachFile = IsDlgButtonChecked(IDC_CSP2_EACH_FILE) == BST_CHECKED;
    const Trx_String filter = Trx_String(dialString(626)) + " (*.shp)";
    for (int i = 0; i < m_data.setNames.logicalLength && i < m_data.setIds.length(); ++i) {
        if (!isPlainFileName(m_data.setNames[i])) {
            // One unusable name is reported on the command line and does not stop the sets after
            // it.
            acutPrintf("%s \"%s\"\n", dialString(20505), m_data.setNames[i].c_str());
            continue;
        }
        openSaveStockFile(i, m_data.setIds, m_data.setNames, m_grid2, m_data.rowSetIds2, m_data.headers2, m_data.rows2,
                          false, eachFile, "shp", filter, dialString(619));
    }
}

void DlgCSP2::addNewestFileLine(Trx_StringArray& report, int setIndex, bool stock)
{
    const Trx_String& name = m_data.setNames[setIndex];
    Trx_String path;
    // Without a file the report says so, and the set's rows in the table stay as they are.
    if (!findNewestFile(stockSetFolder(name), stock ? "*.shp" : "*.buy", path)) {
        report.append(Trx_String(dialString(stock ? 633 : 637)) + " " + dialString(634) + " " + quoted(name) + ".");
        return;
    }
    const int setId = m_data.setIds[setIndex];
    // Loads the file's rows into m_data under the set's id, so the caller has to refill the grids
    // afterwards.
    readStockFile(path, setId, stock ? m_data.rowSetIds2 : m_data.rowSetIds3, stock ? m_data.rows2 : m_data.rows3);
    Trx_String fileName;
    getFileName(path, fileName);
    CTime time;
    ObjectExportGetFileTime(path, time);
    report.append(Trx_String(dialString(stock ? 635 : 638)) + " " + quoted(fileName) + " " + dialString(634) + " " +
                  quoted(name) + " " + dialString(636) + time.Format("%d %B, %Y (%H:%M)").GetString());
}

void DlgCSP2::showOverview(int selected)
{
    Trx_StringArray report;
    report.append(reportRule());
    for (int i = 0; i < m_data.setNames.logicalLength && i < m_data.setIds.length(); ++i) {
        if (!isPlainFileName(m_data.setNames[i])) {
            report.append(Trx_String(dialString(20506)) + " " + quoted(m_data.setNames[i]) + ".");
            report.append(reportRule());
            continue;
        }
        addNewestFileLine(report, i, true);
        report.append("");
        addNewestFileLine(report, i, false);
        report.append(reportRule());
    }
    // The tables may have just changed, so the grids must follow before the report is shown.
    // Otherwise the next storeStockGrids would put the old grid rows back over the loaded ones.
    const int setId = m_data.setIds[selected];
    fillStockGrid(setId, m_grid2, m_data.rowSetIds2, m_data.headers2, m_data.rows2);
    fillStockGrid(setId, m_grid3, m_data.rowSetIds3, m_data.headers3, m_data.rows3);
    refillStockGrids();
    DlgInfoData info;
    info.caption = dialString(652);
    info.closeText = dialString(285);
    info.lines = report;
    ExportStartDlgInfo(info);
}
