// LibraryDialogFixture.h - a scratch copy of the example library for the dialog tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "library/Trx_ProfValuesTable.h"
#include "tests/support/TempLibrary.h"

/// Copies examples/library into a fresh folder, mounts it as the product's
/// library with English current, and makes the module's resources the ones
/// dialogs are found in.
class LibraryDialogFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    [[nodiscard]] std::filesystem::path machine(const std::string& relative) const
    {
        return library_.machine(relative);
    }
    [[nodiscard]] bool exists(const std::string& relative) const;
    [[nodiscard]] std::string readLibraryFile(const std::string& relative) const;
    void writeLibraryFile(const std::string& relative, const std::string& bytes) const;
    /// The table files of "prof", sorted.
    [[nodiscard]] std::vector<std::string> tableFiles() const;
    /// A table read as the module reads it; fails the test when it cannot be.
    [[nodiscard]] Trx_ProfValuesTable table(const std::string& name) const;

    trxtest::TempLibrary library_;
    std::filesystem::path root_;
};

/// The rows of a table as plain texts.
std::vector<std::vector<std::string>> plainRows(const Trx_ProfValuesTable& table);
