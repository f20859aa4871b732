// Trx_SpreadDialogsTest.cpp - the size dialog, the context menu and the find window, driven by a scripted user.
#include <fpspread_user.h>
#include <gmock/gmock.h>
#include <testkit.h>

#include "SheetFixture.h"
#include "Trx_Texts.h"
#include "common/Trx_PopupMenu.h"
#include "resources/DlgFindReplace_ids.h"
#include "resources/DlgSpreadSize_ids.h"
#include "spreadsheet/DlgFindReplace.h"
#include "spreadsheet/SpreadGridHelpers.h"

namespace sheettest {
namespace {

using testing::HasSubstr;

// ---- The size and header dialog ------------------------------------------------------

class SizeDialogTest : public SheetFixture {
protected:
    // Gives every test a known 3 by 2 sheet with header texts and header sizes. The change mark is
    // cleared last, so that changed() answers only for what the dialog does afterwards.
    void SetUp() override
    {
        SheetFixture::SetUp();
        makeSheet(3, 2);
        const char* heads[] = {"A", "B", "C"};
        for (int c = 1; c <= 3; ++c)
            SSSetData(h(), c, 0, heads[c - 1]);
        SSSetData(h(), 0, 1, "r1");
        SSSetData(h(), 0, 2, "r2");
        SSSetColWidthInPixels(h(), 0, 40);
        SSSetRowHeightInPixels(h(), 0, 20);
        clearChanged();
    }

    // The column preview lays the header texts out along row 1 and the row preview lays them out
    // down column 1, so the caller passes (n, 1) for column n and (1, n) for row n.
    static void typeInPreview(HWND dialog, int previewId, int col, int row, const char* text)
    {
        fpspread_user::TypeIntoCell(GetDlgItem(dialog, previewId), col, row, text);
    }

    // Compares with the values from SetUp, so it is valid only in tests that do not alter the
    // sheet themselves before opening the dialog.
    void expectSheetUnchanged()
    {
        EXPECT_EQ(sheet->getMaxCols(), 3);
        EXPECT_EQ(sheet->getMaxRows(), 2);
        EXPECT_EQ(data(3, 0), "C");
        EXPECT_EQ(colWidth(0), 40);
        EXPECT_FALSE(changed());
    }
};

TEST_F(SizeDialogTest, OkAppliesCountsSizesAndHeaderTexts)
{
    testkit::Script user;
    // The steps are queued before the dialog opens, because the call below returns only once the
    // dialog has closed. The count of 4 must be typed before the preview text "D", since preview
    // column 4 does not exist until then.
    user.type(IDC_SIZE_COLUMNS, "4")
        .type(IDC_SIZE_ROWS, "1")
        .type(IDC_SIZE_ROW_HEIGHT, "30")
        .type(IDC_SIZE_COL_WIDTH, "50")
        .inDialog([](HWND dlg) {
            typeInPreview(dlg, IDC_SIZE_COLUMN_PREVIEW, 4, 1, "D");
            typeInPreview(dlg, IDC_SIZE_ROW_PREVIEW, 1, 1, "first");
        })
        .click(IDOK);
    ASSERT_TRUE(editSheetSizeAndHeaders(sheet.get()));
    EXPECT_EQ(sheet->getMaxCols(), 4);
    EXPECT_EQ(sheet->getMaxRows(), 1);
    // This header was not typed over, so it shows that OK keeps the texts the dialog loaded from
    // the sheet.
    EXPECT_EQ(data(1, 0), "A");
    EXPECT_EQ(data(4, 0), "D");
    EXPECT_EQ(data(0, 1), "first");
    EXPECT_EQ(colWidth(0), 50);
    int height = 0;
    SSGetRowHeightInPixels(h(), 0, &height);
    EXPECT_EQ(height, 30);
    EXPECT_TRUE(changed());
}

TEST_F(SizeDialogTest, PreviewShowsTheSheetAndKeepsTextsWhileTheCountChanges)
{
    testkit::Script user;
    user.inDialog([](HWND dlg) {
            HWND columns = GetDlgItem(dlg, IDC_SIZE_COLUMN_PREVIEW);
            EXPECT_EQ(SSGetMaxCols(columns), 3);
            EXPECT_EQ(SSGetMaxRows(GetDlgItem(dlg, IDC_SIZE_ROW_PREVIEW)), 2);
            EXPECT_EQ(testkit::windowText(GetDlgItem(dlg, IDC_SIZE_COL_WIDTH)), "40");
            // Typed into the last preview column, which then disappears at a count of 2 and
            // returns at 3. The text must survive that round trip and reach the sheet on OK.
            typeInPreview(dlg, IDC_SIZE_COLUMN_PREVIEW, 3, 1, "typed");
        })
        .type(IDC_SIZE_COLUMNS, "2")
        .inDialog([](HWND dlg) { EXPECT_EQ(SSGetMaxCols(GetDlgItem(dlg, IDC_SIZE_COLUMN_PREVIEW)), 2); })
        .type(IDC_SIZE_COLUMNS, "3")
        .click(IDOK);
    ASSERT_TRUE(editSheetSizeAndHeaders(sheet.get()));
    EXPECT_EQ(data(3, 0), "typed");
}

TEST_F(SizeDialogTest, NonNumericCountEmptiesThePreviewUntilANumberReturns)
{
    testkit::Script user;
    // A count that cannot be read as a number shows an empty preview but must not lose the texts:
    // after "3" is typed, column 3 reads "C" again.
    user.type(IDC_SIZE_COLUMNS, "x")
        .inDialog([](HWND dlg) { EXPECT_EQ(SSGetMaxCols(GetDlgItem(dlg, IDC_SIZE_COLUMN_PREVIEW)), 0); })
        .type(IDC_SIZE_COLUMNS, "3")
        .inDialog([](HWND dlg) {
            HWND preview = GetDlgItem(dlg, IDC_SIZE_COLUMN_PREVIEW);
            EXPECT_EQ(SSGetMaxCols(preview), 3);
            char text[8] = {};
            SSGetData(preview, 3, 1, text, sizeof(text));
            EXPECT_STREQ(text, "C");
        })
        .click(IDCANCEL);
    EXPECT_FALSE(editSheetSizeAndHeaders(sheet.get()));
    expectSheetUnchanged();
}

TEST_F(SizeDialogTest, CancelLeavesTheSheet)
{
    testkit::Script user;
    // Both new counts would be valid entries, so only the cancel keeps them from the sheet.
    user.type(IDC_SIZE_COLUMNS, "9").type(IDC_SIZE_ROWS, "0").click(IDCANCEL);
    EXPECT_FALSE(editSheetSizeAndHeaders(sheet.get()));
    expectSheetUnchanged();
}

TEST_F(SizeDialogTest, CountsThatAreNoWholeNumberAreRefused)
{
    testkit::Script user;
    // A refused OK shows a message and leaves the dialog open, which is why the script can go on
    // typing. The negative count and the empty one give one message each, and the final cancel
    // makes the call return false.
    user.type(IDC_SIZE_COLUMNS, "-2")
        .click(IDOK)
        .type(IDC_SIZE_COLUMNS, "3")
        .type(IDC_SIZE_ROWS, "")
        .click(IDOK)
        .click(IDCANCEL);
    EXPECT_FALSE(editSheetSizeAndHeaders(sheet.get()));
    ASSERT_EQ(testkit::messageBoxes().size(), 2u);
    EXPECT_EQ(testkit::messageBoxes()[0].text, std::string(dialString(20801)));
    expectSheetUnchanged();
}

// ---- The context menu -----------------------------------------------------------------

class MenuTest : public SheetFixture {
protected:
    // Column 1 names each row by its original position, so the tests can tell which row moved, was
    // copied or was deleted.
    void SetUp() override
    {
        SheetFixture::SetUp();
        makeSheet(2, 3);
        for (int r = 1; r <= 3; ++r)
            SSSetData(h(), 1, r, ("row " + std::to_string(r)).c_str());
        clearChanged();
    }

    // The order of the kinds is the order of the menu items, and so decides which command id each
    // item gets.
    void setKinds(std::initializer_list<int> kinds)
    {
        AcArray<int> list;
        for (int k : kinds)
            list.append(k);
        sheet->setContextMenu(list);
    }

    // The user right-clicks the sheet; the chosen command arrives afterwards.
    void rightClick()
    {
        sheet->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 30));
        // The command is still waiting in the message queue when the click returns; without this
        // the checks would run before the action.
        trxwin::pumpMessages();
    }
};

TEST_F(MenuTest, SeparatorsTakeNoCommandSlot)
{
    // Kind 1 is the separator. It appears between the two items but uses up no id, so kind 4 gets
    // the second id, 32812, and not the one after it.
    setKinds({2, 1, 4});
    sheet->selectBlock(1, 2, 1, 2);
    testkit::Script user;
    user.answerMenu(32812);
    rightClick();
    ASSERT_EQ(testkit::menusShown().size(), 1u);
    const auto& items = testkit::menusShown()[0].items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].id, 32811u);
    EXPECT_TRUE(items[1].separator);
    EXPECT_EQ(items[2].id, 32812u);
    EXPECT_EQ(items[2].text, "#774");
    // Insert row, copying the row it pushed down, without a header question.
    EXPECT_EQ(sheet->getMaxRows(), 4);
    // The old row 2 moved down to row 3 and the new row 2 is a copy of it, so both read the same
    // and the count goes from 3 to 4.
    EXPECT_EQ(data(1, 2), "row 2");
    EXPECT_EQ(data(1, 3), "row 2");
    EXPECT_TRUE(changed());
}

TEST_F(MenuTest, KindsWithoutAnItemTakeNoSlotEither)
{
    // Kind 12 adds nothing to the menu, so kind 5 takes the first id. It deletes row 1, and the
    // former row 2 moves up.
    setKinds({12, 5});
    sheet->selectBlock(1, 1, 1, 1);
    testkit::Script user;
    user.answerMenu(32811);
    rightClick();
    EXPECT_EQ(testkit::menusShown()[0].items.size(), 1u);
    EXPECT_EQ(sheet->getMaxRows(), 2);
    EXPECT_EQ(data(1, 1), "row 2");
}

TEST_F(MenuTest, InsertingAColumnAsksForItsHeader)
{
    setKinds({6});
    sheet->selectBlock(2, 1, 2, 1);
    testkit::Script user;
    // Picking the item opens a question for the header text, so the script must answer the menu
    // first and then fill in and confirm that dialog.
    user.answerMenu(32811).type(8003, "Weight").click(IDOK);
    rightClick();
    EXPECT_EQ(sheet->getMaxCols(), 3);
    EXPECT_EQ(data(2, Trx_Spread::kHeader), "Weight");
}

TEST_F(MenuTest, CancelledHeaderQuestionKeepsTheProposedName)
{
    setKinds({6});
    sheet->selectBlock(1, 1, 1, 1);
    testkit::Script user;
    // Cancel refuses only the typed name. The column is inserted all the same and keeps the header
    // that was proposed.
    user.answerMenu(32811).click(IDCANCEL);
    rightClick();
    EXPECT_EQ(sheet->getMaxCols(), 3);
    EXPECT_EQ(data(1, Trx_Spread::kHeader), "#171");
}

TEST_F(MenuTest, CheckWithNothingSelectedActsOnTheActiveCell)
{
    setKinds({8, 9});
    sheet->setCheckBoxColumn(2, false, false);
    // The selection is cleared after the check boxes are set up, which leaves the active cell (2,
    // 3) as the only target. Row 2 staying "0" shows that the rest of the column is not checked.
    SSClearSelection(h());
    SSSetActiveCell(h(), 2, 3);
    {
        // The braces end this script before the next one starts, so each right click meets its own
        // answer.
        testkit::Script user;
        user.answerMenu(32811);
        rightClick();
    }
    EXPECT_EQ(value(2, 3), "1");
    EXPECT_EQ(value(2, 2), "0");
    testkit::Script user;
    user.answerMenu(32812);
    rightClick();
    EXPECT_EQ(value(2, 3), "0");
}

TEST_F(MenuTest, EachChoiceDoesItsAction)
{
    setKinds({2, 3, 5, 7});
    testkit::Script user;
    // One answer is used up per right click, in this order. The ids are not consecutive: the first
    // two items have 32811 and 32812, the third and fourth 32816 and 32817.
    user.answerMenu(32811).answerMenu(32812).answerMenu(32816).answerMenu(32817);
    sheet->selectBlock(1, 1, 1, 1);
    rightClick();  // copy
    sheet->selectBlock(2, 3, 2, 3);
    rightClick();  // paste
    EXPECT_EQ(data(2, 3), "row 1");
    sheet->selectBlock(1, 2, 1, 2);
    rightClick();  // delete row
    EXPECT_EQ(sheet->getMaxRows(), 2);
    EXPECT_EQ(data(1, 2), "row 3");
    sheet->selectBlock(1, 1, 1, 1);
    rightClick();  // delete column
    EXPECT_EQ(sheet->getMaxCols(), 1);
    // The pasted "row 1" started in (2, 3), moved up to (2, 2) when row 2 was deleted, and moved
    // left to (1, 2) when column 1 was deleted.
    EXPECT_EQ(data(1, 2), "row 1");
}

TEST_F(MenuTest, F8TogglesTheEditModeWhenAllowed)
{
    sheet->SetFocus();
    // Starts from a known state, so that the first key press must switch the mode on and the
    // second off. Once F8 is disallowed, a third press changes nothing.
    SSSetBool(h(), SSB_EDITMODEPERMANENT, FALSE);
    trxwin::pressKey(VK_F8);
    EXPECT_TRUE(SSGetBool(h(), SSB_EDITMODEPERMANENT));
    trxwin::pressKey(VK_F8);
    EXPECT_FALSE(SSGetBool(h(), SSB_EDITMODEPERMANENT));
    sheet->setF8Allowed(false);
    trxwin::pressKey(VK_F8);
    EXPECT_FALSE(SSGetBool(h(), SSB_EDITMODEPERMANENT));
}

TEST_F(MenuTest, WithoutKindsNoMenuIsShown)
{
    testkit::Script user;
    rightClick();
    EXPECT_TRUE(testkit::menusShown().empty());
}

// ---- The find and replace window ---------------------------------------------------------

class FindTest : public SheetFixture {
protected:
    // Searching for "bc" hits exactly two cells, the second only if case is ignored. The active
    // cell is set to the first of them, because searches start from there.
    void SetUp() override
    {
        SheetFixture::SetUp();
        makeSheet(3, 3);
        SSSetData(h(), 1, 1, "abcd");
        SSSetData(h(), 2, 2, "xBC");
        SSSetActiveCell(h(), 1, 1);
        sheet->SetFocus();
        clearChanged();
    }
    // The find window goes before the base class takes the sheet down. This also runs after tests
    // that have already closed the window or never opened it.
    void TearDown() override
    {
        sheet->destroyFindReplaceDialog();
        SheetFixture::TearDown();
    }

    // The first call of findOrReplaceNext only opens the window and does not search, so the texts
    // can be filled in afterwards. The result can be null, which callers that use it must check.
    DlgFindReplace* open(const char* find, const char* replacement = "")
    {
        sheet->findOrReplaceNext(false);
        DlgFindReplace* w = sheet->findWindow();
        if (w) {
            w->SetDlgItemText(IDC_FIND_TEXT, find);
            w->SetDlgItemText(IDC_REPLACE_TEXT, replacement);
        }
        return w;
    }

    // SendMessage returns only when the handler is done, so the outcome can be checked on the next
    // line.
    void press(DlgFindReplace* w, int id) { w->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

    // Character offsets with the end exclusive: "bc" inside "abcd" gives (1, 3). Both stay -1 if
    // the sheet reports no selection.
    std::pair<int, int> selection()
    {
        int start = -1;
        int end = -1;
        SSGetEditSel(h(), &start, &end);
        return {start, end};
    }
    std::pair<long, long> active()
    {
        SS_COORD c = 0;
        SS_COORD r = 0;
        SSGetActiveCell(h(), &c, &r);
        return {c, r};
    }
};

TEST_F(FindTest, F3OnlyOpensTheWindowAtFirst)
{
    SSSetBool(h(), SSB_EDITMODEPERMANENT, FALSE);
    trxwin::pressKey(VK_F3);
    DlgFindReplace* w = sheet->findWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsWindowVisible());
    EXPECT_TRUE(SSGetBool(h(), SSB_EDITMODEPERMANENT));
    EXPECT_FALSE(SSGetBool(h(), SSB_MOVEACTIVEONFOCUS));
    // With edit mode still off, no hit has been selected, so the first F3 did not start a search.
    EXPECT_FALSE(SSGetEditMode(h()));
    // While one find window exists, a second must be refused.
    EXPECT_FALSE(sheet->createFindReplaceDialog());
}

TEST_F(FindTest, FindNextWalksTheHitsAndWrapsOnlyOnYes)
{
    DlgFindReplace* w = open("bc");
    ASSERT_NE(w, nullptr);
    testkit::Script user;
    user.answerMessageBox(IDNO).answerMessageBox(IDYES);
    press(w, IDOK);
    // The first search includes the active cell itself, otherwise the hit in (1, 1) would be
    // passed over.
    EXPECT_EQ(active(), std::make_pair(1L, 1L));
    EXPECT_EQ(selection(), std::make_pair(1, 3));
    press(w, IDOK);
    EXPECT_EQ(active(), std::make_pair(2L, 2L));
    EXPECT_EQ(selection(), std::make_pair(1, 3));
    EXPECT_TRUE(testkit::messageBoxes().empty());
    // No hit follows (2, 2), so this search asks whether to start again. No returns false and
    // leaves the position; the next call gets Yes and wraps to (1, 1).
    EXPECT_FALSE(w->findNext(true));
    EXPECT_EQ(active(), std::make_pair(2L, 2L));
    EXPECT_TRUE(w->findNext(true));
    EXPECT_EQ(active(), std::make_pair(1L, 1L));
    EXPECT_EQ(testkit::messageBoxes().size(), 2u);
}

TEST_F(FindTest, FindNextGoesOnInsideTheCellBeforeTheNextOne)
{
    SSSetData(h(), 1, 1, "bc-bc");
    DlgFindReplace* w = open("BC");
    ASSERT_NE(w, nullptr);
    press(w, IDOK);
    EXPECT_EQ(active(), std::make_pair(1L, 1L));
    EXPECT_EQ(selection(), std::make_pair(0, 2));
    // The search goes on from the end of the current selection, at offset 2, and so finds the
    // second hit at 3 to 5 before it leaves the cell.
    press(w, IDOK);
    EXPECT_EQ(active(), std::make_pair(1L, 1L));
    EXPECT_EQ(selection(), std::make_pair(3, 5));
    press(w, IDOK);
    EXPECT_EQ(active(), std::make_pair(2L, 2L));
    EXPECT_EQ(selection(), std::make_pair(1, 3));

    // Nothing left to find: Yes starts again at the top and says it found nothing.
    SSSetEditMode(h(), FALSE);
    SSSetData(h(), 1, 1, "none");
    SSSetData(h(), 2, 2, "none");
    testkit::Script user;
    // Two boxes come up in a row: first the question whether to start at the top, then the notice
    // that nothing was found.
    user.answerMessageBox(IDYES).answerMessageBox(IDOK);
    EXPECT_FALSE(w->findNext(true));
    const auto& boxes = testkit::messageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "#1142\n#1143\n");
    EXPECT_EQ(boxes[0].caption, "#1144");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(boxes[1].text, "#1145");
    EXPECT_EQ(boxes[1].caption, "#1146");
}

TEST_F(FindTest, ReplaceRewritesOnlyATextItFound)
{
    // Emptied so that (1, 1) holds the only hit. One press finds and replaces it in a single step,
    // and the second replace has nothing left, asks, and gets No.
    SSSetData(h(), 2, 2, "");
    DlgFindReplace* w = open("bc", "X");
    ASSERT_NE(w, nullptr);
    testkit::Script user;
    user.answerMessageBox(IDNO);
    press(w, IDC_FIND_REPLACE_BUTTON);
    EXPECT_EQ(data(1, 1), "aXd");
    EXPECT_TRUE(changed());
    // No hit is left: the selection the user has is not touched.
    EXPECT_FALSE(w->replace(true));
    // Leaving edit mode stores what the editor holds, so text changed by the failed replace would
    // show up in the cell.
    SSSetEditMode(h(), FALSE);
    EXPECT_EQ(data(1, 1), "aXd");
}

TEST_F(FindTest, ReplaceGoesOnAfterTheTextItInserted)
{
    // The replacement holds the find text: each Replace moves on instead of
    // finding its own insertion again.
    SSSetData(h(), 1, 1, "a a");
    SSSetData(h(), 2, 2, "");
    DlgFindReplace* w = open("A", "aa");
    ASSERT_NE(w, nullptr);
    testkit::Script user;
    user.answerMessageBox(IDNO);
    // "a a" becomes "aa a" with the insertion at 0 to 2 selected. The next search starts at 2 and
    // gives "aa aa"; the third finds nothing behind that, and this brings up the one question.
    ASSERT_TRUE(w->replace(true));
    EXPECT_EQ(selection(), std::make_pair(0, 2));
    ASSERT_TRUE(w->replace(true));
    EXPECT_FALSE(w->replace(true));
    SSSetEditMode(h(), FALSE);
    EXPECT_EQ(data(1, 1), "aa aa");
    EXPECT_EQ(testkit::messageBoxes().size(), 1u);
}

TEST_F(FindTest, ReplaceAllCountsChangedCellsAndLeavesFormulas)
{
    SSSetData(h(), 1, 1, "a");
    // Both letters are replaced, but the report counts cells, so this one adds 1 and the total is
    // 2. The text must be gone through once only, since the replacement contains the find text.
    SSSetData(h(), 2, 2, "a-A");
    // The formula text contains the find text as well, yet a formula cell must be neither
    // rewritten nor counted.
    SSSetFormula(h(), 3, 3, "\"a\"&\"b\"", TRUE);
    DlgFindReplace* w = open("a", "aa");
    ASSERT_NE(w, nullptr);
    testkit::Script user;
    user.answerMessageBox(IDOK);
    press(w, IDC_FIND_REPLACE_ALL);
    EXPECT_EQ(data(1, 1), "aa");
    EXPECT_EQ(data(2, 2), "aa-aa");
    EXPECT_EQ(formula(3, 3), "\"a\"&\"b\"");
    ASSERT_EQ(testkit::messageTexts().size(), 1u);
    EXPECT_EQ(testkit::messageTexts()[0], "#1147 2 #1148");
}

TEST_F(FindTest, NothingToReplaceReportsNone)
{
    DlgFindReplace* w = open("zz", "y");
    ASSERT_NE(w, nullptr);
    testkit::Script user;
    user.answerMessageBox(IDOK);
    EXPECT_EQ(w->replaceAll(), 0);
    EXPECT_EQ(testkit::messageTexts()[0], "#1147 0 #1148");
    EXPECT_EQ(data(1, 1), "abcd");
    // The run itself sets the change mark, even with a count of 0. Only a refused empty find text
    // leaves it clear.
    EXPECT_TRUE(changed());
}

TEST_F(FindTest, AnEmptyFindTextIsRefused)
{
    DlgFindReplace* w = open("", "y");
    ASSERT_NE(w, nullptr);
    testkit::Script user;
    user.answerMessageBox(IDOK).answerMessageBox(IDOK).answerMessageBox(IDOK);
    // All three ways to start a search refuse an empty text before they touch a cell, each with a
    // message of its own.
    EXPECT_FALSE(w->findNext(true));
    EXPECT_FALSE(w->replace(true));
    EXPECT_EQ(w->replaceAll(), 0);
    EXPECT_EQ(testkit::messageBoxes().size(), 3u);
    EXPECT_EQ(data(1, 1), "abcd");
    EXPECT_EQ(data(2, 2), "xBC");
    EXPECT_FALSE(changed());
}

TEST_F(FindTest, F5ReplacesWhileTheWindowIsOpen)
{
    SSSetData(h(), 2, 2, "");
    open("bc", "Y");
    // The key does the work of the Replace button at once, finding and rewriting the one hit in
    // (1, 1).
    trxwin::pressKey(VK_F5);
    SSSetEditMode(h(), FALSE);
    EXPECT_EQ(data(1, 1), "aYd");
}

TEST_F(FindTest, ClosingRestoresTheEditModeItFound)
{
    // Opening forces permanent edit mode on, so the FALSE round proves that closing puts the old
    // value back, and the TRUE round that it does not simply switch it off.
    for (BOOL before : {FALSE, TRUE}) {
        SCOPED_TRACE(before);
        SSSetBool(h(), SSB_EDITMODEPERMANENT, before);
        DlgFindReplace* w = open("bc");
        ASSERT_NE(w, nullptr);
        press(w, IDCANCEL);
        EXPECT_EQ(sheet->findWindow(), nullptr);
        EXPECT_EQ(SSGetBool(h(), SSB_EDITMODEPERMANENT), before);
        // Moving the active cell on focus stays off after the window.
        EXPECT_FALSE(SSGetBool(h(), SSB_MOVEACTIVEONFOCUS));
    }
}

}  // namespace
}  // namespace sheettest
