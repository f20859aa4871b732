// trx_paths.cpp - Windows paths mapped onto the machine's file system.
#include "trx_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace trx::paths {
namespace {

// Translates Windows paths into host paths and runs file operations on the result. mount() and
// setDriveRoot() fill one process-wide table pairing a folded Windows prefix with a host folder; a
// path that no mount covers makes an operation fail or find nothing. Windows paths go through
// toMachine(), which picks the longest matching prefix and then looks up each further name on
// disk, ignoring ASCII case. toWindows() goes the other way. Copies and whole-file writes fill a
// temporary neighbour that is then renamed over the target.
struct Mount {
    std::vector<std::string> prefix;  // components, folded
    fs::path machine;
};

struct State {
    std::vector<Mount> mounts;
};

State& state()
{
    static State* s = new State;
    return *s;
}

std::string fold(std::string text)
{
    // Only A to Z change; the bytes of multi-byte UTF-8 characters are all above 127 and pass
    // through untouched.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool equalFolded(const std::string& a, const std::string& b)
{
    return fold(a) == fold(b);
}

// Components of a Windows path; the drive ("c:") is the first. A path that
// is not absolute gives nothing.
std::optional<std::vector<std::string>> split(const std::string& windowsPath)
{
    std::string path = windowsPath;
    std::replace(path.begin(), path.end(), '/', '\\');
    if (path.size() < 2 || path[1] != ':' || !std::isalpha(static_cast<unsigned char>(path[0])))
        return std::nullopt;
    std::vector<std::string> parts{fold(path.substr(0, 2))};
    // Starts right after the drive; empty parts from leading, doubled or trailing separators are
    // dropped. "C:/a/./b/../X" ends as {"c:", "a", "X"}: only the drive is folded here.
    size_t start = 2;
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string::npos)
            end = path.size();
        std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (parts.size() > 1)
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    return parts;
}

// The name in folder matching name ignoring case: an exact match first.
std::string matchComponent(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    if (fs::exists(folder / name, ec))
        return name;
    // The scan runs only when the exact name is missing. If nothing matches, the name comes back
    // as given, which lets callers build paths for files still to be created.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string candidate = it->path().filename().string();
        if (equalFolded(candidate, name))
            return candidate;
    }
    return name;
}

bool starDotStar(const std::string& pattern)
{
    // "*.*" also takes names without a dot, as on Windows; matchFrom() would reject them for want
    // of a literal '.'.
    return pattern == "*.*";
}

bool matchFrom(const char* p, const char* n)
{
    for (; *p; ++p, ++n) {
        if (*p == '*') {
            while (p[1] == '*')
                ++p;
            // Tries the rest of the pattern at each later position, the end of the name included:
            // "*.txt" on "a.txt" fails at "a.txt" and succeeds at ".txt".
            for (const char* rest = n;; ++rest) {
                if (matchFrom(p + 1, rest))
                    return true;
                if (!*rest)
                    return false;
            }
        }
        if (!*n)
            return false;
        if (*p != '?' && fold(std::string(1, *p)) != fold(std::string(1, *n)))
            return false;
    }
    return !*n;
}

int64_t secondsOf(const fs::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return 0;
    return static_cast<int64_t>(info.st_mtime);
}

// A file beside target to write into before renaming it over target.
fs::path besideName(const fs::path& target)
{
    // Staying in the target's folder keeps the rename within one file system, where it replaces
    // the target in one step. For "/d/a.txt" in process 42 the name is "/d/.a.txt.tmp42".
    return target.parent_path() / ("." + target.filename().string() + ".tmp" + std::to_string(::getpid()));
}

}  // namespace

void mount(const std::string& windowsFolder, const std::string& machineFolder)
{
    auto parts = split(windowsFolder);
    if (!parts)
        return;
    // split() folds only the drive, while toMachine() compares against fully folded prefixes.
    for (auto& part : *parts)
        part = fold(part);
    auto& mounts = state().mounts;
    // Mounting a folder again replaces its entry, so prefixes stay unique; the new entry goes
    // last, which matters to toWindows().
    std::erase_if(mounts, [&](const Mount& m) { return m.prefix == *parts; });
    mounts.push_back({*parts, fs::path(machineFolder)});
}

void setDriveRoot(char drive, const std::string& machineFolder)
{
    mount(std::string(1, drive) + ":\\", machineFolder);
}

void clearMounts()
{
    state().mounts.clear();
}

std::optional<std::string> toMachine(const std::string& windowsPath)
{
    auto parts = split(windowsPath);
    if (!parts)
        return std::nullopt;
    const Mount* best = nullptr;
    for (const Mount& m : state().mounts) {
        // The longer prefix wins whatever the mount order: with "c:" and "c:\data" mounted,
        // "C:\Data\x" uses the second. Skipping prefixes longer than the path also keeps
        // std::equal from reading past the end of parts.
        if (m.prefix.size() > parts->size() || (best && best->prefix.size() >= m.prefix.size()))
            continue;
        if (std::equal(m.prefix.begin(), m.prefix.end(), parts->begin(),
                       [](const std::string& a, const std::string& b) { return a == fold(b); }))
            best = &m;
    }
    if (!best)
        return std::nullopt;
    fs::path path = best->machine;
    // Each name is looked up in the folder resolved so far, so the order matters and each step may
    // read a directory. The path need not exist.
    for (size_t i = best->prefix.size(); i < parts->size(); ++i)
        path /= matchComponent(path, (*parts)[i]);
    return path.string();
}

std::optional<std::string> toWindows(const std::string& machinePath)
{
    std::error_code ec;
    // Resolves links and dots on both sides so that real locations are compared; a missing tail of
    // the path is allowed.
    fs::path target = fs::weakly_canonical(fs::path(machinePath), ec);
    if (ec)
        return std::nullopt;
    for (const Mount& m : state().mounts) {
        fs::path root = fs::weakly_canonical(m.machine, ec);
        if (ec)
            continue;
        auto rel = target.lexically_relative(root);
        // A relative path that begins with ".." lies outside this mount. The first mount in the
        // table that contains the target gives the answer.
        if (rel.empty() || *rel.begin() == "..")
            continue;
        std::string text = m.prefix[0];
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        text += '\\';
        for (size_t i = 1; i < m.prefix.size(); ++i)
            text += m.prefix[i] + '\\';
        if (rel != ".")
            for (const auto& part : rel)
                text += part.string() + '\\';
        // A backslash follows each part, so a file has its last one cut while a directory keeps
        // it: "C:\data\a.txt" but "C:\data\".
        if (!fs::is_directory(target, ec) && text.back() == '\\')
            text.pop_back();
        return text;
    }
    return std::nullopt;
}

bool wildcardMatch(const std::string& pattern, const std::string& name)
{
    if (starDotStar(pattern))
        return true;
    return matchFrom(pattern.c_str(), name.c_str());
}

std::vector<FoundFile> find(const std::string& windowsPattern)
{
    std::vector<FoundFile> found;
    std::string pattern = windowsPattern;
    std::replace(pattern.begin(), pattern.end(), '/', '\\');
    size_t cut = pattern.find_last_of('\\');
    if (cut == std::string::npos || cut + 1 >= pattern.size())
        return found;
    // Wildcards count only in the last component; in the folder part they are taken as plain
    // characters.
    auto folder = toMachine(pattern.substr(0, cut + 1));
    if (!folder)
        return found;
    std::string namePattern = pattern.substr(cut + 1);
    std::error_code ec;
    // The iterator leaves out "." and "..". increment() sets ec anew, so an error on one entry's
    // details does not end the loop.
    for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!wildcardMatch(namePattern, name))
            continue;
        FoundFile f;
        f.name = name;
        f.isDirectory = it->is_directory(ec);
        f.size = f.isDirectory ? 0 : static_cast<uint64_t>(it->file_size(ec));
        f.modified = secondsOf(it->path());
        found.push_back(f);
    }
    std::sort(found.begin(), found.end(),
              [](const FoundFile& a, const FoundFile& b) { return fold(a.name) < fold(b.name); });
    return found;
}

bool exists(const std::string& windowsPath)
{
    auto path = toMachine(windowsPath);
    std::error_code ec;
    return path && fs::exists(*path, ec);
}

bool isDirectory(const std::string& windowsPath)
{
    auto path = toMachine(windowsPath);
    std::error_code ec;
    return path && fs::is_directory(*path, ec);
}

bool fileTime(const std::string& windowsPath, int64_t& seconds)
{
    auto path = toMachine(windowsPath);
    std::error_code ec;
    if (!path || !fs::exists(*path, ec))
        return false;
    seconds = secondsOf(*path);
    return true;
}

bool copyFile(const std::string& from, const std::string& to, bool failIfExists)
{
    auto source = toMachine(from);
    auto target = toMachine(to);
    std::error_code ec;
    if (!source || !target || !fs::is_regular_file(*source, ec))
        return false;
    if (failIfExists && fs::exists(*target, ec))
        return false;
    // The copy is complete before the rename, so the target name holds either the old file or the
    // whole new one.
    fs::path temp = besideName(*target);
    if (!fs::copy_file(*source, temp, fs::copy_options::overwrite_existing, ec)) {
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, *target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    return true;
}

bool deleteFile(const std::string& windowsPath)
{
    auto path = toMachine(windowsPath);
    std::error_code ec;
    // Directories are refused here, because fs::remove would delete an empty one.
    if (!path || !fs::is_regular_file(*path, ec))
        return false;
    return fs::remove(*path, ec);
}

bool createDirectory(const std::string& windowsPath)
{
    auto path = toMachine(windowsPath);
    std::error_code ec;
    // False also when the directory already exists; its parent must exist.
    return path && fs::create_directory(*path, ec);
}

bool createDirectories(const std::string& windowsPath)
{
    auto path = toMachine(windowsPath);
    std::error_code ec;
    if (!path)
        return false;
    fs::create_directories(*path, ec);
    // create_directories returns false when nothing had to be made, so success is judged by the
    // directory being there.
    return fs::is_directory(*path, ec);
}

std::FILE* openFile(const std::string& windowsPath, const char* mode)
{
    auto path = toMachine(windowsPath);
    return path ? std::fopen(path->c_str(), mode) : nullptr;
}

bool readFile(const std::string& windowsPath, std::string& bytes)
{
    std::FILE* file = openFile(windowsPath, "rb");
    if (!file)
        return false;
    std::string data;
    // A regular file's size makes one allocation and no copy; the loop
    // still takes whatever the size did not tell (a file grown meanwhile).
    struct stat info;
    if (fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        data.resize(static_cast<size_t>(info.st_size));
        data.resize(std::fread(data.data(), 1, data.size(), file));
    }
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        data.append(buffer, n);
    bool ok = !std::ferror(file);
    std::fclose(file);
    // bytes changes only after a read without error.
    if (ok)
        bytes = std::move(data);
    return ok;
}

bool renameFile(const std::string& from, const std::string& to, bool replace)
{
    auto source = toMachine(from);
    auto target = toMachine(to);
    std::error_code ec;
    if (!source || !target || !fs::is_regular_file(*source, ec))
        return false;
    if (!replace && fs::exists(*target, ec))
        return false;
    // There is no fallback copy: a rename between mounts on different file systems gives false.
    fs::rename(*source, *target, ec);
    return !ec;
}

bool writeFile(const std::string& windowsPath, const std::string& bytes)
{
    auto target = toMachine(windowsPath);
    return target && writeMachineFile(*target, bytes);
}

bool writeMachineFile(const std::string& machinePath, const std::string& bytes)
{
    const fs::path target(machinePath);
    std::error_code ec;
    if (machinePath.empty() || fs::is_directory(target, ec))
        return false;
    fs::path temp = besideName(target);
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered data may fail to reach the file only at flush or close, so both results count. ok
    // stands on the right so that fclose runs even after an earlier failure.
    ok = (std::fflush(file) == 0) && ok;
    ok = (std::fclose(file) == 0) && ok;
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        std::error_code ignored;
        fs::remove(temp, ignored);
    }
    return ok;
}

}  // namespace trx::paths
