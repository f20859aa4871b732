// FilteredDialogsFixture.h - a throw-away library and the module's resources
// for the tests of the file, macro-selection and cut dialogs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <Trx_StringArray.h>

#include "tests/support/TempLibrary.h"

/// A list of texts from plain strings, and back.
Trx_StringArray texts(const std::vector<std::string>& list);
std::vector<std::string> plain(const Trx_StringArray& list);

/// Per test: a fresh library folder mounted as the product's library ("L:\")
/// with no language texts (so every text reads "#<number>"), the module's
/// resources made current and the ones the resource guard switches to, and
/// the registry and the window layer's records emptied.
class FilteredDialogsFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The machine path of a file below the library ("Macros/A.dwg").
    [[nodiscard]] std::filesystem::path machine(const std::string& relative) const;
    /// Writes bytes as a file below the library, making its folder.
    void writeLibraryFile(const std::string& relative, const std::string& bytes = "") const;
    [[nodiscard]] bool libraryFileExists(const std::string& relative) const;

    trxtest::TempLibrary library_;
    std::filesystem::path root_;
};
