// trx_paths.h - Windows paths mapped onto the machine's file system.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

/// The one place where the Windows paths of the module (backslashes, drive
/// letters, any letter case) become machine paths. A Windows folder is
/// mounted on a machine folder (a drive root "X:\" or any deeper folder; the
/// longest mounted prefix wins). Below it, each component is matched against
/// what is on disk ignoring ASCII case, as Windows does; a component that
/// does not exist yet keeps its spelling, so new files can be named.
/// '/' is read as '\'. Paths without a mounted prefix do not resolve.
///
/// The design places the path service with the sibling; it lives here, in
/// the window layer, because this layer's Win32 file calls (FindFirstFile,
/// CopyFile, GetFileAttributes, ...) and MFC's file classes are served by it
/// and the stand-ins depend downwards only. The sibling's file helpers
/// (ObjectExportReadFile and the others) are thin calls onto it, and its tests
/// run through them. The module never calls it directly: it uses the Win32
/// calls and the sibling's helpers, as it would on its own platform.
namespace trx::paths {

/// Mounts windowsFolder (e.g. "C:\" or "L:\Library\") on machineFolder.
/// Mounting the same Windows folder again replaces the earlier one.
void mount(const std::string& windowsFolder, const std::string& machineFolder);
void setDriveRoot(char drive, const std::string& machineFolder);
void clearMounts();

/// The machine path of a Windows path, or nothing when no mount covers it.
std::optional<std::string> toMachine(const std::string& windowsPath);
/// The Windows path of a machine path below a mount, or nothing.
std::optional<std::string> toWindows(const std::string& machinePath);

/// One entry a search found: its name as on disk.
struct FoundFile {
    std::string name;
    bool isDirectory = false;
    uint64_t size = 0;
    int64_t modified = 0;  ///< seconds since 1970, whole seconds
};

/// Entries of a folder whose names match the last component of pattern
/// (* and ? wildcards, case ignored, "*.*" matches every name), sorted by
/// name ignoring case. "." and ".." are never returned.
std::vector<FoundFile> find(const std::string& windowsPattern);

/// Whole-character wildcard match ignoring ASCII case.
bool wildcardMatch(const std::string& pattern, const std::string& name);

bool exists(const std::string& windowsPath);
bool isDirectory(const std::string& windowsPath);
/// The modification time in whole seconds.
bool fileTime(const std::string& windowsPath, int64_t& seconds);
/// Copies a file; the copy is written beside the target and renamed over it.
bool copyFile(const std::string& from, const std::string& to, bool failIfExists);
/// Deletes a file (not a folder).
bool deleteFile(const std::string& windowsPath);
/// Creates one folder in an existing folder; false when it exists already.
bool createDirectory(const std::string& windowsPath);
/// Creates a folder and every missing folder above it; true when it exists.
bool createDirectories(const std::string& windowsPath);

/// fopen on the mapped path; null when the path does not resolve.
std::FILE* openFile(const std::string& windowsPath, const char* mode);
/// The whole file as bytes.
bool readFile(const std::string& windowsPath, std::string& bytes);
/// Renames a file (also into another folder); false when `to` exists and
/// replace is false, or when the rename fails.
bool renameFile(const std::string& from, const std::string& to, bool replace);
/// Writes bytes beside the target and renames the result over it, so a
/// failure leaves the old file whole.
bool writeFile(const std::string& windowsPath, const std::string& bytes);
/// As writeFile, for a machine path (the stand-ins' own files: the registry's
/// backing file, pictures written by tests).
bool writeMachineFile(const std::string& machinePath, const std::string& bytes);

}  // namespace trx::paths
