// MappingFixture.h - a library folder with a standards folder and a loaded
// fixture drawing, for the tests of the mapping and the variable cells.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <Drawing.h>

#include "standards/VlDlgStandardsData.h"
#include "tests/support/MappingStandards.h"
#include "tests/support/TempLibrary.h"

using trxtest::kMappingFixtureDrawing;

/// Per test: a fresh library mounted as the product's library with an empty
/// "Connection Standards" folder, and the drawing of kMappingFixtureDrawing
/// read as the current drawing, with no writes recorded yet.
class MappingFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes bytes to a file below the standards folder.
    void writeStandardsFile(const std::string& relative, const std::string& bytes) const;
    [[nodiscard]] std::string readStandardsFile(const std::string& relative) const;
    [[nodiscard]] std::filesystem::path standardsMachinePath(const std::string& relative) const;

    /// Run data for the fixture macro; a module group selects name lookup.
    [[nodiscard]] VlDlgStandardsData runData(const std::string& group = "") const;

    trxtest::TempLibrary library_;
    std::filesystem::path root_;
    Trx_DbMacro* macro_ = nullptr;
};
