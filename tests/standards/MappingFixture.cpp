// MappingFixture.cpp - a library folder and the fixture drawing.
#include "MappingFixture.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

#include <Trx_Settings.h>

namespace fs = std::filesystem;

const char* const kMappingFixtureDrawing =
    "section IPE200 h=200 b=100 tw=5.6 tf=8.5\n"
    "section HEA160 h=152 b=160 tw=6 tf=9\n"
    "macro Endplate\n"
    "  genvar gen_gap value=10\n"
    "  genvar gen_w value=-2.5\n"
    "  baseprof Beam section=IPE200 material=S235\n"
    "  baseprof Column section=HEA160 material=S355\n"
    "  baseprof Bare\n"
    "  module PlateA group=Plates type=233\n"
    "    var t value=12 visible=1 settable=1\n"
    "    var w value=150 visible=0 settable=0\n"
    "    flexfix t fixed=0\n"
    "    cut Notch type=4 3=10 4=2 5=3\n"
    "    prpl Plate section=PL12 material=S355\n"
    "  module PlateB group=Plates type=1\n"
    "    var t value=14 visible=1 settable=0\n"
    "  module Bolts group=BoltGroup type=232\n"
    "    var pitch value=70 visible=0 settable=1\n"
    "    bolts diameter=20 holetolerance=2\n"
    "    pattern Row shape=282 nr1=2 nr2=3 rev1=1 rev2=0\n"
    "    pattern Single shape=1 nr1=4\n"
    "    pattern Hidden shape=282 nr1=1 nr2=1 readable=0\n";

void MappingFixture::SetUp()
{
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string unique = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : unique)
        if (c == '/')
            c = '_';
    root_ = fs::temp_directory_path() / ("trx_mapping_" + std::to_string(::getpid()) + "_" + unique);
    fs::remove_all(root_);
    fs::create_directories(root_ / "Connection Standards");
    gSettings.setLibraryFolder(root_.string());
    gSettings.showStandardsErrors = false;

    Trx_String error;
    ASSERT_TRUE(Drawing::current().readFromLines(strToArr(kMappingFixtureDrawing, "\n"), error)) << error.c_str();
    macro_ = Drawing::current().findMacro("Endplate");
    ASSERT_NE(macro_, nullptr);
    clearDrawingRecords();
}

void MappingFixture::TearDown()
{
    std::error_code ec;
    fs::remove_all(root_, ec);
}

fs::path MappingFixture::standardsMachinePath(const std::string& relative) const
{
    return root_ / "Connection Standards" / relative;
}

void MappingFixture::writeStandardsFile(const std::string& relative, const std::string& bytes) const
{
    fs::path file = standardsMachinePath(relative);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string MappingFixture::readStandardsFile(const std::string& relative) const
{
    std::ifstream in(standardsMachinePath(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

VlDlgStandardsData MappingFixture::runData(const std::string& group) const
{
    VlDlgStandardsData data;
    data.standardName = "Endplate";
    data.macro = macro_;
    data.macroData = macro_->macroData();
    data.moduleGroupName = group;
    return data;
}
