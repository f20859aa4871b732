// LayoutFixture.cpp - a sheet beside a throw-away library, for the layout and bill tests.
#include "LayoutFixture.h"

#include <fpspread.h>
#include <trx_win_registry.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "Trx_Settings.h"
#include "frame/ModuleFrame.h"

namespace fs = std::filesystem;

namespace sheettest {

// Gives each test its own library folder below the system's temp directory, named after the
// process id and the test, so that parallel runs do not share files. SetUp points the global
// settings at it and empties the registry, and TearDown deletes it again. The file helpers take
// paths relative to that folder.
void LayoutFixture::SetUp()
{
    // Comes first because it makes the module's resources current, and the guard saves the current
    // handle next.
    SheetFixture::SetUp();
    gTempResourceOverride.SaveDefaultResource(AfxGetResourceHandle());
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string unique = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterized tests have slashes in their names, which would otherwise become nested
    // folders: "Rules/X" turns into "Rules_X".
    for (char& c : unique)
        if (c == '/')
            c = '_';
    root_ = fs::temp_directory_path() / ("trx_layout_" + std::to_string(::getpid()) + "_" + unique);
    // Process ids are reused, so a folder left by an earlier run could have the same name.
    fs::remove_all(root_);
    fs::create_directories(root_ / "Settings");
    gSettings.setLibraryFolder(root_.string());
    trxwin::clearRegistry();
}

void LayoutFixture::TearDown()
{
    trxwin::clearRegistry();
    SheetFixture::TearDown();
    fs::remove_all(root_);
}

// The argument must really be relative; joining an absolute path would replace root_.
fs::path LayoutFixture::machine(const std::string& relative) const
{
    return root_ / relative;
}

void LayoutFixture::writeFile(const std::string& relative, const std::string& bytes) const
{
    const fs::path path = machine(relative);
    fs::create_directories(path.parent_path());
    // Binary mode keeps line ends and 0xA4 bytes as given. The temporary stream closes at the end
    // of the statement, so the file can be read straight away.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A missing file reads as an empty string; exists() tells the two apart.
std::string LayoutFixture::readFile(const std::string& relative) const
{
    std::ifstream in(machine(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool LayoutFixture::exists(const std::string& relative) const
{
    return fs::exists(machine(relative));
}

void LayoutFixture::setFileTime(const std::string& relative, long long seconds) const
{
    // The file clock may count from another epoch than Unix time, hence the conversion.
    const auto when = fs::file_time_type::clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(seconds)));
    fs::last_write_time(machine(relative), when);
}

std::string LayoutFixture::cornerTag(HWND sheet) const
{
    std::string tag(static_cast<size_t>(SSGetCellTagLen(sheet, 0, 0)), '\0');
    SSGetCellTag(sheet, 0, 0, tag.data(), static_cast<int>(tag.size()) + 1);
    return tag;
}

std::string layoutText(std::initializer_list<std::string> fields)
{
    // An empty field still adds its separator, so later fields keep their positions.
    std::string text;
    for (const auto& field : fields)
        text += field + '\xA4';
    return text;
}

}  // namespace sheettest
