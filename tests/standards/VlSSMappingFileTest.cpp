// VlSSMappingFileTest.cpp - the mapping file read and written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "MappingFixture.h"
#include "standards/VlSSMapping.h"

namespace {

namespace fs = std::filesystem;

// Saves mappings to a file beside the standard and reads them back, comparing exact bytes. A line
// is a key, an equals sign and the entries; byte BF parts the entries, 83 ends the variable name
// and 95 ends the object name, before the kind and property. Saving compares first, rewrites the
// file if the stored line lacks an entry, and goes through a temporary file that is renamed over
// the old one. Tests put a file in place, call the mapping, then compare the bytes on disk or the
// entries as flat text.
const std::string kHeader = "Mapping version 1.0\r\n";

// Visibility is left at its default, as the file has no place for it.
VlObjectMap entry(const char* var, const char* object, int kind, const char* property)
{
    VlObjectMap e;
    e.ssVarName = var;
    e.objectName = object;
    e.kind = kind;
    e.property = property;
    return e;
}

// Entries are joined in their stored order, so a comparison also checks the order. The kind
// appears as its number: 1 is a distance, 2 a general variable and 11 a cut radius.
std::string describe(const VlSSMapping& m)
{
    std::string s;
    for (int i = 0; i < m.mappedObjects().logicalLength; ++i) {
        const VlObjectMap& e = m.mappedObjects()[i];
        s += e.ssVarName.str() + "|" + e.objectName.str() + "|" + std::to_string(e.kind) + "|" + e.property.str() + ";";
    }
    return s;
}

class MappingFileTest : public MappingFixture {
protected:
    // Gives a fresh mapping on each call, so a test can use one as a temporary. The second entry
    // has no object because a general variable does not belong to a module group.
    VlSSMapping twoEntries() const
    {
        VlSSMapping m;
        m.mappedObjectsWrite().append(entry("thick", "Plates", VlKindDistance, "t"));
        m.mappedObjectsWrite().append(entry("gap", "", VlKindGenVar, "gen_gap"));
        return m;
    }
};

TEST_F(MappingFileTest, WritesANewFileByteForByteAndReadsItBack)
{
    writeStandardsFile("Sub/Endplate.vls", "");  // the map lies beside its standard
    VlSSMapping m = twoEntries();
    Trx_String key = "K1";
    ASSERT_EQ(m.setMappingToFile("Sub\\Endplate", key), Acad::eOk);
    EXPECT_EQ(key.str(), "K1");
    // The literal is split after \x95 because a hex escape swallows all hex digits that follow:
    // the D of Distance would become part of it. G, P and g are no hex digits, so GenVar, Plates
    // and gap can follow directly. The same split is needed before Colour and CutRadius further
    // down.
    EXPECT_EQ(readStandardsFile("Sub/Endplate.map"), kHeader +
                                                         "K1=thick\x83Plates\x95"
                                                         "Distance t\xBFgap\x83\x95GenVar gen_gap\r\n");

    VlSSMapping back;
    // The path is given in another case than it was saved with; unlike the key, it must still find
    // the file.
    ASSERT_EQ(back.getMappingFromFile("sub\\ENDPLATE", "K1"), Acad::eOk);
    EXPECT_EQ(describe(back), describe(m));
    EXPECT_EQ(back.getMappingFromFile("Sub\\Endplate", "k1"), Acad::eNotApplicable);  // keys match case
    EXPECT_EQ(back.getMappingFromFile("Missing", "K1"), Acad::eNotApplicable);
}

struct ReadCase {
    const char* name;
    const char* file;
    Acad::ErrorStatus status;
    const char* entries;  // after reading key "K" into a mapping holding one entry "old"
};

// The old entries are replaced only when the key's line is found: "K=" empties the mapping, while
// a file with just another key leaves it alone. A file holding nothing but the header returns eOk
// and also keeps the old entries. In the malformed row the first entry lacks byte 83, the second
// lacks byte 95 and the third has an unknown kind, so d alone remains. Bad entries do not fail the
// read.
const ReadCase kReadCases[] = {
    {"HeaderOnlyKeepsEntries", "Mapping version 1.0\r\n", Acad::eOk, "old|Plates|1|t;"},
    {"NoHeaderReadsFirstLine",
     "K=a\x83Plates\x95"
     "Distance t\r\n",
     Acad::eOk, "a|Plates|1|t;"},
    {"HeaderAnyCase", "MAPPING Version 2\r\nK=a\x83\x95GenVar g\r\n", Acad::eOk, "a||2|g;"},
    {"KeyAloneGivesEmpty", "Mapping version 1.0\r\nK=\r\n", Acad::eOk, ""},
    {"KindWithoutProperty",
     "K=a\x83Plates\x95"
     "Distance\r\n",
     Acad::eOk, "a|Plates|1|;"},
    {"MalformedEntriesSkipped",
     "K=noVarSep\xBF"
     "b\x83NoObjSep\xBF"
     "c\x83P\x95"
     "Colour x\xBF"
     "d\x83P\x95"
     "CutRadius Notch\r\n",
     Acad::eOk, "d|P|11|Notch;"},
    {"FirstLineOfKeyWins", "K=a\x83\x95GenVar one\r\nK=a\x83\x95GenVar two\r\n", Acad::eOk, "a||2|one;"},
    {"LineWithoutEqualsHasEmptyKey", "K\r\n", Acad::eNotApplicable, "old|Plates|1|t;"},
    {"OtherKeyOnly", "L=a\x83\x95GenVar g\r\n", Acad::eNotApplicable, "old|Plates|1|t;"},
};

class MappingReadTest : public MappingFixture, public testing::WithParamInterface<ReadCase> {};

TEST_P(MappingReadTest, ReadsTheLineOfTheKey)
{
    writeStandardsFile("Std.map", GetParam().file);
    VlSSMapping m;
    // The entry put in beforehand tells a mapping that was left alone from one that was emptied or
    // replaced.
    m.mappedObjectsWrite().append(entry("old", "Plates", VlKindDistance, "t"));
    EXPECT_EQ(m.getMappingFromFile("Std", "K"), GetParam().status);
    EXPECT_EQ(describe(m), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(Files, MappingReadTest, testing::ValuesIn(kReadCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(MappingFileTest, AStandardNamedByItsPathHasItsMappingBesideIt)
{
    // The folder lies outside the standards folder, directly below the fixture's root, which the
    // drive letter L stands for.
    std::filesystem::create_directories(root_ / "Elsewhere");
    std::ofstream(root_ / "Elsewhere" / "Own.vls") << "";
    std::ofstream(root_ / "Elsewhere" / "Own.map", std::ios::binary) << "K=a\x83\x95GenVar g\r\n";
    VlSSMapping m;
    // The name is a full path with its extension, in another case than on disk. The extension
    // gives way to that of the mapping file.
    ASSERT_EQ(m.getMappingFromFile("L:\\elsewhere\\own.VLS", "K"), Acad::eOk);
    EXPECT_EQ(describe(m), "a||2|g;");
}

TEST_F(MappingFileTest, LeavesOutDuplicatesEmptyAndBadNamesAndKindsWithoutName)
{
    VlSSMapping m;
    // Of names that differ just in case the first is kept, so the distance t is written and not w.
    m.mappedObjectsWrite().append(entry("a", "P", VlKindDistance, "t"));
    m.mappedObjectsWrite().append(entry("A", "P", VlKindDistance, "w"));    // duplicate of a
    m.mappedObjectsWrite().append(entry("b?", "P", VlKindDistance, "t"));   // not a file name
    m.mappedObjectsWrite().append(entry("c/d", "P", VlKindDistance, "t"));  // the next one too
    m.mappedObjectsWrite().append(entry("", "P", VlKindDistance, "t"));     // no name
    m.mappedObjectsWrite().append(entry("e", "P", VlKindNone, "t"));        // kind without name
    // A good entry at the end shows that the skipped ones do not stop the writing.
    m.mappedObjectsWrite().append(entry("f", "P", VlKindCutRadius, "Notch"));
    Trx_String key = "K";
    // Leaving entries out is no error: the save still succeeds with the two that remain.
    ASSERT_EQ(m.setMappingToFile("Std", key), Acad::eOk);
    EXPECT_EQ(readStandardsFile("Std.map"), kHeader +
                                                "K=a\x83P\x95"
                                                "Distance t\xBF"
                                                "f\x83P\x95"
                                                "CutRadius Notch\r\n");
}

TEST_F(MappingFileTest, RewritesOtherLinesInOrderWithTheChangedLineLast)
{
    // The stored line for K has w where the new mapping has t, so it cannot count as already
    // saved. It stands between two others to show that it moves to the end while A and B keep
    // their order.
    writeStandardsFile("Std.map",
                       "Mapping version 1.0\r\nA=x\x83\x95GenVar g\r\n"
                       "K=thick\x83Plates\x95"
                       "Distance w\r\nB=y\x83\x95GenVar h\r\n");
    Trx_String key = "K";
    ASSERT_EQ(twoEntries().setMappingToFile("Std", key), Acad::eOk);
    EXPECT_EQ(readStandardsFile("Std.map"), kHeader +
                                                "A=x\x83\x95GenVar g\r\nB=y\x83\x95GenVar h\r\n"
                                                "K=thick\x83Plates\x95"
                                                "Distance t\xBFgap\x83\x95GenVar gen_gap\r\n");

    // A new key goes last as well; a file without header gets one.
    writeStandardsFile("Other.map", "A=x\x83\x95GenVar g\r\n");
    key = "N";
    ASSERT_EQ(twoEntries().setMappingToFile("Other", key), Acad::eOk);
    EXPECT_EQ(readStandardsFile("Other.map"), kHeader +
                                                  "A=x\x83\x95GenVar g\r\n"
                                                  "N=thick\x83Plates\x95"
                                                  "Distance t\xBFgap\x83\x95GenVar gen_gap\r\n");
}

TEST_F(MappingFileTest, WritesNothingWhenTheStoredLineAlreadyHoldsTheEntries)
{
    // Stored: the same entries plus one more, not in the order of the file's
    // rewrite and without header, so any rewrite would show.
    const std::string stored =
        "K=extra\x83\x95GenVar gen_w\xBFgap\x83\x95GenVar GEN_GAP\xBF"
        "thick\x83plates\x95"
        "Distance T\r\nA=x\x83\x95GenVar g\r\n";
    // The stored line has three entries, two of which equal ours apart from case and order. The
    // extra one does not matter, because the check asks whether our entries are there and not
    // whether the lines are the same.
    writeStandardsFile("Std.map", stored);
    // The time is taken before the call, so that even a write of identical bytes could be noticed.
    auto before = fs::last_write_time(standardsMachinePath("Std.map"));
    Trx_String key = "K";
    ASSERT_EQ(twoEntries().setMappingToFile("Std", key), Acad::eOk);
    EXPECT_EQ(readStandardsFile("Std.map"), stored);
    EXPECT_EQ(fs::last_write_time(standardsMachinePath("Std.map")), before);
}

TEST_F(MappingFileTest, AFileThatCannotBeReadIsLeftAlone)
{
    // A folder where the file should be: it exists but cannot be read.
    fs::create_directories(standardsMachinePath("Std.map"));
    Trx_String key = "K";
    // The existing lines cannot be read, so a save would lose them; it must fail instead of
    // starting a new file.
    EXPECT_EQ(twoEntries().setMappingToFile("Std", key), Acad::eNotApplicable);
    EXPECT_TRUE(fs::is_directory(standardsMachinePath("Std.map")));
    VlSSMapping m;
    EXPECT_EQ(m.getMappingFromFile("Std", "K"), Acad::eNotApplicable);
    // An unreadable file counts as having no such mapping.
    EXPECT_FALSE(m.hasSameMapping("Std", key));
}

TEST_F(MappingFileTest, AFailedWriteLeavesTheOldFile)
{
    const std::string old = kHeader + "A=x\x83\x95GenVar g\r\n";
    writeStandardsFile("Std.map", old);
    // Block the file written beside the target before it is renamed over it.
    fs::create_directories(standardsMachinePath(".Std.map.tmp" + std::to_string(::getpid())));
    Trx_String key = "K";
    // The old file has no line for K, so the save really has to write. The folder made above
    // occupies the temporary name, which contains this process's id, and so the write fails before
    // the target is touched.
    EXPECT_EQ(twoEntries().setMappingToFile("Std", key), Acad::eNotApplicable);
    EXPECT_EQ(readStandardsFile("Std.map"), old);
}

TEST_F(MappingFileTest, HasSameMappingFindsTheFirstLineThatHoldsTheEntries)
{
    // Line A has both names but the distance w, so it fails on one property. B and C both match
    // with their entries in reverse order, and the first in the file is reported.
    writeStandardsFile("Std.map",
                       "Mapping version 1.0\r\nA=thick\x83Plates\x95"
                       "Distance w\r\n"
                       "B=gap\x83\x95GenVar gen_gap\xBFthick\x83Plates\x95"
                       "Distance t\r\n"
                       "C=gap\x83\x95GenVar gen_gap\xBFthick\x83Plates\x95"
                       "Distance t\r\n");
    Trx_String key;
    EXPECT_TRUE(twoEntries().hasSameMapping("Std", key));
    EXPECT_EQ(key.str(), "B");
    VlSSMapping other;
    // Name, kind and property agree with line B, and the object alone differs, which is enough for
    // no match.
    other.mappedObjectsWrite().append(entry("thick", "Bolts", VlKindDistance, "t"));
    EXPECT_FALSE(other.hasSameMapping("Std", key));
}

}  // namespace
