// Trx_SpreadCoreTest.cpp - creation, size, fonts and width modes of the spreadsheet wrapper.
#include <gmock/gmock.h>

#include "SheetFixture.h"

namespace sheettest {
namespace {

using CoreTest = SheetFixture;

// Every call here runs on a wrapper that has no window yet, so each one has to answer from its own
// check. The counts fail as -1, the other calls as false, and appendRow as 0.
TEST_F(CoreTest, NeverCreatedSheetAnswersItsFailureValues)
{
    Trx_Spread never;
    // Starts non-empty because a failing getCellText has to clear its output; an untouched text
    // would still read "left".
    Trx_String text = "left";
    int col = 7;
    int row = 7;
    EXPECT_EQ(never.getMaxRows(), -1);
    EXPECT_EQ(never.getMaxCols(), -1);
    EXPECT_FALSE(never.setMaxRows(5, false));
    EXPECT_FALSE(never.setDefaultAppearance(1));
    EXPECT_FALSE(never.getCellText(1, 1, text, 0));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(never.getActiveCell(col, row));
    EXPECT_FALSE(never.setColumn(1, stringArr("a"), false));
    EXPECT_EQ(never.appendRow(false), 0);
    // Operations without the created check must not reach a window.
    never.autoFitColumn(1, false);
    never.applyColWidthMode();
    never.setRowHeaders(stringArr("a"));
}

TEST_F(CoreTest, PlaceholderIsReplacedInItsRectangle)
{
    CRect hostWindow;
    host.GetWindowRect(&hostWindow);
    CRect placeholder;
    host.GetDlgItem(kPlaceholderId)->GetWindowRect(&placeholder);
    // This offset runs from the outer corner of the host window, caption and border included, and
    // not from its client area.
    const CPoint relative(placeholder.left - hostWindow.left, placeholder.top - hostWindow.top);

    for (bool keepRect : {true, false}) {
        SCOPED_TRACE(keepRect);
        // Each round needs a new host, because creating the sheet destroys the placeholder window.
        makeHost();
        host.GetDlgItem(kPlaceholderId)->GetWindowRect(&placeholder);
        HWND old = host.GetDlgItem(kPlaceholderId)->m_hWnd;
        sheet = std::make_unique<Trx_Spread>();
        ASSERT_TRUE(sheet->createFromPlaceholder(&host, kPlaceholderId, keepRect));
        EXPECT_FALSE(::IsWindow(old));
        EXPECT_EQ(sheet->GetDlgCtrlID(), kPlaceholderId);
        EXPECT_EQ(host.GetDlgItem(kPlaceholderId)->m_hWnd, sheet->m_hWnd);
        EXPECT_EQ(sheet->getMaxRows(), 0);
        EXPECT_EQ(sheet->getMaxCols(), 0);

        CRect made;
        sheet->GetWindowRect(&made);
        host.ScreenToClient(&made);
        // The made rectangle is in client coordinates. With keepRect the window offset is used
        // unchanged; without it the sheet moves 5 left and 20 up, so an offset of (50, 60) ends at
        // (45, 40). The size stays that of the placeholder in both cases.
        const CPoint expected = keepRect ? relative : CPoint(relative.x - 5, relative.y - 20);
        EXPECT_EQ(made.left, expected.x);
        EXPECT_EQ(made.top, expected.y);
        EXPECT_EQ(made.Width(), placeholder.Width());
        EXPECT_EQ(made.Height(), placeholder.Height());
    }

    Trx_Spread other;
    EXPECT_FALSE(other.createFromPlaceholder(&host, 4711, true));
    EXPECT_FALSE(other.createFromPlaceholder(nullptr, kPlaceholderId, true));
}

TEST_F(CoreTest, SheetOutlivingItsDialogWindowIsDestroyedSafely)
{
    // A dialog's windows go before its members: the sheet, its find window
    // and its menu are released after their windows are gone.
    makeSheet(2, 2);
    AcArray<int> kinds;
    kinds.append(2);
    sheet->setContextMenu(kinds);
    ASSERT_TRUE(sheet->createFindReplaceDialog());
    // Destroying the host also destroys its child windows, while the wrapper object lives on. It
    // must then answer isVisible without a window, and its destructor must cope with the same
    // state.
    host.DestroyWindow();
    EXPECT_FALSE(sheet->isVisible());
    sheet.reset();
}

TEST_F(CoreTest, DefaultAppearanceByEditMode)
{
    makeSheet(2, 2);
    struct Case {
        int mode;
        BOOL permanent;
        BOOL horzBar;
        WORD enterAction;
    };
    // Mode 1 keeps cells in permanent edit mode without a horizontal bar; mode 0 does the reverse
    // and uses enter action 5. The properties checked outside the Case fields must come out the
    // same in both modes.
    for (const Case& c : {Case{1, TRUE, FALSE, 0}, Case{0, FALSE, TRUE, 5}}) {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(sheet->setDefaultAppearance(c.mode));
        EXPECT_EQ(SSGetBool(h(), SSB_EDITMODEPERMANENT), c.permanent);
        EXPECT_EQ(SSGetBool(h(), SSB_HORZSCROLLBAR), c.horzBar);
        EXPECT_EQ(SSGetEditEnterAction(h()), c.enterAction);
        EXPECT_TRUE(SSGetBool(h(), SSB_REDRAW));
        EXPECT_TRUE(SSGetBool(h(), SSB_PROCESSTAB));
        EXPECT_TRUE(SSGetBool(h(), SSB_SHOWROWHEADERS));
        EXPECT_FALSE(SSGetBool(h(), SSB_AUTOCALC));
    }
}

TEST_F(CoreTest, RaisingRowsFromNoneSetsHeaderFontsOnTheWholeSheet)
{
    makeSheet(3, 0);
    ASSERT_TRUE(sheet->setMaxRows(5, false));
    EXPECT_EQ(sheet->getMaxRows(), 5);
    LOGFONT lf{};
    // Column 3 of the header row and row 5 of the header column are the far ends of the two
    // headers, so the bold font must have reached their full length. Cell (2, 4) shows that
    // ordinary cells keep weight 400.
    ASSERT_TRUE(SSGetFont(h(), 3, Trx_Spread::kHeader, &lf));
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_STREQ(lf.lfFaceName, "Tahoma");
    ASSERT_TRUE(SSGetFont(h(), Trx_Spread::kHeader, 5, &lf));
    EXPECT_EQ(lf.lfWeight, 700);
    ASSERT_TRUE(SSGetFont(h(), 2, 4, &lf));
    EXPECT_EQ(lf.lfWeight, 400);
    EXPECT_EQ(lf.lfHeight, 15);
}

TEST_F(CoreTest, RaisingRowsCopiesTheLastRowOnlyWhenAsked)
{
    for (bool copy : {true, false}) {
        SCOPED_TRACE(copy);
        makeHost();
        makeSheet(2, 2);
        SSSetData(h(), 1, 2, "last");
        sheet->setComboCell(2, 2, stringArr("x", "y"), false);
        SSSetLock(h(), 1, 2, TRUE);
        ASSERT_TRUE(sheet->setMaxRows(5, copy));
        // Row 2 was the last row before the raise, so it is the source for all of rows 3 to 5.
        // Text, cell type and lock must travel together; without the copy the new cells are empty,
        // unlocked edit cells.
        for (int r = 3; r <= 5; ++r) {
            EXPECT_EQ(data(1, r), copy ? "last" : "");
            EXPECT_EQ(sheet->getCellType(2, r), copy ? SS_TYPE_COMBOBOX : SS_TYPE_EDIT);
            EXPECT_EQ(locked(1, r), copy);
        }
    }
}

TEST_F(CoreTest, RaisingColumnsCopiesTheLastColumnWithItsHeaderAndFormatsTheNewOnes)
{
    makeSheet(2, 2);
    SSSetData(h(), 2, 1, "last");
    SSSetData(h(), 2, Trx_Spread::kHeader, "H");
    ASSERT_TRUE(sheet->setMaxCols(4, true));
    EXPECT_EQ(sheet->getMaxCols(), 4);
    for (int c = 3; c <= 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(data(c, 1), "last");
        EXPECT_EQ(data(c, Trx_Spread::kHeader), "H");
        LOGFONT lf{};
        ASSERT_TRUE(SSGetFont(h(), c, Trx_Spread::kHeader, &lf));
        EXPECT_EQ(lf.lfWeight, 700);
        // Row 2 holds no data in the source column, so this checks that empty cells in new columns
        // get the normal font too.
        ASSERT_TRUE(SSGetFont(h(), c, 2, &lf));
        EXPECT_EQ(lf.lfWeight, 400);
    }
    EXPECT_TRUE(changed());
}

TEST_F(CoreTest, LoweringRowsOnlyChangesTheCount)
{
    makeSheet(2, 6);
    SSSetData(h(), 1, 2, "kept");
    // The copy flag is set on purpose: it matters only when the count grows, so going from 6 rows
    // to 3 must leave the text in row 2 alone.
    ASSERT_TRUE(sheet->setMaxRows(3, true));
    EXPECT_EQ(sheet->getMaxRows(), 3);
    EXPECT_EQ(data(1, 2), "kept");
}

TEST_F(CoreTest, CopyingColumnsFromNoneDoesNotCopyTheHeaderColumn)
{
    // With no columns, the number of the last column equals that of the header column. Copying it
    // blindly would fill the new columns with "row header".
    makeSheet(0, 2);
    SSSetData(h(), Trx_Spread::kHeader, 1, "row header");
    ASSERT_TRUE(sheet->setMaxCols(2, true));
    EXPECT_EQ(data(1, 1), "");
    EXPECT_EQ(data(2, 1), "");
}

TEST_F(CoreTest, WidthModeIsAppliedOnEveryResize)
{
    makeSheet(4, 2);
    // Hiding the row headers and the vertical bar leaves the whole client width to the four
    // columns, which keeps the expected widths simple.
    SSSetBool(h(), SSB_SHOWROWHEADERS, FALSE);
    SSSetBool(h(), SSB_VERTSCROLLBAR, FALSE);
    setClientSize(400, 200);

    SSSetColWidthInPixels(h(), 1, 33);
    sheet->setColWidthMode(0, 0, 0);
    // The size differs from the previous one at each step, so there is a real resize to react to.
    // Mode 0 leaves widths alone, hence 33 stays.
    setClientSize(480, 200);
    EXPECT_EQ(colWidth(1), 33);

    sheet->setColWidthMode(1, 0, 0);
    setClientSize(400, 200);
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(colWidth(c), 100);

    // Column 2 is held at 40 and the other three share the rest: (401 - 40) / 3 gives 120, with
    // the remainder dropped.
    sheet->setColWidthMode(4, 2, 40);
    setClientSize(401, 200);
    EXPECT_EQ(colWidth(2), 40);
    EXPECT_EQ(colWidth(1), 120);

    // Mode 2 fits the texts: a long text makes its column wider than a short one.
    SSSetData(h(), 1, 1, "a rather long text in column one");
    SSSetData(h(), 2, 1, "x");
    sheet->setColWidthMode(2, 0, 0);
    setClientSize(420, 200);
    EXPECT_GT(colWidth(1), colWidth(2));
}

TEST_F(CoreTest, AutoFitCanSkipPictureCells)
{
    makeSheet(1, 2);
    SSSetData(h(), 1, 1, "ab");
    SSSetData(h(), 1, 2, "a much longer text than the first");
    // The long text sits in the picture cell, so skipping such cells leaves only "ab" to measure.
    sheet->setResourcePictureCell(1, 2, 8134, false);
    sheet->autoFitColumn(1, true);
    const int skipping = colWidth(1);
    sheet->autoFitColumn(1, false);
    EXPECT_LT(skipping, colWidth(1));
}

TEST_F(CoreTest, StretchColumnTakesWhatTheOthersLeave)
{
    makeSheet(3, 2);
    SSSetBool(h(), SSB_VERTSCROLLBAR, TRUE);
    setClientSize(400, 200);
    SSSetColWidthInPixels(h(), 0, 30);
    SSSetColWidthInPixels(h(), 1, 50);
    SSSetColWidthInPixels(h(), 2, 60);
    SSSetColWidthInPixels(h(), 3, 70);
    sheet->stretchColumnToWindow(2);
    // The old width of column 2 plays no part. Row header, other columns and scroll bar are taken
    // off the client width, which is 400 - 150 - SS_SCROLLBAR_SIZE.
    EXPECT_EQ(colWidth(2), 400 - SS_SCROLLBAR_SIZE - 30 - 50 - 70);
}

TEST_F(CoreTest, NoRedrawScopeSwitchesRedrawOffAndBack)
{
    makeSheet(2, 2);
    {
        // The inner braces matter: redraw comes back when this object is destroyed at their end.
        Trx_SpreadNoRedraw noRedraw(sheet.get());
        EXPECT_FALSE(SSGetBool(h(), SSB_REDRAW));
    }
    EXPECT_TRUE(SSGetBool(h(), SSB_REDRAW));
}

TEST_F(CoreTest, InitGridGivesAListLook)
{
    makeSheet(1, 1);
    for (bool editable : {true, false}) {
        // Asking for 0 rows still yields one row. Operation mode is 0 for an editable grid and 3
        // for a read-only one.
        initGridSpread(sheet.get(), 3, 0, editable);
        EXPECT_EQ(sheet->getMaxRows(), 1);
        EXPECT_EQ(sheet->getMaxCols(), 3);
        EXPECT_EQ(SSGetOperationMode(h()), editable ? 0 : 3);
        EXPECT_FALSE(SSGetBool(h(), SSB_SHOWROWHEADERS));
        EXPECT_TRUE(SSGetBool(h(), SSB_REDRAW));
    }
    // A null sheet must be accepted; returning from the call is the whole check.
    initGridSpread(nullptr, 3, 3, true);
}

TEST_F(CoreTest, HeaderTextsAreWrittenAsDataAndReadAsValues)
{
    makeSheet(3, 2);
    // The fourth text has no column to go to, so reading back gives three entries.
    sheet->setColumnHeaders(stringArr("A", "B", "C", "D"));
    sheet->setRowHeaders(stringArr("one", "two"));
    EXPECT_EQ(data(3, Trx_Spread::kHeader), "C");
    EXPECT_EQ(data(Trx_Spread::kHeader, 2), "two");
    Trx_StringArray back;
    sheet->getColumnHeaders(back);
    ASSERT_EQ(back.logicalLength, 3);
    EXPECT_EQ(back[1], Trx_String("B"));
    // The array still holds the column headers, so a length of 2 shows that reading replaces the
    // old content instead of adding to it.
    sheet->getRowHeaders(back);
    ASSERT_EQ(back.logicalLength, 2);
    EXPECT_EQ(back[0], Trx_String("one"));
}

}  // namespace
}  // namespace sheettest
