// FilteredDialogsFixture.cpp - a throw-away library and the module's resources.
#include "FilteredDialogsFixture.h"

#include <unistd.h>

#include <afxwin.h>
#include <trx_win_loader.h>
#include <trx_win_registry.h>
#include <trx_win_user.h>

#include <fstream>

#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include "frame/VlTempResourceGuard.h"

namespace fs = std::filesystem;

Trx_StringArray texts(const std::vector<std::string>& list)
{
    Trx_StringArray out;
    for (const std::string& text : list)
        out.append(text);
    return out;
}

std::vector<std::string> plain(const Trx_StringArray& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.logicalLength; ++i)
        out.push_back(list[i].str());
    return out;
}

void FilteredDialogsFixture::SetUp()
{
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string unique = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : unique)
        if (c == '/')
            c = '_';
    root_ = fs::temp_directory_path() / ("trx_macrodlg_" + std::to_string(::getpid()) + "_" + unique);
    fs::remove_all(root_);
    fs::create_directories(root_);
    gSettings.setLibraryFolder(root_.string());
    reloadTexts();

    static HINSTANCE module = trxwin::loadModule("traxonss", std::string(TRX_SOURCE_DIR) + "/resources");
    AfxSetResourceHandle(module);
    gTempResourceOverride.SaveDefaultResource(module);
    trxwin::clearRegistry();
    trxwin::clearRecords();
}

void FilteredDialogsFixture::TearDown()
{
    trxwin::clearRecords();
    std::error_code ec;
    fs::remove_all(root_, ec);
}

fs::path FilteredDialogsFixture::machine(const std::string& relative) const
{
    return root_ / relative;
}

void FilteredDialogsFixture::writeLibraryFile(const std::string& relative, const std::string& bytes) const
{
    fs::path file = machine(relative);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

bool FilteredDialogsFixture::libraryFileExists(const std::string& relative) const
{
    return fs::exists(machine(relative));
}
