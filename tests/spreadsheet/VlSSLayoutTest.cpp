// VlSSLayoutTest.cpp - layout settings in the corner tag and in ".vld" files, the
// registry fallback, applying settings to a sheet and saving a sheet with its layout.
#include <fpspread.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "Trx_Settings.h"
#include "common/Trx_RegistryHelpers.h"
#include "common/Trx_TypedPropertyList.h"
#include "spreadsheet/VlSSEditorSettings.h"
#include "spreadsheet/VlSSLayout.h"

using sheettest::layoutText;

namespace {

// Settings that differ from the defaults in every field.
VlSSLayout customLayout()
{
    // Tests that need a complete, storable layout start from this one and change single fields
    // where a case calls for it.
    VlSSLayout l;
    // Without this flag save() and writeToSheet() refuse the settings, so a test that stores the
    // layout would stop at its first step.
    l.loaded = true;
    l.headerFile = "head.bmp";
    // The leading "..\" is kept as it stands when the settings are stored. It gets a meaning only
    // when a path is resolved or a sheet is saved.
    l.footerFile = "..\\foot.bmp";
    l.defaultFont = "Arial";
    l.defaultTextHeight = 17;
    l.marginLeft = 1;
    l.marginRight = 2;
    l.marginTop = 3;
    l.marginBottom = 4;
    l.smartPrint = false;
    l.colors = false;
    l.colHeader = false;
    l.rowHeader = true;
    l.cellSeperators = false;
    l.border = false;
    // Names and values belong together by index. Reading cuts both lists to the shorter one, so
    // they need equal lengths to come back complete.
    l.varNames = {"Date", "Title"};
    // The second value holds a byte above 0x7F, to show that such bytes survive the round trip.
    // The literal is split because a hex escape takes in each hex digit that follows: "\xBF3"
    // would be read as one escape too large for a char.
    l.varValues = {"1 May",
                   "Hall \xBF"
                   "3"};
    return l;
}

// Compares the stored settings only. The loaded flag and the sheet pointer are left out on
// purpose, because a layout that has been read is loaded while the plain VlSSLayout() it is
// compared with is not. EXPECT instead of ASSERT reports all differing fields in one run.
void expectSameSettings(const VlSSLayout& a, const VlSSLayout& b)
{
    EXPECT_EQ(a.headerFile, b.headerFile);
    EXPECT_EQ(a.footerFile, b.footerFile);
    EXPECT_EQ(a.defaultFont, b.defaultFont);
    EXPECT_EQ(a.defaultTextHeight, b.defaultTextHeight);
    EXPECT_EQ(a.marginLeft, b.marginLeft);
    EXPECT_EQ(a.marginRight, b.marginRight);
    EXPECT_EQ(a.marginTop, b.marginTop);
    EXPECT_EQ(a.marginBottom, b.marginBottom);
    EXPECT_EQ(a.smartPrint, b.smartPrint);
    EXPECT_EQ(a.colors, b.colors);
    EXPECT_EQ(a.colHeader, b.colHeader);
    EXPECT_EQ(a.rowHeader, b.rowHeader);
    EXPECT_EQ(a.cellSeperators, b.cellSeperators);
    EXPECT_EQ(a.border, b.border);
    EXPECT_EQ(a.varNames, b.varNames);
    EXPECT_EQ(a.varValues, b.varValues);
}

// ---- Text form ----------------------------------------------------------------

TEST(VlSSLayoutTextTest, DefaultsWriteEveryKeyInOrderWithItsKind)
{
    std::string text;
    // toText() does not ask for the loaded flag, unlike save() and writeToSheet(), so a fresh
    // object can be written here.
    ASSERT_TRUE(VlSSLayout().toText(text));
    // Each setting is a triple of key, kind and value: kind 4 goes with texts, kind 2 with numbers
    // and flags, and flags are written as 1 or 0. An empty text such as headerFile still gets its
    // full triple. The empty variable lists add nothing, so the text ends with border.
    EXPECT_EQ(text, layoutText({"defaultFont",
                                "4",
                                "Tahoma",
                                "defaultTextHeight",
                                "2",
                                "13",
                                "headerFile",
                                "4",
                                "",
                                "footerFile",
                                "4",
                                "",
                                "marginLeft",
                                "2",
                                "9",
                                "marginRight",
                                "2",
                                "5",
                                "marginTop",
                                "2",
                                "5",
                                "marginBottom",
                                "2",
                                "5",
                                "smartPrint",
                                "2",
                                "1",
                                "colors",
                                "2",
                                "1",
                                "colHeader",
                                "2",
                                "1",
                                "rowHeader",
                                "2",
                                "1",
                                "cellSeperators",
                                "2",
                                "1",
                                "border",
                                "2",
                                "1"}));
}

// List entries get a key made of the list name and an index from 0, such as varNames0 and
// varNames1, all with kind 4.
TEST(VlSSLayoutTextTest, VariablesFollowTheFieldsNamesBeforeValues)
{
    VlSSLayout l;
    l.varNames = {"Date", "Title"};
    l.varValues = {"today", "Hall"};
    std::string text;
    ASSERT_TRUE(l.toText(text));
    // The expected tail starts at border, the last fixed field, so it also shows that nothing
    // comes between the fields and the variables.
    EXPECT_THAT(text, testing::EndsWith(layoutText({"border", "2", "1", "varNames0", "4", "Date", "varNames1", "4",
                                                    "Title", "varValues0", "4", "today", "varValues1", "4", "Hall"})));
}

TEST(VlSSLayoutTextTest, EveryFieldComesBackFromItsText)
{
    const VlSSLayout written = customLayout();
    std::string text;
    ASSERT_TRUE(written.toText(text));
    // Reading goes into a fresh object. A field lost on the way would keep its default there and
    // show up wherever the written value is another one.
    VlSSLayout read;
    read.fromText(text);
    expectSameSettings(read, written);
}

// One text to read and what fromText() should make of it. The name becomes the last part of the
// test name.
struct ReadCase {
    const char* name;
    std::string text;
    // Expected defaultTextHeight. It is 13, the default, where the text has no such key.
    int textHeight;
    std::string font;
    // The expected lists as they are after cutting, not as they stand in the text.
    std::vector<std::string> varNames;
    std::vector<std::string> varValues;
};

class VlSSLayoutReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(VlSSLayoutReadTest, ReadsPresentKeysAndKeepsDefaultsForMissingOnes)
{
    const ReadCase& c = GetParam();
    VlSSLayout l;
    l.fromText(c.text);
    EXPECT_EQ(l.defaultTextHeight, c.textHeight);
    EXPECT_EQ(l.defaultFont, c.font);
    EXPECT_EQ(l.varNames, c.varNames);
    EXPECT_EQ(l.varValues, c.varValues);
}

// A key that is present with the wrong kind does not count as missing: height "20" with kind 4
// reads as 0, not as the default 13. Lists are read from index 0 until an index is missing or has
// a kind other than 4, and then cut to equal length. With varNames0, varNames2 and two values, the
// names stop after "a", so only the pair a/1 is left.
const ReadCase kReadCases[] = {
    {"MissingHeightKeepsDefault", layoutText({"defaultFont", "4", "Arial"}), 13, "Arial", {}, {}},
    {"KeysIgnoreCase",
     layoutText({"DEFAULTTEXTHEIGHT", "2", "20", "defaultfont", "4", "Verdana"}),
     20,
     "Verdana",
     {},
     {}},
    {"WrongKindGivesZeroAndEmpty",
     layoutText({"defaultTextHeight", "4", "20", "defaultFont", "2", "7"}),
     0,
     "",
     {},
     {}},
    {"ListsCutToTheShorter",
     layoutText({"varNames0", "4", "Date", "varNames1", "4", "Title", "varValues0", "4", "today"}),
     13,
     "Tahoma",
     {"Date"},
     {"today"}},
    {"ListsStopAtTheFirstGap",
     layoutText({"varNames0", "4", "a", "varNames2", "4", "c", "varValues0", "4", "1", "varValues1", "4", "2"}),
     13,
     "Tahoma",
     {"a"},
     {"1"}},
    {"ListsStopAtANameThatIsNoText",
     layoutText({"varNames0", "4", "a", "varNames1", "2", "5", "varValues0", "4", "1", "varValues1", "4", "2"}),
     13,
     "Tahoma",
     {"a"},
     {"1"}},
    {"EmptyTextGivesDefaults", "", 13, "Tahoma", {}, {}},
};

// The case name is used as the test suffix. GoogleTest accepts only letters, digits and
// underscores there, so new cases need names without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Texts, VlSSLayoutReadTest, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VlSSLayoutTextTest, ATextHoldingTheSeparatorIsRefusedNotWrittenMisaligned)
{
    VlSSLayout l;
    l.loaded = true;
    l.varNames = {"Title"};
    // The byte \xA4 separates the parts of the text form, so a value that holds it could not be
    // split back correctly. The literal is broken in two because "b" is a hex digit and would
    // become part of the escape.
    l.varValues = {
        "a\xA4"
        "b"};
    std::string text = "old";
    EXPECT_FALSE(l.toText(text));
}

// ---- Files, corner tag and registry --------------------------------------------------

class VlSSLayoutTest : public sheettest::LayoutFixture {};

TEST_F(VlSSLayoutTest, FolderHasBackslashesAndATrailingOne)
{
    // Forward slashes and a missing end slash are both given, so that one call shows both
    // corrections.
    gSettings.settingsDir = "L:/Settings/Layouts";
    EXPECT_EQ(getLayoutFolder(), "L:\\Settings\\Layouts\\");
    EXPECT_EQ(getLayoutFilePath("Bill"), "L:\\Settings\\Layouts\\Bill.vld");
}

TEST_F(VlSSLayoutTest, SettingsFileRoundTrip)
{
    const VlSSLayout written = customLayout();
    // The file name is the settings name plus ".vld" in the layout folder, which is the Settings
    // folder on drive L: here.
    ASSERT_TRUE(written.save("Bill"));
    ASSERT_TRUE(exists("Settings/Bill.vld"));
    std::string text;
    written.toText(text);
    EXPECT_EQ(readFile("Settings/Bill.vld"), text) << "the file holds the text form, nothing else";

    VlSSLayout read;
    EXPECT_TRUE(read.load("bill"));  // names are matched ignoring case, as on Windows
    EXPECT_TRUE(read.loaded);
    expectSameSettings(read, written);
}

TEST_F(VlSSLayoutTest, MissingSettingsFileGivesLoadedDefaults)
{
    // Starts from other values than the defaults, so the comparison below shows that a failed
    // load() resets the fields instead of leaving the old ones.
    VlSSLayout l = customLayout();
    EXPECT_FALSE(l.load("Nowhere"));
    EXPECT_TRUE(l.loaded) << "loaded whatever the outcome";
    expectSameSettings(l, VlSSLayout());
}

TEST_F(VlSSLayoutTest, NotLoadedSettingsAreNeitherSavedNorWritten)
{
    makeSheet(3, 3);
    // A new object is not loaded. That alone makes both writes fail, and neither a file nor a tag
    // is left behind.
    VlSSLayout l;
    EXPECT_FALSE(l.save("Bill"));
    EXPECT_FALSE(exists("Settings/Bill.vld"));
    EXPECT_FALSE(l.writeToSheet(sheet.get()));
    EXPECT_EQ(cornerTag(h()), "");
    // With the flag set, the null sheet is the only reason left for the refusal.
    l.loaded = true;
    EXPECT_FALSE(l.writeToSheet(nullptr));
}

TEST_F(VlSSLayoutTest, FailedWritesAreReported)
{
    VlSSLayout l = customLayout();
    // save() does not create the folder, so a path that does not exist makes it fail.
    gSettings.settingsDir = "L:\\Missing folder\\";
    EXPECT_FALSE(l.save("Bill")) << "the folder does not exist";

    makeSheet(3, 3);
    // The separator byte in a value makes the text form impossible. Here the escape ends the
    // literal, so no split is needed.
    l.varValues = {"a\xA4", "b"};
    // The tag is filled first to show that a refused write leaves the earlier tag in place instead
    // of clearing it.
    SSSetCellTag(h(), 0, 0, "kept");
    EXPECT_FALSE(l.writeToSheet(sheet.get()));
    EXPECT_EQ(cornerTag(h()), "kept");
}

TEST_F(VlSSLayoutTest, CornerTagRoundTripAlsoThroughASavedSheet)
{
    makeSheet(3, 3);
    const VlSSLayout written = customLayout();
    ASSERT_TRUE(written.writeToSheet(sheet.get()));

    VlSSLayout read;
    // Besides the settings, readFromSheet() takes over the sheet pointer, which getSheet() hands
    // back.
    EXPECT_TRUE(read.readFromSheet(sheet.get()));
    EXPECT_EQ(read.getSheet(), sheet.get());
    expectSameSettings(read, written);

    // The settings sit in the tag of cell 0,0, so an ordinary save of the sheet carries them along
    // without a separate file.
    ASSERT_TRUE(SSSaveToFile(h(), "L:\\sheet.ss", FALSE));
    makeHost();
    // A new sheet of another size has no settings of its own. What is read after loading must
    // therefore come from the file.
    makeSheet(1, 1);
    ASSERT_TRUE(SSLoadFromFile(h(), "L:\\sheet.ss"));
    VlSSLayout reloaded;
    reloaded.readFromSheet(sheet.get());
    expectSameSettings(reloaded, written);
}

TEST_F(VlSSLayoutTest, SheetWithoutTagReadsAsDefaults)
{
    makeSheet(3, 3);
    VlSSLayout l = customLayout();
    // False means that no settings were found. The object still counts as loaded and holds the
    // defaults, so it can be written afterwards.
    EXPECT_FALSE(l.readFromSheet(sheet.get()));
    EXPECT_TRUE(l.loaded);
    expectSameSettings(l, VlSSLayout());
    // Reading from null fails as well, and it drops the sheet: getSheet() gives null although a
    // real sheet was passed before.
    EXPECT_FALSE(l.readFromSheet(nullptr));
    EXPECT_EQ(l.getSheet(), nullptr);
}

TEST_F(VlSSLayoutTest, EditorSettingsReadBothValuesOrReportTheMissingOne)
{
    // With nothing stored, read() reports false and leaves usable values: language "EN" and no
    // default settings.
    VlSSEditorSettings fresh;
    EXPECT_FALSE(fresh.read());
    EXPECT_EQ(fresh.language, "EN");
    EXPECT_EQ(fresh.defaultSettings, "");

    VlSSEditorSettings stored;
    stored.language = "NL";
    stored.defaultSettings = "Company";
    ASSERT_TRUE(stored.write());
    // A second object does the reading, so the values can only come from what write() stored.
    VlSSEditorSettings read;
    EXPECT_TRUE(read.read());
    EXPECT_EQ(read.language, "NL");
    EXPECT_EQ(read.defaultSettings, "Company");

    // Checks the place in the registry itself. getRegString() takes the value name as the last
    // part of the path, while setRegString() takes key and value name apart.
    CString value;
    ASSERT_EQ(getRegString(HKEY_LOCAL_MACHINE, "Software\\Vorlane\\Spreadsheet Editor v1.0\\Default Settings", value),
              1);
    EXPECT_EQ(value, "Company");
}

// ---- Applying settings -------------------------------------------------------------------

struct FontSeen {
    // An empty face with height and weight 0 means that SSGetFont() reported no font for the cell.
    std::string face;
    int height = 0;
    int weight = 0;
};

// The column comes before the row, as in the spreadsheet calls themselves. Row 0 and column 0 are
// the headers.
FontSeen fontAt(HWND h, int col, int row)
{
    LOGFONT lf{};
    if (!SSGetFont(h, col, row, &lf))
        return {};
    return {lf.lfFaceName, static_cast<int>(lf.lfHeight), static_cast<int>(lf.lfWeight)};
}

// Compares face, height and weight in one go. Weight 400 is normal and 700 is bold. The empty
// description lets gMock build its message from the matcher name and the three arguments.
MATCHER_P3(IsFont, face, height, weight, "")
{
    return arg.face == face && arg.height == height && arg.weight == weight;
}

// Writes a .vld file in which only the font and its height are chosen and the rest keeps the
// defaults. A failing ASSERT in here ends this helper, not the test that called it.
void storeLayout(const std::string& name, const std::string& font, int height)
{
    VlSSLayout l;
    l.loaded = true;
    l.defaultFont = font;
    l.defaultTextHeight = height;
    ASSERT_TRUE(l.save(name));
}

TEST_F(VlSSLayoutTest, FullApplyMakesAnEditGridWithTheNamedSettings)
{
    storeLayout("Bill", "Arial", 12);
    // The sheet starts larger than the result, 20 by 30 against 6 by 11, so the size checks show
    // that a full apply also shrinks a sheet.
    makeSheet(20, 30);
    applyLayoutSettings(sheet.get(), "Bill", true);

    EXPECT_EQ(SSGetMaxCols(h()), 6);
    EXPECT_EQ(SSGetMaxRows(h()), 11);
    SS_CELLTYPE ct;
    // Cell 6,11 is the last one of the new grid. If it has the edit type, the type was not set for
    // the first cells only.
    ASSERT_TRUE(SSGetCellType(h(), 6, 11, &ct));
    EXPECT_EQ(ct.Type, SS_TYPE_EDIT);
    EXPECT_EQ(ct.MaxLen, 100);
    for (int option : {SSB_ALLOWUSERFORMULAS, 25, SSB_AUTOCALC, SSB_RETAINSELBLOCK})
        EXPECT_TRUE(SSGetBool(h(), static_cast<short>(option))) << "option " << option;

    // A full apply also writes the settings into the corner tag, so later readers of the sheet
    // find the font there.
    VlSSLayout tag;
    tag.readFromSheet(sheet.get());
    EXPECT_EQ(tag.defaultFont, "Arial");

    // Data cells get the normal weight. Cells in column 0 or row 0, the corner included, get the
    // same font in bold.
    EXPECT_THAT(fontAt(h(), 1, 1), IsFont("Arial", 12, 400));
    EXPECT_THAT(fontAt(h(), 6, 11), IsFont("Arial", 12, 400));
    EXPECT_THAT(fontAt(h(), 0, 5), IsFont("Arial", 12, 700));
    EXPECT_THAT(fontAt(h(), 4, 0), IsFont("Arial", 12, 700));
    EXPECT_THAT(fontAt(h(), 0, 0), IsFont("Arial", 12, 700));

    // SSGetTextTip() fills all five variables through pointers, but only status and delay are
    // checked.
    WORD status = 0;
    LONG delay = 0;
    LOGFONT tipFont{};
    COLORREF back = 0;
    COLORREF fore = 0;
    SSGetTextTip(h(), &status, &delay, &tipFont, &back, &fore);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(delay, 10);
}

struct FallbackCase {
    const char* name;
    const char* language;         // null: not in the registry
    const char* defaultSettings;  // null: not in the registry
    // The font tells where the settings came from: Verdana from the stored "Company" file, Tahoma
    // from the built-in defaults.
    const char* wantFont;
};

// LayoutFixture already brings the GoogleTest base class, so only the parameter interface is
// added. TestWithParam would bring in that base a second time.
class VlSSLayoutFallbackTest : public sheettest::LayoutFixture, public testing::WithParamInterface<FallbackCase> {};

TEST_P(VlSSLayoutFallbackTest, MissingNamedSettingsFallBackToTheRegistryDefault)
{
    const FallbackCase& c = GetParam();
    // The file is there in all cases. It is used only when the registry names it as the default.
    storeLayout("Company", "Verdana", 14);
    const char* key = "Software\\Vorlane\\Spreadsheet Editor v1.0";
    // A null leaves the value out of the registry altogether, which is a different case from
    // storing an empty text.
    if (c.language)
        setRegString(HKEY_LOCAL_MACHINE, key, "Language", c.language);
    if (c.defaultSettings)
        setRegString(HKEY_LOCAL_MACHINE, key, "Default Settings", c.defaultSettings);
    makeSheet(3, 3);
    // No file "Missing.vld" exists, which sends the call on to the default named in the registry.
    applyLayoutSettings(sheet.get(), "Missing", true);

    VlSSLayout tag;
    // The tag is written in all four cases, so readFromSheet() succeeds even where only the
    // built-in defaults were left.
    ASSERT_TRUE(tag.readFromSheet(sheet.get()));
    EXPECT_EQ(tag.defaultFont, c.wantFont);
    EXPECT_EQ(fontAt(h(), 1, 1).face, c.wantFont);
}

// The default settings count even when the language is missing. When the registry names a file
// that does not exist, the search ends with the built-in defaults.
const FallbackCase kFallbackCases[] = {
    {"RegistryDefault", "EN", "Company", "Verdana"},
    {"DefaultWithoutLanguage", nullptr, "Company", "Verdana"},
    {"NoRegistryGivesDefaults", nullptr, nullptr, "Tahoma"},
    {"DefaultNamesAMissingFile", "EN", "Gone", "Tahoma"},
};

INSTANTIATE_TEST_SUITE_P(Registry, VlSSLayoutFallbackTest, testing::ValuesIn(kFallbackCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VlSSLayoutTest, PartialApplyLeavesSizeTagAndFontsAlone)
{
    // The named settings do exist, so it is the false in the call below that keeps size, tag and
    // fonts as they were.
    storeLayout("Bill", "Arial", 12);
    makeSheet(8, 20);
    applyLayoutSettings(sheet.get(), "Bill", false);
    EXPECT_EQ(SSGetMaxCols(h()), 8);
    EXPECT_EQ(SSGetMaxRows(h()), 20);
    EXPECT_EQ(cornerTag(h()), "");
    EXPECT_NE(fontAt(h(), 1, 1).face, "Arial");
    applyLayoutSettings(nullptr, "Bill", true);  // nothing happens
}

TEST_F(VlSSLayoutTest, LoadLayoutSettingsMakesTheNamedFontTheSheetsFont)
{
    storeLayout("Bill", "Arial", 12);
    makeSheet(3, 3);
    EXPECT_TRUE(sheet->loadLayoutSettings("Bill"));
    EXPECT_EQ(sheet->fontName(), Trx_String("Arial"));
    EXPECT_EQ(sheet->fontSize(), 12);
    // Rows added later get the sheet's font.
    sheet->setMaxRows(40, false);
    // Row 40 did not exist when the layout was loaded into the 3 by 3 sheet. Its font must come
    // from the sheet's own font setting, not from formatting the cells present at that time.
    EXPECT_THAT(fontAt(h(), 2, 40), IsFont("Arial", 12, 400));
}

TEST_F(VlSSLayoutTest, SetLayoutVariablesReplacesOnlyTheVariables)
{
    storeLayout("Bill", "Arial", 12);
    makeSheet(3, 3);
    sheet->loadLayoutSettings("Bill");
    Trx_StringArray names;
    Trx_StringArray values;
    names.append("Project");
    values.append("Hall 3");
    ASSERT_TRUE(sheet->setLayoutVariables(names, values));
    // Empties both arrays for reuse. Without this the second call would pass Project and Date
    // together, and the test could not tell replacing from adding.
    names.setLogicalLength(0);
    values.setLogicalLength(0);
    names.append("Date");
    values.append("today");
    ASSERT_TRUE(sheet->setLayoutVariables(names, values));

    VlSSLayout tag;
    tag.readFromSheet(sheet.get());
    // The font from "Bill" is still in the tag, so setting variables keeps the other settings
    // already there.
    EXPECT_EQ(tag.defaultFont, "Arial");
    EXPECT_EQ(tag.varNames, std::vector<std::string>{"Date"});
    EXPECT_EQ(tag.varValues, std::vector<std::string>{"today"});
}

// ---- Saving with the layout ------------------------------------------------------------

class VlSSLayoutSaveTest : public sheettest::LayoutFixture {
protected:
    void SetUp() override
    {
        LayoutFixture::SetUp();
        makeSheet(3, 3);
        // One cell with data lets a test check that the sheet's contents are saved along with its
        // layout.
        SSSetData(h(), 1, 1, "kept");
    }

    // Replaces the whole corner tag: apart from the two files, the fields go back to their
    // defaults.
    void tagHeaderFooter(const char* header, const char* footer)
    {
        VlSSLayout l;
        l.loaded = true;
        l.headerFile = header;
        l.footerFile = footer;
        ASSERT_TRUE(l.writeToSheet(sheet.get()));
    }

    // Reads the tag afresh at each call, so it shows what saveSpreadWithLayout() made of the
    // entries.
    VlSSLayout tagged()
    {
        VlSSLayout l;
        l.readFromSheet(sheet.get());
        return l;
    }
};

TEST_F(VlSSLayoutSaveTest, NewerHeaderAndFooterAreCopiedBesideAndBecomeFileNames)
{
    // The header is given by bare name and found in the layout folder. The footer is given by its
    // full path, with a drawing and a bitmap that share the name "foot".
    writeFile("Settings/head.bmp", "header picture");
    writeFile("Settings/Footers/foot.emf", "footer drawing");
    writeFile("Settings/Footers/foot.bmp", "footer picture");
    // The target folder has to exist beforehand, since saving into a missing folder fails.
    std::filesystem::create_directories(machine("Out"));
    tagHeaderFooter("head.bmp", "L:\\Settings\\Footers\\foot.emf");
    // Sets the change mark by hand, so that finding it cleared afterwards is the work of the save.
    SSSetBool(h(), SSB_CHANGEMADE, TRUE);

    ASSERT_TRUE(saveSpreadWithLayout(sheet.get(), "L:\\Out\\bill.ss"));
    EXPECT_FALSE(SSGetBool(h(), SSB_CHANGEMADE));
    EXPECT_EQ(readFile("Out/head.bmp"), "header picture");
    EXPECT_EQ(readFile("Out/foot.emf"), "footer drawing");
    EXPECT_EQ(readFile("Out/foot.bmp"), "footer picture") << "the bitmap of the same name goes along";
    // Both files now lie beside the sheet, so the tag needs only their names and the full footer
    // path is gone.
    const VlSSLayout l = tagged();
    EXPECT_EQ(l.headerFile, "head.bmp");
    EXPECT_EQ(l.footerFile, "foot.emf");

    makeHost();
    makeSheet(1, 1);
    ASSERT_TRUE(SSLoadFromFile(h(), "L:\\Out\\bill.ss"));
    EXPECT_EQ(data(1, 1), "kept");
}

TEST_F(VlSSLayoutSaveTest, UpToDateCopyBesideChangesNothingAnOlderOneIsRefreshed)
{
    // Only the copy beside the sheet exists, with none in the layout folder that could be newer.
    // Neither the file nor the tag may change.
    writeFile("Out/head.bmp", "beside");
    tagHeaderFooter("head.bmp", "");
    const std::string before = cornerTag(h());
    ASSERT_TRUE(saveSpreadWithLayout(sheet.get(), "L:\\Out\\bill.ss"));
    EXPECT_EQ(cornerTag(h()), before);
    EXPECT_EQ(readFile("Out/head.bmp"), "beside");

    writeFile("Settings/logo.bmp", "new logo");
    writeFile("Out/logo.bmp", "old logo");
    // The times are set explicitly because two files written one after the other could get equal
    // ones. The copy beside the sheet gets the lower number and is thus the older file.
    setFileTime("Out/logo.bmp", 1'600'000'000);
    setFileTime("Settings/logo.bmp", 1'700'000'000);
    tagHeaderFooter("", "L:\\Settings\\logo.bmp");
    ASSERT_TRUE(saveSpreadWithLayout(sheet.get(), "L:\\Out\\bill.ss"));
    EXPECT_EQ(readFile("Out/logo.bmp"), "new logo");
    EXPECT_EQ(tagged().footerFile, "logo.bmp");
}

TEST_F(VlSSLayoutSaveTest, AHeaderOneLevelUpIsTakenFromAboveTheSheetThenFromAboveTheLayoutFolder)
{
    // For a sheet in L:\Jobs\A, "..\logo.bmp" means L:\Jobs\logo.bmp. Seen from the layout folder
    // L:\Settings it means L:\logo.bmp. Both exist in the first round, and the one above the sheet
    // wins.
    writeFile("Jobs/logo.bmp", "job logo");
    writeFile("logo.bmp", "library logo");
    std::filesystem::create_directories(machine("Jobs/A"));
    tagHeaderFooter("..\\logo.bmp", "");
    ASSERT_TRUE(saveSpreadWithLayout(sheet.get(), "L:\\Jobs\\A\\bill.ss"));
    EXPECT_EQ(readFile("Jobs/A/logo.bmp"), "job logo");
    EXPECT_EQ(tagged().headerFile, "logo.bmp");

    std::filesystem::create_directories(machine("Jobs/B"));
    // With the job's logo gone, only the one above the layout folder is left for the second round.
    std::filesystem::remove(machine("Jobs/logo.bmp"));
    // The entry has to be set again, because the first save turned it into plain "logo.bmp".
    tagHeaderFooter("..\\logo.bmp", "");
    ASSERT_TRUE(saveSpreadWithLayout(sheet.get(), "L:\\Jobs\\B\\bill.ss"));
    EXPECT_EQ(readFile("Jobs/B/logo.bmp"), "library logo");
    EXPECT_EQ(tagged().headerFile, "logo.bmp");
}

TEST_F(VlSSLayoutSaveTest, MissingBitmapsLeaveTheEntriesAsTheyAre)
{
    // One relative and one full path, neither pointing to an existing file. The sheet is still
    // saved, and the names stay for a later save that may find them.
    tagHeaderFooter("gone.bmp", "C:\\elsewhere\\gone.bmp");
    const std::string before = cornerTag(h());
    std::filesystem::create_directories(machine("Out"));
    ASSERT_TRUE(saveSpreadWithLayout(sheet.get(), "L:\\Out\\bill.ss"));
    EXPECT_EQ(cornerTag(h()), before);
}

struct ResolveCase {
    const char* name;
    // The same text is used as header and as footer, since both are expected to resolve alike.
    const char* stored;
    std::vector<std::string> files;  // below the library
    const char* want;
};

class VlSSLayoutResolveTest : public sheettest::LayoutFixture, public testing::WithParamInterface<ResolveCase> {};

TEST_P(VlSSLayoutResolveTest, HeaderNamesResolveBesideTheSheetThenInTheLayoutFolder)
{
    const ResolveCase& c = GetParam();
    for (const auto& file : c.files)
        writeFile(file, "bitmap");
    // The layout is not marked as loaded. Resolving a path does not need that.
    VlSSLayout l;
    l.headerFile = c.stored;
    l.footerFile = c.stored;
    CString header;
    CString footer;
    l.getHeaderFilePath("L:\\Jobs\\A\\bill.ss", header);
    l.getFooterFilePath("L:\\Jobs\\A\\bill.ss", footer);
    EXPECT_EQ(header, c.want);
    EXPECT_EQ(footer, c.want);
}

// Files are found ignoring case, but the result keeps the stored spelling: "Heads\HEAD.BMP" stays
// in capitals though the file is head.bmp. A leading "..\" that leads nowhere is dropped and the
// bare name returned. Paths with a drive or a share come back unchanged, even with ".." inside or
// without such a file.
const ResolveCase kResolveCases[] = {
    {"BesideTheSheet", "head.bmp", {"Jobs/A/head.bmp", "Settings/head.bmp"}, "L:\\Jobs\\A\\head.bmp"},
    {"InTheLayoutFolder", "Heads\\HEAD.BMP", {"Settings/Heads/head.bmp"}, "L:\\Settings\\Heads\\HEAD.BMP"},
    {"NowhereKeepsTheName", "head.bmp", {}, "head.bmp"},
    {"UpFromTheSheetFirst", "..\\logo.bmp", {"Jobs/logo.bmp", "logo.bmp"}, "L:\\Jobs\\logo.bmp"},
    {"ThenUpFromTheLayoutFolder", "..\\logo.bmp", {"logo.bmp"}, "L:\\logo.bmp"},
    {"UpNowhereDropsTheMarker", "..\\logo.bmp", {}, "logo.bmp"},
    {"DriveStays", "L:\\Jobs\\A\\..\\x.bmp", {"Jobs/x.bmp"}, "L:\\Jobs\\A\\..\\x.bmp"},
    {"ShareStays", "\\\\server\\x.bmp", {}, "\\\\server\\x.bmp"},
    {"EmptyStaysEmpty", "", {}, ""},
};

INSTANTIATE_TEST_SUITE_P(Names, VlSSLayoutResolveTest, testing::ValuesIn(kResolveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VlSSLayoutTest, RelativeNamesOnlyForExistingFilesBelowTheSheetOrTheLayoutFolder)
{
    writeFile("Jobs/A/Pics/head.bmp", "x");
    writeFile("Settings/foot.bmp", "x");
    writeFile("Other/foot.bmp", "x");
    VlSSLayout l;
    // The sheet's folder is matched ignoring case, and what follows it keeps the spelling given:
    // "Pics\head.bmp".
    l.setHeaderFileRelative("L:\\Jobs\\A\\bill.ss", "l:\\jobs\\a\\Pics\\head.bmp");
    EXPECT_EQ(l.headerFile, "Pics\\head.bmp");
    // This file is not below the sheet's folder but lies in the layout folder, so it is shortened
    // against that one.
    l.setFooterFileRelative("L:\\Jobs\\A\\bill.ss", "L:\\Settings\\foot.bmp");
    EXPECT_EQ(l.footerFile, "foot.bmp");
    // Without a sheet path only the layout folder can shorten the name. L:\Other lies outside it,
    // so the full path stays.
    l.setFooterFileRelative("", "L:\\Other\\foot.bmp");
    EXPECT_EQ(l.footerFile, "L:\\Other\\foot.bmp");
    // The path is below the sheet's folder, but there is no such file, so it is not shortened.
    l.setHeaderFileRelative("L:\\Jobs\\A\\bill.ss", "L:\\Jobs\\A\\missing.bmp");
    EXPECT_EQ(l.headerFile, "L:\\Jobs\\A\\missing.bmp");
}

TEST_F(VlSSLayoutSaveTest, FailedSaveIsReported)
{
    // Empty entries leave nothing to copy, so each failure below comes from the sheet or the
    // target path.
    tagHeaderFooter("", "");
    EXPECT_FALSE(saveSpreadWithLayout(nullptr, "L:\\bill.ss"));
    EXPECT_FALSE(saveSpreadWithLayout(sheet.get(), "L:\\No folder\\bill.ss"));
    EXPECT_FALSE(saveSpreadWithLayout(sheet.get(), "Q:\\bill.ss")) << "an unmounted drive";
    std::filesystem::create_directories(machine("Taken.ss"));
    EXPECT_FALSE(saveSpreadWithLayout(sheet.get(), "L:\\Taken.ss")) << "a folder of that name";
}

}  // namespace
