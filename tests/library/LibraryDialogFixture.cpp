// LibraryDialogFixture.cpp - a scratch copy of the example library for the dialog tests.
#include "LibraryDialogFixture.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

#include <SectionTables.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>
#include <afxwin.h>
#include <trx_win_loader.h>
#include <trx_win_registry.h>
#include <trx_win_user.h>

#include "frame/ModuleFrame.h"

namespace fs = std::filesystem;

void LibraryDialogFixture::SetUp()
{
    static HINSTANCE module = trxwin::loadModule("traxonss", std::string(TRX_SOURCE_DIR) + "/resources");
    AfxSetResourceHandle(module);
    gTempResourceOverride.SaveDefaultResource(module);
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string unique = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : unique)
        if (c == '/')
            c = '_';
    root_ = fs::temp_directory_path() / ("trx_libdlg_" + std::to_string(::getpid()) + "_" + unique);
    fs::remove_all(root_);
    fs::copy(fs::path(TRX_SOURCE_DIR) / "examples" / "library", root_, fs::copy_options::recursive);
    gSettings.setLibraryFolder(root_.string());
    gSettings.language = "EN";
    reloadTexts();
    gSectionTables.clear();
    trxwin::clearRecords();
    trxwin::clearRegistry();
}

void LibraryDialogFixture::TearDown()
{
    trxwin::clearRecords();
    trxwin::clearRegistry();
    gSectionTables.clear();
    fs::remove_all(root_);
}

bool LibraryDialogFixture::exists(const std::string& relative) const
{
    return fs::exists(machine(relative));
}

std::string LibraryDialogFixture::readLibraryFile(const std::string& relative) const
{
    std::ifstream in(machine(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void LibraryDialogFixture::writeLibraryFile(const std::string& relative, const std::string& bytes) const
{
    fs::path path = machine(relative);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> LibraryDialogFixture::tableFiles() const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(machine("prof")))
        if (entry.path().extension() == ".pr")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

Trx_ProfValuesTable LibraryDialogFixture::table(const std::string& name) const
{
    Trx_ProfValuesTable t;
    EXPECT_TRUE(t.readFromFile(name.c_str())) << name;
    return t;
}

std::vector<std::vector<std::string>> plainRows(const Trx_ProfValuesTable& table)
{
    std::vector<std::vector<std::string>> out;
    for (int i = 0; i < table.rows.logicalLength; ++i) {
        out.emplace_back();
        for (int j = 0; j < table.rows[i].logicalLength; ++j)
            out.back().push_back(table.rows[i][j].str());
    }
    return out;
}
