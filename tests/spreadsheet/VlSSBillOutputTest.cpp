// VlSSBillOutputTest.cpp - bills written into the hidden sheet: growth, widening, column
// kinds, subtotals, pictures, the layout variables and the saved file.
#include <aced.h>
#include <dbtrans.h>
#include <fpspread.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <trx_afxfile.h>
#include <trx_win_loader.h>

#include <filesystem>
#include <memory>

#include "BillPictures.h"
#include "LayoutFixture.h"
#include "TimeAndFileHelpers.h"
#include "Trx_Settings.h"
#include "trx_paths.h"
#include "frame/ModuleFrame.h"
#include "spreadsheet/Trx_Spread.h"
#include "spreadsheet/VlSSBillOutput.h"
#include "spreadsheet/VlSSLayout.h"
#include "tests/support/TestTexts.h"

/// Reaches the bill's live sheet, which the sibling never sees.
class VlSSBillOutputAccess {
public:
    // Null until init has made the sheet. The bill keeps ownership, so the pointer must not be
    // used after the bill is gone.
    static Trx_Spread* sheet(VlSSBillOutput& bill) { return bill.getSSPointer(); }
};

namespace {

using trxtest::cellData;
using trxtest::textsOf;

using testing::ElementsAre;

// Item 0 of the list lands in column 1 when it is passed as a row or as headers.
Trx_StringArray texts(std::initializer_list<const char*> items)
{
    Trx_StringArray list;
    for (const char* item : items)
        list.append(item);
    return list;
}

std::string valueOf(HWND h, int col, int row)
{
    std::string s(static_cast<size_t>(SSGetValueLen(h, col, row)), '\0');
    // The size passed counts the closing null, which falls on the string's own terminator, so the
    // buffer needs no extra byte.
    SSGetValue(h, col, row, s.data(), static_cast<int>(s.size()) + 1);
    return s;
}

SS_CELLTYPE typeOf(HWND h, int col, int row)
{
    SS_CELLTYPE ct;
    SSGetCellType(h, col, row, &ct);
    return ct;
}

COLORREF backOf(HWND h, int col, int row)
{
    COLORREF back = 0;
    COLORREF fore = 0;
    SSGetColor(h, col, row, &back, &fore);
    return back;
}

// Returns just the border's type; 0 means the cell has no border.
WORD borderOf(HWND h, int col, int row)
{
    WORD type = 0;
    WORD style = 0;
    COLORREF color = 0;
    SSGetBorder(h, col, row, &type, &style, &color);
    return type;
}

// Gives each test a saved layout named "Bill", folders for bills and pictures, an empty picture
// log and a fixed clock. The picture source and the transaction are members because bills get
// pointers to them through setVars, and the bills, being locals of the tests, go first.
class BillTest : public sheettest::LayoutFixture {
protected:
    void SetUp() override
    {
        LayoutFixture::SetUp();
        VlSSLayout layout;
        layout.loaded = true;
        layout.defaultFont = "Arial";
        layout.defaultTextHeight = 12;
        // A variable of the layout's own lets the tests see that the bill's variables replace the
        // list instead of being added to it.
        layout.varNames = {"Ignored"};
        layout.varValues = {"replaced by the bill's"};
        ASSERT_TRUE(layout.save("Bill"));
        // Bills are saved below L:\Bills, and a save into a folder that does not exist fails.
        std::filesystem::create_directories(machine("Bills"));
        std::filesystem::create_directories(machine("Pictures"));
        // The log is shared by all tests, so entries of an earlier one would spoil the counts.
        trx::sibling::clearBillPictureLog();
        const CTime when(2026, 3, 5, 14, 7, 0);
        // With the time fixed, the Date variable reads "05 March, 2026 (14:07)" in every run.
        trx::sibling::setCurrentTimeForTests(&when);
        pictures.pictureFolder = "L:\\Pictures\\";
    }

    void TearDown() override
    {
        // Null ends the fixed time, which would otherwise carry over into later tests.
        trx::sibling::setCurrentTimeForTests(nullptr);
        LayoutFixture::TearDown();
    }

    // Fills in what most tests share: the layout "Bill" and one variable, Project, with the value
    // "Hall 3". Each kind belongs to the column at the same place; a list shorter than the headers
    // leaves the last columns without one.
    Acad::ErrorStatus init(VlSSBillOutput& bill, const Trx_StringArray& headers, std::initializer_list<int> kinds,
                           const char* file = "L:\\Bills\\Hall.ss")
    {
        AcArray<int> columnKinds;
        for (int kind : kinds)
            columnKinds.append(kind);
        return bill.init(file, headers, AcArray<int>(), columnKinds, "Bill", texts({"Project"}), texts({"Hall 3"}));
    }

    // Null while the bill has no sheet, so callers that need one must have had a successful init.
    static HWND hOf(VlSSBillOutput& bill)
    {
        Trx_Spread* sheet = VlSSBillOutputAccess::sheet(bill);
        return sheet ? sheet->m_hWnd : nullptr;
    }

    Trx_Bill pictures;
    AcTransaction transaction;
};

// ---- Set-up ---------------------------------------------------------------------

TEST_F(BillTest, InitMakesAHiddenSheetWithOneColumnPerHeader)
{
    VlSSBillOutput bill;
    EXPECT_EQ(VlSSBillOutputAccess::sheet(bill), nullptr) << "the dialog is made by init";
    ASSERT_EQ(init(bill, texts({"Pos", "Name", "Length", "Weight"}), {1, 3, 2, 2}), Acad::eOk);
    Trx_Spread* sheet = VlSSBillOutputAccess::sheet(bill);
    ASSERT_NE(sheet, nullptr);
    HWND h = sheet->m_hWnd;

    EXPECT_EQ(SSGetMaxCols(h), 4);
    // The sheet starts with 11 rows; the growth tests below count from this number.
    EXPECT_EQ(SSGetMaxRows(h), 11);
    EXPECT_EQ(cellData(h, 1, SS_HEADER), "Pos");
    EXPECT_EQ(cellData(h, 4, SS_HEADER), "Weight");
    EXPECT_EQ(SSGetGridType(h), 7);
    EXPECT_EQ(SSGetGridColor(h), 0x323232u);
    // Font and size come from the saved layout, which shows that init has applied it.
    EXPECT_EQ(sheet->fontName(), Trx_String("Arial"));
    EXPECT_EQ(sheet->fontSize(), 12);

    CWnd* dialog = sheet->GetParent();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsWindowVisible());
    EXPECT_EQ(::GetParent(dialog->m_hWnd), adsw_acadMainWnd());
    // Making the hidden dialog must not take the keyboard focus from the main window.
    EXPECT_EQ(::GetFocus(), adsw_acadMainWnd());

    // Fewer headers shrink the sheet from four columns to two, and an empty list of kinds is
    // accepted.
    ASSERT_EQ(init(bill, texts({"A", "B"}), {}), Acad::eOk);
    EXPECT_EQ(VlSSBillOutputAccess::sheet(bill), sheet) << "a second init reuses the sheet";
    EXPECT_EQ(SSGetMaxCols(h), 2);
}

TEST_F(BillTest, WithoutTheHostTemplateThereIsNoSheet)
{
    // This module stands in as the resource source and has no dialog template, so init cannot make
    // its host.
    HINSTANCE bare = trxwin::loadModule("bare", (root_ / "no resources").string());
    gTempResourceOverride.SaveDefaultResource(bare);
    VlSSBillOutput bill;
    EXPECT_EQ(static_cast<int>(init(bill, texts({"A"}), {3})), 337);
    EXPECT_EQ(VlSSBillOutputAccess::sheet(bill), nullptr);
    // Feeding a bill whose init failed must be harmless: rows are dropped, the row counter stays
    // at 0 and the end of the feed reports failure without writing a file.
    bill.onAddRow(texts({"ignored"}));
    bill.onAddSubTotals(texts({"ignored"}), Trx_StringArray(), false, 0);
    EXPECT_EQ(bill.currentRow(), 0);
    EXPECT_EQ(bill.onEndFeed(), Acad::eNotApplicable);
    EXPECT_FALSE(exists("Bills/Hall.ss"));
}

TEST_F(BillTest, DestroyingTheBillDestroysItsHiddenDialog)
{
    auto bill = std::make_unique<VlSSBillOutput>();
    ASSERT_EQ(init(*bill, texts({"A"}), {3}), Acad::eOk);
    // Both handles are fetched while the bill is alive, since there is no way to ask for them
    // after the reset.
    HWND dialog = VlSSBillOutputAccess::sheet(*bill)->GetParent()->m_hWnd;
    HWND sheet = hOf(*bill);
    bill.reset();
    EXPECT_FALSE(::IsWindow(dialog));
    EXPECT_FALSE(::IsWindow(sheet));
}

TEST_F(BillTest, CopiesTakeTheSettingsButNeverTheHost)
{
    VlSSBillOutput bill;
    ASSERT_EQ(init(bill, texts({"A", "B"}), {3, 3}), Acad::eOk);
    bill.onAddRow(texts({"1", "2"}));

    // The copy takes over the row counter and the variables but has no sheet, so the row added to
    // it below is dropped and the counter stays at 1.
    VlSSBillOutput copy(bill);
    EXPECT_EQ(VlSSBillOutputAccess::sheet(copy), nullptr);
    EXPECT_EQ(copy.currentRow(), 1);
    EXPECT_EQ(textsOf(copy.varNames()), textsOf(bill.varNames()));
    copy.onAddRow(texts({"3", "4"}));
    EXPECT_EQ(copy.currentRow(), 1) << "no sheet, nothing written";

    VlSSBillOutput other;
    ASSERT_EQ(init(other, texts({"X"}), {3}), Acad::eOk);
    HWND otherSheet = hOf(other);
    // The target's counter goes from 0 to 1 with the source's state, while its own window stays.
    // Sharing the source's window would have two bills destroy it.
    other = bill;
    EXPECT_EQ(hOf(other), otherSheet) << "assignment keeps the target's own host";
    EXPECT_EQ(other.currentRow(), 1);
    EXPECT_EQ(cellData(hOf(bill), 2, 1), "2");
    // Each of the three objects deletes only its own host at scope end.
}

// ---- Rows ---------------------------------------------------------------------------

TEST_F(BillTest, SheetGrowsInStepsOf100AndIsTrimmedToTheLastRow)
{
    VlSSBillOutput bill;
    ASSERT_EQ(init(bill, texts({"Pos", "Name"}), {1, 3}), Acad::eOk);
    HWND h = hOf(bill);
    std::vector<int> counts;
    for (int r = 1; r <= 250; ++r) {
        bill.onAddRow(texts({std::to_string(r).c_str(), ("part " + std::to_string(r)).c_str()}));
        // These rows lie just before and just after each growth.
        if (r == 11 || r == 12 || r == 112 || r == 113 || r == 213 || r == 214)
            counts.push_back(static_cast<int>(SSGetMaxRows(h)));
    }
    // A row that does not fit makes the sheet grow to that row plus 100: row 12 gives 112, row 113
    // gives 213 and row 214 gives 314.
    EXPECT_THAT(counts, ElementsAre(11, 112, 112, 213, 213, 314));
    EXPECT_EQ(bill.currentRow(), 250);
    EXPECT_EQ(bill.onEndFeed(), Acad::eOk);
    // The end of the feed cuts the spare rows, 314 down to the 250 written.
    EXPECT_EQ(SSGetMaxRows(h), 250);
    // Rows on both sides of the first two growths, plus the first and the last, show that growing
    // loses and shifts nothing.
    for (int r : {1, 11, 12, 112, 113, 250}) {
        EXPECT_EQ(valueOf(h, 1, r), std::to_string(r)) << "row " << r;
        EXPECT_EQ(cellData(h, 2, r), "part " + std::to_string(r)) << "row " << r;
    }
}

TEST_F(BillTest, RowsAfterAGrowthCarryNoColourBorderOrPictureOfTheLastRow)
{
    VlSSBillOutput bill;
    // Only column 1 has a kind: the others keep whatever a row brings.
    ASSERT_EQ(init(bill, texts({"Pos", "Name", "Mass"}), {3}), Acad::eOk);
    bill.setVars(-1, 0, 0, true, true, &pictures, &transaction);
    HWND h = hOf(bill);
    // Bill and transaction are both set, so pictures are on; refusing each one keeps a text row to
    // a single sheet row and the row numbers easy to follow.
    pictures.canPicture = [](const Trx_StringArray&) { return false; };
    for (int r = 1; r <= 10; ++r)
        bill.onAddRow(texts({"p", "n", "m"}));
    bill.onAddSubTotals(texts({"Total", "", "120"}), Trx_StringArray(), false, 0);  // row 11, the last one
    ASSERT_EQ(SSGetMaxRows(h), 11);
    // Row 12 makes the sheet grow to 112 directly after the coloured subtotal in row 11. The loop
    // then stops at row 110, which leaves two rows.
    for (int r = 12; r <= 110; ++r)
        bill.onAddRow(texts({"p", "n", "m"}));
    // Without a filter the picture is made, and text plus picture fill rows 111 and 112 exactly.
    pictures.canPicture = nullptr;
    bill.onAddRow(texts({"pictured", "n", "m"}));  // rows 111 and 112, the last ones
    ASSERT_EQ(SSGetMaxRows(h), 112);
    ASSERT_EQ(bill.currentRow(), 112);
    pictures.canPicture = [](const Trx_StringArray&) { return false; };
    // Row 113 forces the second growth, this time with a picture row as the last one.
    bill.onAddRow(texts({"after", "n", "m"}));
    ASSERT_EQ(SSGetMaxRows(h), 213);

    // The subtotal's own colour proves that there was a format to inherit, so the default colours
    // checked next mean something.
    EXPECT_EQ(backOf(h, 1, 11), 0xFFD1A4u);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(backOf(h, c, 12), SS_COLOR_DEFAULT) << "col " << c;
        EXPECT_EQ(borderOf(h, c, 12), 0) << "col " << c;
        EXPECT_EQ(backOf(h, c, 50), SS_COLOR_DEFAULT) << "col " << c;
    }
    EXPECT_EQ(typeOf(h, 2, 112).Type, SS_TYPE_PICTURE);
    for (int r : {113, 150}) {
        EXPECT_NE(typeOf(h, 1, r).Type, SS_TYPE_PICTURE) << "row " << r;
        EXPECT_NE(typeOf(h, 2, r).Type, SS_TYPE_PICTURE) << "row " << r;
        // The picture spans from column 2 on; a new row that took over the span would hide its
        // texts from column 3 on.
        EXPECT_EQ(SSGetCellSpan(h, 2, r, nullptr, nullptr, nullptr, nullptr), SS_SPAN_NO) << "row " << r;
    }
    EXPECT_EQ(cellData(h, 1, 113), "after");
}

TEST_F(BillTest, AWideRowWidensTheSheetWithEmptyColumns)
{
    VlSSBillOutput bill;
    ASSERT_EQ(init(bill, texts({"A", "B", "C"}), {3, 3, 3}), Acad::eOk);
    HWND h = hOf(bill);
    bill.onAddRow(texts({"1", "2", "3"}));
    // Five texts on a sheet of three columns add columns 4 and 5. Their headers and their cells in
    // the other rows must stay empty.
    bill.onAddRow(texts({"a", "b", "c", "d", "e"}));
    bill.onAddRow(texts({"x"}));
    ASSERT_EQ(SSGetMaxCols(h), 5);
    for (int c : {4, 5}) {
        EXPECT_EQ(cellData(h, c, SS_HEADER), "") << "col " << c;
        EXPECT_EQ(cellData(h, c, 1), "") << "col " << c;
        EXPECT_EQ(cellData(h, c, 3), "") << "col " << c;
    }
    EXPECT_EQ(cellData(h, 3, 1), "3");
    EXPECT_EQ(cellData(h, 5, 2), "e");
    // A row shorter than the sheet leaves its remaining cells empty.
    EXPECT_EQ(cellData(h, 2, 3), "");
}

TEST_F(BillTest, ColumnKindsGiveCellTypesOnlyToTheirColumns)
{
    VlSSBillOutput bill;
    // Four kinds for five columns: 9 is no known kind, and "Extra" has none at all.
    ASSERT_EQ(init(bill, texts({"Count", "Length", "Name", "Other", "Extra"}), {1, 2, 3, 9}), Acad::eOk);
    HWND h = hOf(bill);
    SSSetBorder(h, 5, 1, 31, 1, 0);  // beyond the kinds: kept
    SSSetBorder(h, 4, 1, 31, 1, 0);  // within the kinds: cleared
    bill.onAddRow(texts({"12.345", "12.345", "12.345", "12.345", "12.345"}));

    EXPECT_EQ(typeOf(h, 1, 1).Type, SS_TYPE_NUMBER);
    // Kind 1 shows no decimals and kind 2 shows one, so the same text 12.345 reads 12 in column 1
    // and 12.3 in column 2.
    EXPECT_EQ(valueOf(h, 1, 1), "12");
    EXPECT_EQ(valueOf(h, 2, 1), "12.3");
    EXPECT_EQ(typeOf(h, 3, 1).Type, SS_TYPE_EDIT);
    // Kind 3 makes its own edit cell for up to 200 characters, which tells it apart from the
    // layout's with 100.
    EXPECT_EQ(typeOf(h, 3, 1).MaxLen, 200);
    EXPECT_EQ(typeOf(h, 4, 1).MaxLen, 100) << "an unknown kind keeps the layout's edit cell";
    EXPECT_EQ(valueOf(h, 4, 1), "12.345");
    EXPECT_EQ(borderOf(h, 4, 1), 0);
    EXPECT_EQ(borderOf(h, 5, 1), 31);
}

TEST_F(BillTest, SubtotalsMarkOnlyTheirNonEmptyCells)
{
    VlSSBillOutput bill;
    ASSERT_EQ(init(bill, texts({"Pos", "Name", "Mass"}), {3, 3, 3}), Acad::eOk);
    HWND h = hOf(bill);
    bill.onAddRow(texts({"1", "beam", "40"}));
    bill.onAddSubTotals(texts({"Total", "", "40"}), texts({"ignored"}), true, 3);
    bill.onAddRow(texts({"2", "plate", "5"}));

    ASSERT_EQ(bill.currentRow(), 3);
    EXPECT_EQ(cellData(h, 1, 2), "Total");
    // Columns 1 and 3 hold texts and get the background, the text colour and the border; the empty
    // text in column 2 leaves its cell plain.
    for (int c : {1, 3}) {
        COLORREF back = 0;
        COLORREF fore = 0;
        SSGetColor(h, c, 2, &back, &fore);
        EXPECT_EQ(back, 0xFFD1A4u) << "col " << c;
        EXPECT_EQ(fore, 0x8000000Bu) << "col " << c;
        WORD type = 0;
        WORD style = 0;
        COLORREF color = 0;
        SSGetBorder(h, c, 2, &type, &style, &color);
        EXPECT_EQ(type, 31) << "col " << c;
        EXPECT_EQ(style, 1) << "col " << c;
    }
    EXPECT_EQ(backOf(h, 2, 2), SS_COLOR_DEFAULT);
    EXPECT_EQ(borderOf(h, 2, 2), 0);
    EXPECT_EQ(backOf(h, 1, 3), SS_COLOR_DEFAULT) << "the next row asks for no colour";
}

// ---- Pictures ----------------------------------------------------------------------------

TEST_F(BillTest, APictureTakesTheRowAfterItsRowAndItsFileGoes)
{
    VlSSBillOutput bill;
    ASSERT_EQ(init(bill, texts({"Pos", "Name", "Mass"}), {3, 3, 3}), Acad::eOk);
    // The values differ from each other, so the request log checked below would show arguments
    // that were swapped on the way.
    bill.setVars(5, 7, 9, false, true, &pictures, &transaction);
    pictures.canPicture = [](const Trx_StringArray& row) { return row[0] != Trx_String("B"); };
    HWND h = hOf(bill);

    // Starting the feed opens the picture window once, before any row asks for a picture.
    EXPECT_EQ(bill.onStartFeed(), Acad::eOk);
    EXPECT_THAT(trx::sibling::billPictureLog().opened, ElementsAre(27));
    bill.onAddRow(texts({"A", "beam", "40"}));
    bill.onAddRow(texts({"B", "bolt", "1"}));  // no picture can be made
    bill.onAddRow(texts({"C", "plate", "5"}));

    // A takes rows 1 and 2, B only row 3, and C rows 4 and 5.
    ASSERT_EQ(bill.currentRow(), 5);
    EXPECT_EQ(cellData(h, 1, 1), "A");
    EXPECT_EQ(cellData(h, 1, 3), "B");
    EXPECT_EQ(cellData(h, 1, 4), "C");
    for (int r : {2, 5}) {
        EXPECT_EQ(typeOf(h, 1, r).Type, SS_TYPE_PICTURE) << "the row mark, row " << r;
        EXPECT_EQ(typeOf(h, 2, r).Type, SS_TYPE_PICTURE) << "row " << r;
        EXPECT_FALSE(typeOf(h, 2, r).PictData.empty()) << "the sheet keeps the picture, row " << r;
        SS_COORD cols = 0;
        SS_COORD rows = 0;
        EXPECT_EQ(SSGetCellSpan(h, 2, r, nullptr, nullptr, &cols, &rows), SS_SPAN_ANCHOR);
        // Column 1 keeps the mark of a picture row, so of the three columns two are left for the
        // picture.
        EXPECT_EQ(cols, 2) << "from column 2 to the last";
    }
    EXPECT_NE(typeOf(h, 1, 3).Type, SS_TYPE_PICTURE);

    EXPECT_EQ(pictures.picturesMade, 2);
    EXPECT_TRUE(std::filesystem::is_empty(machine("Pictures"))) << "every picture file is deleted";
    const auto& requests = trx::sibling::billPictureLog().requests;
    // The refused row B was asked for as well: three requests, two pictures made.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].param1, 5);
    EXPECT_EQ(requests[0].param2, 7);
    EXPECT_EQ(requests[0].param3, 9);
    EXPECT_FALSE(requests[0].flag1);
    EXPECT_TRUE(requests[0].flag2);

    EXPECT_EQ(bill.onEndFeed(), Acad::eOk);
    // Ending the feed closes the window that its start opened.
    EXPECT_EQ(trx::sibling::billPictureLog().closed, 1);
}

TEST_F(BillTest, APictureRowIsAsHighAsThePicture)
{
    VlSSBillOutput bill;
    ASSERT_EQ(init(bill, texts({"Pos", "Name"}), {3, 3}), Acad::eOk);
    bill.setVars(-1, 0, 0, true, true, &pictures, &transaction);
    bill.onAddRow(texts({"A", "beam"}));
    int rowHeight = 0;
    // Row 1 holds the texts, so the picture's row is row 2.
    SSGetRowHeightInPixels(hOf(bill), 2, &rowHeight);
    EXPECT_EQ(rowHeight, pictures.pictureHeight);
}

TEST_F(BillTest, PicturesNeedBothBillAndTransaction)
{
    VlSSBillOutput bill;
    ASSERT_EQ(init(bill, texts({"Pos"}), {3}), Acad::eOk);
    // With no transaction the picture source alone is not enough: no window is opened, nothing is
    // requested or closed, and the text row is written as usual.
    bill.setVars(-1, 0, 0, true, true, &pictures, nullptr);
    bill.onStartFeed();
    bill.onAddRow(texts({"A"}));
    EXPECT_EQ(bill.onEndFeed(), Acad::eOk);
    const auto& log = trx::sibling::billPictureLog();
    EXPECT_TRUE(log.opened.empty());
    EXPECT_TRUE(log.requests.empty());
    EXPECT_EQ(log.closed, 0);
    EXPECT_EQ(bill.currentRow(), 1);
}

TEST_F(BillTest, EndFeedWithoutASheetStillClosesThePictureWindow)
{
    VlSSBillOutput bill;
    // init is never called here. The window must be closed although the missing sheet makes the
    // end of the feed report failure; otherwise it would stay open.
    bill.setVars(-1, 0, 0, true, true, &pictures, &transaction);
    EXPECT_EQ(bill.onEndFeed(), Acad::eNotApplicable);
    EXPECT_EQ(trx::sibling::billPictureLog().closed, 1);
}

// ---- End of feed: variables and the saved file ----------------------------------------------

TEST_F(BillTest, VariablesDateTitleAndFileNameComeFirst)
{
    VlSSBillOutput bill;
    ASSERT_EQ(init(bill, texts({"Pos"}), {3}), Acad::eOk);
    bill.onAddRow(texts({"1"}));
    ASSERT_EQ(bill.onEndFeed(), Acad::eOk);
    // The bill puts its own three variables before the caller's, and the layout's "Ignored" is
    // gone.
    EXPECT_THAT(textsOf(bill.varNames()), ElementsAre("Date", "Title", "BillFilename", "Project"));
    EXPECT_THAT(textsOf(bill.varValues()),
                ElementsAre("05 March, 2026 (14:07)", "Hall", "L:\\Bills\\Hall.ss", "Hall 3"));

    VlSSLayout tag;
    // Reading the layout back from the sheet shows that the variables are stored there and not
    // just in the bill.
    tag.readFromSheet(VlSSBillOutputAccess::sheet(bill));
    EXPECT_THAT(tag.varNames, ElementsAre("Date", "Title", "BillFilename", "Project"));
    EXPECT_EQ(tag.defaultFont, "Arial") << "the layout's other settings stay";
}

// One path and the title expected from it. The name becomes part of the test's name, so it may
// hold only letters, digits and underscores.
struct TitleCase {
    const char* name;
    const char* file;
    const char* title;
};

class BillTitleTest : public BillTest, public testing::WithParamInterface<TitleCase> {};

TEST_P(BillTitleTest, TitleIsTheFileTitleAfterItsLastSeparatorByte)
{
    VlSSBillOutput bill;
    ASSERT_EQ(init(bill, texts({"Pos"}), {3}, GetParam().file), Acad::eOk);
    EXPECT_EQ(bill.onEndFeed(), Acad::eOk);
    // Index 1 is the title, after the date; the check keeps a short list from being read past its
    // end.
    ASSERT_GE(bill.varValues().logicalLength, 2);
    EXPECT_EQ(bill.varValues()[1].str(), GetParam().title);
}

// The title starts after the last 0xBF byte and drops only the last extension, so "x.y.ss" gives
// "x.y". Some literals are split because a hex escape takes in every hex digit that follows: \xBF
// written directly before B or C would swallow that letter, while the H of "Hall" ends it by
// itself.
const TitleCase kTitleCases[] = {
    {"PlainName", "L:\\Bills\\Hall 3.ss", "Hall 3"},
    {"OneSeparator", "L:\\Bills\\Job 12\xBFHall.ss", "Hall"},
    {"TwoSeparators",
     "L:\\Bills\\A\xBF"
     "B\xBF"
     "C.ss",
     "C"},
    {"DotsInTheName", "L:\\Bills\\x.y.ss", "x.y"},
};

INSTANTIATE_TEST_SUITE_P(Names, BillTitleTest, testing::ValuesIn(kTitleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BillTest, FailedSaveIsReported)
{
    VlSSBillOutput bill;
    // init succeeds although the folder is missing; the path is put to the test only when the feed
    // ends.
    ASSERT_EQ(init(bill, texts({"Pos"}), {3}, "L:\\No such folder\\Hall.ss"), Acad::eOk);
    bill.onAddRow(texts({"1"}));
    EXPECT_EQ(bill.onEndFeed(), Acad::eNotApplicable);

    // A folder with the bill's own file name blocks the save even though its parent exists.
    std::filesystem::create_directories(machine("Bills/Taken.ss"));
    VlSSBillOutput blocked;
    ASSERT_EQ(init(blocked, texts({"Pos"}), {3}, "L:\\Bills\\Taken.ss"), Acad::eOk);
    EXPECT_EQ(blocked.onEndFeed(), Acad::eNotApplicable) << "a folder stands where the file goes";
}

TEST_F(BillTest, VariablesTheLayoutCannotHoldAreReported)
{
    // The layout's text form separates its fields with 0xA4: a value holding
    // it cannot be kept, whether the caller's or the bill's own title.
    VlSSBillOutput bill;
    // Kinds and variables are given by hand because the fixture's init has "Hall 3" built in.
    AcArray<int> kinds;
    kinds.append(3);
    ASSERT_EQ(bill.init("L:\\Bills\\Hall.ss", texts({"Pos"}), AcArray<int>(), kinds, "Bill", texts({"Project"}),
                        texts({"Hall \xA4 3"})),
              Acad::eOk);
    bill.onAddRow(texts({"1"}));
    EXPECT_EQ(bill.onEndFeed(), Acad::eNotApplicable);
    // Failure to keep the variables must not cost the rows, so the file is written although the
    // status reports an error.
    EXPECT_TRUE(exists("Bills/Hall.ss")) << "the rows are saved all the same";

    VlSSBillOutput titled;
    // The caller's variables are fine this time; the byte gets in through the title and file name,
    // which the bill derives from the path.
    ASSERT_EQ(init(titled, texts({"Pos"}), {3}, "L:\\Bills\\Hall \xA4 3.ss"), Acad::eOk);
    EXPECT_EQ(titled.onEndFeed(), Acad::eNotApplicable);
}

TEST_F(BillTest, ABillOfSomeHundredRowsIsSavedAndReloadsAsWritten)
{
    VlSSBillOutput bill;
    ASSERT_EQ(init(bill, texts({"Pos", "Name", "Count", "Length"}), {3, 3, 1, 2}), Acad::eOk);
    bill.setVars(-1, 0, 0, true, true, &pictures, &transaction);
    bill.onStartFeed();

    // What each sheet row must hold once reloaded: texts, or a picture.
    struct Expected {
        std::vector<std::string> values;
        bool picture = false;
        bool subtotal = false;
    };
    std::vector<Expected> expected;
    // Only rows whose position divides by ten get a picture, so text and picture rows alternate
    // irregularly.
    pictures.canPicture = [](const Trx_StringArray& row) { return std::atoi(row[0].c_str()) % 10 == 0; };
    int total = 0;
    for (int i = 1; i <= 300; ++i) {
        const std::string pos = std::to_string(i);
        // The byte that splits the title in a file name is plain text in a cell and must come back
        // unchanged.
        const std::string name = "part \xBF " + pos;
        const std::string count = std::to_string(i % 7);
        const std::string length = std::to_string(i * 10 + 5) + ".26";
        bill.onAddRow(texts({pos.c_str(), name.c_str(), count.c_str(), length.c_str()}));
        // Column 4 has kind 2 and rounds to one decimal: for i = 1 the text 15.26 must be read
        // back as 15.3.
        expected.push_back({{pos, name, count, std::to_string(i * 10 + 5) + ".3"}});
        // The picture row comes straight after its text row and before any subtotal, so i = 50
        // adds three entries: text, picture, subtotal.
        if (i % 10 == 0)
            expected.push_back({{}, true});
        // The sum is not reset after a subtotal, so each one covers all rows so far; the first,
        // after 25 rows, is 73.
        total += i % 7;
        if (i % 25 == 0) {
            const std::string sum = std::to_string(total);
            bill.onAddSubTotals(texts({"Subtotal", "", sum.c_str(), ""}), Trx_StringArray(), false, 0);
            expected.push_back({{"Subtotal", "", sum, ""}, false, true});
        }
    }
    ASSERT_EQ(bill.onEndFeed(), Acad::eOk);
    // 300 text rows, 30 pictures and 12 subtotals make 342 sheet rows.
    ASSERT_EQ(bill.currentRow(), static_cast<int>(expected.size()));
    ASSERT_TRUE(exists("Bills/Hall.ss"));

    makeHost();
    // The file is loaded into a fresh sheet of one cell, so size, headers and contents can only
    // come from the file.
    makeSheet(1, 1);
    ASSERT_TRUE(SSLoadFromFile(h(), "L:\\Bills\\Hall.ss"));
    ASSERT_EQ(SSGetMaxRows(h()), static_cast<SS_COORD>(expected.size()));
    ASSERT_EQ(SSGetMaxCols(h()), 4);
    EXPECT_EQ(cellData(h(), 4, SS_HEADER), "Length");
    for (size_t i = 0; i < expected.size(); ++i) {
        // Entries count from 0, sheet rows from 1.
        const int row = static_cast<int>(i) + 1;
        const Expected& e = expected[i];
        if (e.picture) {
            EXPECT_EQ(typeOf(h(), 1, row).Type, SS_TYPE_PICTURE) << "row " << row;
            EXPECT_FALSE(typeOf(h(), 2, row).PictData.empty()) << "row " << row;
            // Picture rows carry no expected texts, so comparing them below would read past an
            // empty list.
            continue;
        }
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(valueOf(h(), c, row), e.values[static_cast<size_t>(c - 1)]) << "row " << row << " col " << c;
        // Column 1 is enough to tell the rows apart, because each subtotal has its label there and
        // empty subtotal cells stay uncoloured.
        EXPECT_EQ(backOf(h(), 1, row), e.subtotal ? 0xFFD1A4u : SS_COLOR_DEFAULT) << "row " << row;
    }
    VlSSLayout tag;
    // The variables must have travelled in the saved file as well, since this sheet was never
    // touched by the bill.
    tag.readFromSheet(sheet.get());
    EXPECT_THAT(tag.varValues, ElementsAre("05 March, 2026 (14:07)", "Hall", "L:\\Bills\\Hall.ss", "Hall 3"));
    EXPECT_TRUE(std::filesystem::is_empty(machine("Pictures")));
}

}  // namespace

namespace {

// ---- The shipped example library ----------------------------------------------------------

TEST_F(BillTest, TheExampleBillSettingsGiveFontMarginsAndBitmapsBesideTheSavedBill)
{
    // From here on "Bill" means the example's layout and not the one saved in SetUp.
    gSettings.setLibraryFolder(TRX_SOURCE_DIR "/examples/library");
    // The drive is mapped to the test's own folder, so the saved bill and its bitmaps do not land
    // in the example library.
    trx::paths::mount("B:\\", root_.string());
    VlSSLayout example;
    ASSERT_TRUE(example.load("Bill"));
    EXPECT_EQ(example.defaultFont, "Arial");
    EXPECT_EQ(example.marginLeft, 10);
    EXPECT_FALSE(example.rowHeader);
    // The example's own variables are checked first, so that their absence at the end shows they
    // were replaced.
    EXPECT_THAT(example.varNames, ElementsAre("Company", "Checked"));

    VlSSBillOutput bill;
    ASSERT_EQ(init(bill, texts({"Pos", "Name"}), {1, 3}, "B:\\Bills\\Example.ss"), Acad::eOk);
    bill.onAddRow(texts({"1", "beam"}));
    ASSERT_EQ(bill.onEndFeed(), Acad::eOk);
    // Saving the bill must also put both bitmaps in its folder.
    EXPECT_TRUE(exists("Bills/BillHeader.bmp"));
    EXPECT_TRUE(exists("Bills/BillFooter.bmp"));
    VlSSLayout tag;
    tag.readFromSheet(VlSSBillOutputAccess::sheet(bill));
    // The sheet names the bitmaps without a folder, which fits their place beside the bill.
    EXPECT_EQ(tag.headerFile, "BillHeader.bmp");
    EXPECT_EQ(tag.footerFile, "BillFooter.bmp");
    EXPECT_EQ(tag.marginLeft, 10);
    // Company and Checked have given way to the bill's variables, while the margin and the other
    // layout settings checked above stay.
    EXPECT_THAT(tag.varNames, ElementsAre("Date", "Title", "BillFilename", "Project"));
}

}  // namespace
