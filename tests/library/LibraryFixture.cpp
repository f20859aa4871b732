// LibraryFixture.cpp - a throw-away product library for the library tests.
#include "LibraryFixture.h"

#include <SectionTables.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>

namespace fs = std::filesystem;

namespace {

// English texts of the shape names, dimension labels and the combo's last
// entry, as the tests expect them.
const char* kEnglishTexts =
    "695\t<varies>\n"
    "719\tI section\n720\tC light\n721\tHalf light\n722\tChannel\n723\tT section\n"
    "724\tOpen I\n725\tOpen U\n726\tFlat\n727\tRound bar\n728\tRect tube\n"
    "729\tRound tube\n730\tC cold\n731\tZ section\n732\tAngle\n733\tO section\n"
    "734\tQ section\n735\tCut I\n"
    "736\th\n737\tb\n738\ttw\n739\ttf\n740\tr\n741\tr1\n742\tr2\n743\ta\n744\tt\n"
    "745\te\n746\tf\n747\td\n748\tc\n749\tw\n750\tv\n751\tl\n752\tn\n753\to\n"
    "1677\tSigma\n1678\tSigma plus\n1679\tSigma sleeve\n1680\tC plus\n"
    "1681\tC sleeve\n1682\tSingle cleat\n1683\tDouble cleat\n"
    "1684\ts\n1685\tlip\n1686\tk\n1687\tm\n";

}  // namespace

// Builds a small product library on disk for each test and converts between plain strings and the
// module's string arrays. Setup creates the folders, writes the language list and the English
// texts, and only then loads the texts, so expected names come from this file and not from a
// shipped library. Teardown clears the shared section tables before the folder is removed. Tests
// reach files by paths relative to the library root.
Trx_StringArray texts(const std::vector<std::string>& list)
{
    Trx_StringArray out;
    for (const std::string& s : list)
        out.append(Trx_String(s));
    return out;
}

std::vector<std::string> plain(const Trx_StringArray& list)
{
    std::vector<std::string> out;
    // logicalLength is the count of entries in use, so it bounds the loop.
    for (int i = 0; i < list.logicalLength; ++i)
        out.push_back(list[i].str());
    return out;
}

void LibraryFixture::SetUp()
{
    library_.create("trx_library");
    root_ = library_.root;
    fs::create_directories(root_ / "prof");
    fs::create_directories(root_ / "User Sections");
    fs::create_directories(root_ / "Settings" / "icons");
    // The first line names the language selected below; the four names also give the order of the
    // user name columns in the test tables.
    writeLibraryFile("Languages/languages.txt", "English\nDeutsch\nNederlands\nFrancais\n");
    writeLibraryFile("Languages/English/dialog.txt", kEnglishTexts);
    gSettings.language = "English";
    // Loads the texts just written, so it must stay after both the files and the language setting.
    reloadTexts();
    gSectionTables.clear();
}

void LibraryFixture::TearDown()
{
    gSectionTables.clear();
    library_.remove();
}

fs::path LibraryFixture::machine(const std::string& relative) const
{
    return library_.machine(relative);
}

void LibraryFixture::writeLibraryFile(const std::string& relative, const std::string& bytes) const
{
    library_.write(relative, bytes);
}

std::string LibraryFixture::readLibraryFile(const std::string& relative) const
{
    return library_.read(relative);
}

void LibraryFixture::setFileTime(const std::string& relative, long long seconds) const
{
    // The file clock's epoch is not the Unix epoch, so the seconds are converted through the
    // system clock instead of being used as a raw count.
    auto when = fs::file_time_type::clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(seconds)));
    fs::last_write_time(machine(relative), when);
}
