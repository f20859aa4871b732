// StandardsSheetFixture.h - standards written as sheets into a fixture library,
// and a hidden standards dialog to load and calculate them in.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "MappingFixture.h"
#include "standards/DlgStandardsSS.h"
#include "standards/VlSSDlgsMgr.h"

using trxtest::FixtureCell;

/// MappingFixture's library and drawing, the module's resources made
/// current, message boxes forgotten, and a pool of its own for tests that
/// work on one sheet.
class StandardsSheetFixture : public MappingFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Saves a sheet holding the cells as a standard below the standards folder
    /// (relative path with forward slashes, extension included).
    void writeStandard(const std::string& relative, std::initializer_list<FixtureCell> cells) const;
    /// The same at a Windows path whose folder exists.
    static void writeStandardAt(const std::string& windowsPath, std::initializer_list<FixtureCell> cells);
    /// The Windows path of a file below the standards folder (given with forward slashes).
    static std::string standardsPath(const std::string& relative);

    /// A hidden dialog of the fixture's own pool; its sheet has a window.
    VlStandardsSS& sheet();
    /// The value text of a cell of sheet().
    std::string cellValue(int col, int row);
    /// Texts of the message boxes shown since SetUp.
    static std::vector<std::string> messageTexts();

    /// Makes the module's resources the ones the resource guard switches to.
    static void useModuleResources();
    /// A variable for child-run data.
    static VlVarCell var(const char* name, const char* value, VlCellType type, VlValueType valueType = VlDoubleType);

    VlSSDlgsMgr pool_;
    DlgStandardsSS* dialog_ = nullptr;
};
