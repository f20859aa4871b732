// SheetTest.cpp - cells, cell types, headers, rows and columns, looks
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <tuple>
#include <vector>

#include "SpreadFixture.h"

namespace spreadtest {
namespace {

// Drives a sheet control through its SS functions and checks what the matching getters answer
// afterwards. Each test builds the cells, types or sizes it needs on sheet_, or on a window of its
// own, so none leans on what another left behind. Many read a cell in two ways: data gives the
// stored text and value gives what the cell's type makes of it, so 3.14159 in a two-decimal number
// cell is 3.14 as value. Several refused calls are followed by a second read, which shows that the
// old content survived the refusal.
class SheetTest : public SpreadFixture {};

TEST_F(SheetTest, DeadOrForeignHandlesAreRefused)
{
    HWND gone = makeSheet(7);
    ASSERT_TRUE(SSSetData(gone, 1, 1, "x"));  // the handle asked for last when it goes
    DestroyWindow(gone);
    // Three handles that are no sheet: null, a window already destroyed, and a live window that is
    // not a sheet. The setter refuses them and the getters answer 0.
    for (HWND h : {static_cast<HWND>(nullptr), gone, parent_}) {
        EXPECT_FALSE(SSSetData(h, 1, 1, "x"));
        EXPECT_EQ(SSGetMaxRows(h), 0);
        // Filled beforehand, so the empty string seen afterwards proves that the getter clears the
        // buffer even when it refuses the handle.
        char buf[4] = "abc";
        EXPECT_EQ(SSGetData(h, 1, 1, buf, sizeof buf), 0);
        EXPECT_STREQ(buf, "");
    }
}

TEST_F(SheetTest, GettersTruncateToTheBufferAndAnswerTheFullLength)
{
    SSSetData(sheet_, 2, 3, "abcdef");
    // Four bytes hold three characters and the terminating NUL, so abcdef is cut to abc. The
    // answer is still 6, from which a caller can tell that the text was cut.
    char buf[4];
    EXPECT_EQ(SSGetData(sheet_, 2, 3, buf, sizeof buf), 6);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(SSGetDataLen(sheet_, 2, 3), 6);
    EXPECT_EQ(SSGetDataLen(sheet_, 2, 4), 0);
    // One column past the current maximum is refused; the sheet does not grow to take the cell.
    EXPECT_FALSE(SSSetData(sheet_, SSGetMaxCols(sheet_) + 1, 1, "out"));
}

TEST_F(SheetTest, HeadersAreAddressedAsMinus32767AndAsZero)
{
    // Each header is written through one address and read through the other, SS_HEADER against 0,
    // so the two must reach the same cell and not two separate ones.
    SSSetData(sheet_, 3, SS_HEADER, "col three");
    SSSetData(sheet_, SS_HEADER, 2, "row two");
    SSSetCellTag(sheet_, 0, 0, "corner\xA4tag");
    EXPECT_EQ(data(3, 0), "col three");
    EXPECT_EQ(value(0, 2), "row two");
    EXPECT_EQ(data(SS_HEADER, 2), "row two");
    char tag[32];
    SSGetCellTag(sheet_, SS_HEADER, SS_HEADER, tag, sizeof tag);
    EXPECT_STREQ(tag, "corner\xA4tag");
    EXPECT_EQ(data(4, 0), "");  // header texts start empty
    // Sizes follow the same rule: the width set for SS_HEADER is read back as that of column 0.
    ASSERT_TRUE(SSSetColWidthInPixels(sheet_, SS_HEADER, 40));
    int px = 0;
    SSGetColWidthInPixels(sheet_, 0, &px);
    EXPECT_EQ(px, 40);
}

TEST_F(SheetTest, ComboCellHasTwoFaces)
{
    // As value the cell gives the zero-based position in the tab-separated list, as data the
    // entry's text. Position 0 is Alpha, so an empty cell has to answer an empty string and not 0.
    SS_CELLTYPE combo;
    SSSetTypeComboBox(sheet_, &combo, 0x100000, "Alpha\tBeta\tGamma");
    ASSERT_TRUE(SSSetCellType(sheet_, 1, 1, &combo));
    EXPECT_EQ(value(1, 1), "");  // nothing chosen is not position 0
    ASSERT_TRUE(SSSetValue(sheet_, 1, 1, "0"));
    EXPECT_EQ(value(1, 1), "0");
    EXPECT_EQ(data(1, 1), "Alpha");
    // Text is matched to the list without regard to case: gamma finds Gamma, at position 2.
    ASSERT_TRUE(SSSetData(sheet_, 1, 1, "gamma"));
    EXPECT_EQ(value(1, 1), "2");
    // Three entries take positions 0 to 2, so 3 is refused and the earlier choice stays. An empty
    // value, in contrast, is accepted and clears the choice.
    EXPECT_FALSE(SSSetValue(sheet_, 1, 1, "3"));
    EXPECT_EQ(value(1, 1), "2");
    ASSERT_TRUE(SSSetValue(sheet_, 1, 1, ""));
    EXPECT_EQ(value(1, 1), "");
    SS_CELLTYPE got;
    ASSERT_TRUE(SSGetCellType(sheet_, 1, 1, &got));
    EXPECT_EQ(got.Type, SS_TYPE_COMBOBOX);
    EXPECT_EQ(got.Text, "Alpha\tBeta\tGamma");
}

TEST_F(SheetTest, CheckCellHoldsOneOrZero)
{
    SS_CELLTYPE check;
    SSSetTypeCheckBox(sheet_, &check, 0x300, "", 11, SS_PICT_HANDLE_BITMAP, 12, SS_PICT_HANDLE_BITMAP, 11,
                      SS_PICT_HANDLE_BITMAP, 12, SS_PICT_HANDLE_BITMAP);
    // The range is column 2, rows 1 to 5. Row 3 is read before anything is stored in it and
    // already answers 0, not an empty string.
    ASSERT_TRUE(SSSetCellTypeRange(sheet_, 2, 1, 2, 5, &check));
    EXPECT_EQ(value(2, 3), "0");
    ASSERT_TRUE(SSSetData(sheet_, 2, 3, "1"));
    EXPECT_EQ(value(2, 3), "1");
    EXPECT_EQ(data(2, 3), "1");
    EXPECT_FALSE(SSSetValue(sheet_, 2, 3, "maybe"));
    EXPECT_EQ(data(2, 3), "1");
    SS_CELLTYPE got;
    // Row 5 is the last of the range, so this also shows that the end row is included. Pict[1] is
    // the second picture passed to the maker.
    SSGetCellType(sheet_, 2, 5, &got);
    EXPECT_EQ(got.Type, SS_TYPE_CHECKBOX);
    EXPECT_EQ(got.Pict[1], 12);
}

TEST_F(SheetTest, NumberCellRefusesTextAndOutOfRangeAndFormatsItsValue)
{
    SS_CELLTYPE number;
    // Two decimals, with -100 to 100 allowed. The decimals shape only what value shows; data and
    // SSGetFloat keep the number as it was entered.
    SSSetTypeNumberEx(sheet_, &number, 0x10400000, 2, -100, 100);
    SSSetCellType(sheet_, 1, 1, &number);
    ASSERT_TRUE(SSSetValue(sheet_, 1, 1, "3.14159"));
    EXPECT_EQ(value(1, 1), "3.14");
    EXPECT_EQ(data(1, 1), "3.14159");
    EXPECT_FALSE(SSSetValue(sheet_, 1, 1, "abc"));
    // A number of the right form but one past the maximum. Both setters apply the type's checks,
    // and after the two refusals the cell still shows 3.14.
    EXPECT_FALSE(SSSetData(sheet_, 1, 1, "101"));
    EXPECT_EQ(value(1, 1), "3.14");
    double d;
    ASSERT_TRUE(SSGetFloat(sheet_, 1, 1, &d));
    EXPECT_DOUBLE_EQ(d, 3.14159);
}

TEST_F(SheetTest, TypingACellAgainTakesEveryFieldThatDiffers)
{
    // Each type differs from the one before it in a single field: the decimals go from 2 to 4,
    // then the maximum from 100 to 200. A shortcut that treats types as equal must compare those
    // fields too, or the later calls would change nothing.
    SS_CELLTYPE two, four, wider;
    SSSetTypeNumberEx(sheet_, &two, 0x10100000, 2, -100, 100);
    SSSetTypeNumberEx(sheet_, &four, 0x10100000, 4, -100, 100);
    SSSetTypeNumberEx(sheet_, &wider, 0x10100000, 4, -100, 200);
    SSSetCellType(sheet_, 1, 1, &two);
    ASSERT_TRUE(SSSetValue(sheet_, 1, 1, "3.14159"));
    // Setting the same type again must not disturb the stored number or round it to what is shown.
    SSSetCellType(sheet_, 1, 1, &two);
    EXPECT_EQ(value(1, 1), "3.14");
    EXPECT_EQ(data(1, 1), "3.14159");
    // The shown text is made anew from the stored 3.14159. Had the cell kept only 3.14, four
    // decimals would give 3.1400.
    SSSetCellType(sheet_, 1, 1, &four);
    EXPECT_EQ(value(1, 1), "3.1416");
    SSSetCellType(sheet_, 1, 1, &wider);
    SS_CELLTYPE back;
    ASSERT_TRUE(SSGetCellType(sheet_, 1, 1, &back));
    EXPECT_EQ(back.Max, 200);
    // 150 lies above the old maximum of 100 and below the new 200, so it is accepted only if the
    // new limit is in force.
    EXPECT_TRUE(SSSetValue(sheet_, 1, 1, "150"));
}

TEST_F(SheetTest, AMakerGivenAFilledRecordLeavesNothingOfTheOldType)
{
    SS_CELLTYPE reused;
    SSSetTypeCheckBox(sheet_, &reused, 0x300, "caption", 5, 6, 7, 6, 5, 6, 7, 6);
    // Filled in by hand so that these fields, too, hold something a number type has no use for and
    // the next maker has to clear.
    reused.MaxLen = 9;
    reused.Min = -4;
    reused.PictFile = "C:\\p.bmp";
    reused.PictData = {1, 2};
    reused.hPict = 77;
    SSSetTypeNumberEx(sheet_, &reused, 0x10100000, 7, -9, 9);
    SS_CELLTYPE fresh;
    // Made with the same arguments in a new record, this is the yardstick. The comparison uses
    // what the sheet hands back for the two cells, so it covers the maker together with setting
    // and getting.
    SSSetTypeNumberEx(sheet_, &fresh, 0x10100000, 7, -9, 9);
    SSSetCellType(sheet_, 1, 1, &fresh);
    SSSetCellType(sheet_, 2, 1, &reused);
    SS_CELLTYPE a, b;
    ASSERT_TRUE(SSGetCellType(sheet_, 1, 1, &a));
    ASSERT_TRUE(SSGetCellType(sheet_, 2, 1, &b));
    EXPECT_TRUE(a.Text.empty() && b.Text.empty() && b.PictFile.empty() && b.PictData.empty());
    EXPECT_EQ(std::vector<intptr_t>(std::begin(b.Pict), std::end(b.Pict)), std::vector<intptr_t>(4, 0));
    EXPECT_EQ(std::vector<WORD>(std::begin(b.PictType), std::end(b.PictType)), std::vector<WORD>(4, 0));
    EXPECT_EQ(std::make_tuple(b.Type, b.Style, b.MaxLen, b.Decimals, b.Min, b.Max, b.hPict),
              std::make_tuple(a.Type, a.Style, a.MaxLen, a.Decimals, a.Min, a.Max, a.hPict));
}

TEST_F(SheetTest, CellTypeNumbersAreFixed)
{
    // Each maker returns the record it was given, so the table can call it in place. The pointers
    // are used only in the loop further down, which is why each case needs a record of its own.
    SS_CELLTYPE t[10];
    struct {
        LPSS_CELLTYPE made;
        short want;
    } cases[] = {
        {SSSetTypeEdit(sheet_, &t[0], 0x110000, 200), SS_TYPE_EDIT},
        {SSSetTypeStaticText(sheet_, &t[1], 140), SS_TYPE_STATICTEXT},
        {SSSetTypeButton(sheet_, &t[2], 0, "..."), SS_TYPE_BUTTON},
        {SSSetTypeComboBox(sheet_, &t[3], 0, "a"), SS_TYPE_COMBOBOX},
        {SSSetTypePicture(sheet_, &t[4], 0x24, "C:\\none.bmp"), 8},
        {SSSetTypePictureHandle(sheet_, &t[5], 0x210024, 0, FALSE), 8},
        {SSSetTypeInteger(sheet_, &t[6], 0, 10), 10},
        {SSSetTypeCheckBox(sheet_, &t[7], 0x300, "", 0, 0, 0, 0, 0, 0, 0, 0), 12},
        {SSSetTypeFloat(sheet_, &t[8], 0, 2, 0, 1), 14},
        {SSSetTypeNumberEx(sheet_, &t[9], 0, 2, 0, 1), 15},
    };
    // The number is checked in the fresh record and again after a trip through the same cell,
    // which takes on each type in turn.
    for (auto& c : cases) {
        EXPECT_EQ(c.made->Type, c.want);
        SSSetCellType(sheet_, 1, 1, c.made);
        SS_CELLTYPE back;
        SSGetCellType(sheet_, 1, 1, &back);
        EXPECT_EQ(back.Type, c.want);
    }
}

TEST_F(SheetTest, InsertAndDeleteKeepTheCountsAndDropWhatIsPushedOut)
{
    // With only three rows and columns, an insertion has to push something out, since the counts
    // stay fixed.
    SSSetMaxCols(sheet_, 3);
    SSSetMaxRows(sheet_, 3);
    for (int r = 1; r <= 3; ++r)
        SSSetData(sheet_, 1, r, ("r" + std::to_string(r)).c_str());
    SSSetData(sheet_, 1, SS_HEADER, "head");
    ASSERT_TRUE(SSInsRow(sheet_, 2));
    EXPECT_EQ(SSGetMaxRows(sheet_), 3);
    EXPECT_EQ(data(1, 1), "r1");
    EXPECT_EQ(data(1, 2), "");
    EXPECT_EQ(data(1, 3), "r2");  // r3 fell off the end
    EXPECT_EQ(data(1, 0), "head");
    // The rows r1, empty, r2 become empty, r2, empty: those below move up and a blank one fills
    // the end. The header row takes no part.
    ASSERT_TRUE(SSDelRow(sheet_, 1));
    EXPECT_EQ(SSGetMaxRows(sheet_), 3);
    EXPECT_EQ(data(1, 2), "r2");
    EXPECT_EQ(data(1, 3), "");
    // Row 4 is past the end and row 0 is the header; neither can be deleted or have a row inserted
    // before it.
    EXPECT_FALSE(SSDelRow(sheet_, 4));
    EXPECT_FALSE(SSInsRow(sheet_, 0));

    SSSetData(sheet_, 3, 1, "c3");
    SSSetColWidth(sheet_, 3, 20);
    // Column 1 moves to column 2, which is why r2 is next read at column 2, row 2. Column 3 goes
    // out with its text and its width of 20, so the blank column that the later deletion brings in
    // has the default width.
    ASSERT_TRUE(SSInsCol(sheet_, 1));
    EXPECT_EQ(SSGetMaxCols(sheet_), 3);
    EXPECT_EQ(data(2, 2), "r2");
    EXPECT_EQ(data(3, 1), "");  // c3 pushed past column 3
    ASSERT_TRUE(SSDelCol(sheet_, 1));
    EXPECT_EQ(data(1, 2), "r2");
    double w;
    SSGetColWidth(sheet_, 3, &w);
    EXPECT_EQ(w, SS_DEFAULT_COLWIDTH);
}

TEST_F(SheetTest, LoweringTheCountsDropsCells)
{
    SSSetData(sheet_, 5, 5, "x");
    SSSetMaxRows(sheet_, 4);
    // Raising the count again must not bring the old cell back: it was dropped, not merely hidden.
    SSSetMaxRows(sheet_, 10);
    EXPECT_EQ(data(5, 5), "");
}

TEST_F(SheetTest, CopyAndSwapMoveWholeCellsIncludingHeaders)
{
    SS_CELLTYPE check;
    SSSetTypeCheckBox(sheet_, &check, 0x300, "", 0, 0, 0, 0, 0, 0, 0, 0);
    SSSetCellType(sheet_, 1, 1, &check);
    SSSetData(sheet_, 1, 1, "1");
    SSSetColor(sheet_, 1, 1, 0xFFD1A4, 0x8000000B);
    SSSetData(sheet_, 1, SS_HEADER, "h1");
    // SS_HEADER as the first row stands for row 0, so the block is two rows high: the header and
    // row 1. Text, type and colours must arrive together.
    ASSERT_TRUE(SSCopyRange(sheet_, 1, SS_HEADER, 1, 1, 2, SS_HEADER));
    EXPECT_EQ(data(2, 0), "h1");
    EXPECT_EQ(value(2, 1), "1");
    COLORREF back, fore;
    SSGetColor(sheet_, 2, 1, &back, &fore);
    EXPECT_EQ(back, 0xFFD1A4u);
    SS_CELLTYPE got;
    SSGetCellType(sheet_, 2, 1, &got);
    EXPECT_EQ(got.Type, SS_TYPE_CHECKBOX);

    SSSetData(sheet_, 1, 3, "a");
    SSSetData(sheet_, 1, 4, "b");
    // Exchanges columns 1 to 3 of row 3 with the block of the same size that starts at column 1,
    // row 4.
    ASSERT_TRUE(SSSwapRange(sheet_, 1, 3, 3, 3, 1, 4));
    EXPECT_EQ(data(1, 3), "b");
    EXPECT_EQ(data(1, 4), "a");
    // Overlapping blocks copy as a whole.
    SSSetData(sheet_, 5, 1, "p");
    SSSetData(sheet_, 5, 2, "q");
    // Copied cell by cell from the top, row 2 would turn into p before it was read, and row 3
    // would end as p instead of q.
    ASSERT_TRUE(SSCopyRange(sheet_, 5, 1, 5, 2, 5, 2));
    EXPECT_EQ(data(5, 2), "p");
    EXPECT_EQ(data(5, 3), "q");
}

TEST_F(SheetTest, SpansAnchorCoverAndRefuseOverlap)
{
    // Three columns by two rows from column 2, row 1: the span covers columns 2 to 4 and rows 1
    // and 2. Asked about a covered cell, the getter names the anchor and the full size, not the
    // cell's own place.
    ASSERT_TRUE(SSAddCellSpan(sheet_, 2, 1, 3, 2));
    SS_COORD c, r, nc, nr;
    EXPECT_EQ(SSGetCellSpan(sheet_, 2, 1, &c, &r, &nc, &nr), SS_SPAN_ANCHOR);
    EXPECT_EQ(SSGetCellSpan(sheet_, 4, 2, &c, &r, &nc, &nr), SS_SPAN_YES);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(nc, 3);
    EXPECT_EQ(SSGetCellSpan(sheet_, 5, 1, &c, &r, &nc, &nr), SS_SPAN_NO);
    // Refused because the two spans would share one cell, column 4, row 2, the far corner of the
    // first.
    EXPECT_FALSE(SSAddCellSpan(sheet_, 4, 2, 2, 1));
    ASSERT_TRUE(SSAddCellSpan(sheet_, 1, SS_HEADER, 2, 1));
    EXPECT_EQ(SSGetCellSpan(sheet_, 2, 0, &c, &r, &nc, &nr), SS_SPAN_YES);
    // Removal names the anchor and frees the covered cells with it.
    SSRemoveCellSpan(sheet_, 2, 1);
    EXPECT_EQ(SSGetCellSpan(sheet_, 4, 2, &c, &r, &nc, &nr), SS_SPAN_NO);
}

TEST_F(SheetTest, FontIsCopiedWithFlagZeroAndAdoptedWithFlagOne)
{
    LOGFONT lf = {};
    lf.lfHeight = 15;
    lf.lfWeight = 700;
    std::strcpy(lf.lfFaceName, "Tahoma");
    HFONT mine = CreateFontIndirect(&lf);
    // Starting at 0, 0 takes in both headers, so the font is found again at SS_HEADER, 2. Cell 4,
    // 4 lies outside the block and has no font to answer.
    ASSERT_TRUE(SSSetFontRange(sheet_, 0, 0, 3, 3, mine, FALSE));
    DeleteObject(mine);  // the caller's to free with flag 0
    LOGFONT got = {};
    ASSERT_TRUE(SSGetFont(sheet_, SS_HEADER, 2, &got));
    EXPECT_STREQ(got.lfFaceName, "Tahoma");
    EXPECT_EQ(got.lfWeight, 700);
    EXPECT_FALSE(SSGetFont(sheet_, 4, 4, &got));

    HFONT adopted = CreateFontIndirect(&lf);
    ASSERT_TRUE(SSSetFontRange(sheet_, 1, 1, 1, 1, adopted, TRUE));
    DestroyWindow(sheet_);  // the control deletes an adopted font as it goes
    // The window is already gone; clearing the member leaves the fixture no stale handle.
    sheet_ = nullptr;
    LOGFONT probe;
    // GetObject answers 0 for a handle that no longer names an object, which shows that the font
    // was deleted.
    EXPECT_EQ(GetObject(adopted, sizeof probe, &probe), 0);
}

TEST_F(SheetTest, SizesInUnitsAndPixelsAndTextMeasure)
{
    ASSERT_TRUE(SSSetColWidth(sheet_, 2, 12.5));
    int px;
    SSGetColWidthInPixels(sheet_, 2, &px);
    // 12.5 units make 100 pixels, 8 to the unit. Row heights, by contrast, read back as the same
    // number that was set in pixels.
    EXPECT_EQ(px, 100);
    ASSERT_TRUE(SSSetRowHeightInPixels(sheet_, 3, 30));
    double h;
    SSGetRowHeight(sheet_, 3, &h);
    EXPECT_EQ(h, 30);
    SSSetData(sheet_, 2, 1, "abcd");
    SSSetData(sheet_, 2, 2, "ab\nabcdefgh");
    double w;
    ASSERT_TRUE(SSGetMaxTextColWidth(sheet_, 2, &w));
    // The longest line counts, not the whole text: abcdefgh is 8 characters of 8 pixels, plus 4,
    // or 68. The two lines of that cell give the row a height of 2 * 20 = 40.
    EXPECT_EQ(w * SS_COLUNIT_PIXELS, 8 * 8 + 4);
    ASSERT_TRUE(SSGetMaxTextRowHeight(sheet_, 2, &h));
    EXPECT_EQ(h, 2 * (16 + 4));
    EXPECT_FALSE(SSGetMaxTextColWidth(sheet_, 9, &w));
    short vert = 0, horz = 0;
    SSSetBool(sheet_, SSB_HORZSCROLLBAR, FALSE);
    SSGetScrollBarSize(sheet_, &vert, &horz);
    EXPECT_EQ(vert, SS_SCROLLBAR_SIZE);
    EXPECT_EQ(horz, 0);
}

TEST_F(SheetTest, OptionsAnswerTheirPreviousStateAndResetRestoresThem)
{
    // SSSetBool answers the option's former state, not whether the call succeeded: true here means
    // that automatic calculation was on.
    EXPECT_TRUE(SSSetBool(sheet_, SSB_AUTOCALC, FALSE));
    EXPECT_FALSE(SSGetBool(sheet_, SSB_AUTOCALC));
    EXPECT_FALSE(SSSetBool(sheet_, 34, TRUE));
    EXPECT_TRUE(SSGetBool(sheet_, 34));
    EXPECT_FALSE(SSSetBool(sheet_, SSB_COUNT, TRUE));
    SSSetData(sheet_, 1, 1, "x");
    SSSetMaxCols(sheet_, 3);
    ASSERT_TRUE(SSReset(sheet_));
    EXPECT_TRUE(SSGetBool(sheet_, SSB_AUTOCALC));
    EXPECT_FALSE(SSGetBool(sheet_, 34));
    EXPECT_EQ(SSGetMaxCols(sheet_), 500);
    EXPECT_EQ(data(1, 1), "");
}

TEST_F(SheetTest, SelectionAndActiveCellStartEmpty)
{
    // Set to 9 beforehand, so the 0 read afterwards shows that the getter writes its outputs even
    // when there is no active cell.
    SS_COORD c = 9, r = 9, c2, r2;
    EXPECT_FALSE(SSGetActiveCell(sheet_, &c, &r));
    EXPECT_EQ(c, 0);
    EXPECT_FALSE(SSGetSelectBlock(sheet_, &c, &r, &c2, &r2));
    ASSERT_TRUE(SSSetSelectBlock(sheet_, 1, 2, -1, 2));
    ASSERT_TRUE(SSGetSelectBlock(sheet_, &c, &r, &c2, &r2));
    // An end column of -1 is kept as given and not turned into a real column number.
    EXPECT_EQ(c2, -1);
    ASSERT_TRUE(SSSetActiveCell(sheet_, 2, 3));
    ASSERT_TRUE(SSGetActiveCell(sheet_, &c, &r));
    EXPECT_EQ(c, 2);
    EXPECT_EQ(r, 3);
}

TEST_F(SheetTest, EditModeShowsAndKeepsTheEditedText)
{
    SSSetData(sheet_, 1, 1, "hello");
    EXPECT_FALSE(SSSetEditSel(sheet_, 0, 2));
    SSSetActiveCell(sheet_, 1, 1);
    ASSERT_TRUE(SSSetEditMode(sheet_, TRUE));
    // An end of -1 reaches to the end of the text, so for hello the selection ends at 5.
    ASSERT_TRUE(SSSetEditSel(sheet_, 0, -1));
    int a, b;
    SSGetEditSel(sheet_, &a, &b);
    EXPECT_EQ(b, 5);
}

TEST_F(SheetTest, ClipboardCopiesAndPastesTheSelection)
{
    SSSetData(sheet_, 1, 1, "a");
    SSSetData(sheet_, 2, 1, "b");
    SSSetData(sheet_, 1, 2, "c");
    SSSetSelectBlock(sheet_, 1, 1, 2, 2);
    ASSERT_TRUE(SSClipboardCopy(sheet_));
    // One cell is enough as a target: the copied block of two by two spreads from its corner over
    // columns 4 and 5, rows 4 and 5.
    SSSetSelectBlock(sheet_, 4, 4, 4, 4);
    ASSERT_TRUE(SSClipboardPaste(sheet_));
    EXPECT_EQ(data(4, 4), "a");
    EXPECT_EQ(data(5, 4), "b");
    EXPECT_EQ(data(4, 5), "c");
    EXPECT_EQ(data(5, 5), "");
    EXPECT_TRUE(SSGetBool(sheet_, SSB_CHANGEMADE));
}

}  // namespace
}  // namespace spreadtest
