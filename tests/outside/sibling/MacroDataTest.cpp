// MacroDataTest.cpp - the macro dialog's data: tabs of each kind read from a
// drawing, differences, and edits reaching the drawing through UpdateModule.
#include <gtest/gtest.h>

#include <Drawing.h>
#include <MacroAccess.h>
#include <MacroUpdate.h>
#include <ObjectExportFiles.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include "TempLibrary.h"
#include "trx_paths.h"

namespace {

// SetUp splits this text at line breaks and hands it to the drawing. Its three modules give one
// tab of each kind the tests look at: Plate a macro tab, Bolts a bolt tab, Beam a profile tab. The
// tests reach items by position, so moving or inserting a line shifts indexes such as tabs[2] or
// cells[2].
const char* kDrawing =
    "macro Endplate\n"
    "  module Plate type=233\n"
    "    tab Plate_data kind=0 design=Endplate\\Plate block=Stiffener\n"
    "    cell t kind=1 label=Thickness value=12\n"
    "    cell mat kind=3 value=S235 items=S235;S355\n"
    "    cell id kind=2 value=P1 readonly=1\n"
    "    array Holes label=Hole_rows type=0 v1=40 entries=50;60\n"
    "    cut Notch type=4\n"
    "  module Bolts type=232\n"
    "    bolts diameter=20 holetolerance=2 composition=8.8 penetration=5 added=3\n"
    "    pattern Row shape=282 nr1=2 nr2=3 button=0\n"
    "    pattern Single shape=1 nr1=4\n"
    "  module Beam type=1\n"
    "    tab Beam kind=2 advbtn=1\n"
    "    prpl Beam section=IPE200 offset=2 rotation=90\n";

class MacroDataTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The write records do not belong to the fixture, so they are emptied here; otherwise
        // updates() could return writes left by an earlier test.
        clearDrawingRecords();
        Trx_String error;
        // A fatal failure in SetUp keeps the test body from running, so the tests can use macro
        // without checking it again.
        ASSERT_TRUE(Drawing::current().readFromLines(strToArr(Trx_String(kDrawing), "\n"), error)) << error.c_str();
        macro = Drawing::current().findMacro("Endplate");
        ASSERT_NE(macro, nullptr);
        // A copy: edits to data leave the drawing's own macro data alone until they are written
        // through UpdateModule or setAllToMacro.
        data = *macro->macroData();
    }
    // Keeps just the records marked "update", in the order they were made, so other kinds of write
    // do not disturb the comparisons.
    std::vector<DrawingWrite> updates() const
    {
        std::vector<DrawingWrite> out;
        for (const DrawingWrite& w : drawingWrites())
            if (w.what == "update")
                out.push_back(w);
        return out;
    }

    Trx_DbMacro* macro = nullptr;
    MacroData data;
};

TEST_F(MacroDataTest, TabsOfEachKindCarryTheirItems)
{
    ASSERT_EQ(data.tabs.logicalLength, 3);
    EXPECT_EQ(data.objectIds.length(), 1);
    EXPECT_EQ(data.objectIds[0], macro->objectId());
    const MacroTabData& plate = data.tabs[0];
    EXPECT_EQ(plate.kind, MacroTabData::kMacroTab);
    // The underscore in the drawing text is read as a space: Plate_data becomes "Plate data".
    EXPECT_STREQ(plate.caption.c_str(), "Plate data");
    EXPECT_STREQ(plate.designName.c_str(), "Endplate\\Plate");
    EXPECT_TRUE(plate.hasBlockSwap);
    ASSERT_EQ(plate.cells.logicalLength, 3);
    // The items are split at the semicolon, so S235;S355 gives two.
    EXPECT_EQ(plate.cells[1].items.logicalLength, 2);
    EXPECT_STREQ(plate.cells[1].value.c_str(), "S235");
    ASSERT_EQ(plate.arrays.logicalLength, 1);
    EXPECT_EQ(plate.arrays[0].entries.logicalLength, 2);
    EXPECT_EQ(plate.cuts.logicalLength, 1);
    EXPECT_EQ(data.tabs[1].kind, MacroTabData::kBoltTab);
    // Bolt values are held as text, so added=3 comes back as "3".
    EXPECT_STREQ(data.tabs[1].boltData.addedLength.c_str(), "3");
    EXPECT_EQ(data.tabs[2].kind, MacroTabData::kProfTab);
    EXPECT_TRUE(data.tabs[2].advBtnForEveryGroup);
    MacroProfData props;
    // The group is called Beam in the drawing; asking for "beam" shows that the lookup ignores
    // case.
    ASSERT_TRUE(data.tabs[2].getMergedPropsOfGroup("beam", props));
    EXPECT_EQ(props.offsetType, 2);
    EXPECT_STREQ(props.rotation.c_str(), "90");
}

TEST_F(MacroDataTest, SecondCountIsValidOnlyForPatternsWithASecondGroup)
{
    MacroTabData& bolts = data.tabs[1];
    EXPECT_EQ(bolts.findPatternWithName("row")->getCount(2), 3);
    EXPECT_FALSE(bolts.findPatternWithName("row")->hasPropsButton);
    EXPECT_EQ(bolts.findPatternWithName("single")->getCount(1), 4);
    // Single has no nr2 in the drawing. Its second count is -1, which cannot be mistaken for a
    // real count, while its first count stays readable.
    EXPECT_EQ(bolts.findPatternWithName("single")->getCount(2), -1);
}

TEST_F(MacroDataTest, ReferencesAreFoundAndAllResetTogether)
{
    MacroTabData& tab = data.tabs[0];
    // The reference numbers all differ, so a lookup that compared the wrong field would not pass
    // by chance.
    tab.cells[0].ref = 33001;
    tab.arrays[0].buttonRef = 33002;
    tab.arrays[0].entries[1].ref = -3;
    tab.blockRef = 33003;
    data.tabs[2].profGroups[0].rotationRef = 33004;
    int which = -1;
    EXPECT_EQ(tab.findArrayWithBtnId(33002), &tab.arrays[0]);
    EXPECT_EQ(data.tabs[2].findProfDataWithCtrlResId(33004, which), &data.tabs[2].profGroups[0]);
    // The second result tells which reference of the group matched; the rotation reference answers
    // 3.
    EXPECT_EQ(which, 3);
    tab.removeAllDlgReferences();
    EXPECT_EQ(tab.cells[0].ref, 0);
    // After the reset the old button id must find nothing, or a stale id could still lead to this
    // array.
    EXPECT_EQ(tab.findArrayWithBtnId(33002), nullptr);
    EXPECT_EQ(tab.arrays[0].entries[1].ref, 0);
    EXPECT_EQ(tab.blockRef, 0);
}

TEST_F(MacroDataTest, SettingMergedPropsKeepsTheGroupsReferences)
{
    MacroTabData& tab = data.tabs[2];
    tab.profGroups[0].nameRef = 33010;
    MacroProfData props;
    // The group is chosen by the "Beam" argument, not by this name. The different name shows that
    // the group keeps its own name and references while values such as profName are taken over.
    props.groupName = "other";
    props.profName = "HEA200";
    ASSERT_TRUE(tab.setMergedPropsOfGroup("Beam", props));
    EXPECT_EQ(tab.profGroups[0].nameRef, 33010);
    EXPECT_STREQ(tab.profGroups[0].groupName.c_str(), "Beam");
    EXPECT_STREQ(tab.profGroups[0].profName.c_str(), "HEA200");
}

TEST_F(MacroDataTest, DifferencesReachTheDrawingThroughUpdateModule)
{
    // The snapshot has to be taken before the edits, since differences() compares the two states.
    MacroData before = data;
    data.tabs[0].cells[0].value = "15";
    data.tabs[0].cuts[0].value = 2;
    data.tabs[1].boltData.diameter = "24";
    data.tabs[1].patterns[0].secondCount = "5";
    Trx_Array<Trx_StringArray> names;
    Trx_Array<AcArray<int>> ids1, ids2;
    data.differences(before, names, ids1, ids2);
    // There is one list per tab, in tab order, so position i in names, ids1 and ids2 belongs to
    // data.tabs[i].
    ASSERT_EQ(ids1.logicalLength, 3);
    ASSERT_EQ(ids1[0].length(), 2);
    // ids1 holds the kind of item and ids2 at the same position says which one of that kind is
    // meant.
    EXPECT_EQ(ids1[0][0], kMacroItemCell);
    EXPECT_EQ(ids1[0][1], kMacroItemCut);
    EXPECT_STREQ(names[1][0].c_str(), "Row");
    // The pattern comes before the bolt value although the diameter was edited first: the order
    // follows the tab's contents, not the edits. The writes below keep the same order.
    EXPECT_EQ(ids1[1][0], kMacroItemPatternSecond);
    EXPECT_EQ(ids1[1][1], kMacroItemBolt);
    EXPECT_EQ(ids2[1][1], 1);
    // The unchanged Beam tab still has its place, with an empty list; leaving it out would break
    // the match with the tab positions.
    EXPECT_EQ(ids1[2].length(), 0);

    ASSERT_TRUE(setAllToMacro(data, ids1, ids2));
    // Each record holds the kind of write, the module, the item and the value as text. A pattern's
    // second count is addressed as "Row.nr2", and the cut's number 2 is written as "2".
    std::vector<DrawingWrite> expected = {{"update", "Plate", "t", "15"},
                                          {"update", "Plate", "Notch", "2"},
                                          {"update", "Bolts", "Row.nr2", "5"},
                                          {"update", "Bolts", "bolt.diameter", "24"}};
    EXPECT_EQ(updates(), expected);
    // Read again from the macro and not from the edited copy, so this shows that the drawing
    // itself has changed.
    EXPECT_STREQ(macro->macroData()->tabs[0].cells[0].value.c_str(), "15");
    EXPECT_STREQ(macro->macroData()->tabs[1].boltData.diameter.c_str(), "24");
}

TEST_F(MacroDataTest, ReadOnlyDifferencesAreMarkedAndDroppedInStep)
{
    MacroData before = data;
    data.tabs[0].cells[2].value = "P2";  // read-only
    data.tabs[0].cells[0].value = "20";
    Trx_StringArray names;
    AcArray<int> ids1, ids2;
    data.tabs[0].differences(before.tabs[0], names, ids1, ids2);
    ASSERT_EQ(ids1.length(), 2);
    // Cell 2 was edited first but is reported second, because the cells are compared in their own
    // order.
    EXPECT_EQ(ids1[1], kMacroItemReadOnly);
    // Entries are dropped from ids1 and, at the same positions, from ids2. Without the second list
    // the remaining kind would be paired with the wrong index; here index 2 goes and index 0
    // stays.
    removeAll(ids1, kMacroItemReadOnly, &ids2);
    ASSERT_EQ(ids1.length(), 1);
    EXPECT_EQ(ids2[0], 0);
    // A read-only item never reaches the drawing even when asked to.
    AcArray<int> kinds, indexes;
    kinds.append(kMacroItemReadOnly);
    indexes.append(2);
    EXPECT_FALSE(UpdateModule("Plate", data, kinds, indexes));
    EXPECT_TRUE(updates().empty());
}

TEST_F(MacroDataTest, UpdateModuleWithoutTheTabOrMacrosChangesNothing)
{
    AcArray<int> kinds, indexes;
    // The request itself is valid for the Plate tab, so the first refusal comes from the unknown
    // tab name and the second from the empty list of macros.
    kinds.append(kMacroItemCell);
    indexes.append(0);
    EXPECT_FALSE(UpdateModule("NoSuchTab", data, kinds, indexes));
    data.objectIds.setLogicalLength(0);
    EXPECT_FALSE(UpdateModule("Plate", data, kinds, indexes));
    EXPECT_TRUE(updates().empty());
}

TEST_F(MacroDataTest, PropertyFilesRoundTripAndCountWhatTheyCannotPlace)
{
    trxtest::TempFolder lib;
    // The settings are shared, so the library folder is set before getPropFiles is first asked for
    // the folder and extension.
    gSettings.setLibraryFolder(lib.path().string());
    Trx_String folder, ext;
    Trx_StringArray own, all;
    data.getPropFiles(folder, ext, own, all);
    Trx_String path = folder + "Endplate_a" + ext;
    data.tabs[0].cells[0].value = "33";
    data.tabs[1].patterns[1].firstCount = "7";
    ObjectExportCreateDirectory(folder);
    ASSERT_TRUE(data.writeToFile(path));
    data.getPropFiles(folder, ext, own, all);
    ASSERT_EQ(own.logicalLength, 1);
    EXPECT_STREQ(own[0].c_str(), "Endplate_a");

    // Starts again from the drawing's values, 12 and 4, so 33 and 7 can only have come from the
    // file.
    MacroData fresh = *macro->macroData();
    int count = -1;
    ASSERT_TRUE(fresh.readFromFile(path, count));
    EXPECT_EQ(count, 0);
    EXPECT_STREQ(fresh.tabs[0].cells[0].value.c_str(), "33");
    EXPECT_STREQ(fresh.tabs[1].patterns[1].firstCount.c_str(), "7");

    Trx_StringArray lines;
    // A line has the form tab|item=value. This one can be placed; the next three name an unknown
    // item, an unknown tab and a second count that Single does not have.
    lines.append("Plate|t=44");
    lines.append("Plate|nothing=1");
    lines.append("NoTab|t=1");
    lines.append("Bolts|Single.nr2=9");  // no second group
    ASSERT_TRUE(ObjectExportWriteFile(path, lines));
    ASSERT_TRUE(fresh.readFromFile(path, count));
    // Lines that cannot be placed are counted and do not make the read fail; the good line still
    // takes effect.
    EXPECT_EQ(count, 3);
    EXPECT_STREQ(fresh.tabs[0].cells[0].value.c_str(), "44");
    EXPECT_FALSE(fresh.readFromFile(folder + "missing" + ext, count));
    trx::paths::clearMounts();
}

TEST(MacroLists, OffsetTypesAndDiameters)
{
    Trx_StringArray types = getOffsetTypeStrings(false);
    EXPECT_EQ(getDlgOffsetType(2, false), 2);
    // With the flag set, the given type 2 is not used: the result is the index just past the plain
    // types, which is the extra entry getOffsetTypeStrings(true) adds.
    EXPECT_EQ(getDlgOffsetType(2, true), types.logicalLength);
    // The way back turns that extra index into -1, so it is never taken for a real offset type.
    EXPECT_EQ(getProfOffsetType(types.logicalLength), -1);
    EXPECT_EQ(getOffsetTypeStrings(true).logicalLength, types.logicalLength + 1);
    Trx_StringArray diameters;
    EXPECT_TRUE(GetDiameters("8.8", diameters));
    EXPECT_STREQ(diameters[3].c_str(), "22.5");
    EXPECT_FALSE(GetDiameters("unknown", diameters));
    Trx_StringArray assemblies;
    EXPECT_TRUE(GetAssemblies(assemblies));
    int at = -1;
    EXPECT_TRUE(assemblies.find("10.9", at, true));
}

}  // namespace
