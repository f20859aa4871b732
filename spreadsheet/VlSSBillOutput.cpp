// VlSSBillOutput.cpp - a bill of materials written into a hidden sheet and saved with its layout.
#include "spreadsheet/VlSSBillOutput.h"

#include <fpspread.h>
#include <trx_afxfile.h>

#include "BillPictures.h"
#include "TimeAndFileHelpers.h"
#include "common/Trx_FileHelpers.h"
#include "resources/DlgSpreadHost_ids.h"
#include "spreadsheet/Trx_Spread.h"
#include "spreadsheet/VlSSHostDlgHolder.h"
#include "spreadsheet/VlSSLayout.h"

namespace {

// The status init answers when it has no sheet to write into.
constexpr auto kNoSheet = static_cast<Acad::ErrorStatus>(337);

constexpr int kGrowRows = 100;
constexpr COLORREF kNoColor = 0x8000000B;
constexpr COLORREF kSubtotalBack = 0xFFD1A4;

// The file's title without folder and extension; a name made of parts
// joined by 0xBF keeps only what follows the last one.
Trx_String billTitle(const Trx_String& file)
{
    Trx_String title;
    getFileName(file, title);
    removeExtension(title);
    int pos = -1;
    if (title.findLastFrom(0, "\xBF", true, pos))
        title.removeAt(0, pos + 1);
    return title;
}

// The tallest text of the row's cells, header cell included; false when the
// row shows no text. Measured cell by cell: the control's row measure walks
// every cell of the sheet, which a bill of many rows cannot afford per row.
bool maxTextRowHeight(HWND h, int row, int cols, double& height)
{
    bool measured = false;
    for (int c = 0; c <= cols; ++c) {
        double w = 0;
        double cellHeight = 0;
        if (SSGetMaxTextCellSize(h, c, row, &w, &cellHeight) && (!measured || cellHeight > height)) {
            height = cellHeight;
            measured = true;
        }
    }
    return measured;
}

}  // namespace

VlSSBillOutput::VlSSBillOutput() : m_host(new VlSSHostDlgHolder)
{
}

// A copy starts with a host of its own, not yet created, and takes the rest.
VlSSBillOutput::VlSSBillOutput(const VlSSBillOutput& other) : VlSSBillOutput()
{
    *this = other;
}

VlSSBillOutput& VlSSBillOutput::operator=(const VlSSBillOutput& other)
{
    if (this == &other)
        return *this;
    // Everything but the host: this object keeps its own.
    Trx_ListOutputCallback::operator=(other);
    m_imageParam1 = other.m_imageParam1;
    m_imageParam2 = other.m_imageParam2;
    m_imageParam3 = other.m_imageParam3;
    m_imageFlag1 = other.m_imageFlag1;
    m_imageFlag2 = other.m_imageFlag2;
    m_bill = other.m_bill;
    m_transaction = other.m_transaction;
    m_currentRow = other.m_currentRow;
    m_columnKinds = other.m_columnKinds;
    m_fileName = other.m_fileName;
    m_varNames = other.m_varNames;
    m_varValues = other.m_varValues;
    return *this;
}

VlSSBillOutput::~VlSSBillOutput()
{
    delete m_host;
    m_host = nullptr;
}

// ---- Set-up ---------------------------------------------------------------------

Acad::ErrorStatus VlSSBillOutput::init(Trx_String file, const Trx_StringArray& headers, const AcArray<int>&,
                                       const AcArray<int>& columnKinds, const Trx_String& layoutName,
                                       const Trx_StringArray& varNames, const Trx_StringArray& varValues)
{
    if (!m_host)
        return kNoSheet;
    m_host->create();
    Trx_Spread* sheet = getSSPointer();
    if (!sheet)
        return kNoSheet;
    m_fileName = file;
    sheet->loadLayoutSettings(layoutName);
    SSSetGridType(sheet->m_hWnd, 7);
    SSSetGridColor(sheet->m_hWnd, 0x323232);
    m_varNames = varNames;
    m_varValues = varValues;
    // New columns start empty: copying the last one would repeat its header.
    sheet->setMaxCols(headers.logicalLength, false);
    sheet->setColumnHeaders(headers);
    m_columnKinds = columnKinds;
    return Acad::eOk;
}

void VlSSBillOutput::setVars(int imageParam1, int imageParam2, int imageParam3, bool imageFlag1, bool imageFlag2,
                             Trx_Bill* bill, AcTransaction* transaction)
{
    m_imageParam1 = imageParam1;
    m_imageParam2 = imageParam2;
    m_imageParam3 = imageParam3;
    m_imageFlag1 = imageFlag1;
    m_imageFlag2 = imageFlag2;
    m_bill = bill;
    m_transaction = transaction;
}

Trx_Spread* VlSSBillOutput::getSSPointer()
{
    return m_host ? m_host->sheet() : nullptr;
}

// ---- The feed ---------------------------------------------------------------------

Acad::ErrorStatus VlSSBillOutput::onStartFeed()
{
    if (makesPictures())
        initBMPDialog(m_imageParam2 + 20);
    return Acad::eOk;
}

void VlSSBillOutput::onAddRow(const Trx_StringArray& row)
{
    Trx_String picture;
    if (makesPictures()) {
        if (!createImage(row, picture, m_imageParam1, m_imageParam2, m_imageParam3, m_imageFlag1, m_imageFlag2, m_bill,
                         m_transaction))
            picture = Trx_String();
        addRow(row, picture);
        // The sheet keeps the picture's contents; only a named file goes.
        if (!picture.isEmpty())
            deleteFile(picture);
    } else {
        addRow(row, Trx_String());
    }
}

void VlSSBillOutput::onAddSubTotals(const Trx_StringArray& texts, const Trx_StringArray&, bool, int)
{
    Trx_Spread* sheet = getSSPointer();
    if (!sheet)
        return;
    addRow(texts, Trx_String());
    const int cols = sheet->getMaxCols();
    for (int i = 0; i < cols && i < texts.logicalLength; ++i) {
        if (texts[i].equal("", true))
            continue;
        SSSetBorder(sheet->m_hWnd, i + 1, m_currentRow, 31, 1, kNoColor);
        SSSetColor(sheet->m_hWnd, i + 1, m_currentRow, kSubtotalBack, kNoColor);
    }
}

Acad::ErrorStatus VlSSBillOutput::onEndFeed()
{
    if (makesPictures())
        closeBMPDialog();
    Trx_Spread* sheet = getSSPointer();
    if (!sheet)
        return Acad::eNotApplicable;
    // The rows of the last growth step that hold nothing go.
    if (m_currentRow < sheet->getMaxRows())
        sheet->setMaxRows(m_currentRow, true);
    sheet->autoFitColumns(true);

    CTime now;
    getCurrentTime(now);
    m_varNames.insertAt(0, "BillFilename");
    m_varValues.insertAt(0, m_fileName);
    m_varNames.insertAt(0, "Title");
    m_varValues.insertAt(0, billTitle(m_fileName));
    m_varNames.insertAt(0, "Date");
    m_varValues.insertAt(0, Trx_String(now.Format("%d %B, %Y (%H:%M)").str()));
    const bool variablesKept = sheet->setLayoutVariables(m_varNames, m_varValues);

    const bool saved = saveSpreadWithLayout(sheet, CString(m_fileName.c_str()));
    return saved && variablesKept ? Acad::eOk : Acad::eNotApplicable;
}

// ---- Rows -------------------------------------------------------------------------

void VlSSBillOutput::advanceRow(Trx_Spread* sheet)
{
    ++m_currentRow;
    if (m_currentRow <= sheet->getMaxRows())
        return;
    // Added rows start empty rather than as copies of the last row, so that a
    // subtotal's colour or a picture never reaches rows written later.
    sheet->setMaxRows(m_currentRow + kGrowRows, false);
}

void VlSSBillOutput::addRow(const Trx_StringArray& row, Trx_String picturePath)
{
    Trx_Spread* sheet = getSSPointer();
    if (!sheet)
        return;
    // Wider rows widen the sheet with empty columns, keeping earlier rows as written.
    if (row.logicalLength > sheet->getMaxCols())
        sheet->setMaxCols(row.logicalLength, false);
    advanceRow(sheet);
    setRowProperties(m_currentRow);
    sheet->setRow(m_currentRow, row, true);
    if (picturePath.isEmpty() || !fileExists(picturePath.str()))
        return;
    advanceRow(sheet);
    int rowsUsed = 0;
    sheet->setPictureRow(picturePath, 2, m_currentRow, rowsUsed);
    sheet->setResourcePictureCell(1, m_currentRow, IDB_BILL_ROW_PICTURE, false);
    m_currentRow += rowsUsed;
}

void VlSSBillOutput::setRowProperties(int& row)
{
    Trx_Spread* sheet = getSSPointer();
    if (!sheet)
        return;
    HWND h = sheet->m_hWnd;
    const int cols = sheet->getMaxCols();
    for (int c = 1; c <= cols && c <= m_columnKinds.length(); ++c) {
        switch (m_columnKinds[c - 1]) {
            case VlSSColumnNumber:
                sheet->setNumberTypeCell(c, row, 0, true);
                break;
            case VlSSColumnDecimal:
                sheet->setNumberTypeCell(c, row, 1, true);
                break;
            case VlSSColumnText:
                sheet->setEditTypeCell(c, row);
                break;
            default:
                break;
        }
        SSSetBorder(h, c, row, 0, 0, kNoColor);
        SSRemoveCellSpan(h, c, row);
    }
    double height = 0;
    if (maxTextRowHeight(h, row, cols, height))
        SSSetRowHeight(h, row, height);
}
