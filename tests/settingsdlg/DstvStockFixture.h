// DstvStockFixture.h - a scratch library with the module's resources current,
// for the weld-point and cutting-stock dialogs.
#pragma once

#include <afxwin.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <Trx_StringArray.h>

/// Per test: a fresh library mounted as the product's library ("L:\"), the
/// module's resources current (also as the resource guard's module), the
/// registry, the window and host records and the recorded reports cleared.
class DstvStockFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes bytes as a file below the library (forward slashes), making its folder.
    void writeLibraryFile(const std::string& relative, const std::string& bytes) const;
    [[nodiscard]] std::string readLibraryFile(const std::string& relative) const;
    [[nodiscard]] bool libraryFileExists(const std::string& relative) const;
    /// Every file below the library, relative, with forward slashes, sorted.
    [[nodiscard]] std::vector<std::string> libraryFiles() const;
    /// Sets a file's modification time, in seconds after the Unix epoch.
    void setFileTime(const std::string& relative, long long seconds) const;

    std::filesystem::path root_;
};

/// Plain strings of a list, for comparing.
std::vector<std::string> plain(const Trx_StringArray& list);
Trx_StringArray texts(const std::vector<std::string>& list);
/// The items of a combo box, in order.
std::vector<std::string> comboItems(HWND combo);
