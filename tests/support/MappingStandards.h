// MappingStandards.h - fixture standards written as sheets and the drawing
// whose macro they map to, for the tests of the standards-mapping page in
// its own host and in the macro settings.
#pragma once

#include <fpspread.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>

#include <TabMappingData.h>

namespace trxtest {

/// One cell of a fixture standard, written as data.
struct FixtureCell {
    int col;
    int row;
    const char* text;
};

/// Macro "Endplate": groups "Plates" (modules PlateA, type 233, and PlateB)
/// and "BoltGroup" (bolt module Bolts); base profiles 0 IPE200/S235,
/// 1 HEA160/S355, 2 without section; general variables gen_gap and gen_w.
inline const char* const kMappingFixtureDrawing =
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

/// The first line of every mapping file.
inline const std::string kMappingFileHeader = "Mapping version 1.0\r\n";

/// Rows of the mapping page's preview of the standard "Endplate" below.
constexpr int kGapRow = 3;
constexpr int kNameRow = 4;
constexpr int kBoltsRow = 7;

/// The Windows path of a file below the library's standards folder (given with forward slashes).
inline std::string standardsPath(const std::string& relative)
{
    std::string path = "L:\\Connection Standards\\" + relative;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

/// Saves a sheet holding the cells as a standard at a Windows path whose folder exists.
inline void writeStandardAt(const std::string& windowsPath, std::initializer_list<FixtureCell> cells)
{
    SSRegisterClass();
    HWND scratch = CreateWindowEx(0, SS_CLASSNAME, "", 0, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(scratch, nullptr);
    SS_COORD maxCol = 1, maxRow = 1;
    for (const FixtureCell& cell : cells) {
        maxCol = std::max<SS_COORD>(maxCol, cell.col);
        maxRow = std::max<SS_COORD>(maxRow, cell.row);
    }
    SSSetMaxCols(scratch, maxCol + 1);
    SSSetMaxRows(scratch, maxRow + 1);
    SSSetBool(scratch, SSB_AUTOCALC, FALSE);  // standards are saved without automatic recalculation
    for (const FixtureCell& cell : cells)
        SSSetData(scratch, cell.col, cell.row, cell.text);
    EXPECT_TRUE(SSSaveToFile(scratch, windowsPath.c_str(), FALSE)) << windowsPath;
    DestroyWindow(scratch);
}

/// The same below the standards folder at the machine path given, making the sub-folder.
inline void writeStandard(const std::filesystem::path& standardsFolder, const std::string& relative,
                          std::initializer_list<FixtureCell> cells)
{
    std::filesystem::create_directories((standardsFolder / relative).parent_path());
    writeStandardAt(standardsPath(relative), cells);
}

/// The mapping page's standards: "Endplate" (Input gap, a Double, and
/// plateName, a String; Output bolts, an Int), "Sub/Other" (Input t, Output
/// w) and "Broken" (no Output).
inline void writeMappingStandards(const std::filesystem::path& standardsFolder)
{
    writeStandard(standardsFolder, "Endplate.vls",
                  {{1, 1, "Input"},
                   {1, 2, "Double gap"},
                   {2, 2, "String plateName"},
                   {1, 3, "Output"},
                   {1, 4, "Int bolts"},
                   {1, 5, "Calc"}});
    writeStandard(standardsFolder, "Sub/Other.vls",
                  {{1, 1, "Input"}, {1, 2, "Double t"}, {1, 3, "Output"}, {1, 4, "Double w"}, {1, 5, "Calc"}});
    writeStandard(standardsFolder, "Broken.vls", {{1, 1, "Input"}, {1, 2, "Double t"}, {1, 5, "Calc"}});
}

/// The macro's standards as the mapping page's tests start from them:
/// "Endplate" without a key yet, "Sub\Other" mapped to the group "Plates".
inline TabMappingData mappingPageData(VlSSMapping* candidates)
{
    TabMappingData data;
    data.standardNames.append("Endplate");
    data.standardNames.append("Sub\\Other");
    data.mappingKeys.append("");
    data.mappingKeys.append("Module.Plates");
    data.moduleGroupNames.append("Plates");
    data.moduleGroupNames.append("BoltGroup");
    data.candidates = candidates;
    return data;
}

}  // namespace trxtest
