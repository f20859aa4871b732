// SettingsDialogFixture.cpp - a throw-away library and the module's resources.
#include "SettingsDialogFixture.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

#include <trx_win_loader.h>
#include <trx_win_registry.h>
#include <trx_win_user.h>

#include <SectionTables.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include "frame/ModuleFrame.h"
#include "library/Trx_ProfValuesTable.h"

namespace fs = std::filesystem;

namespace {

// The module's resources, bound once for the whole test program.
HINSTANCE moduleResources()
{
    // A failed load is kept as well: the null handle comes back on each call, and SetUp reports
    // it.
    static HINSTANCE instance = trxwin::loadModule("traxonss", TRX_SOURCE_DIR "/resources");
    return instance;
}

}  // namespace

Trx_StringArray textList(std::initializer_list<const char*> texts)
{
    Trx_StringArray out;
    for (const char* text : texts)
        out.append(text);
    return out;
}

std::vector<std::string> plainList(const Trx_StringArray& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.logicalLength; ++i)
        out.push_back(list[i].str());
    return out;
}

void SettingsDialogFixture::SetUp()
{
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The folder name carries process id, suite and test, so runs side by side do not share files.
    // Slashes from typed or parameterized names become underscores, since they would otherwise
    // make subfolders.
    std::string unique = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : unique)
        if (c == '/')
            c = '_';
    root_ = fs::temp_directory_path() / ("trx_settingsdlg_" + std::to_string(::getpid()) + "_" + unique);
    fs::remove_all(root_);
    fs::create_directories(root_ / "Settings");
    fs::create_directories(root_ / "prof");
    // The language file has to exist before the texts are reloaded below, with the library folder
    // and the language set in between.
    writeLibraryFile("Languages/languages.txt", "English\n");
    gSettings.setLibraryFolder(root_.string());
    gSettings.language = "English";
    reloadTexts();
    // The section tables are global and outlive a test, so they are emptied both here and in
    // TearDown.
    gSectionTables.clear();

    // A fatal failure in SetUp keeps the test body from running, so no test starts without the
    // module's resources. TearDown still runs.
    ASSERT_NE(moduleResources(), nullptr) << trxwin::lastLoaderError();
    // The host's resources are current, as when the sibling calls a starter:
    // the starter's guard must switch to the module's.
    gTempResourceOverride.SaveDefaultResource(moduleResources());
    AfxSetResourceHandle(AfxGetInstanceHandle());
    trxwin::clearRecords();
    trxwin::clearRegistry();
}

void SettingsDialogFixture::TearDown()
{
    // Checks for every test of the fixture that the host's handle is current again. It is an
    // EXPECT, so the cleaning below is done even when it fails.
    EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle()) << "a starter left the module's resources current";
    trxwin::clearRecords();
    gSectionTables.clear();
    std::error_code ec;
    // Removal reports into the error code instead of throwing, so a leftover folder does not fail
    // the test.
    fs::remove_all(root_, ec);
}

fs::path SettingsDialogFixture::machine(const std::string& relative) const
{
    return root_ / relative;
}

void SettingsDialogFixture::writeLibraryFile(const std::string& relative, const std::string& bytes) const
{
    fs::path path = machine(relative);
    fs::create_directories(path.parent_path());
    // Binary mode keeps bitmaps and line ends byte for byte. The temporary closes the file before
    // the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string SettingsDialogFixture::readLibraryFile(const std::string& relative) const
{
    // A missing file gives an empty string and no failure.
    std::ifstream in(machine(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SettingsDialogFixture::addProfileTable() const
{
    Trx_ProfValuesTable t;
    t.name = "HEA";
    t.shape = "1";
    // The cells of a row follow these headers: the first row has SysName 100, I/O 1, English "HE
    // 100 A" and h 96.0.
    t.headers = textList({"SysName", "I/O", "English", "h"});
    t.rows.append(textList({"100", "1", "HE 100 A", "96.0"}));
    t.rows.append(textList({"140", "1", "HE 140 A", "133.0"}));
    // A failure leaves only this method; the calling test would go on with an incomplete table,
    // but is marked as failed.
    ASSERT_TRUE(t.writeToFile("HEA"));
    ASSERT_EQ(t.setToGlobals(&gSectionTables), Acad::eOk);
}
