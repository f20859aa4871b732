// StandardsRunTest.cpp - calculating standards end to end: Calc cells, child
// standards, the pool of hidden dialogs and the run through a macro
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>
#include <string>

#include <Drawing.h>
#include <Trx_Settings.h>
#include <dbtrans.h>
#include <trx_paths.h>
#include <trx_win_loader.h>

#include <filesystem>

#include "StandardsSheetFixture.h"
#include "frame/ModuleFrame.h"
#include "frame/StandardsTimers.h"
#include "standards/DlgStandardsSS.h"
#include "standards/StartDlgStandardsSS.h"
#include "standards/VlSSDlgsMgr.h"

namespace {

using StandardsRunTest = StandardsSheetFixture;

// Looks a value up by the caller's name for it. A missing name gives -12345, a number no test
// expects, so that it is not mistaken for an empty value, which atof reads as 0.
double valueOf(const VlVarCells& cells, const char* name)
{
    int index = -1;
    if (cells.findVarCell(name, index) != Acad::eOk)
        return -12345;
    return std::atof(cells[index].value.c_str());
}

// Builds the data for running a standard as a child, without macro or transaction. The values are
// bound to the standard's Input and Output variables by position, so the names given here need not
// be those in the file, and results are read back under the names given here.
VlDlgStandardsData childRun(const char* standard, std::initializer_list<VlVarCell> vars)
{
    VlDlgStandardsData data;
    data.mode = VlRunChild;
    data.standardName = standard;
    for (const VlVarCell& v : vars)
        data.varCells.append(v);
    return data;
}

// Cells run row by row, and from left to right within a row. With 3 and 4, A9 gives sum = 7 and B9
// then gives twice = 2*7 = 14, while "early" in row 8 is calculated before "twice" has a result.
TEST_F(StandardsRunTest, CalcCellsInOrderSeeEarlierResults)
{
    // Each entry is column, row and text. The name "a" is also the start of "ab", so replacing it
    // must not touch the longer name. The Local variable takes no value from the caller: four
    // values serve two inputs and two outputs.
    writeStandard("Sum.vls", {{1, 1, "Input"},
                              {1, 2, "Double a"},
                              {2, 2, "Double ab"},
                              {1, 3, "Output"},
                              {1, 4, "Double sum"},
                              {2, 4, "Double twice"},
                              {1, 5, "Local"},
                              {1, 6, "Double early"},
                              {1, 7, "Calc"},
                              {1, 8, "early=twice"},
                              {1, 9, "sum=a+ab"},
                              {2, 9, "twice=2*sum"}});
    VlDlgStandardsData data = childRun("Sum", {var("x", "3", VlInputCell), var("y", "4", VlInputCell),
                                               var("s", "", VlOutputCell), var("t", "", VlOutputCell)});
    ASSERT_TRUE(StartDlgStandardsSS(data));
    EXPECT_DOUBLE_EQ(valueOf(data.varCells, "s"), 7.0);
    EXPECT_DOUBLE_EQ(valueOf(data.varCells, "t"), 14.0);
    EXPECT_TRUE(messageTexts().empty());
}

// Names in an equation become addresses in list order, case ignored: an
// address put in for an earlier name that is written like a later name's
// cell is replaced once more; a name written like a cell no variable has
// is just a name; names with blanks are replaced as they stand.
TEST_F(StandardsRunTest, NamesBecomeAddressesInListOrder)
{
    writeStandard("Again.vls", {{1, 1, "Input"},
                                {1, 2, "Double x"},
                                {1, 3, "Output"},
                                {1, 4, "Double A2"},
                                {2, 4, "Double y"},
                                {1, 5, "Calc"},
                                {1, 6, "y=X*1"}});
    VlDlgStandardsData again =
        childRun("Again", {var("x", "3", VlInputCell), var("a", "10", VlOutputCell), var("y", "", VlOutputCell)});
    ASSERT_TRUE(StartDlgStandardsSS(again));
    EXPECT_DOUBLE_EQ(valueOf(again.varCells, "y"), 10.0) << "x became A2, the cell of x, then A4, the cell of A2";

    // The variable called B9 has its value in A2, and no variable lives in the real cell B9. The
    // equation must therefore become A2*2, which is 4*2 = 8.
    writeStandard(
        "CellName.vls",
        {{1, 1, "Input"}, {1, 2, "Double B9"}, {1, 3, "Output"}, {1, 4, "Double y"}, {1, 5, "Calc"}, {1, 6, "y=b9*2"}});
    VlDlgStandardsData cellName = childRun("CellName", {var("b", "4", VlInputCell), var("y", "", VlOutputCell)});
    ASSERT_TRUE(StartDlgStandardsSS(cellName));
    EXPECT_DOUBLE_EQ(valueOf(cellName.varCells, "y"), 8.0);

    // The equation writes the name in capitals, blank included; it still stands for A2 and gives
    // 5*3 = 15.
    writeStandard("Blanks.vls", {{1, 1, "Input"},
                                 {1, 2, "Double my width"},
                                 {1, 3, "Output"},
                                 {1, 4, "Double y"},
                                 {1, 5, "Calc"},
                                 {1, 6, "y=MY WIDTH*3"}});
    VlDlgStandardsData blanks = childRun("Blanks", {var("w", "5", VlInputCell), var("y", "", VlOutputCell)});
    ASSERT_TRUE(StartDlgStandardsSS(blanks));
    EXPECT_DOUBLE_EQ(valueOf(blanks.varCells, "y"), 15.0);
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(StandardsRunTest, LongTextsAndResultsAreReadWhole)
{
    // A long text before the markers, a long equation and a long result.
    std::string sum = "sum=a";
    // The added zeros only make the equation long: 5 characters, then 300, then the final 2, so
    // 307 in all.
    for (int i = 0; i < 150; ++i)
        sum += "+0";
    // This last term shows whether the end was read: with a = 2 the whole equation gives 3, one
    // cut short would not.
    sum += "+1";
    const std::string label(300, 'x');
    const std::string labelCalc = "label=\"" + label + "\"";
    const std::string note(300, '-');
    // The note in row 1 comes before the Input marker, so the markers are found by their text and
    // not by a fixed row.
    writeStandard("Long.vls", {{1, 1, note.c_str()},
                               {1, 2, "Input"},
                               {1, 3, "Double a"},
                               {1, 4, "Output"},
                               {1, 5, "Double sum"},
                               {2, 5, "String label"},
                               {1, 6, "Calc"},
                               {1, 7, sum.c_str()},
                               {2, 7, labelCalc.c_str()}});
    VlDlgStandardsData data = childRun(
        "Long", {var("x", "2", VlInputCell), var("s", "", VlOutputCell), var("l", "", VlOutputCell, VlStringType)});
    ASSERT_TRUE(StartDlgStandardsSS(data));
    EXPECT_DOUBLE_EQ(valueOf(data.varCells, "s"), 3.0);
    int index = -1;
    ASSERT_EQ(data.varCells.findVarCell("l", index), Acad::eOk);
    EXPECT_EQ(data.varCells[index].value.str(), label);
    EXPECT_TRUE(messageTexts().empty());
}

// The first equation sets a name that is not declared, the second uses one. Both fail their own
// cell only: the run still succeeds and y keeps the 5 it came with.
TEST_F(StandardsRunTest, UndeclaredNameFailsWithMessageOnlyWhenEnabled)
{
    writeStandard("Bad.vls", {{1, 1, "Input"},
                              {1, 2, "Double a"},
                              {1, 3, "Output"},
                              {1, 4, "Double b"},
                              {1, 5, "Calc"},
                              {1, 6, "nothere=a+1"},
                              {1, 7, "b=a+unknown"}});
    VlDlgStandardsData data = childRun("Bad", {var("x", "1", VlInputCell), var("y", "5", VlOutputCell)});
    ASSERT_TRUE(StartDlgStandardsSS(data));
    EXPECT_DOUBLE_EQ(valueOf(data.varCells, "y"), 5.0) << "failing cells change nothing";
    EXPECT_TRUE(messageTexts().empty());

    // The same data can be run again because the failed cells left it as it was. Now each of the
    // two failing cells brings one message.
    gSettings.showStandardsErrors = true;
    ASSERT_TRUE(StartDlgStandardsSS(data));
    ASSERT_EQ(messageTexts().size(), 2u);
    // Searching backwards from position 0 can only match at the start, so this tests how the
    // message begins. The equation still has its name a, because the unknown target stops it
    // before names are replaced.
    EXPECT_EQ(messageTexts()[0].rfind("The following equation failed:\nnothere = a+1\n"
                                      "Spreadsheet : L:\\Connection Standards\\Bad.vls (line: 6)\n",
                                      0),
              0u)
        << messageTexts()[0];
    // Here the target b is known, so a has already become A2 when the unknown name makes the
    // equation fail.
    EXPECT_NE(messageTexts()[1].find("b = A2+unknown"), std::string::npos) << messageTexts()[1];
}

// "A" repeats "a" since case is ignored. The three values are bound while the duplicate is still
// in the list, so y belongs to it and z to r. Dropping it before binding would shift the values,
// and 2*10 = 20 would land in the wrong one.
TEST_F(StandardsRunTest, DuplicatesReportedAlwaysAndDroppedBeforeOutputsGoBack)
{
    writeStandard("Dup.vls", {{1, 1, "Input"},
                              {1, 2, "Double a"},
                              {2, 2, "Double A"},
                              {1, 3, "Output"},
                              {1, 4, "Double r"},
                              {1, 5, "Calc"},
                              {1, 6, "r=a*10"}});
    VlDlgStandardsData data =
        childRun("Dup", {var("x", "2", VlInputCell), var("y", "9", VlInputCell), var("z", "", VlOutputCell)});
    ASSERT_TRUE(StartDlgStandardsSS(data));
    EXPECT_DOUBLE_EQ(valueOf(data.varCells, "z"), 20.0) << "the output goes to the argument it was bound to";
    // The setting for standards errors is not switched on here, and the message about duplicates
    // comes all the same.
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_EQ(messageTexts()[0],
              "There were duplicate variable names found in the standards file "
              "L:\\Connection Standards\\Dup.vls.\nThe duplicates will be ignored. Please correct this "
              "file.\nDuplicate variable names:\n\nA");
}

// Provides one child that doubles its input. It lies in the Childs folder, while standards in the
// folder above call it as plain Twice.vls, so the lookup has to try that folder too.
class ChildStandardsTest : public StandardsSheetFixture {
protected:
    void SetUp() override
    {
        StandardsSheetFixture::SetUp();
        writeStandard("Childs/Twice.vls", {{1, 1, "Input"},
                                           {1, 2, "Double in"},
                                           {1, 3, "Output"},
                                           {1, 4, "Double out"},
                                           {1, 5, "Calc"},
                                           {1, 6, "out=in*2"}});
    }
};

TEST_F(ChildStandardsTest, ChildResultsReachOutputsOnly)
{
    // The first call, with the file name in quotes, puts 5*2 = 10 in r. The last one has no quotes
    // and hands over the Local variable l in the place of the child's output; r must still be 10
    // after it.
    writeStandard("Parent.vls", {{1, 1, "Input"},
                                 {1, 2, "Double a"},
                                 {1, 3, "Output"},
                                 {1, 4, "Double r"},
                                 {1, 5, "Local"},
                                 {1, 6, "Double l"},
                                 {1, 7, "Calc"},
                                 {1, 8, "CallChild(\"Twice.vls\", a, r)"},
                                 {1, 9, "l=0"},
                                 {1, 10, "r=CallChild(Twice.vls,a,l)"}});
    VlDlgStandardsData data = childRun("Parent", {var("x", "5", VlInputCell), var("y", "", VlOutputCell)});
    ASSERT_TRUE(StartDlgStandardsSS(data));
    EXPECT_DOUBLE_EQ(valueOf(data.varCells, "y"), 10.0);
    EXPECT_TRUE(messageTexts().empty());
}

// Five calls that are each refused: no arguments, a file name without its extension, an undeclared
// argument, a standard calling itself, and an Input variable in the place of the child's output.
// Each brings one message, and y keeps its 1.
TEST_F(ChildStandardsTest, BadCallsFailTheirCell)
{
    gSettings.showStandardsErrors = true;
    writeStandard("Calls.vls", {{1, 1, "Input"},
                                {1, 2, "Double a"},
                                {1, 3, "Output"},
                                {1, 4, "Double r"},
                                {1, 5, "Calc"},
                                {1, 6, "CallChild(Twice.vls)"},
                                {1, 7, "CallChild(Twice, a, r)"},
                                {1, 8, "CallChild(Twice.vls, a, nothere)"},
                                {1, 9, "CallChild(Calls.vls, a, r)"},
                                {1, 10, "CallChild(Twice.vls, r, a)"}});
    VlDlgStandardsData data = childRun("Calls", {var("x", "5", VlInputCell), var("y", "1", VlOutputCell)});
    ASSERT_TRUE(StartDlgStandardsSS(data));
    EXPECT_DOUBLE_EQ(valueOf(data.varCells, "y"), 1.0);
    EXPECT_EQ(messageTexts().size(), 5u);
}

// A calls B, and B calls A while A is still running. Only that inner cell is refused; B goes on to
// its next row and gives 5+1 = 6, which A passes up to y.
TEST_F(ChildStandardsTest, IndirectCycleRefused)
{
    gSettings.showStandardsErrors = true;
    writeStandard("A.vls", {{1, 1, "Input"},
                            {1, 2, "Double a"},
                            {1, 3, "Output"},
                            {1, 4, "Double r"},
                            {1, 5, "Calc"},
                            {1, 6, "CallChild(Childs\\B.vls, a, r)"}});
    writeStandard("Childs/B.vls", {{1, 1, "Input"},
                                   {1, 2, "Double a"},
                                   {1, 3, "Output"},
                                   {1, 4, "Double r"},
                                   {1, 5, "Calc"},
                                   {1, 6, "CallChild(A.vls, a, r)"},
                                   {1, 7, "r=a+1"}});
    VlDlgStandardsData data = childRun("A", {var("x", "5", VlInputCell), var("y", "", VlOutputCell)});
    ASSERT_TRUE(StartDlgStandardsSS(data));
    // B refuses to call A again and still computes its own cell.
    EXPECT_DOUBLE_EQ(valueOf(data.varCells, "y"), 6.0);
    // One message, from B: the cell in A succeeded, because a failing cell in a child does not
    // make the child's run fail.
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_NE(messageTexts()[0].find("B.vls (line: 6)"), std::string::npos) << messageTexts()[0];
}

TEST_F(ChildStandardsTest, DeepChainStopsAtTheDepthLimit)
{
    gSettings.showStandardsErrors = true;
    // Three levels more than allowed, so the limit is reached well before the last file.
    const int depth = VlStandardsSS::kMaxChildDepth + 3;
    for (int i = 0; i <= depth; ++i) {
        const std::string name = "Chain/D" + std::to_string(i) + ".vls";
        // Each standard names the next one without the Chain folder, so a child is also looked for
        // beside the standard that calls it.
        const std::string call = "CallChild(D" + std::to_string(i + 1) + ".vls, a, r)";
        // The last file alone computes something. If the chain got that far, its r=a would carry
        // the 5 all the way back to y.
        if (i < depth)
            writeStandard(name, {{1, 1, "Input"},
                                 {1, 2, "Double a"},
                                 {1, 3, "Output"},
                                 {1, 4, "Double r"},
                                 {1, 5, "Calc"},
                                 {1, 6, call.c_str()}});
        else
            writeStandard(name, {{1, 1, "Input"},
                                 {1, 2, "Double a"},
                                 {1, 3, "Output"},
                                 {1, 4, "Double r"},
                                 {1, 5, "Calc"},
                                 {1, 6, "r=a"}});
    }
    VlDlgStandardsData data = childRun("Chain\\D0", {var("x", "5", VlInputCell), var("y", "1", VlOutputCell)});
    ASSERT_TRUE(StartDlgStandardsSS(data));
    EXPECT_DOUBLE_EQ(valueOf(data.varCells, "y"), 1.0) << "the deepest standards never ran";
    ASSERT_EQ(messageTexts().size(), 1u);
    // The first standard counts as a level. With a limit of 4, for example, D0 to D3 would run and
    // D3 would be the one whose call is refused. The levels above it report nothing.
    const std::string refusing = "D" + std::to_string(VlStandardsSS::kMaxChildDepth - 1) + ".vls (line: 6)";
    EXPECT_NE(messageTexts()[0].find(refusing), std::string::npos) << messageTexts()[0];
}

TEST_F(ChildStandardsTest, PoolReusesDialogsAndGrowsForChildren)
{
    // The pool is global and may hold dialogs from earlier tests, which would upset the counts
    // below.
    gSSDlgsMgr.destroyAll();
    VlDlgStandardsData data = childRun("Childs\\Twice", {var("x", "1", VlInputCell), var("y", "", VlOutputCell)});
    ASSERT_TRUE(StartDlgStandardsSS(data));
    // The second run takes the dialog the first one gave back, so the pool stays at one.
    ASSERT_TRUE(StartDlgStandardsSS(data));
    EXPECT_EQ(gSSDlgsMgr.length(), 1);

    writeStandard("Parent.vls", {{1, 1, "Input"},
                                 {1, 2, "Double a"},
                                 {1, 3, "Output"},
                                 {1, 4, "Double r"},
                                 {1, 5, "Calc"},
                                 {1, 6, "CallChild(Twice.vls, a, r)"}});
    VlDlgStandardsData parent = childRun("Parent", {var("x", "1", VlInputCell), var("y", "", VlOutputCell)});
    // The parent keeps its dialog while the child runs, so two are needed at the same time. Both
    // must be free again afterwards.
    ASSERT_TRUE(StartDlgStandardsSS(parent));
    EXPECT_EQ(gSSDlgsMgr.length(), 2);
    EXPECT_FALSE(gSSDlgsMgr.isInUse(0));
    EXPECT_FALSE(gSSDlgsMgr.isInUse(1));

    // An address the pool did not hand out. It does not point to a dialog, so releaseDlg may only
    // compare it with its own list before answering eNotApplicable.
    DlgStandardsSS* foreign = reinterpret_cast<DlgStandardsSS*>(&data);
    EXPECT_EQ(gSSDlgsMgr.releaseDlg(foreign), Acad::eNotApplicable);

    {
        // The copy lists the same dialogs but does not own them, so its destructor at the closing
        // brace must leave them alone.
        VlSSDlgsMgr copy(gSSDlgsMgr);
        EXPECT_EQ(copy.length(), 2);
    }
    EXPECT_EQ(gSSDlgsMgr.length(), 2);
    EXPECT_NE(gSSDlgsMgr.dialogAt(0)->GetSafeHwnd(), nullptr) << "a copy does not destroy the pool's dialogs";

    // A copy handed back to the pool leaves its dialogs alive and owned.
    {
        VlSSDlgsMgr saved(gSSDlgsMgr);
        // Assigning a copy back must not turn the pool into a mere view: ownership stays with the
        // pool while "saved" and "view" go out of scope.
        gSSDlgsMgr = saved;
        VlSSDlgsMgr view;
        view = gSSDlgsMgr;
    }
    ASSERT_EQ(gSSDlgsMgr.length(), 2);
    // The window handle is kept because the dialog object cannot be asked any more once
    // destroyAll() has run.
    const HWND first = gSSDlgsMgr.dialogAt(0)->GetSafeHwnd();
    EXPECT_TRUE(IsWindow(first));
    EXPECT_TRUE(StartDlgStandardsSS(parent));
    EXPECT_EQ(gSSDlgsMgr.length(), 2);
    gSSDlgsMgr.destroyAll();
    EXPECT_FALSE(IsWindow(first)) << "the pool still owns the dialogs it made";
}

// A dialog whose window could not be created must not stay in the pool, or a later run would pick
// it up.
TEST_F(ChildStandardsTest, DialogWithoutWindowIsNotPooled)
{
    // The pool has to be empty here: a dialog left from before would be reused, and no window
    // would have to be created.
    gSSDlgsMgr.destroyAll();
    HINSTANCE bare = trxwin::loadModule("bare", (root_ / "no resources").string());
    // Dialog templates are now looked up in a module without resources, so creating the window
    // fails and the run returns false.
    gTempResourceOverride.SaveDefaultResource(bare);
    VlDlgStandardsData data = childRun("Childs\\Twice", {var("x", "1", VlInputCell), var("y", "", VlOutputCell)});
    EXPECT_FALSE(StartDlgStandardsSS(data));
    EXPECT_EQ(gSSDlgsMgr.length(), 0);

    // With the real resources back the same data runs, which shows that the failure left nothing
    // behind.
    useModuleResources();
    EXPECT_TRUE(StartDlgStandardsSS(data));
    EXPECT_EQ(gSSDlgsMgr.length(), 1);
    gSSDlgsMgr.destroyAll();
}

TEST_F(ChildStandardsTest, OtherModesLoadOnlyAndFailuresLeaveDataAlone)
{
    VlDlgStandardsData data = childRun("Childs\\Twice", {var("x", "1", VlInputCell), var("y", "7", VlOutputCell)});
    // Any mode other than VlRunChild without a macro would do for the point made here: the file is
    // loaded and the run succeeds, but nothing is calculated, so y keeps its 7.
    data.mode = 2;
    ASSERT_TRUE(StartDlgStandardsSS(data));
    EXPECT_DOUBLE_EQ(valueOf(data.varCells, "y"), 7.0);

    data.mode = VlRunChild;
    // Twice.vls declares two variables and now gets one value. The run must fail without changing
    // the values or the generated names it was given.
    data.varCells.removeAt(1);  // too few values for the child
    data.genVarNames.append("gen_kept");
    VlDlgStandardsData before = data;
    EXPECT_FALSE(StartDlgStandardsSS(data));
    EXPECT_EQ(data.varCells.length(), 1);
    EXPECT_EQ(data.genVarNames.logicalLength, 1);
    EXPECT_DOUBLE_EQ(valueOf(data.varCells, "x"), 1.0);

    data.standardName = "Missing";
    EXPECT_FALSE(StartDlgStandardsSS(data));
}

TEST_F(StandardsRunTest, MacroRunReadsMapsAndWritesBack)
{
    writeStandard("Plate.vls", {{1, 1, "Input"},
                                {1, 2, "Double thick"},
                                {1, 3, "Output"},
                                {1, 4, "Double width"},
                                {1, 5, "Calc"},
                                {1, 6, "width=STDSIZEWITHTOLERANCE(\"sizes.txt\",10,thick*10+gen_extra,20,50)"}});
    writeStandardsFile("Data/sizes.txt", "100\n160\n200\n");
    // The literal is split after \x95 because a hexadecimal escape takes in every hex digit that
    // follows, and the D of "Distance" is one. Joined, the two would read as a single, different
    // escape.
    writeStandardsFile("Plate.map",
                       "Mapping version 1.0\r\n"
                       "KEY1=thick\x83Plates\x95"
                       "Distance t\xBF"
                       "width\x83Plates\x95"
                       "Distance w\r\n");
    VlDlgStandardsData data;
    // The key picks the KEY1 line of the map, which ties thick to the macro's t and width to its
    // w.
    ASSERT_EQ(data.initialize(macro_, "Plate", "KEY1", macro_->macroData()), Acad::eOk);
    AcTransaction* transaction = reinterpret_cast<AcTransaction*>(&data);
    data.transaction = transaction;
    // Names and values are two parallel lists, so each name needs its value at the same index. The
    // equation uses gen_extra like a variable, here as 30.
    data.genVarNames.append("gen_extra");
    data.genVarValues.append("30");
    ASSERT_TRUE(StartDlgStandardsSS(data));
    EXPECT_DOUBLE_EQ(valueOf(data.varCells, "width"), 160.0);
    // Other values may be written too, so the whole record is searched for w. The value is
    // compared as a number because its text form does not matter.
    bool written = false;
    for (const DrawingWrite& w : drawingWrites())
        written = written || (w.name == "w" && std::atof(w.value.c_str()) == 160.0);
    EXPECT_TRUE(written);

    VlDlgStandardsData noTransaction = data;
    // A run through a macro needs a transaction; the same data without one is refused.
    noTransaction.transaction = nullptr;
    EXPECT_FALSE(StartDlgStandardsSS(noTransaction));
}

// The group name is what follows "Module." in the key, whatever the case of that word. Only this
// first part is cut off, so "module.a.b" gives "a.b". A key without it gives an empty group and
// also clears the one from the call before.
TEST(VlDlgStandardsDataTest, InitializeTakesTheModuleGroupFromTheKey)
{
    VlDlgStandardsData data;
    auto* macro = reinterpret_cast<Trx_DbMacro*>(&data);
    auto* macroData = reinterpret_cast<MacroData*>(&data);
    // Without a macro nothing may be stored, so the standard's name is still empty after the
    // refusal.
    EXPECT_EQ(data.initialize(nullptr, "S", "Module.Frame", macroData), Acad::eNotApplicable);
    EXPECT_EQ(data.standardName.str(), "");
    ASSERT_EQ(data.initialize(macro, "S", "Module.Frame", macroData), Acad::eOk);
    EXPECT_EQ(data.moduleGroupName.str(), "Frame");
    ASSERT_EQ(data.initialize(macro, "S", "module.a.b", macroData), Acad::eOk);
    EXPECT_EQ(data.moduleGroupName.str(), "a.b");
    ASSERT_EQ(data.initialize(macro, "S", "KEY", macroData), Acad::eOk);
    EXPECT_EQ(data.moduleGroupName.str(), "");
}

}  // namespace

namespace {

// The entry takes no arguments and runs a fixed path on drive C. That drive is pointed at a folder
// of the test, so the real disk is not touched; until the file is written there the run must fail.
TEST_F(StandardsRunTest, DeveloperEntryRunsItsFixedFileThroughThePathService)
{
    std::filesystem::path drive = root_ / "drive_c";
    std::filesystem::create_directories(drive / "a" / "a" / "a");
    trx::paths::setDriveRoot('C', drive.string());
    EXPECT_FALSE(StartDlgStandardsSStest());

    writeStandardAt("C:\\a\\a\\a\\test.vls", {{1, 1, "Input"},
                                              {1, 2, "String Column"},
                                              {2, 2, "Double Thickness"},
                                              {1, 3, "Output"},
                                              {1, 4, "Double Width"},
                                              {2, 4, "Double Length"},
                                              {1, 5, "Calc"},
                                              {1, 6, "Width=Thickness*3"}});
    EXPECT_TRUE(StartDlgStandardsSStest());
    // The run's own data stays with the pooled dialog it ran in.
    const DlgStandardsSS* ran = nullptr;
    // The entry hands no data back, so the dialog is found in the pool by the path it ran, which
    // the entry writes with a small drive letter.
    for (int i = 0; i < gSSDlgsMgr.length(); ++i)
        if (gSSDlgsMgr.dialogAt(i)->m_data.standardName == Trx_String("c:\\a\\a\\a\\test.vls"))
            ran = gSSDlgsMgr.dialogAt(i);
    ASSERT_NE(ran, nullptr);
    // The entry's own thickness is 10, which gives 10*3 = 30.
    EXPECT_DOUBLE_EQ(valueOf(ran->m_data.varCells, "Width"), 30.0);
    EXPECT_DOUBLE_EQ(valueOf(ran->m_data.varCells, "Length"), 356.0) << "an Output the standard leaves alone";
}

}  // namespace

namespace {

// The global timers that the two tests below reset and check. A new timer has to be added here as
// well, or no test will notice that it is left running or never started.
Trx_Timer* const kAllTimers[] = {
    &gLoadFile,
    &gInitSSForInput,
    &gSSSGetFromMacro,
    &gSetMacroValuelsToSS,
    &gSSSreplaceGenVars,
    &gInitMapping,
    &gInitFromMacro,
    &gGetFromVars,
    &gCalcMain,
    &gSetToMacro,
    &gCalcChild,
    &gSetToVars,
    &gRegisterFuntions,
    &gFindDuplicates,
    &gCalcCells,
    &gCalcCellSplitSymbol,
    &gCalcCellFindVarCell,
    &gCalcCellFindFunctions,
    &gCalcCellCalcNativeFunctions,
    &gCalcCellCalcFunctionsPrepare,
    &gCalcCellCalcFunctions,
    &gCalcCellGetVarNames,
    &gCalcCellGetVarCoords,
    &gCalcCellGetVarCoordName,
    &gCalcCellReplaceVariables,
};

// The shipped example: the end-plate standard with its child on the example
// drawing, as the host program's standards command runs it.
TEST_F(StandardsRunTest, ExampleStandardOnTheExampleDrawingTimesEveryStep)
{
    // Must come before the drawing is read, since the L: drive stands for the library folder.
    gSettings.setLibraryFolder(TRX_SOURCE_DIR "/examples/library");
    Trx_String error;
    ASSERT_TRUE(Drawing::current().readFromFile("L:\\Drawings\\Example.drw", error)) << error.c_str();
    Trx_DbMacro* macro = Drawing::current().findMacro("EndPlate1");
    ASSERT_NE(macro, nullptr);

    VlDlgStandardsData data;
    ASSERT_EQ(data.initialize(macro, "Endplate", "EXAMPLE", macro->macroData()), Acad::eOk);
    // The data keeps only the address, so the transaction has to live until the run is over.
    AcTransaction transaction;
    data.transaction = &transaction;
    data.genVarNames.append("gen_margin");
    data.genVarValues.append("10");

    // The timers are global and keep their counts from earlier tests, which would hide a step that
    // this run does not measure.
    for (Trx_Timer* timer : kAllTimers)
        timer->reset();
    // Leaves only the writes of this run, so the one looked for below cannot come from an earlier
    // test.
    clearDrawingRecords();
    ASSERT_TRUE(StartDlgStandardsSS(data));

    EXPECT_DOUBLE_EQ(valueOf(data.varCells, "beamHeight"), 200.0);
    EXPECT_DOUBLE_EQ(valueOf(data.varCells, "thickness"), 12.0);
    EXPECT_DOUBLE_EQ(valueOf(data.varCells, "width"), 220.0);
    EXPECT_DOUBLE_EQ(valueOf(data.varCells, "height"), 240.0);
    EXPECT_DOUBLE_EQ(valueOf(data.varCells, "rows"), 3.0);
    EXPECT_TRUE(std::find(drawingWrites().begin(), drawingWrites().end(),
                          DrawingWrite{"nrBolts", "BoltGroup", "Rows.2", "3"}) != drawingWrites().end());
    EXPECT_TRUE(messageTexts().empty());

    // This one run has to pass through every timed step at least once and close each timer it
    // opened.
    for (size_t i = 0; i < std::size(kAllTimers); ++i) {
        EXPECT_GT(kAllTimers[i]->count(), 0) << kAllTimers[i]->name();
        EXPECT_FALSE(kAllTimers[i]->running()) << kAllTimers[i]->name();
    }
}

// A run that fails part way leaves no timer open, so the runs after it are
// measured again.
TEST_F(StandardsRunTest, FailedRunsLeaveEveryTimerClosed)
{
    // Without the Calc marker this file can be opened but not run, so it fails at a later point
    // than the missing file does.
    writeStandard("NoCalc.vls", {{1, 1, "Input"}, {1, 2, "Double a"}, {1, 3, "Output"}, {1, 4, "Double b"}});
    writeStandard(
        "Good.vls",
        {{1, 1, "Input"}, {1, 2, "Double a"}, {1, 3, "Output"}, {1, 4, "Double b"}, {1, 5, "Calc"}, {1, 6, "b=a*2"}});
    for (Trx_Timer* timer : kAllTimers)
        timer->reset();

    VlDlgStandardsData missing = childRun("Missing", {var("x", "1", VlInputCell), var("y", "", VlOutputCell)});
    EXPECT_FALSE(StartDlgStandardsSS(missing));
    VlDlgStandardsData noCalc = childRun("NoCalc", {var("x", "1", VlInputCell), var("y", "", VlOutputCell)});
    EXPECT_FALSE(StartDlgStandardsSS(noCalc));
    // Checked before the good run, which might close a timer that the failed runs had left open.
    for (Trx_Timer* timer : kAllTimers)
        EXPECT_FALSE(timer->running()) << timer->name();

    // The failed runs may have counted too, so the good run is measured by the increase: exactly
    // one load and one child calculation.
    const int loads = gLoadFile.count();
    const int children = gCalcChild.count();
    VlDlgStandardsData good = childRun("Good", {var("x", "3", VlInputCell), var("y", "", VlOutputCell)});
    ASSERT_TRUE(StartDlgStandardsSS(good));
    EXPECT_DOUBLE_EQ(valueOf(good.varCells, "y"), 6.0);
    EXPECT_EQ(gLoadFile.count(), loads + 1);
    EXPECT_EQ(gCalcChild.count(), children + 1);
    for (Trx_Timer* timer : kAllTimers)
        EXPECT_FALSE(timer->running()) << timer->name();
}

}  // namespace
