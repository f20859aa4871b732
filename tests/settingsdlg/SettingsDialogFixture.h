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
/// an empty "Settings" folder; the module's resources current, as the
/// resource guard of a starter finds them; recorders cleared.
class SettingsDialogFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The machine path of a file below the library ("Settings/x.dat").
    [[nodiscard]] std::filesystem::path machine(const std::string& relative) const;
    void writeLibraryFile(const std::string& relative, const std::string& bytes) const;
    [[nodiscard]] std::string readLibraryFile(const std::string& relative) const;

    std::filesystem::path root_;
};
