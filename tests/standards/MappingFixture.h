// MappingFixture.h - a library folder with a standards folder and a loaded
// fixture drawing, for the tests of the mapping and the variable cells.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <Drawing.h>

#include "standards/VlDlgStandardsData.h"

/// Per test: a fresh library mounted as the product's library with an empty
/// "Connection Standards" folder, and the drawing below read as the current
/// drawing, with no writes recorded yet.
///
/// Macro "Endplate": groups "Plates" (modules PlateA, type 233, and PlateB)
/// and "BoltGroup" (bolt module Bolts); base profiles 0 IPE200/S235,
/// 1 HEA160/S355, 2 without section; general variables gen_gap and gen_w.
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

    std::filesystem::path root_;
    Trx_DbMacro* macro_ = nullptr;
};

/// The fixture drawing's text.
extern const char* const kMappingFixtureDrawing;
