// DesignerFixture.cpp - a library with a designer root and a dialog to host designs.
#include "DesignerFixture.h"

#include <trx_win_loader.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include "tests/designer/resources/DesignerTest_ids.h"

namespace fs = std::filesystem;

void DesignerFixture::SetUp()
{
    // The folder name joins the process id and the test's name, so that tests running side by side
    // do not share a library. Parameterised tests have slashes in their names, which would make
    // nested folders: "Clicks/ClickRuleTest" becomes "Clicks_ClickRuleTest".
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string unique = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : unique)
        if (c == '/')
            c = '_';
    root_ = fs::temp_directory_path() / ("trx_designer_" + std::to_string(::getpid()) + "_" + unique);
    // A folder left by an earlier run with the same process id would bring old files into the
    // test.
    fs::remove_all(root_);
    fs::create_directories(root_ / "Dialog Templates" / "Dialog Design");
    fs::copy(fs::path(TRX_SOURCE_DIR) / "examples" / "library" / "Languages", root_ / "Languages",
             fs::copy_options::recursive);
    // The folder and the language are set before the texts are reloaded, so that the reload works
    // with this test's library.
    gSettings.setLibraryFolder(root_.string());
    gSettings.language = "EN";
    reloadTexts();
    testResources_ = trxwin::loadModule("designer-tests", TRX_SOURCE_DIR "/tests/designer/resources");
    moduleResources_ = trxwin::loadModule("traxonss", TRX_SOURCE_DIR "/resources");
    savedResources_ = AfxGetResourceHandle();
    AfxSetResourceHandle(moduleResources_);
}

// The window is destroyed before its CDialog object, unless the test has already closed it. The
// resource handle saved in SetUp is put back for whatever runs next.
void DesignerFixture::TearDown()
{
    if (host_ && ::IsWindow(host_->GetSafeHwnd()))
        host_->DestroyWindow();
    host_.reset();
    AfxSetResourceHandle(savedResources_);
    fs::remove_all(root_);
}

// Creates the dialog at the first call and returns the same one afterwards. Its template is in the
// test resources, so these are current just for the creation; then the module's are set again for
// the code under test.
CDialog* DesignerFixture::hostDialog()
{
    if (!host_) {
        host_ = std::make_unique<CDialog>();
        AfxSetResourceHandle(testResources_);
        EXPECT_TRUE(host_->Create(IDD_DESIGN_HOST, nullptr));
        AfxSetResourceHandle(moduleResources_);
        host_->ShowWindow(SW_SHOW);
    }
    return host_.get();
}

fs::path DesignerFixture::machine(const std::string& relative) const
{
    return root_ / relative;
}

// Makes missing parent folders and replaces an existing file. Binary mode keeps line ends such as
// "\r\n" as given.
void DesignerFixture::writeLibraryFile(const std::string& relative, const std::string& bytes) const
{
    fs::path path = machine(relative);
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A file that cannot be opened reads as an empty string.
std::string DesignerFixture::readLibraryFile(const std::string& relative) const
{
    std::ifstream in(machine(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void DesignerFixture::writePicture(const std::string& relative, int width, int height,
                                   const std::vector<COLORREF>& pixels) const
{
    // Rows of a BMP are padded to a multiple of four bytes: 3 pixels take 9 bytes and get a stride
    // of 12, while 300 pixels take 900 and need no padding.
    int stride = (width * 3 + 3) / 4 * 4;
    std::string bytes(54 + static_cast<size_t>(stride) * height, '\0');
    // The header's numbers are stored low byte first, so 300 becomes 2C 01 00 00.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int k = 0; k < 4; ++k)
            bytes[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<uint32_t>(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    bytes[26] = 1;
    bytes[28] = 24;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows are stored bottom up, so row 0 of the input is written last, and the colour
            // bytes go blue, green, red. The list must hold width * height pixels.
            COLORREF c = pixels[static_cast<size_t>(y) * width + x];
            size_t at = 54 + static_cast<size_t>(height - 1 - y) * stride + static_cast<size_t>(x) * 3;
            bytes[at] = static_cast<char>(GetBValue(c));
            bytes[at + 1] = static_cast<char>(GetGValue(c));
            bytes[at + 2] = static_cast<char>(GetRValue(c));
        }
    writeLibraryFile(relative, bytes);
}

void DesignerFixture::writePicture(const std::string& relative, int width, int height, COLORREF colour) const
{
    writePicture(relative, width, height, std::vector<COLORREF>(static_cast<size_t>(width) * height, colour));
}

// The prefix is joined as it stands, so a subfolder is given with backslashes, as in "sub\\e.txt".
Trx_String DesignerFixture::rootPath(const std::string& relative)
{
    return Trx_String("L:\\Dialog Templates\\Dialog Design\\") + Trx_String(relative);
}

Trx_DesignerControl control(Trx_ControlType type, double left, double top, double right, double bottom,
                            const char* contents)
{
    Trx_DesignerControl c;
    c.type = type;
    c.topLeftX = left;
    c.topLeftY = top;
    c.bottomRightX = right;
    c.bottomRightY = bottom;
    c.contents = contents;
    return c;
}

std::vector<std::string> plain(const Trx_StringArray& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.logicalLength; ++i)
        out.push_back(list[i].str());
    return out;
}

// The characters are copied into the returned string before the CString is destroyed.
std::string windowText(const CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return static_cast<const char*>(text);
}
