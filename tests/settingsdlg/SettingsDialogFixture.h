// SettingsDialogFixture.h - a throw-away library and the module's resources for the settings-dialog tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <Trx_StringArray.h>

/// A list of texts from plain strings, and back.
Trx_StringArray textList(std::initializer_list<const char*> texts);
std::vector<std::string> plainList(const Trx_StringArray& list);

/// A fresh library folder per test, mounted as the product's library, with
/// the language English, empty "Settings" and "prof" folders; the module's resources current, as the
/// resource guard of a starter finds them; recorders cleared.
class SettingsDialogFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The machine path of a file below the library ("Settings/x.dat").
    [[nodiscard]] std::filesystem::path machine(const std::string& relative) const;
    void writeLibraryFile(const std::string& relative, const std::string& bytes) const;
    [[nodiscard]] std::string readLibraryFile(const std::string& relative) const;
    /// The profile table HEA (sections 100 and 140, English names "HE 100 A"
    /// and "HE 140 A") in the library and in the section tables.
    void addProfileTable() const;

    std::filesystem::path root_;
};
