// Trx_ProfValuesTableTest.cpp - the profile value table: file, rows, names.
#include "library/Trx_ProfValuesTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include <SectionTables.h>
#include <Trx_Settings.h>
#include <trx_host_record.h>

#include "LibraryFixture.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Copies the rows up to logicalLength in their order, so two tables compare equal only when row
// count, row order and cells agree. With standard containers gtest can also print the difference
// when a check fails.
Rows plainRows(const Trx_Array<Trx_StringArray>& rows)
{
    Rows out;
    for (int r = 0; r < rows.logicalLength; ++r)
        out.push_back(plain(rows[r]));
    return out;
}

// An I-section table with four languages and five dimensions.
Trx_ProfValuesTable heaTable()
{
    // Built anew on each call, so a test may change its table and still call heaTable() again for
    // the unchanged values to compare with.
    Trx_ProfValuesTable t;
    t.name = "HEA";
    t.shape = "1";
    // The positions matter to the tests below: SysName is column 0, the I/O flag 1, the languages
    // 2 to 5 and the dimensions 6 to 10. A new column in between would shift the expected indexes.
    t.headers = texts({"SysName", "I/O", "English", "Deutsch", "Nederlands", "Francais", "h", "b", "tw", "tf", "r"});
    // Only the middle row carries the flag "0", so a filtered list differs from the full one in
    // exactly one entry.
    for (const auto& row :
         Rows{{"100", "1", "HEA 100", "HEA 100", "HEA 100", "HEA 100", "96.0", "100.0", "5.0", "8.0", "12.0"},
              {"120", "0", "HEA 120", "HEA 120", "HEA 120", "HEA 120", "114.0", "120.0", "5.0", "8.0", "12.0"},
              {"140", "1", "HEA 140", "HEA 140", "HEA 140", "HEA 140", "133.0", "140.0", "5.5", "8.5", "12.0"}})
        t.rows.append(texts(row));
    return t;
}

class ProfValuesTableTest : public LibraryFixture {};

// The file holds every field byte for byte: languages, dimensions and
// Windows-1252 names, also ones holding the format's own separators.
TEST_F(ProfValuesTableTest, WrittenTableReadsBackEqual)
{
    Trx_ProfValuesTable t;
    t.name = "Tr\xE4ger";
    t.shape = "Frame.dwg";
    // Korean stands at index 6, directly after the four fixed language columns, and so counts as
    // the fifth language. The dimensions h and b move to 7 and 8, and the full rows below have
    // nine cells.
    t.headers = texts({"SysName", "I/O", "English", "Deutsch", "Nederlands", "Francais", "Korean", "h", "b"});
    t.rows.append(texts({"200x100", "1", "Beam 200", "Tr\xE4ger 200", "Balk 200", "Poutre \xE0 200", "\xC7\xB0 200",
                         "200.0", "100.0"}));
    // Tab, backslash, line feed and carriage return stand inside cells here. Written as they are,
    // they could end a cell or a row early, so they test the escaping both ways. The empty cells
    // must keep their places, or "1.5" would slip to another column.
    t.rows.append(texts({"odd\tname\\x", "0", "line\nbreak", "", "\xA4\xBF\x83\x95", "cr\r", "", "", "1.5"}));
    // A row without cells and a row with one empty cell are different data, and the comparison of
    // the rows below keeps them apart.
    t.rows.append(texts({}));
    t.rows.append(texts({""}));

    // Written without an extension and read back in another case with ".PR": both spellings must
    // lead to the same file.
    ASSERT_TRUE(t.writeToFile("Tr\xE4ger"));
    Trx_ProfValuesTable back;
    ASSERT_TRUE(back.readFromFile("tr\xE4ger.PR"));

    // The name expected is the spelling used for writing, not the lower-case one handed to the
    // read.
    EXPECT_EQ(back.name.str(), "Tr\xE4ger");
    EXPECT_EQ(back.shape.str(), "Frame.dwg");
    EXPECT_EQ(plain(back.headers), plain(t.headers));
    EXPECT_EQ(plainRows(back.rows), plainRows(t.rows));
    EXPECT_EQ(back.getNrLanguages(), 5);
}

TEST_F(ProfValuesTableTest, TableFileLiesBelowProfWithItsExtension)
{
    Trx_ProfValuesTable t = heaTable();
    ASSERT_TRUE(t.writeToFile("HEA"));
    EXPECT_TRUE(std::filesystem::exists(machine("prof/HEA.pr")));
    // Writing again replaces the file and leaves nothing beside it.
    t.rows.removeAt(0);
    // A name that already ends in ".pr" must not get the extension twice. This call has to hit the
    // same file as the write of "HEA" above.
    ASSERT_TRUE(t.writeToFile("HEA.pr"));
    // The whole folder is listed instead of asking for one name, so a leftover temporary file or a
    // second table file would show as well.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(machine("prof")))
        files.push_back(entry.path().filename().string());
    EXPECT_THAT(files, testing::ElementsAre("HEA.pr"));
    Trx_ProfValuesTable back;
    ASSERT_TRUE(back.readFromFile("HEA"));
    // Three rows less the removed one. A count of 3 would mean that the old content was still
    // there.
    EXPECT_EQ(back.rows.logicalLength, 2);

    // Without its folder the write fails, and says so.
    std::filesystem::remove_all(machine("prof"));
    EXPECT_FALSE(t.writeToFile("HEA"));
    // The failed write must not create the missing folder either.
    EXPECT_FALSE(std::filesystem::exists(machine("prof")));
}

TEST_F(ProfValuesTableTest, UnreadableFileIsRefusedAndTableKept)
{
    writeLibraryFile("prof/Bad.pr", "not a table\r\n1\r\n");
    // The file gets the characters a\qb. Its first line is the right one, so the refusal comes
    // from the unknown escape \q further down and not from the signature, as it does for Bad.pr.
    writeLibraryFile("prof/BadEscape.pr", "TRX-TABLE 1\r\n1\r\na\\qb\r\n");
    for (const char* file : {"Missing", "Bad", "BadEscape"}) {
        // A filled table for each file: name and row count can only stay at "HEA" and 3 if the
        // failed read leaves the target alone.
        Trx_ProfValuesTable t = heaTable();
        EXPECT_FALSE(t.readFromFile(file)) << file;
        EXPECT_EQ(t.name.str(), "HEA") << file;
        EXPECT_EQ(t.rows.logicalLength, 3) << file;
    }
}

TEST_F(ProfValuesTableTest, FileWithOnlyTheShapeRowKeepsItAsTheOnlyRow)
{
    // After the signature line there is just one row, "5". In a longer file the first row gives
    // the shape, but here it has to end up in rows.
    writeLibraryFile("prof/Only.pr", "TRX-TABLE 1\r\n5\r\n");

    Trx_ProfValuesTable t;
    // Shape and headers are set beforehand to values the file does not hold, so the checks below
    // show that the read did not touch them.
    t.shape = "9";
    t.headers = texts({"SysName"});
    ASSERT_TRUE(t.readFromFile("Only"));
    EXPECT_EQ(plainRows(t.rows), (Rows{{"5"}}));
    EXPECT_EQ(t.shape.str(), "9");
    EXPECT_EQ(plain(t.headers), (std::vector<std::string>{"SysName"}));
    // The name is set even for such a short file, and it follows the file name.
    EXPECT_EQ(t.name.str(), "Only");
}

TEST_F(ProfValuesTableTest, KoreanSeventhHeaderMakesFiveLanguages)
{
    struct Case {
        std::vector<std::string> headers;
        int languages;
    };
    // Both the word and its place count. "korean" and "KOREAN" at index 6 give 5 languages, so
    // case is ignored. An "h" at index 6 gives 4, and so does "Korean" at index 5, where it is
    // simply one of the four fixed languages.
    const Case cases[] = {
        {{"SysName", "I/O", "A", "B", "C", "D"}, 4},
        {{"SysName", "I/O", "A", "B", "C", "D", "korean"}, 5},
        {{"SysName", "I/O", "A", "B", "C", "D", "KOREAN", "h"}, 5},
        {{"SysName", "I/O", "A", "B", "C", "D", "h"}, 4},
        {{"SysName", "I/O", "A", "B", "C", "Korean"}, 4},
    };
    for (const Case& c : cases) {
        Trx_ProfValuesTable t;
        t.headers = texts(c.headers);
        EXPECT_EQ(t.getNrLanguages(), c.languages) << c.headers.size();
    }
}

TEST_F(ProfValuesTableTest, ColumnsAndPublicNames)
{
    Trx_ProfValuesTable t = heaTable();
    Trx_StringArray column;
    // The header is found whatever its case, and the column comes back with the inactive row 120
    // included.
    EXPECT_TRUE(t.getColumn(column, Trx_String("ENGLISH")));
    EXPECT_EQ(plain(column), (std::vector<std::string>{"HEA 100", "HEA 120", "HEA 140"}));
    EXPECT_FALSE(t.getColumn(column, Trx_String("Korean")));
    // The table has 11 headers, so 10 is the last valid column and 11 the first one outside.
    int outside = 11;
    EXPECT_FALSE(t.getColumn(column, outside));
    // Counted from 0 over the whole header row: six columns up to Francais, then h 6, b 7, tw 8
    // and tf 9.
    EXPECT_EQ(t.getColumnIdx("TF"), 9);

    // The old entry shows that the list is replaced and not appended to.
    Trx_StringArray names = texts({"stale"});
    t.getSysNames(names);
    // A public name is the table name, a hyphen and the SysName, so row "100" of HEA gives
    // "HEA-100". The filtered list leaves out 120 because of its flag "0".
    EXPECT_EQ(plain(names), (std::vector<std::string>{"HEA-100", "HEA-120", "HEA-140"}));
    t.getFilteredSysNames(names);
    EXPECT_EQ(plain(names), (std::vector<std::string>{"HEA-100", "HEA-140"}));

    int found = -1;
    // The search takes the bare SysName without the "HEA-" prefix and hands back the row index,
    // here 2 for the third row.
    EXPECT_TRUE(t.findSysName("140", found));
    EXPECT_EQ(found, 2);
    EXPECT_FALSE(t.findSysName("160", found));
}

// A short first row: column 1 cannot be read, so no names at all.
TEST_F(ProfValuesTableTest, ShortFirstRowGivesNoNames)
{
    Trx_ProfValuesTable t = heaTable();
    // Only the first row loses its flag. The other two are still complete, yet both name lists
    // have to come out empty.
    t.rows[0] = texts({"100"});
    Trx_StringArray column;
    int active = 1;
    EXPECT_FALSE(t.getColumn(column, active));
    // The old entry must go even when no names can be given, so that a caller does not go on with
    // a list from an earlier call.
    Trx_StringArray names = texts({"stale"});
    t.getSysNames(names);
    EXPECT_EQ(names.logicalLength, 0);
    t.getFilteredSysNames(names);
    EXPECT_EQ(names.logicalLength, 0);
}

// One call of insertRow(index) on the HEA table with its expected outcome. newRow stays empty for
// refused calls, where the test compares the whole table with its earlier state instead.
struct InsertCase {
    const char* name;
    int index;
    bool inserted;
    const char* language;             // current language
    std::vector<std::string> newRow;  // the row at index + 1 afterwards
};

class InsertRowTest : public LibraryFixture, public testing::WithParamInterface<InsertCase> {};

TEST_P(InsertRowTest, InsertsANamedCopyAfterTheRow)
{
    const InsertCase& c = GetParam();
    // The language has to be set before the insertion, because it selects the column whose user
    // name is counted up.
    gSettings.language = c.language;
    Trx_ProfValuesTable t = heaTable();
    Rows before = plainRows(t.rows);
    int index = c.index;

    EXPECT_EQ(t.insertRow(index), c.inserted);
    if (!c.inserted) {
        EXPECT_EQ(plainRows(t.rows), before);
        return;
    }
    ASSERT_EQ(t.rows.logicalLength, 4);
    // The new row stands directly after the given one, so index -1 puts it at 0.
    EXPECT_EQ(plain(t.rows[c.index + 1]), c.newRow);
    // The source row keeps its names.
    if (c.index >= 0) {
        // Index -1 has no source row, hence the condition. For the others, counting up the copy
        // must not reach back into the original.
        EXPECT_EQ(plain(t.rows[c.index]), before[static_cast<size_t>(c.index)]);
    }
}

// Copying row 0 counts SysName 100 up to 101 and, with English set, "HEA 100" to "HEA 101"; the
// other languages keep the old name. "deutsch" finds its column despite the case. Index -1 gives
// empty cells except SysName "1" and the table name with that number, "HEA1". Korean has no column
// here, so only the SysName changes. Index 2 is a valid row but the last one, and inserting after
// it is refused.
const InsertCase kInsertCases[] = {
    {"CopyCountsTheNameUp",
     0,
     true,
     "English",
     {"101", "1", "HEA 101", "HEA 100", "HEA 100", "HEA 100", "96.0", "100.0", "5.0", "8.0", "12.0"}},
    {"CopyOfInactiveRowStaysInactive",
     1,
     true,
     "deutsch",
     {"121", "0", "HEA 120", "HEA 121", "HEA 120", "HEA 120", "114.0", "120.0", "5.0", "8.0", "12.0"}},
    {"BeforeTheFirstRowIsEmptyButNamed", -1, true, "English", {"1", "", "HEA1", "", "", "", "", "", "", "", ""}},
    {"LanguageWithoutColumnSetsOnlySysName",
     0,
     true,
     "Korean",
     {"101", "1", "HEA 100", "HEA 100", "HEA 100", "HEA 100", "96.0", "100.0", "5.0", "8.0", "12.0"}},
    {"AfterTheLastRowIsRefused", 2, false, "English", {}},
    {"FarBelowIsRefused", -2, false, "English", {}},
};
// The name becomes part of the test's name, so it must be unique in the list and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rows, InsertRowTest, testing::ValuesIn(kInsertCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(ProfValuesTableTest, InsertRowCountsPastTakenNamesAndKeepsNamesWithoutNumbers)
{
    Trx_ProfValuesTable t = heaTable();
    // The number after 100 is already taken by the next row, so the copy of row 0 must count on to
    // 102.
    t.rows[1][0] = "101";
    t.rows[0][2] = "Custom";
    int index = 0;
    ASSERT_TRUE(t.insertRow(index));
    // Row 1 is now the inserted one; the row with "101" has moved to index 2.
    EXPECT_EQ(t.rows[1][0].str(), "102");
    // No number in the user name: the table name is the base.
    EXPECT_EQ(t.rows[1][2].str(), "HEA102");
}

TEST_F(ProfValuesTableTest, InsertRowOnEmptyTableIsRefused)
{
    Trx_ProfValuesTable t;
    t.headers = texts({"SysName", "I/O"});
    // On a filled table -1 inserts before the first row. Without rows both overloads refuse it,
    // one with false and the other with eNotApplicable.
    int index = -1;
    EXPECT_FALSE(t.insertRow(index));
    EXPECT_EQ(t.insertRow(index, "1", "x"), Acad::eNotApplicable);
    EXPECT_EQ(t.rows.logicalLength, 0);
}

// The given names go to the new row; the row it was copied from keeps its own.
TEST_F(ProfValuesTableTest, InsertRowWithNamesNamesTheInsertedRow)
{
    Trx_ProfValuesTable t = heaTable();
    int index = 0;
    EXPECT_EQ(t.insertRow(index, "110", "HEA 110"), Acad::eOk);
    // The index still points at the source row afterwards; the new row is at index + 1.
    EXPECT_EQ(index, 0);
    EXPECT_EQ(plain(t.rows[0]), plainRows(heaTable().rows)[0]);
    // The given user name goes into all four language columns, unlike insertRow(index), which
    // changes only the current language. Flag and dimensions come from row 0.
    EXPECT_EQ(plain(t.rows[1]), (std::vector<std::string>{"110", "1", "HEA 110", "HEA 110", "HEA 110", "HEA 110",
                                                          "96.0", "100.0", "5.0", "8.0", "12.0"}));
}

TEST_F(ProfValuesTableTest, RowSettersCheckTheRowShape)
{
    Trx_ProfValuesTable t = heaTable();
    t.rows.append(texts({}));
    t.rows.append(texts({"x", "1", "a"}));
    // With the two rows appended the table has five: index 3 has no cells, 4 ends after the
    // English name, and 5 is the first index outside.
    int first = 0, missing = 5, empty = 3, shortRow = 4;

    EXPECT_EQ(t.setSysName(first, "99"), Acad::eOk);
    EXPECT_EQ(t.rows[0][0].str(), "99");
    // The row exists but has no SysName cell, and the setter does not add one.
    EXPECT_EQ(t.setSysName(empty, "99"), Acad::eNotApplicable);
    EXPECT_EQ(t.setSysName(missing, "99"), Acad::eNotApplicable);

    // Columns 2 to 5 are replaced together, while SysName, flag and dimensions stay.
    EXPECT_EQ(t.setUserNames(first, "All"), Acad::eOk);
    EXPECT_EQ(plain(t.rows[0]),
              (std::vector<std::string>{"99", "1", "All", "All", "All", "All", "96.0", "100.0", "5.0", "8.0", "12.0"}));
    // This row has three cells and ends at column 2, so three of the four language columns are
    // missing.
    EXPECT_EQ(t.setUserNames(shortRow, "All"), Acad::eNotApplicable);

    AcArray<double> values;
    // One value for each of the five dimensions, written with one decimal. 100.25 is exact in
    // binary and lies midway between two results; "100.2" is expected, not "100.3". 5.04 becomes
    // "5.0", and negative and zero values are accepted.
    for (double v : {200.0, 100.25, 5.04, -8.0, 0.0})
        values.append(v);
    EXPECT_EQ(t.setValues(first, values), Acad::eOk);
    EXPECT_EQ(plain(t.rows[0]), (std::vector<std::string>{"99", "1", "All", "All", "All", "All", "200.0", "100.2",
                                                          "5.0", "-8.0", "0.0"}));
    // A sixth value has no column to go to: the row has 11 cells, and the first six are names and
    // flag.
    values.append(1.0);
    EXPECT_EQ(t.setValues(first, values), Acad::eNotApplicable);
    EXPECT_EQ(t.rows[0][6].str(), "200.0");
    EXPECT_EQ(t.setValues(missing, values), Acad::eNotApplicable);
}

TEST_F(ProfValuesTableTest, RowAccessAndDeletionByIndex)
{
    Trx_ProfValuesTable t = heaTable();
    Trx_StringArray row;
    // Three rows, so 2 is the last valid index and 3 the first one outside.
    int last = 2, outside = 3, negative = -1;
    EXPECT_TRUE(t.getRow(row, last));
    EXPECT_EQ(row[0].str(), "140");
    EXPECT_FALSE(t.getRow(row, outside));
    EXPECT_FALSE(t.deleteRow(outside));
    EXPECT_FALSE(t.deleteRow(negative));
    EXPECT_TRUE(t.deleteRow(last));
    // Three less one: the two refused deletions took nothing away.
    EXPECT_EQ(t.rows.logicalLength, 2);
}

TEST_F(ProfValuesTableTest, ActiveRowsCountedAndInactiveOnesRemoved)
{
    Trx_ProfValuesTable t = heaTable();
    t.rows.append(texts({"160", "no"}));
    t.rows.append(texts({"180"}));
    t.rows.append(texts({"200", "1"}));
    // Rows: 100 on, 120 "0", 140 on, 160 "no", 180 without flag, 200 on.
    const int expected[] = {0, 1, 1, 2, 2, 2};
    // The result is the number of rows flagged "1" above the index. For index 3 these are 100 and
    // 140, so 2. "no" and a missing flag do not count, which keeps 2 for indexes 4 and 5. The row
    // asked for may itself be inactive, as index 1 shows.
    for (int i = 0; i < 6; ++i) {
        int index = i;
        EXPECT_EQ(t.getfilteredIdx(index), expected[i]) << i;
    }
    int outside = 6;
    EXPECT_EQ(t.getfilteredIdx(outside), -1);

    // Removal is narrower than the count above: only the row flagged "0" goes. 160 with "no" and
    // 180 without a flag stay, although neither was counted as active.
    t.removeInactiveEntries();
    Trx_StringArray names;
    int nameColumn = 0;
    t.getColumn(names, nameColumn);
    EXPECT_EQ(plain(names), (std::vector<std::string>{"100", "140", "160", "180", "200"}));
}

TEST_F(ProfValuesTableTest, RegistersWithoutActiveFlagsReplacingTheOldTable)
{
    // Without a target the call reports an error instead of registering anything.
    EXPECT_EQ(heaTable().setToGlobals(nullptr), Acad::eNotApplicable);

    Trx_ProfValuesTable old = heaTable();
    // The first table is cut to one row, so the three rows found later prove that the second
    // registration replaced it under the same name.
    old.rows.setLogicalLength(1);
    ASSERT_EQ(old.setToGlobals(&gSectionTables), Acad::eOk);

    Trx_ProfValuesTable t = heaTable();
    ASSERT_EQ(t.setToGlobals(&gSectionTables), Acad::eOk);
    // The lookup by name ignores case.
    const auto* registered = gSectionTables.table("hea");
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->shape.str(), "1");
    // The I/O column is dropped from headers and rows alike, which keeps them aligned at ten
    // columns. The rows themselves are not filtered: 120 is registered although its flag was "0".
    EXPECT_EQ(plain(registered->headers), (std::vector<std::string>{"SysName", "English", "Deutsch", "Nederlands",
                                                                    "Francais", "h", "b", "tw", "tf", "r"}));
    ASSERT_EQ(registered->rows.logicalLength, 3);
    EXPECT_EQ(plain(registered->rows[1]), (std::vector<std::string>{"120", "HEA 120", "HEA 120", "HEA 120", "HEA 120",
                                                                    "114.0", "120.0", "5.0", "8.0", "12.0"}));

    Trx_String user;
    gSettings.language = "Deutsch";
    // The registered table is asked by public name, table name and SysName joined by a hyphen.
    // HEA-160 below has no row and gives eNotApplicable.
    EXPECT_EQ(gSectionTables.getUserName("HEA-140", user), Acad::eOk);
    EXPECT_EQ(user.str(), "HEA 140");
    EXPECT_EQ(gSectionTables.getUserName("HEA-160", user), Acad::eNotApplicable);
}

TEST_F(ProfValuesTableTest, DrawingShapeIsRegisteredBelowProf)
{
    Trx_ProfValuesTable t = heaTable();
    // A shape that names a drawing gets the folder "Prof\" in front when registered, whereas the
    // plain "1" in the test above stays as it is.
    t.shape = "Frame.dwg";
    ASSERT_EQ(t.setToGlobals(&gSectionTables), Acad::eOk);
    EXPECT_EQ(gSectionTables.table("HEA")->shape.str(), "Prof\\Frame.dwg");
}

}  // namespace
