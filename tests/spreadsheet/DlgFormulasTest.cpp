// DlgFormulasTest.cpp - the formula evaluator, FROMTABLE, EvaluateSS and ReadSSFile, driven by a scripted user.
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>
#include <trx_host_record.h>
#include <trx_paths.h>
#include <trx_win_user.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SheetFixture.h"
#include "frame/ModuleFrame.h"
#include "resources/DlgFormulas_ids.h"
#include "spreadsheet/DlgFormulas.h"
#include "spreadsheet/EvaluateSS.h"
#include "tests/support/TestTexts.h"

namespace sheettest {
namespace {

using trxtest::cellData;
using trxtest::textsOf;

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Both paths lie on the C: that SetUp maps into the scratch folder, so they name no file on the
// real machine.
constexpr const char* kTable = "C:\\tables\\Profiles.ss";
constexpr const char* kCaller = "C:\\tables\\Caller.ss";

// Compares whole lines of the recorded command line; a line with more text after the wanted one
// does not count.
bool printed(const std::string& line)
{
    for (const std::string& l : trx::host::commandLineLines())
        if (l == line)
            return true;
    return false;
}

bool printedStarting(const std::string& start)
{
    // rfind with position 0 can match only at the very start of the line, so this is a test for a
    // prefix.
    for (const std::string& l : trx::host::commandLineLines())
        if (l.rfind(start, 0) == 0)
            return true;
    return false;
}

/// A drive C: in a fresh folder, the module's resources current for the
/// starters, and a host sheet to write the files the evaluator reads.
class EvaluatorTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        // Gives the resource guard the handle current at this point as the module's, so the
        // starters find their dialog templates.
        gTempResourceOverride.SaveDefaultResource(AfxGetResourceHandle());
        root_ = std::filesystem::temp_directory_path() / ("trx_evaluator_" + std::to_string(getpid()));
        // The folder name has only the process id, so the tests of one run share it; it is emptied
        // here to give each a clean start.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "tables");
        std::filesystem::create_directories(root_ / "Temp");
        // From here on, C:\tables\... leads to the "tables" folder made above.
        trx::paths::setDriveRoot('C', root_.string());
        trx::host::clearRecords();
    }

    void TearDown() override
    {
        SheetFixture::TearDown();
        std::filesystem::remove_all(root_);
        trx::host::clearRecords();
    }

    /// The table FROMTABLE reads: a name column, a whole-number column and a real column.
    void writeTable()
    {
        // Three columns by three rows, with the headers in the header row. The cell types set
        // below matter: the same kind of look-up is reported as long for Count and as double for
        // Weight.
        makeSheet(3, 3);
        SSSetData(h(), 1, SS_HEADER, "Name");
        SSSetData(h(), 2, SS_HEADER, "Count");
        SSSetData(h(), 3, SS_HEADER, "Weight");
        SS_CELLTYPE integer;
        SSSetTypeInteger(h(), &integer, -1000, 1000);
        // The range is given as column and row of its first cell, then of its last: column 2, rows
        // 1 to 3.
        SSSetCellTypeRange(h(), 2, 1, 2, 3, &integer);
        SS_CELLTYPE real;
        SSSetTypeFloat(h(), &real, 0, 2, 0, 1000);
        SSSetCellTypeRange(h(), 3, 1, 3, 3, &real);
        const char* rows[3][3] = {{"IPE 200", "12", "22.4"}, {"HEA 100", "7", "16.7"}, {"Steel", "3", "1.5"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                ASSERT_TRUE(SSSetData(h(), c + 1, r + 1, rows[r][c]));
        ASSERT_TRUE(SSSaveToFile(h(), kTable, FALSE));
    }

    /// A caller sheet whose cell (1,1) holds the formula and B1 a key text.
    /// Setting the formula runs FROMTABLE once without a calling sheet; no
    /// script is active yet, so that evaluator closes at once.
    void writeCaller(const std::string& formula, const char* path = kCaller)
    {
        makeHost();
        makeSheet(4, 2);
        // Saved without automatic calculation, so only the evaluator's own
        // recalculations call FROMTABLE.
        SSSetBool(h(), SSB_AUTOCALC, FALSE);
        // Must come before the formula is set, because the formula names FROMTABLE.
        registerFromTable(sheet.get());
        // Lower case, while the table has "HEA 100"; a look-up with B1 as its key therefore also
        // shows that case does not matter.
        SSSetData(h(), 2, 1, "hea 100");
        ASSERT_TRUE(SSSetFormula(h(), 1, 1, formula.c_str(), TRUE)) << formula;
        ASSERT_TRUE(SSSaveToFile(h(), path, FALSE));
        // Drops what setting the formula recorded, so the tests count only dialogs and lines of
        // their own run.
        trx::host::clearRecords();
        trxwin::clearRecords();
    }

    std::filesystem::path root_;
};

// ---- ReadSSFile -----------------------------------------------------------------------------

TEST_F(EvaluatorTest, ReadSSFileGivesHeadersAndRowsAsDataTexts)
{
    makeSheet(3, 2);
    // Header texts outside ASCII show that the bytes pass through a file unchanged. The second one
    // is split before its "e", which the hex escape would otherwise swallow as a digit.
    const char* heads[] = {"Name",
                           "Gr\xF6\xDF"
                           "e",
                           "Co\xFBt \x80"};
    for (int c = 1; c <= 3; ++c)
        SSSetData(h(), c, SS_HEADER, heads[c - 1]);
    SSSetData(h(), 1, 1, "corner");
    SSSetData(h(), 2, 1, "\xC4pfel");
    SSSetData(h(), 3, 2, "\xA4\xBF");
    // The file holds a formula here, but the row read back must hold its value, "42".
    SSSetFormula(h(), 1, 2, "2*21", TRUE);
    ASSERT_TRUE(SSSaveToFile(h(), "C:\\tables\\Read.ss", FALSE));

    // The outputs start with old content, so the checks below also show that it is replaced and
    // not added to.
    Trx_String corner = "old";
    Trx_StringArray headers;
    headers.append("stale");
    Trx_Array<Trx_StringArray> rows;
    // The path is written in another case than the one used for saving, and must still find the
    // file.
    ReadSSFile("c:\\TABLES\\read.ss", corner, headers, rows);

    EXPECT_EQ(corner.str(), "corner");
    EXPECT_THAT(textsOf(headers), ElementsAre("Name",
                                              "Gr\xF6\xDF"
                                              "e",
                                              "Co\xFBt \x80"));
    ASSERT_EQ(rows.logicalLength, 2);
    // The first data row is part of the rows, so its first cell arrives twice: here and as the
    // corner text. Cells without data come as empty texts, so both rows keep three cells.
    EXPECT_THAT(textsOf(rows[0]), ElementsAre("corner", "\xC4pfel", ""));
    EXPECT_THAT(textsOf(rows[1]), ElementsAre("42", "", "\xA4\xBF"));
    // Checked with ASSERT because the next line reads the first entry.
    ASSERT_EQ(trxwin::dialogsShown().size(), 1u) << "it closes itself without a user";
    EXPECT_EQ(trxwin::dialogsShown()[0].result, IDOK);
}

TEST_F(EvaluatorTest, ReadSSFileOnAFileThatCannotBeLoadedGivesEmptyLists)
{
    std::ofstream(root_ / "tables" / "Bad.ss") << "not a sheet\n";
    // Three ways to fail: no such file, a file that is not a sheet, and an empty path. Each must
    // empty the outputs, which are filled again on every pass.
    for (const char* path : {"C:\\tables\\Missing.ss", "C:\\tables\\Bad.ss", ""}) {
        Trx_String corner = "old";
        Trx_StringArray headers;
        headers.append("stale");
        Trx_Array<Trx_StringArray> rows;
        rows.append(headers);
        ReadSSFile(path, corner, headers, rows);
        EXPECT_EQ(corner.str(), "") << path;
        EXPECT_EQ(headers.logicalLength, 0) << path;
        EXPECT_EQ(rows.logicalLength, 0) << path;
    }
}

// ---- FROMTABLE through a formula ----------------------------------------------------------

struct FromTableCase {
    // Also becomes the suffix of the test name, so it must be unique and made of letters and
    // digits.
    const char* name;
    const char* formula;  ///< in cell (1,1) of the caller
    const char* value;    ///< what (1,1) shows afterwards
    const char* written;  ///< what cell C1 of the caller holds afterwards
    const char* printed;  ///< the result line, or "" for none
};

// Two arguments return a table cell: A3 is "Steel". Four search a key column and return from
// another: Name, Count and "ipe 200" give 12. With three or five, the last argument names a cell
// of the caller that takes the value, so the table's B1, 12, lands in C1 while the formula cell
// stays empty. Names and keys match without regard to case, and whatever is not found gives an
// empty text and no result line.
const FromTableCase kFromTableCases[] = {
    {"CellReferenceGivesString", "FROMTABLE(\"C:\\tables\\Profiles.ss\",A3)", "Steel", "", "Result is string: Steel"},
    {"KeyLookupGivesLong", "FROMTABLE(\"C:\\tables\\Profiles.ss\",\"name\",\"COUNT\",\"ipe 200\")", "12", "",
     "Result is long: 12"},
    {"KeyFromCallingCellGivesDouble", "FROMTABLE(\"C:\\tables\\Profiles.ss\",\"Name\",\"Weight\",B1)", "16.7", "",
     "Result is double: 16.700000"},
    {"NumberKeyMatchesItsText", "FROMTABLE(\"C:\\tables\\Profiles.ss\",\"Count\",\"Name\",7)", "HEA 100", "",
     "Result is string: HEA 100"},
    {"MissingKeyGivesNothing", "FROMTABLE(\"C:\\tables\\Profiles.ss\",\"Name\",\"Count\",\"IPE 300\")", "", "", ""},
    {"MissingColumnGivesNothing", "FROMTABLE(\"C:\\tables\\Profiles.ss\",\"Name\",\"Mass\",\"IPE 200\")", "", "", ""},
    {"MissingTableGivesNothing", "FROMTABLE(\"C:\\tables\\None.ss\",B2)", "", "", ""},
    {"FileNameMustBeText", "FROMTABLE(12,B2)", "", "", ""},
    {"ThreeArgumentsWriteIntoTheCallingCell", "FROMTABLE(\"C:\\tables\\Profiles.ss\",B1,C1)", "", "12", ""},
    {"FiveArgumentsWriteIntoTheCallingCell", "FROMTABLE(\"C:\\tables\\Profiles.ss\",\"Name\",\"Weight\",\"steel\",C1)",
     "", "1.5", ""},
};

// The test framework finds this by argument lookup and prints the case's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const FromTableCase& c, std::ostream* os)
{
    *os << c.name;
}

class FromTableTest : public EvaluatorTest, public testing::WithParamInterface<FromTableCase> {};

TEST_P(FromTableTest, LooksTheValueUpInTheTable)
{
    const FromTableCase& c = GetParam();
    writeTable();
    // The table is written first, since setting the caller's formula already refers to it, and
    // writeCaller ends by clearing the records.
    writeCaller(c.formula);

    // Starts as a text that no case expects, so a step that never ran cannot pass for an empty
    // cell.
    std::string written = "unset";
    testkit::Script user;
    // The caller's set-up evaluates the formula, which opens the table's evaluator first. The
    // first OK goes to that one; the cell is read and the second OK given once the caller's own
    // dialog is reached.
    user.click(IDOK)  // the table's evaluator, opened by the formula
        .inDialog([&](HWND dialog) { written = cellData(GetDlgItem(dialog, IDC_FORMULAS_SHEET), 3, 1); })
        .click(IDOK);
    DlgFormulas dialog;
    // In this mode the value of cell (1,1) is left in evaluatedText when the dialog ends.
    dialog.mode = DlgFormulas::EvaluateCell;
    dialog.fileName = kCaller;
    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(dialog.evaluatedText, c.value);
    EXPECT_EQ(written, c.written);
    if (*c.printed)
        EXPECT_TRUE(printed(c.printed)) << trx::host::commandLineText();
    else
        EXPECT_FALSE(printedStarting("Result is")) << trx::host::commandLineText();
    // The caller and the table's evaluator. The count also holds for the cases that give nothing,
    // so both OK steps find a dialog to close.
    ASSERT_EQ(trxwin::dialogsShown().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Modes, FromTableTest, testing::ValuesIn(kFromTableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EvaluatorTest, TableThatCallsItselfIsRefusedAtTheNestingBound)
{
    // The table's value cell looks itself up: each evaluator recalculates
    // B1, which opens the next one. The formula names no cell, so the
    // control sees no cycle.
    const char* self = "C:\\tables\\Self.ss";
    // The row's own key is "k", so the look-up lands on B1 again, the very cell that holds this
    // formula.
    const char* lookup = "FROMTABLE(\"C:\\tables\\Self.ss\",\"Key\",\"Value\",\"k\")";
    makeSheet(2, 1);
    SSSetBool(h(), SSB_AUTOCALC, FALSE);
    registerFromTable(sheet.get());
    SSSetData(h(), 1, SS_HEADER, "Key");
    SSSetData(h(), 2, SS_HEADER, "Value");
    SSSetData(h(), 1, 1, "k");
    ASSERT_TRUE(SSSetFormula(h(), 2, 1, lookup, TRUE));
    ASSERT_TRUE(SSSaveToFile(h(), self, FALSE));
    // The caller uses the same look-up, so its evaluator starts the chain that Self.ss then
    // continues.
    writeCaller(lookup);

    testkit::Script user;  // no steps: every evaluator is closed as Escape would
    DlgFormulas dialog;
    dialog.mode = DlgFormulas::EvaluateCell;
    dialog.fileName = kCaller;
    dialog.DoModal();

    // The caller's dialog plus one for each permitted level. The call that goes beyond the bound
    // prints its refusal without opening a dialog.
    EXPECT_EQ(trxwin::dialogsShown().size(), 1u + kMaxFromTableDepth);
    int refusals = 0;
    for (const std::string& line : trx::host::commandLineLines())
        refusals += line.rfind("FROMTABLE refused", 0) == 0 ? 1 : 0;
    // Exactly one: only the innermost call is refused, and the outer ones are not tried again
    // while they unwind.
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(dialog.evaluatedText, "");
    // Each nested level must have taken back its calling sheet, or a later evaluation would find a
    // stale one.
    EXPECT_EQ(CallingSheetScope::current(), nullptr);
}

TEST_F(EvaluatorTest, ForegroundJoinIsPartedAtOnce)
{
    writeTable();
    writeCaller("FROMTABLE(\"C:\\tables\\Profiles.ss\",A3)");

    testkit::Script user;
    user.click(IDOK).click(IDOK);  // the table's evaluator, then the caller's
    DlgFormulas dialog;
    dialog.mode = DlgFormulas::EvaluateCell;
    dialog.fileName = kCaller;
    dialog.DoModal();

    // Each evaluator joins the foreground thread's input to take the
    // foreground, and parts again before anything else happens.
    const auto& inputs = trxwin::threadInputs();
    // Two evaluators with a join and a parting each. ASSERT stops the test here on another count,
    // so the loop can read entries in pairs.
    ASSERT_EQ(inputs.size(), 4u);
    for (size_t i = 0; i < inputs.size(); i += 2) {
        EXPECT_TRUE(inputs[i].doAttach) << i;
        EXPECT_FALSE(inputs[i + 1].doAttach) << i;
        // The parting must name the same two threads as its join, or the inputs would stay
        // connected.
        EXPECT_EQ(inputs[i + 1].attach, inputs[i].attach) << i;
        EXPECT_EQ(inputs[i + 1].attachTo, inputs[i].attachTo) << i;
    }
}

TEST_F(EvaluatorTest, RecalculateAfterSetUpStillHasItsCallingSheet)
{
    writeTable();
    // The table's B2 is the count of HEA 100, so 7 is to be written into the caller's C1.
    writeCaller("FROMTABLE(\"C:\\tables\\Profiles.ss\",B2,C1)");

    std::string written;
    testkit::Script user;
    // The first OK closes the table's evaluator of the set-up, which has already filled C1. The
    // cell is then emptied, so the 7 found later can only come from the Recalculate button.
    user.click(IDOK)
        .inDialog([](HWND dialog) { SSSetData(GetDlgItem(dialog, IDC_FORMULAS_SHEET), 3, 1, ""); })
        .click(IDC_FORMULAS_RECALC)
        .click(IDOK)  // the table's evaluator of the recalculation
        .inDialog([&](HWND dialog) { written = cellData(GetDlgItem(dialog, IDC_FORMULAS_SHEET), 3, 1); })
        .click(IDCANCEL);
    DlgFormulas dialog;
    dialog.fileName = kCaller;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Without a calling sheet during the recalculation there would be nowhere to write, and C1
    // would have stayed empty.
    EXPECT_EQ(written, "7");
    EXPECT_EQ(CallingSheetScope::current(), nullptr);
    // The caller once and the table's evaluator twice, for the set-up and for the button.
    EXPECT_EQ(trxwin::dialogsShown().size(), 3u) << trx::host::commandLineText();
}

TEST_F(EvaluatorTest, AutomaticRecalculationAfterAnEditHasItsCallingSheet)
{
    writeTable();
    writeCaller("FROMTABLE(\"C:\\tables\\Profiles.ss\",\"Name\",\"Weight\",B1)");

    std::string first;
    std::string afterEdit;
    testkit::Script user;
    // The file was saved without automatic calculation, so it must be switched on here before an
    // edit can start a look-up by itself.
    user.click(IDOK)  // the table's evaluator of the set-up
        .inDialog([&](HWND d) { first = cellData(GetDlgItem(d, IDC_FORMULAS_SHEET), 1, 1); })
        .check(IDC_FORMULAS_AUTOCALC);
    // The key typed by the user recalculates the look-up by itself.
    testkit::spread::typeIntoCell(user, IDC_FORMULAS_SHEET, 2, 1, "steel");
    user.click(IDOK)  // the table's evaluator of that recalculation
        .inDialog([&](HWND d) { afterEdit = cellData(GetDlgItem(d, IDC_FORMULAS_SHEET), 1, 1); })
        .click(IDCANCEL);
    DlgFormulas dialog;
    dialog.fileName = kCaller;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // B1 holds "hea 100" at first, whose weight is 16.7; typing "steel" over it must bring 1.5
    // without any use of the Recalculate button.
    EXPECT_EQ(first, "16.7");
    EXPECT_EQ(afterEdit, "1.5") << trx::host::commandLineText();
    EXPECT_EQ(CallingSheetScope::current(), nullptr);
    EXPECT_EQ(trxwin::dialogsShown().size(), 3u);
}

// ---- The dialog itself ------------------------------------------------------------------------

TEST_F(EvaluatorTest, EvaluateSSShowsItsTestFileAndTheButtonsWork)
{
    makeSheet(5, 5);
    // With 21 in B1 the first cell shows 42. The formula in D1, B1+1, is the one that the style
    // buttons are expected to copy into A1 as text.
    SSSetData(h(), 2, 1, "21");
    SSSetFormula(h(), 1, 1, "B1*2", TRUE);
    SSSetFormula(h(), 4, 1, "B1+1", TRUE);
    // Saved under the path that EvaluateSS opens by itself, since the starter takes no file name.
    ASSERT_TRUE(SSSaveToFile(h(), TRX_EVALUATE_SS_TEST_FILE, FALSE));
    trx::host::clearRecords();

    struct Shown {
        std::string caption, a1, style, fileText, save, load;
        // Each flag starts as the opposite of what is expected below, so a step that was skipped
        // makes the test fail.
        bool defaultChecked = false, autoChecked = true, recalcEnabled = false, recalcAfterAuto = true;
        std::string resultCell, copiedA1, copiedR1C1;
    } shown;
    const std::string saved = "C:\\tables\\Saved.ss";
    testkit::Script user;
    user.inDialog([&](HWND d) {
            shown.caption = testkit::windowText(d);
            shown.save = testkit::windowText(GetDlgItem(d, IDC_FORMULAS_SAVE));
            shown.load = testkit::windowText(GetDlgItem(d, IDC_FORMULAS_LOAD));
            shown.a1 = testkit::windowText(GetDlgItem(d, IDC_FORMULAS_STYLE_A1));
            shown.fileText = testkit::windowText(GetDlgItem(d, IDC_FORMULAS_FILE));
            shown.defaultChecked = IsDlgButtonChecked(d, IDC_FORMULAS_STYLE_DEFAULT) == BST_CHECKED;
            shown.autoChecked = IsDlgButtonChecked(d, IDC_FORMULAS_AUTOCALC) == BST_CHECKED;
            shown.recalcEnabled = IsWindowEnabled(GetDlgItem(d, IDC_FORMULAS_RECALC)) != FALSE;
            shown.resultCell = cellData(GetDlgItem(d, IDC_FORMULAS_SHEET), 1, 1);
        })
        .check(IDC_FORMULAS_AUTOCALC)
        .inDialog([&](HWND d) {
            // Once recalculation is automatic the button for it must be disabled, while the sheet
            // itself has to report the setting as on.
            shown.recalcAfterAuto = IsWindowEnabled(GetDlgItem(d, IDC_FORMULAS_RECALC)) != FALSE;
            EXPECT_TRUE(SSGetBool(GetDlgItem(d, IDC_FORMULAS_SHEET), SSB_AUTOCALC));
        })
        .click(IDC_FORMULAS_STYLE_A1)
        .inDialog([&](HWND d) { shown.copiedA1 = cellData(GetDlgItem(d, IDC_FORMULAS_SHEET), 1, 1); })
        .click(IDC_FORMULAS_STYLE_R1C1)
        .inDialog([&](HWND d) { shown.copiedR1C1 = cellData(GetDlgItem(d, IDC_FORMULAS_SHEET), 1, 1); })
        .type(IDC_FORMULAS_FILE, "C:\\nowhere\\x.ss")
        .click(IDC_FORMULAS_SAVE)
        .click(IDC_FORMULAS_LOAD)
        .type(IDC_FORMULAS_FILE, saved)
        .click(IDC_FORMULAS_SAVE)
        .click(IDCANCEL);
    // Runs the whole script: the folder "nowhere" does not exist, so the first save and the load
    // after it must fail with a message each, and the dialog must stay usable for the save to a
    // valid path.
    EvaluateSS();

    EXPECT_EQ(shown.caption, "Formulas");
    EXPECT_EQ(shown.save, "Save to File");
    EXPECT_EQ(shown.load, "Load from File");
    EXPECT_EQ(shown.a1, "&A1");
    EXPECT_EQ(shown.fileText, TRX_EVALUATE_SS_TEST_FILE);
    EXPECT_TRUE(shown.defaultChecked);
    EXPECT_FALSE(shown.autoChecked);
    EXPECT_TRUE(shown.recalcEnabled);
    EXPECT_FALSE(shown.recalcAfterAuto);
    EXPECT_EQ(shown.resultCell, "42");
    EXPECT_EQ(shown.copiedA1, "B1+1");
    // The exact spelling in the other style is left open; the text must only differ from the A1
    // form and hold a "C" for the column.
    EXPECT_NE(shown.copiedR1C1, "B1+1");
    EXPECT_THAT(shown.copiedR1C1, HasSubstr("C"));
    EXPECT_TRUE(printed(std::string("Loading spreadsheet:") + TRX_EVALUATE_SS_TEST_FILE));
    EXPECT_TRUE(printed("Save failed"));
    EXPECT_TRUE(printed("Load failed"));
    EXPECT_TRUE(trx::paths::exists(saved));
}

TEST_F(EvaluatorTest, EvaluateSSWithoutItsTestFileKeepsTheEmptySheet)
{
    // Zero is no expected size, so the step must have run for the checks to pass.
    int rows = 0;
    int cols = 0;
    testkit::Script user;
    user.inDialog([&](HWND d) {
        HWND s = GetDlgItem(d, IDC_FORMULAS_SHEET);
        rows = static_cast<int>(SSGetMaxRows(s));
        cols = static_cast<int>(SSGetMaxCols(s));
    });
    EvaluateSS();
    // The size of the sheet that the dialog brings along; a failed load must leave it as it is.
    EXPECT_EQ(rows, 10);
    EXPECT_EQ(cols, 8);
    EXPECT_FALSE(printed("Load failed")) << "the first load is not reported";
}

}  // namespace
}  // namespace sheettest
