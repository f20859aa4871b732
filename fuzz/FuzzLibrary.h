// FuzzLibrary.h - a scratch library folder for fuzz targets that read below it.
#pragma once

#include <Trx_Settings.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzFiles.h"

namespace trxfuzz {

/// The scratch folder mounted as the library "L:\", with the folders the
/// readers look in; made once per process.
inline const std::filesystem::path& library()
{
    static const std::filesystem::path dir = [] {
        auto d = scratch() / "lib";
        for (const char* sub : {"Connection Standards/Data", "Settings", "prof", "Languages/EN"})
            std::filesystem::create_directories(d / sub);
        gSettings.setLibraryFolder(d.string());
        gSettings.showStandardsErrors = false;
        return d;
    }();
    return dir;
}

/// Writes the input as a file below the library (relative, forward slashes).
inline void writeLibraryFile(const std::string& relative, const uint8_t* data, size_t size)
{
    std::filesystem::path p = library() / relative;
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string readLibraryFile(const std::string& relative)
{
    std::ifstream in(library() / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace trxfuzz
