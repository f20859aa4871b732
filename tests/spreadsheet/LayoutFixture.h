// LayoutFixture.h - a sheet beside a throw-away library, for the layout and bill tests.
#pragma once

#include <filesystem>
#include <string>

#include "SheetFixture.h"

namespace sheettest {

/// SheetFixture plus a fresh library mounted as "L:\" (layout folder
/// "L:\Settings\"), an empty registry and the module's resources as the
/// resource guard's default.
class LayoutFixture : public SheetFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Machine path of a file below the library ("Settings/Bill.vld").
    [[nodiscard]] std::filesystem::path machine(const std::string& relative) const;
    void writeFile(const std::string& relative, const std::string& bytes) const;
    [[nodiscard]] std::string readFile(const std::string& relative) const;
    [[nodiscard]] bool exists(const std::string& relative) const;
    /// Modification time in seconds after the Unix epoch.
    void setFileTime(const std::string& relative, long long seconds) const;
    /// The tag of the sheet's corner cell.
    [[nodiscard]] std::string cornerTag(HWND sheet) const;

    std::filesystem::path root_;
};

/// The layout text form of key/kind/value triples, 0xA4 after each field.
std::string layoutText(std::initializer_list<std::string> fields);

}  // namespace sheettest
