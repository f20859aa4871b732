// SpreadFileTest.cpp - saving and loading the control's own file format
#include <gtest/gtest.h>

#include <trx_paths.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "SpreadFixture.h"

namespace spreadtest {
namespace {

namespace fs = std::filesystem;

// Saves sheets in the control's own format, loads them into other sheets and compares, then feeds
// the loader damaged files. Drive T is mapped to a temporary directory, so the SS functions reach
// a file by its T: path while read and write get at the same bytes directly. The good file comes
// from fill, and the refusal tests alter its bytes before loading it. They search for literal
// pieces of the saved text, so a change to fill or to the format can leave them without a match.
class SpreadFileTest : public SpreadFixture {
protected:
    // The process id keeps runs at the same time out of each other's files. The drive must be
    // mapped before a test uses a T: path.
    void SetUp() override
    {
        SpreadFixture::SetUp();
        dir_ = fs::temp_directory_path() / ("spreadfile-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        trx::paths::setDriveRoot('T', dir_.string());
    }
    // The fixture is taken down first and the directory only afterwards, so the files outlast the
    // fixture's own cleanup.
    void TearDown() override
    {
        SpreadFixture::TearDown();
        fs::remove_all(dir_);
    }
    // Binary mode keeps the bytes as they are, for exact comparison. A file that cannot be opened
    // gives an empty string, so callers assert that the save succeeded first.
    std::string read(const std::string& name)
    {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void write(const std::string& name, const std::string& bytes)
    {
        // The temporary stream closes at the end of the statement, so the file is complete when
        // write returns. The string's length decides what is written, so a NUL inside it is kept.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }

    // A sheet with something of every kind a file keeps.
    void fill(HWND h)
    {
        // The refusal cases look for this size in the file as SIZE, 6 and 7, and count on column 9
        // being outside it.
        SSSetMaxCols(h, 6);
        SSSetMaxRows(h, 7);
        // The format separates fields by tabs and ends a record with a newline, so both have to be
        // escaped inside a text, and so has the backslash itself.
        SSSetData(h, 1, 1, "plain \xB0 text\twith tab\\ and\nline");
        SSSetData(h, 2, SS_HEADER, "Header");
        SSSetCellTag(h, 0, 0,
                     "layout\xA4"
                     "13\xA4");
        // One record serves three cells in turn, so each type has to be set on its cell before the
        // next maker overwrites it.
        SS_CELLTYPE t;
        SSSetCellType(h, 3, 1, SSSetTypeComboBox(h, &t, 0x100000, "a\tb\tc"));
        SSSetValue(h, 3, 1, "2");
        SSSetCellType(h, 4, 1, SSSetTypeCheckBox(h, &t, 0x300, "", 5, 6, 7, 6, 5, 6, 7, 6));
        SSSetData(h, 4, 1, "1");
        SSSetCellType(h, 5, 1, SSSetTypeNumberEx(h, &t, 0x10100000, 3, -10, 10));
        SSSetValue(h, 5, 1, "1.23456");
        // E1 holds 1.23456, so the result is 2.46912x. It is computed from the stored number, not
        // from the 1.235 that the cell shows.
        SSSetFormula(h, 1, 2, "E1*2&\"x\"", TRUE);
        SSSetFormula(h, 2, 2, "1/0", TRUE);
        SSSetLock(h, 1, 3, TRUE);
        SSSetColor(h, 2, 3, 0xFFD1A4, 0x8000000B);
        SSSetBorder(h, 3, 3, 0x12, 6, 0x8000000B);
        LOGFONT lf = {};
        lf.lfHeight = 15;
        lf.lfWeight = 700;
        std::strcpy(lf.lfFaceName, "Tahoma");
        HFONT f = CreateFontIndirect(&lf);
        SSSetFontRange(h, 0, 0, 6, 0, f, FALSE);
        DeleteObject(f);
        SSAddCellSpan(h, 2, 4, 3, 1);
        SSSetColWidth(h, 2, 14.5);
        SSSetRowHeight(h, 0, 22);
        SSSetBool(h, SSB_AUTOCALC, FALSE);
        SSSetBool(h, 32, TRUE);
        // Set after the formulas, which are written in A1 style and would otherwise be parsed
        // under the other one. The saved file still holds E1*2, as the refusal cases rely on.
        SSSetRefStyle(h, SS_REFSTYLE_R1C1);
        SSSetGridColor(h, 0x323232);
        SSSetActiveCell(h, 2, 2);
    }

    fs::path dir_;
};

TEST_F(SpreadFileTest, SavedSheetLoadsBackEqual)
{
    fill(sheet_);
    // Raised on purpose, so that the check after the save sees it cleared.
    SSSetBool(sheet_, SSB_CHANGEMADE, TRUE);
    ASSERT_TRUE(SSSaveToFile(sheet_, "T:\\one.ss", 0));
    EXPECT_FALSE(SSGetBool(sheet_, SSB_CHANGEMADE));  // a save clears the changed flag
    HWND other = makeSheet(1442);
    // The other case in drive and name must still find the file.
    ASSERT_TRUE(SSLoadFromFile(other, "t:\\ONE.SS"));
    ASSERT_TRUE(SSSaveToFile(other, "T:\\two.ss", 0));
    // Equal bytes after saving, loading and saving again cover whatever the file holds. They
    // cannot show something that both saves leave out, which is what the spot checks are for.
    EXPECT_EQ(read("one.ss"), read("two.ss"));
    // Spot checks through the SS functions.
    EXPECT_EQ(data(1, 1, other), "plain \xB0 text\twith tab\\ and\nline");
    EXPECT_EQ(data(2, 0, other), "Header");
    char tag[32];
    SSGetCellTag(other, SS_HEADER, SS_HEADER, tag, sizeof tag);
    EXPECT_STREQ(tag,
                 "layout\xA4"
                 "13\xA4");
    EXPECT_EQ(value(3, 1, other), "2");
    EXPECT_EQ(value(4, 1, other), "1");
    EXPECT_EQ(value(5, 1, other), "1.235");
    EXPECT_EQ(value(1, 2, other), "2.46912x");  // the saved result, without a recalculation
    EXPECT_EQ(value(2, 2, other), SS_ERROR_TEXT);
    // Seen from column 1, row 2, the cell E1 is one row up and four columns to the right.
    EXPECT_EQ(formula(1, 2, other), "R[-1]C[4]*2&\"x\"");
    EXPECT_TRUE(SSGetLock(other, 1, 3));
    SS_COORD c, r, nc, nr;
    EXPECT_EQ(SSGetCellSpan(other, 3, 4, &c, &r, &nc, &nr), SS_SPAN_YES);
    LOGFONT got;
    ASSERT_TRUE(SSGetFont(other, 4, SS_HEADER, &got));
    EXPECT_STREQ(got.lfFaceName, "Tahoma");
    EXPECT_FALSE(SSGetBool(other, SSB_AUTOCALC));
    EXPECT_TRUE(SSGetBool(other, 32));
    EXPECT_EQ(SSGetMaxRows(other), 7);
    // The loaded formulas still compute.
    SSSetValue(other, 5, 1, "2");
    // The file brought automatic calculation along switched off, so the new input reaches the
    // formula only through this call: 2*2 joined with x.
    SSReCalc(other);
    EXPECT_EQ(value(1, 2, other), "4x");
}

TEST_F(SpreadFileTest, SaveWritesNoTemporaryFileAndReplacesTheOld)
{
    SSSetData(sheet_, 1, 1, "first");
    ASSERT_TRUE(SSSaveToFile(sheet_, "T:\\a.ss", 0));
    SSSetData(sheet_, 1, 1, "second");
    ASSERT_TRUE(SSSaveToFile(sheet_, "T:\\a.ss", 0));
    std::vector<std::string> names;
    // The directory is listed after two saves to one name, so a helper file left by either would
    // show up here.
    for (const auto& e : fs::directory_iterator(dir_))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"a.ss"});
    HWND other = makeSheet(1442);
    ASSERT_TRUE(SSLoadFromFile(other, "T:\\a.ss"));
    EXPECT_EQ(data(1, 1, other), "second");
    EXPECT_FALSE(SSSaveToFile(sheet_, "Q:\\nowhere\\a.ss", 0));
}

TEST_F(SpreadFileTest, TextsOfEveryLengthWithTabsAndEscapesLoadBackEqual)
{
    // Fields end anywhere in a line's words of eight bytes.
    SSSetMaxCols(sheet_, 20);
    SSSetMaxRows(sheet_, 20);
    // A fixed seed gives the same texts on each run, so a failing index can be looked into again.
    std::mt19937 rng(20261219);
    // Backslash and n are both here, so a text can hold the two side by side, and loading must
    // tell that pair from an escaped newline.
    const char pieces[] = {'a', '\t', '\\', 'n', '\n', '\r', '9', '-', '\xB0', ' '};
    std::vector<std::string> texts;
    for (int i = 0; i < 400; ++i) {
        std::string t;
        // Lengths run from 0 to 23, so empty texts occur as well.
        for (int n = static_cast<int>(rng() % 24); n > 0; --n)
            t += pieces[rng() % sizeof pieces];
        texts.push_back(t);
        // 400 texts fill the 20 by 20 sheet exactly: i = 0 goes to column 1, row 1 and i = 399 to
        // column 20, row 20.
        SSSetData(sheet_, 1 + i % 20, 1 + i / 20, t.c_str());
    }
    ASSERT_TRUE(SSSaveToFile(sheet_, "T:\\texts.ss", 0));
    HWND other = makeSheet(1444);
    ASSERT_TRUE(SSLoadFromFile(other, "T:\\texts.ss"));
    for (int i = 0; i < 400; ++i)
        ASSERT_EQ(data(1 + i % 20, 1 + i / 20, other), texts[static_cast<size_t>(i)]) << i;
}

// One way to spoil a file. An empty from means that to is the whole file, and to must then not be
// null, since it is assigned to a string.
struct BadFile {
    const char* name;
    const char* from;  // replaced in a good file ...
    const char* to;    // ... by this; null cuts the file there
};

class RefusedFileTest : public SpreadFileTest, public testing::WithParamInterface<BadFile> {};

TEST_P(RefusedFileTest, LeavesTheSheetAsItWas)
{
    // The good file comes from a second sheet, so sheet_ holds nothing of it and any trace of the
    // file there would be the failed load's doing.
    HWND source = makeSheet(1443);
    fill(source);
    ASSERT_TRUE(SSSaveToFile(source, "T:\\good.ss", 0));
    std::string bytes = read("good.ss");
    const BadFile& b = GetParam();
    if (*b.from) {
        const size_t at = bytes.find(b.from);
        // Without this check, a case whose text no longer occurs in the file would fail in a
        // confusing way or test nothing. Only the first match is changed.
        ASSERT_NE(at, std::string::npos) << b.from;
        if (b.to)
            bytes.replace(at, std::strlen(b.from), b.to);
        else
            bytes.resize(at);
    } else {
        bytes = b.to;
    }
    write("bad.ss", bytes);
    SSSetData(sheet_, 1, 1, "mine");
    // The good file says 7 rows. A loader that applied the size before it met the damage further
    // down would leave 7 here instead of 42.
    SSSetMaxRows(sheet_, 42);
    EXPECT_FALSE(SSLoadFromFile(sheet_, "T:\\bad.ss"));
    EXPECT_EQ(data(1, 1), "mine");
    EXPECT_EQ(SSGetMaxRows(sheet_), 42);
}

// Each row spoils a single thing, so that its refusal points to one check. Where from ends just
// before a number, the replacement alters that number: END and its tab followed by 9 turns a count
// of 12 into 912. PlainCellTwice renames the line of column 1, row 3 to column 1, row 1, which the
// file already has. The plain-cell rows damage lines that hold only a text, which must be checked
// as strictly as the others.
const BadFile kBadFiles[] = {
    {"Empty", "", ""},
    {"NotOurs", "", "hello\n"},
    {"NewerVersion", "TRXSPREAD\t1", "TRXSPREAD\t2"},
    {"CutShort", "CELL\t1\t2", nullptr},
    {"CutMidLine", "\tE1*2", nullptr},
    {"CellCountDiffers", "END\t", "END\t9"},
    {"UnknownLine", "SIZE\t", "SIZZLE\t"},
    {"CellOutsideTheSize", "CELL\t1\t1\t", "CELL\t9\t1\t"},
    {"TypeIndexOutOfRange", "CELL\t3\t1\t0", "CELL\t3\t1\t77"},
    {"BadNumber", "SIZE\t6", "SIZE\tsix"},
    {"BadEscape", "plain", "pl\\ain"},
    {"FormulaDoesNotParse", "E1*2", "E1*"},
    {"TextAfterEnd", "", "TRXSPREAD\t1\nSIZE\t1\t1\nEND\t0\nSIZE\t1\t1\n"},
    {"HugeSheet", "SIZE\t6\t7", "SIZE\t6\t99999999999"},
    {"NumberBeyondAnyRange", "SIZE\t6\t7", "SIZE\t6\t-99999999999999999999"},
    {"NumberWithPlus", "SIZE\t6", "SIZE\t+6"},
    {"PlainLooksOneFieldShort", "\t-1\t0\t4294967295\t4294967295\t-1\t0\t0\t0\t",
     "\t-1\t0\t4294967295\t4294967295\t-1\t0\t0\t"},
    {"ResultKindEscaped", "\tE\t0\t", "\t\\\\E\t0\t"},
    // Lines of a text alone, refused as any other cell line would be.
    {"PlainCellTwice", "CELL\t1\t3\t-1\t1\t", "CELL\t1\t1\t-1\t0\t"},  // the locked cell unlocked onto another
    {"PlainCellBeforeTheSize", "SIZE\t",
     "CELL\t5\t5\t-1\t0\t4294967295\t4294967295\t-1\t0\t0\t0\tx\t\t\tE\t0\t\nSIZE\t"},
    {"PlainCellRowNegative", "CELL\t1\t1\t", "CELL\t1\t-1\t"},
    {"PlainCellRowWithPlus", "CELL\t1\t1\t", "CELL\t1\t+1\t"},
    {"PlainCellOneFieldMore", "line\t\t\tE\t0\t\n", "line\t\t\t\tE\t0\t\n"},
    {"NumberWithBlank", "SIZE\t6", "SIZE\t6 "},
    {"BareMinus", "SIZE\t6", "SIZE\t-"},
    {"EmptyNumber", "SIZE\t6", "SIZE\t"},
    {"FarTooManyFields", "SIZE\t",
     "OPT\t1\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\nSIZE\t"},
};
// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, RefusedFileTest, testing::ValuesIn(kBadFiles),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(SpreadFileTest, ANulInAFormulaStringIsRefusedSoNoSheetSavesWhatCannotReload)
{
    HWND source = makeSheet(1444);
    fill(source);
    ASSERT_TRUE(SSSaveToFile(source, "T:\\good.ss", 0));
    std::string bytes = read("good.ss");
    const size_t at = bytes.find("\"x\"");
    ASSERT_NE(at, std::string::npos);
    // The length of 5 is given because a string built from the literal alone would stop at the
    // NUL. The three bytes of the quoted x become a quote, x, NUL, y and a quote.
    bytes.replace(at, 3, std::string("\"x\0y\"", 5));
    write("nul.ss", bytes);
    SSSetData(sheet_, 1, 1, "mine");
    EXPECT_FALSE(SSLoadFromFile(sheet_, "T:\\nul.ss"));
    EXPECT_EQ(data(1, 1), "mine");
}

TEST_F(SpreadFileTest, MissingFileIsRefused)
{
    SSSetData(sheet_, 1, 1, "mine");
    EXPECT_FALSE(SSLoadFromFile(sheet_, "T:\\missing.ss"));
    EXPECT_EQ(data(1, 1), "mine");
}

}  // namespace
}  // namespace spreadtest
