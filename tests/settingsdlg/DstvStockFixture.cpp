// DstvStockFixture.cpp - a scratch library with the module's resources current.
#include "DstvStockFixture.h"

#include <testkit.h>
#include <trx_host_record.h>
#include <trx_win_loader.h>
#include <trx_win_registry.h>
#include <unistd.h>

#include <DlgInfoData.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "frame/VlTempResourceGuard.h"

namespace fs = std::filesystem;

void DstvStockFixture::SetUp()
{
    // Loaded on the first SetUp and shared by the later tests of the program; the static is not
    // set again.
    static HINSTANCE module = trxwin::loadModule("traxonss", TRX_SOURCE_DIR "/resources");
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test name and process id keep parallel runs out of each other's folder. Parameterized
    // tests have slashes in their names, which would make nested folders, so "A/B" with test "C/0"
    // becomes "A_B_C_0".
    std::string unique = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : unique)
        if (c == '/')
            c = '_';
    root_ = fs::temp_directory_path() / ("trx_dstvstock_" + std::to_string(::getpid()) + "_" + unique);
    // Clears what an aborted run with the same process id may have left.
    fs::remove_all(root_);
    fs::create_directories(root_);
    gSettings.setLibraryFolder(root_.string());
    // Comes after the library folder is set, so that the texts are loaded with the new library in
    // place.
    reloadTexts();
    gTempResourceOverride.SaveDefaultResource(module);
    AfxSetResourceHandle(module);
    trxwin::clearRegistry();
    trxwin::clearRecords();
    trx::host::clearRecords();
    trx::sibling::clearInfoDialogsShown();
}

void DstvStockFixture::TearDown()
{
    trxwin::clearRegistry();
    std::error_code ec;
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    fs::remove_all(root_, ec);
}

void DstvStockFixture::writeLibraryFile(const std::string& relative, const std::string& bytes) const
{
    fs::path file = root_ / relative;
    fs::create_directories(file.parent_path());
    // Binary mode keeps line ends as given. The temporary stream closes at the end of the
    // statement, so the file is complete before a caller sets its time or reads it.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string DstvStockFixture::readLibraryFile(const std::string& relative) const
{
    // A file that cannot be opened reads as an empty string; libraryFileExists tells a missing
    // file from an empty one.
    std::ifstream in(root_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool DstvStockFixture::libraryFileExists(const std::string& relative) const
{
    return fs::exists(root_ / relative);
}

std::vector<std::string> DstvStockFixture::libraryFiles() const
{
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root_))
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), root_).generic_string());
    // The directory iterator promises no order, so sorting is what makes the list comparable.
    std::sort(files.begin(), files.end());
    return files;
}

void DstvStockFixture::setFileTime(const std::string& relative, long long seconds) const
{
    // The file clock may count from another epoch than Unix, so the seconds are converted and not
    // used directly.
    auto when = fs::file_time_type::clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(seconds)));
    fs::last_write_time(root_ / relative, when);
}

std::vector<std::string> plain(const Trx_StringArray& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.logicalLength; ++i)
        out.push_back(list[i].str());
    return out;
}

Trx_StringArray texts(const std::vector<std::string>& list)
{
    Trx_StringArray out;
    for (const std::string& text : list)
        out.append(text);
    return out;
}

std::vector<std::string> comboItems(HWND combo)
{
    std::vector<std::string> items;
    int count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // CB_GETLBTEXT takes no buffer size, so an item with its closing zero must fit into these
        // 512 bytes.
        char buf[512] = {};
        SendMessage(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(buf));
        items.emplace_back(buf);
    }
    return items;
}
