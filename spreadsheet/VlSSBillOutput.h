// VlSSBillOutput.h - a bill of materials written into a hidden sheet and saved with its layout.
#pragma once

#include <acadstrc.h>
#include <acarray.h>

#include "Trx_ListOutputCallback.h"
#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "frame/Export.h"

class AcTransaction;
class Trx_Bill;
class Trx_Spread;
class VlSSHostDlgHolder;

/// Cell types a bill's columns can ask for; other codes keep the cell's type.
enum VlSSColumnKind {
    VlSSColumnNumber = 1,   ///< number without decimals
    VlSSColumnDecimal = 2,  ///< number with one decimal
    VlSSColumnText = 3,     ///< edit cell of 200 characters
};

/// The receiver through which the sibling writes a bill into a spreadsheet
/// file. The sibling constructs it, calls init (and setVars for pictures of
/// the rows), then feeds it: onStartFeed, rows and subtotal lines, onEndFeed,
/// which trims and fits the sheet, puts the bill's date, title and file name
/// among the layout variables and saves the sheet with its layout.
///
/// The sheet lives in a hidden dialog made by the first init and owned by
/// this object. A copy takes every setting, the column kinds, the lists and
/// the row counter, but gets a host of its own, not yet created: two objects
/// never own one dialog.
class TRX_EXPORT VlSSBillOutput : public Trx_ListOutputCallback {
public:
    VlSSBillOutput();
    VlSSBillOutput(const VlSSBillOutput& other);
    VlSSBillOutput& operator=(const VlSSBillOutput& other);
    ~VlSSBillOutput() override;

    /// Makes (or reuses) the hidden sheet, applies the named layout settings,
    /// sets one column per header and keeps the file, the column kinds and
    /// the variables. 337 when no sheet could be had, and nothing is kept.
    Acad::ErrorStatus init(Trx_String file, const Trx_StringArray& headers, const AcArray<int>& unused,
                           const AcArray<int>& columnKinds, const Trx_String& layoutName,
                           const Trx_StringArray& varNames, const Trx_StringArray& varValues);
    /// The values handed to the sibling's picture maker with every row, and
    /// the bill and transaction it needs; pictures are made only with both.
    void setVars(int imageParam1, int imageParam2, int imageParam3, bool imageFlag1, bool imageFlag2, Trx_Bill* bill,
                 AcTransaction* transaction);

    /// Opens the sibling's picture window when pictures are made. 0.
    Acad::ErrorStatus onStartFeed() override;
    /// Trims, fits and saves the sheet. 0; 3 without a sheet, or when the
    /// sheet or its layout variables could not be saved.
    Acad::ErrorStatus onEndFeed() override;
    /// Writes the row, followed by a row with its picture when one is made.
    void onAddRow(const Trx_StringArray& row) override;
    /// Writes the texts as a row and marks its non-empty cells.
    void onAddSubTotals(const Trx_StringArray& texts, const Trx_StringArray& second, bool flag, int number) override;

    /// The last sheet row written; 0 before the first.
    [[nodiscard]] int currentRow() const { return m_currentRow; }
    [[nodiscard]] const Trx_StringArray& varNames() const { return m_varNames; }
    [[nodiscard]] const Trx_StringArray& varValues() const { return m_varValues; }

private:
    friend class VlSSBillOutputAccess;

    /// The host's sheet, or null when there is no host or it was not created.
    Trx_Spread* getSSPointer();
    /// Writes the texts into the next row, and the picture file, when it
    /// exists, into the row after it.
    void addRow(const Trx_StringArray& row, Trx_String picturePath);
    /// Gives the row's cells the types of their column kinds and no border or span.
    void setRowProperties(int& row);
    /// Moves to the next row, growing the sheet by 100 rows when it is full.
    void advanceRow(Trx_Spread* sheet);
    [[nodiscard]] bool makesPictures() const { return m_bill && m_transaction; }

    int m_imageParam1 = -1;
    int m_imageParam2 = 0;
    int m_imageParam3 = 0;
    bool m_imageFlag1 = true;
    bool m_imageFlag2 = true;
    Trx_Bill* m_bill = nullptr;
    AcTransaction* m_transaction = nullptr;
    VlSSHostDlgHolder* m_host = nullptr;
    int m_currentRow = 0;
    AcArray<int> m_columnKinds{0, 8};
    Trx_String m_fileName;
    Trx_StringArray m_varNames;
    Trx_StringArray m_varValues;
};
