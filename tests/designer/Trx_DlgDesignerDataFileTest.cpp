// Trx_DlgDesignerDataFileTest.cpp - design files: round trips, ids, the root, the picture.
#include <gmock/gmock.h>

#include <Trx_PropertiesList.h>

#include "DesignerFixture.h"
#include "designer/DesignerFolders.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DesignFileTest : public DesignerFixture {};

// One control of every type with texts that tell the fields apart.
Trx_DesignerControl everyTypeControl(int type)
{
    // The four fractions of one control all differ, so swapped fields show up. Type 3, for
    // example, gets 0.03, 0.53, 0.13 and 0.63.
    Trx_DesignerControl c = control(static_cast<Trx_ControlType>(type), 0.01 * type, 0.5 + 0.01 * type,
                                    0.1 + 0.01 * type, 0.6 + 0.01 * type);
    c.contents = Trx_String("contents ") + Trx_String(type);
    c.comboList = Trx_String("list ") + Trx_String(type);
    // Semicolons separate the parts of button texts, but the text of a cell edit must come back
    // whole.
    if (type == Trx_CtrlCellEdit)
        c.comboList = "with;semicolons";
    // Texts 2 and 4 stay empty between and after filled ones, so an empty part has to keep its
    // place. The combo list goes into the fifth place.
    if (type == Trx_CtrlValueButton) {
        c.valueBtnTexts[0] = "Base";
        c.valueBtnTexts[2] = "C";
    }
    // With the list emptied too, this type covers a value button whose five stored parts are all
    // empty.
    if (type == Trx_CtrlValueButton2)
        c.comboList = "";
    // Only the first and last texts are filled, which makes the stored text "Group;;;four".
    if (type == Trx_CtrlFlexFix) {
        c.flexTexts[0] = "Group";
        c.flexTexts[3] = "four";
    }
    return c;
}

TEST_F(DesignFileTest, EveryTypeReadsBackAsWritten)
{
    Trx_DlgDesignerData design;
    for (int type = 0; type < kTrxControlTypeCount; ++type) {
        Trx_DesignerControl c = everyTypeControl(type);
        design.append(c);
    }
    ASSERT_TRUE(design.writeToFile(rootPath("every.txt")));
    // The design name is the path below the root without its extension, and it is set by a
    // successful write as well as by a read.
    EXPECT_EQ(design.getDesignName().str(), "every");

    Trx_DlgDesignerData read;
    ASSERT_TRUE(read.readFromFile(rootPath("every.txt"), false));
    ASSERT_EQ(read.getNrControls(), kTrxControlTypeCount);
    for (int type = 0; type < kTrxControlTypeCount; ++type) {
        SCOPED_TRACE(type);
        Trx_DesignerControl want = everyTypeControl(type);
        if (type == Trx_CtrlFlexFix)
            want.comboList = "";  // not stored
        const Trx_DesignerControl& got = *read.getControl(type);
        EXPECT_EQ(got.type, want.type);
        // The fractions are compared exactly, not within a tolerance, so the file must hold enough
        // digits to give back the same double.
        EXPECT_EQ(got.topLeftX, want.topLeftX);
        EXPECT_EQ(got.topLeftY, want.topLeftY);
        EXPECT_EQ(got.bottomRightX, want.bottomRightX);
        EXPECT_EQ(got.bottomRightY, want.bottomRightY);
        EXPECT_EQ(got.contents, want.contents);
        EXPECT_EQ(got.comboList, want.comboList);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(got.flexTexts[k], want.flexTexts[k]);
            EXPECT_EQ(got.valueBtnTexts[k], want.valueBtnTexts[k]);
        }
        EXPECT_EQ(got.tabOrder, 0);
        EXPECT_FALSE(got.disabled);
    }
}

TEST_F(DesignFileTest, KeysCarryTheIndexInDecimal)
{
    Trx_DlgDesignerData design;
    // The labels take the indexes 0 to 12 and the check box takes 13, so the last keys have two
    // digits and would look different in any base other than ten.
    for (int i = 0; i < 13; ++i) {
        Trx_DesignerControl c = control(Trx_CtrlLabel, 0, 0, 0.5, 0.25);
        design.append(c);
    }
    Trx_DesignerControl check = control(Trx_CtrlCellCheck, 0.125, 0, 0, 0, "key");
    check.comboList = "Cell";
    design.append(check);
    ASSERT_TRUE(design.writeToFile(rootPath("keys.txt")));
    std::string text = readLibraryFile("Dialog Templates/Dialog Design/keys.txt");
    // The expected lines end in CR LF, so these checks cover the line ends as well as the keys and
    // the number format.
    EXPECT_THAT(text, HasSubstr("nrOfControls=14\r\n"));
    EXPECT_THAT(text, HasSubstr("topLeftX12=0\r\n"));
    EXPECT_THAT(text, HasSubstr("bottomRightY12=0.25\r\n"));
    EXPECT_THAT(text, HasSubstr("type13=29\r\n"));
    EXPECT_THAT(text, HasSubstr("topLeftX13=0.125\r\n"));
    EXPECT_THAT(text, HasSubstr("contents13=key\r\n"));
    EXPECT_THAT(text, HasSubstr("comboList13=Cell\r\n"));
}

TEST_F(DesignFileTest, MissingKeysKeepTheDefaults)
{
    // Control 0 has no keys at all, yet it counts and becomes a label with zero fractions. The
    // lines end in LF alone, which the reader accepts as well.
    writeLibraryFile("Dialog Templates/Dialog Design/sparse.txt", "nrOfControls=2\ntype1=2\ncontents1=Name\n");
    Trx_DlgDesignerData design;
    ASSERT_TRUE(design.readFromFile(rootPath("sparse.txt"), false));
    ASSERT_EQ(design.getNrControls(), 2);
    EXPECT_EQ(design.getControl(0)->type, Trx_CtrlLabel);
    EXPECT_EQ(design.getControl(0)->bottomRightX, 0.0);
    EXPECT_EQ(design.getControl(1)->type, Trx_CtrlCellEdit);
    EXPECT_EQ(design.getControl(1)->contents.str(), "Name");
}

TEST_F(DesignFileTest, IdsAreTheLowestFreeOfTheRangeAndZeroBeyondIt)
{
    // A hundred controls use up the range 33000 to 33099 exactly, so the next one finds no free
    // id.
    std::string text = "nrOfControls=100\n";
    for (int i = 0; i < 100; ++i)
        text += "type" + std::to_string(i) + "=2\n";
    writeLibraryFile("Dialog Templates/Dialog Design/full.txt", text);

    // Without a dialog and an id range there are no ids to give out, and every control checked
    // here keeps 0.
    Trx_DlgDesignerData unbound;
    ASSERT_TRUE(unbound.readFromFile(rootPath("full.txt"), false));
    EXPECT_EQ(unbound.getControl(0)->id, 0);
    EXPECT_EQ(unbound.getControl(99)->id, 0);

    Trx_DlgDesignerData design;
    ASSERT_TRUE(design.initialize(hostDialog(), 33000, 33099, 0, 0, 0, 0, 0, false));
    ASSERT_TRUE(design.readFromFile(rootPath("full.txt"), false));
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(design.getControl(i)->id, 33000 + i);
    // The control is added to the list even though the range is full; only its id is 0, which is
    // also what append returns.
    Trx_DesignerControl extra;
    EXPECT_EQ(design.append(extra), 0);
    EXPECT_EQ(design.getNrControls(), 101);
    // Removing index 5 frees the id 33005 and closes the gap, so the control with id 0 moves to
    // index 99. The next append lands at index 100 and gets the freed id.
    design.removeControl(5);
    EXPECT_EQ(design.append(extra), 33005);
    EXPECT_EQ(design.getControl(100)->id, 33005);
    // An index beyond the list is ignored and the count stays at 101.
    design.removeControl(500);
    EXPECT_EQ(design.getNrControls(), 101);
}

struct RootCase {
    const char* name;
    const char* path;        // written as a Windows path
    const char* designName;  // "" when the path is refused
};

// Paths are resolved before they are compared, so "sub\..\a.txt" is the design "a" while
// "..\x.txt" is refused. "Dialog Designs" begins with the letters of the root folder, so the
// comparison must also respect the end of a folder name.
const RootCase kRootCases[] = {
    {"Plain", "L:\\Dialog Templates\\Dialog Design\\a.txt", "a"},
    {"CaseIgnored", "l:\\DIALOG templates\\dialog DESIGN\\a.txt", "a"},
    {"Subfolder", "L:\\Dialog Templates\\Dialog Design\\sub\\b.txt", "sub\\b"},
    {"StepsBackInside", "L:\\Dialog Templates\\Dialog Design\\sub\\..\\a.txt", "a"},
    {"ClimbsOutOfTheRoot", "L:\\Dialog Templates\\Dialog Design\\..\\x.txt", ""},
    {"SiblingFolderWithTheRootAsPrefix", "L:\\Dialog Templates\\Dialog Designs\\c.txt", ""},
    {"OutsideTheLibrary", "L:\\elsewhere\\a.txt", ""},
    {"Missing", "L:\\Dialog Templates\\Dialog Design\\missing.txt", ""},
};

// The parameter comes in through WithParamInterface because DesignerFixture is already a test
// class; TestWithParam would bring in a second Test base.
class DesignRootTest : public DesignerFixture, public testing::WithParamInterface<RootCase> {};

TEST_P(DesignRootTest, ReadsOnlyBelowTheRoot)
{
    // Each file written below holds the same valid design, so a refusal of one that exists can
    // only come from where it lies.
    const std::string design = "nrOfControls=1\ntype0=2\ncontents0=Fresh\n";
    writeLibraryFile("Dialog Templates/Dialog Design/a.txt", design);
    writeLibraryFile("Dialog Templates/Dialog Design/sub/b.txt", design);
    writeLibraryFile("Dialog Templates/x.txt", design);
    writeLibraryFile("Dialog Templates/Dialog Designs/c.txt", design);
    writeLibraryFile("elsewhere/a.txt", design);

    Trx_DlgDesignerData data;
    // This control is in the list before the read, to show whether a read replaces the list or
    // leaves it alone.
    Trx_DesignerControl old = control(Trx_CtrlLabel, 0, 0, 0, 0, "Old");
    data.append(old);
    bool ok = data.readFromFile(GetParam().path, false);
    if (*GetParam().designName) {
        ASSERT_TRUE(ok);
        EXPECT_EQ(data.getDesignName().str(), GetParam().designName);
        // "Fresh" at index 0 shows that the controls read take the place of the old ones and are
        // not appended after them.
        EXPECT_EQ(data.getControl(0)->contents.str(), "Fresh");
    } else {
        EXPECT_FALSE(ok);
        EXPECT_EQ(data.getDesignName().str(), "");
        ASSERT_EQ(data.getNrControls(), 1);
        EXPECT_EQ(data.getControl(0)->contents.str(), "Old");
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, DesignRootTest, testing::ValuesIn(kRootCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(DesignFileTest, ABadFileLeavesTheDesignAsItWas)
{
    // The first line is valid and only the second lacks its separator, so the old controls must
    // stay in place until the whole file has been parsed.
    writeLibraryFile("Dialog Templates/Dialog Design/bad.txt", "nrOfControls=1\nno separator here\n");
    Trx_DlgDesignerData data;
    Trx_DesignerControl old = control(Trx_CtrlLabel, 0, 0, 0, 0, "Old");
    data.append(old);
    EXPECT_FALSE(data.readFromFile(rootPath("bad.txt"), false));
    ASSERT_EQ(data.getNrControls(), 1);
    EXPECT_EQ(data.getControl(0)->contents.str(), "Old");
}

TEST_F(DesignFileTest, WritingOutsideTheRootWritesNothing)
{
    Trx_DlgDesignerData design;
    Trx_DesignerControl c = control(Trx_CtrlCellEdit, 0, 0, 0.5, 0.5, "A");
    design.append(c);
    EXPECT_FALSE(design.writeToFile("L:\\elsewhere\\out.txt"));
    // This path begins at the root but steps back out of it, and would end as out.txt in "Dialog
    // Templates", which is checked below.
    EXPECT_FALSE(design.writeToFile(rootPath("..\\out.txt")));
    EXPECT_FALSE(std::filesystem::exists(machine("elsewhere/out.txt")));
    EXPECT_FALSE(std::filesystem::exists(machine("Dialog Templates/out.txt")));
    // A refused write does not give the design a name.
    EXPECT_EQ(design.getDesignName().str(), "");
}

TEST_F(DesignFileTest, AFailedWriteKeepsTheOldDesignByteForByte)
{
    const std::string old = "nrOfControls=1\r\ntype0=2\r\ncontents0=Length\r\n";
    writeLibraryFile("Dialog Templates/Dialog Design/keep.txt", old);
    Trx_DlgDesignerData design;
    ASSERT_TRUE(design.readFromFile(rootPath("keep.txt"), false));
    // A line break cannot be stored in a line of the file.
    design.getControlWrite(0)->contents = "two\nlines";
    // The write must fail without having cut keep.txt short, so the old file may be replaced only
    // once every line is known to be storable.
    EXPECT_FALSE(design.writeToFile(rootPath("keep.txt")));
    EXPECT_EQ(readLibraryFile("Dialog Templates/Dialog Design/keep.txt"), old);
    // The name still comes from the earlier read, because the failed write does not touch it.
    EXPECT_EQ(design.getDesignName().str(), "keep");
}

TEST_F(DesignFileTest, SavingUnderANewNameTakesThePictureAlong)
{
    // A design and its picture share folder and name and differ only in the extension, .txt and
    // .bmp.
    writeLibraryFile("Dialog Templates/Dialog Design/first.txt", "nrOfControls=0\r\n");
    writePicture("Dialog Templates/Dialog Design/first.bmp", 4, 3);
    const std::string picture = readLibraryFile("Dialog Templates/Dialog Design/first.bmp");
    Trx_DlgDesignerData design;
    ASSERT_TRUE(design.readFromFile(rootPath("first.txt"), false));

    // Writing a file into "sub" makes the folder exist before the design is saved there.
    writeLibraryFile("Dialog Templates/Dialog Design/sub/notes.md", "");
    ASSERT_TRUE(design.writeToFile(rootPath("sub\\second.txt")));
    EXPECT_EQ(design.getDesignName().str(), "sub\\second");
    // The two pictures are compared byte for byte, so a picture decoded and encoded anew would
    // have to give the very same file.
    EXPECT_EQ(readLibraryFile("Dialog Templates/Dialog Design/sub/second.bmp"), picture);

    // Under its own name (spelt in another case) the picture stays whole.
    ASSERT_TRUE(design.writeToFile(rootPath("SUB\\Second.txt")));
    // Source and target are the same file here, because case does not count in names. Copying it
    // onto itself could empty it, so the names have to be compared without regard to case.
    EXPECT_EQ(readLibraryFile("Dialog Templates/Dialog Design/sub/second.bmp"), picture);
}

TEST_F(DesignFileTest, ModuleImagesAreTheDesignNamesBelowTheRootSorted)
{
    writeLibraryFile("Dialog Templates/Dialog Design/b.txt", "nrOfControls=0\n");
    writeLibraryFile("Dialog Templates/Dialog Design/A.txt", "nrOfControls=0\n");
    writeLibraryFile("Dialog Templates/Dialog Design/A.bmp", "");
    writeLibraryFile("Dialog Templates/Dialog Design/sub/c.txt", "nrOfControls=0\n");
    writeLibraryFile("Dialog Templates/elsewhere.txt", "nrOfControls=0\n");
    Trx_StringArray names;
    // The result must replace what the list held before, not follow it.
    names.append("stale");
    getModuleImages(names);
    // A.bmp adds no second "A", elsewhere.txt lies above the root, and a design in a subfolder
    // keeps its folder in the name.
    EXPECT_THAT(plain(names), ElementsAre("A", "b", "sub\\c"));
}

TEST_F(DesignFileTest, ControlNamesAreTheCellsOfTheEditBoxes)
{
    // Types 2 and 3 are the edit box and the combo box for a cell, and type 0 is a label. Only the
    // two type 2 controls give names, in file order.
    writeLibraryFile("Dialog Templates/Dialog Design/names.txt",
                     "nrOfControls=4\ntype0=2\ncontents0=Length\ntype1=3\ncontents1=Size\n"
                     "type2=0\ncontents2=label\ntype3=2\ncontents3=Width\n");
    writeLibraryFile("Dialog Templates/other.txt", "nrOfControls=1\ntype0=2\ncontents0=Outside\n");
    Trx_StringArray names;
    GetImageDlgCtrlNames(rootPath("names.txt"), names);
    EXPECT_THAT(plain(names), ElementsAre("Length", "Width"));
    // The list still holds the two names from the call before, so a file that is missing must
    // empty it.
    GetImageDlgCtrlNames(rootPath("missing.txt"), names);
    EXPECT_THAT(plain(names), IsEmpty());
    names.append("stale");
    // other.txt is a valid design but lies above the root, so it is refused and the stale entry
    // goes as well.
    GetImageDlgCtrlNames("L:\\Dialog Templates\\other.txt", names);
    EXPECT_THAT(plain(names), IsEmpty());
}

TEST_F(DesignFileTest, ModelLookUps)
{
    Trx_DlgDesignerData design;
    ASSERT_TRUE(design.initialize(hostDialog(), 33000, 33099, 0, 0, 0, 0, 0, false));
    // The controls get the ids 33000 to 33003 in this order, so below an id less 33000 is the
    // index.
    for (auto c : {control(Trx_CtrlLabel, 0, 0, 0, 0, "Length"), control(Trx_CtrlCellCombo, 0, 0, 0, 0, "length"),
                   control(Trx_CtrlBoltCount2, 0, 0, 0, 0, "P1"), control(Trx_CtrlCellEdit, 0, 0, 0, 0, "Width")})
        design.append(c);
    int index = -1;
    // The label at index 0 has the same text but is passed over, and the combo box at index 1
    // matches without regard to case.
    EXPECT_TRUE(design.findEditCtrlWithContents("LENGTH", index));
    EXPECT_EQ(index, 1);
    // The bolt count control holds "P1" but is not one of the types this search takes into
    // account.
    EXPECT_FALSE(design.findEditCtrlWithContents("P1", index));
    EXPECT_TRUE(design.isTypeBoltCount(33002));
    EXPECT_FALSE(design.isTypeBoltCount(33003));
    EXPECT_TRUE(design.findCtrlFromResource(33003, index));
    EXPECT_EQ(index, 3);
    // The id 0 marks a control without an id, so it never leads to one.
    EXPECT_FALSE(design.findCtrlFromResource(0, index));
    // The same object is returned by both ways of access, not a copy, so changes made through one
    // are seen through the other.
    EXPECT_EQ(design.getControlFromRes(33001), design.getControl(1));
    EXPECT_EQ(design.getControl(4), nullptr);
    EXPECT_EQ(design.getControl(-1), nullptr);
    EXPECT_EQ(design.getDlgPtr(), hostDialog());
    EXPECT_EQ(design.getCurSel(), -1);  // run mode has no selection
}

TEST_F(DesignFileTest, PixelAccessorsKeepTheOppositeEdge)
{
    // With 200 by 100 pixels the horizontal and vertical scales differ, so a mixed-up axis changes
    // the results.
    writePicture("Dialog Templates/Dialog Design/p.bmp", 200, 100);
    Trx_DlgDesignerData design;
    design.attachBitmap(rootPath("p.bmp"));
    Trx_DesignerControl c = control(Trx_CtrlCellEdit, 0.1, 0.2, 0.3, 0.6);
    EXPECT_DOUBLE_EQ(design.getTopLeftX(c), 20.0);
    EXPECT_DOUBLE_EQ(design.getBottomRightY(c), 60.0);
    // The left edge stays and the right one moves: 50 of 200 pixels are 0.25, and 0.1 plus 0.25
    // gives 0.35.
    design.setWidth(c, 50);
    EXPECT_DOUBLE_EQ(c.topLeftX, 0.1);
    EXPECT_DOUBLE_EQ(c.bottomRightX, 0.35);
    // Here the bottom edge stays and the top one moves: 10 of 100 pixels are 0.1, and 0.6 less 0.1
    // gives 0.5.
    design.setHeight(c, 10);
    EXPECT_DOUBLE_EQ(c.bottomRightY, 0.6);
    EXPECT_DOUBLE_EQ(c.topLeftY, 0.5);
    // The first argument picks the picture's width: 33 / 200 is 0.165.
    EXPECT_DOUBLE_EQ(design.pixelsToFactor(true, 33), 0.165);  // no rounding
}

}  // namespace
