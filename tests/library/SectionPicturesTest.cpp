// SectionPicturesTest.cpp - finding section pictures and their fallbacks.
#include "library/SectionPictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "LibraryFixture.h"

namespace {

namespace fs = std::filesystem;

// Tests which picture file name is chosen for a section and when a user's bitmap is copied into
// the icons folder. A given shape decides the picture alone; with an empty shape the user
// section's name is used, first for an existing icon and then for an automated copy of its bitmap.
// When nothing fits, the answer is the Unknown picture of the requested size. Each test plants its
// own files in the fresh library and checks both the returned name and the files on disk.
class SectionPicturesTest : public LibraryFixture {
protected:
    // Every file below the library with its content.
    std::map<std::string, std::string> snapshot() const
    {
        // Keys are paths relative to the root, so comparing two snapshots reveals any file that
        // was added, removed or changed.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(root_))
            if (entry.is_regular_file())
                files[fs::relative(entry.path(), root_).string()] =
                    readLibraryFile(fs::relative(entry.path(), root_).string());
        return files;
    }
};

TEST_F(SectionPicturesTest, ShapePicturesAndTheUnknownFallback)
{
    // Only one size of each picture is written, so asking for the other size has to end in the
    // fallback.
    writeLibraryFile("Settings/icons/ProfSectionI-big.bmp", "BM big I");
    writeLibraryFile("Settings/icons/ProfSectionSigma Sleeve-small.bmp", "BM");
    writeLibraryFile("Settings/icons/Frame-small.bmp", "BM frame");

    struct Case {
        const char* shape;
        bool big;
        const char* file;
    };
    // Codes 0 and 25 lie just outside the known shapes 1 to 24. A drawing shape uses its file name
    // without extension, so Frame.dwg looks for Frame-small.bmp. The Unknown files are not created
    // here: their names are returned even so.
    const Case cases[] = {
        {"1", true, "ProfSectionI-big.bmp"},
        {"1", false, "Unknown-small.bmp"},
        {"20", false, "ProfSectionSigma Sleeve-small.bmp"},
        {"0", true, "Unknown-big.bmp"},
        {"25", false, "Unknown-small.bmp"},
        {"Frame.dwg", false, "Frame-small.bmp"},
        {"Frame.dwg", true, "Unknown-big.bmp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getSectionImageFile(c.shape, "HEA-100", c.big).str(), c.file) << c.shape << c.big;
    // A shape never falls back to a user section's picture.
    writeLibraryFile("User Sections/HEA-100.bmp", "BM user");
    EXPECT_EQ(getSectionImageFile("2", "HEA-100", false).str(), "Unknown-small.bmp");
    // The lookup must not leave a copy behind as a side effect either.
    EXPECT_FALSE(fs::exists(machine("Settings/icons/HEA-100-automated.bmp")));
}

TEST_F(SectionPicturesTest, UserSectionPictureFromIconsOrCopiedFromItsBitmap)
{
    writeLibraryFile("Settings/icons/Plate-small.bmp", "BM plate");
    EXPECT_EQ(getSectionImageFile("", "User Sections\\Plate.pr", false).str(), "Plate-small.bmp");

    // No icon: the user bitmap is copied beside the icons.
    EXPECT_EQ(getSectionImageFile("", "user sections\\Bracket.pr", false).str(), "Unknown-small.bmp");
    // The same request gave Unknown a moment ago; adding the bitmap is enough to change the
    // answer, so the earlier miss is not remembered.
    writeLibraryFile("User Sections/Bracket.bmp", "BM bracket");
    EXPECT_EQ(getSectionImageFile("", "user sections\\Bracket.pr", false).str(), "Bracket-automated.bmp");
    // Looking up the small picture is what made this copy, and its bytes equal the user's bitmap.
    EXPECT_EQ(readLibraryFile("Settings/icons/Bracket-automated.bmp"), "BM bracket");
    // The big picture is never made from the user bitmap.
    EXPECT_EQ(getSectionImageFile("", "User Sections\\Bracket.pr", true).str(), "Unknown-big.bmp");
}

TEST_F(SectionPicturesTest, AutomatedCopyIsRefreshedOnlyFromANewerBitmap)
{
    writeLibraryFile("User Sections/Bracket.bmp", "BM new");
    writeLibraryFile("Settings/icons/Bracket-automated.bmp", "BM old");
    Trx_String picture;

    // The times are set explicitly because files written moments apart could compare either way.
    // Equal times count as up to date: the call succeeds but keeps the old bytes.
    setFileTime("User Sections/Bracket.bmp", 1000000);
    setFileTime("Settings/icons/Bracket-automated.bmp", 1000000);
    EXPECT_TRUE(copyAutomatedImage("Bracket", picture));
    EXPECT_EQ(picture.str(), "Bracket-automated.bmp");
    EXPECT_EQ(readLibraryFile("Settings/icons/Bracket-automated.bmp"), "BM old");

    // One second newer is enough to have the copy overwritten.
    setFileTime("User Sections/Bracket.bmp", 1000001);
    EXPECT_TRUE(copyAutomatedImage("Bracket", picture));
    EXPECT_EQ(readLibraryFile("Settings/icons/Bracket-automated.bmp"), "BM new");
}

TEST_F(SectionPicturesTest, FailedCopyFallsBackToUnknown)
{
    writeLibraryFile("User Sections/Bracket.bmp", "BM bracket");
    // With the icons folder gone the copy has nowhere to go, although its source exists.
    fs::remove_all(machine("Settings/icons"));
    Trx_String picture;
    EXPECT_FALSE(copyAutomatedImage("Bracket", picture));
    EXPECT_EQ(getSectionImageFile("", "User Sections\\Bracket", false).str(), "Unknown-small.bmp");
    // Here it is the source bitmap that does not exist.
    EXPECT_FALSE(copyAutomatedImage("Missing", picture));
}

// A name from the drawing must not steer a copy out of the two folders.
TEST_F(SectionPicturesTest, HostileSectionNameIsRefusedWithNothingWritten)
{
    // These files give the names below something real to reach, so a refusal cannot be mistaken
    // for a missing source.
    writeLibraryFile("prof/evil.bmp", "BM evil");
    writeLibraryFile("evil.bmp", "BM evil");
    writeLibraryFile("User Sections/sub/evil.bmp", "BM evil");
    writeLibraryFile("User Sections/evil.bmp", "BM evil");
    writeLibraryFile("Settings/icons/Other-automated.bmp", "BM other");
    // Taken after the planted files and before the calls, so only what the calls do can make a
    // difference.
    const auto before = snapshot();
    // From User Sections, the first name would lead to prof/evil.bmp. The others try a deeper
    // climb, a drive, a rooted path, a climb hidden behind a subfolder, a stream suffix and
    // wildcards.
    for (const char* name : {"..\\prof\\evil", "..\\..\\evil", "L:\\evil", "\\evil", "/evil", "sub\\..\\..\\evil",
                             "evil:stream", "*", "ev?l"}) {
        Trx_String picture;
        EXPECT_FALSE(copyAutomatedImage(name, picture)) << name;
        EXPECT_EQ(getSectionImageFile("", Trx_String("User Sections\\") + name, false).str(), "Unknown-small.bmp")
            << name;
    }
    EXPECT_EQ(snapshot(), before);
    // A plain subfolder is allowed, so the check does not simply reject every separator.
    EXPECT_TRUE(isSafeSectionName("sub\\evil"));
}

}  // namespace
