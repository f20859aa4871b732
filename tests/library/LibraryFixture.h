// LibraryFixture.h - a throw-away product library for the library tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Trx_StringArray.h"
#include "tests/support/TempLibrary.h"

/// A list of texts from plain strings, and back, for comparing tables.
Trx_StringArray texts(const std::vector<std::string>& list);
std::vector<std::string> plain(const Trx_StringArray& list);

/// A fresh library folder per test, mounted as the product's library:
/// languages English, Deutsch, Nederlands and Francais with English texts for
/// the shape names and labels, and empty "prof", "User Sections" and
/// "Settings\icons" folders. The current language is English.
class LibraryFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The machine path of a file below the library ("prof/IPE.pr").
    [[nodiscard]] std::filesystem::path machine(const std::string& relative) const;
    /// Writes bytes as a file below the library, making its folder.
    void writeLibraryFile(const std::string& relative, const std::string& bytes) const;
    [[nodiscard]] std::string readLibraryFile(const std::string& relative) const;
    /// Sets a file's modification time, in seconds after the Unix epoch.
    void setFileTime(const std::string& relative, long long seconds) const;

    trxtest::TempLibrary library_;
    std::filesystem::path root_;
};
