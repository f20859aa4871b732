// TempLibrary.h - a throw-away product library for one test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <Trx_Settings.h>

namespace trxtest {

/// A folder of the running test's own, named after the test and the
/// process so that tests run side by side never share one, mounted as the
/// product's library ("L:\").
class TempLibrary {
public:
    /// Makes the folder afresh (a copy of `from` when given) and mounts it.
    void create(const std::string& prefix, const std::filesystem::path& from = {})
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string unique = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : unique)
            if (c == '/')
                c = '_';
        root = std::filesystem::temp_directory_path() / (prefix + "_" + std::to_string(::getpid()) + "_" + unique);
        std::filesystem::remove_all(root);
        if (from.empty())
            std::filesystem::create_directories(root);
        else
            std::filesystem::copy(from, root, std::filesystem::copy_options::recursive);
        gSettings.setLibraryFolder(root.string());
    }
    void remove() const
    {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    /// The machine path of a file below the library ("prof/IPE.pr").
    [[nodiscard]] std::filesystem::path machine(const std::string& relative) const { return root / relative; }
    /// Writes bytes as a file below the library, making its folder.
    void write(const std::string& relative, const std::string& bytes) const
    {
        std::filesystem::path file = machine(relative);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    [[nodiscard]] std::string read(const std::string& relative) const
    {
        std::ifstream in(machine(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    [[nodiscard]] bool exists(const std::string& relative) const { return std::filesystem::exists(machine(relative)); }

    std::filesystem::path root;
};

}  // namespace trxtest
