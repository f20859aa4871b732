// Trx_PropertiesList.cpp - the sibling's key/value text files.
#include "Trx_PropertiesList.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "ObjectExportFiles.h"

namespace {

// Holds key/value pairs and moves them to and from text files of key=value lines. entries_ keeps
// the pairs in order with their keys as spelled, while index_ maps the case-folded key to its
// position there, so the two must change together. Lookups go through find; the typed getters
// parse the text it returns and leave the caller's value alone when they answer false. The numeric
// setters format the number and pass it to the text setter.
std::string foldedKey(const std::string& key)
{
    std::string folded(key);
    for (char& c : folded)
        c = trxFoldCase(c);
    return folded;
}

}  // namespace

bool Trx_PropertiesList::readFromFile(const Trx_String& path)
{
    Trx_StringArray lines;
    if (!ObjectExportReadFile(path, lines))
        return false;
    // Parsed into locals and moved into the members only at the end, so a file refused halfway
    // leaves the old properties intact.
    std::vector<std::pair<std::string, std::string>> read;
    std::unordered_map<std::string, size_t> index;
    for (int i = 0; i < lines.logicalLength; ++i) {
        const std::string& line = lines[i].str();
        if (line.empty() || line[0] == ';')
            continue;
        // The first '=' splits the line: "a=b=c" gives key "a" and value "b=c". Nothing is
        // trimmed, and an empty key refuses the whole file.
        size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0)
            return false;
        std::string key = line.substr(0, eq);
        // Keys that differ only in case count as duplicates and refuse the file.
        if (!index.emplace(foldedKey(key), read.size()).second)
            return false;
        read.emplace_back(std::move(key), line.substr(eq + 1));
    }
    entries_ = std::move(read);
    index_ = std::move(index);
    return true;
}

bool Trx_PropertiesList::writeToFile(const Trx_String& path) const
{
    Trx_StringArray lines;
    for (const auto& [key, value] : entries_) {
        // A line break inside a value would come back as a separate line, so it is refused before
        // the file is touched.
        if (value.find_first_of("\r\n") != std::string::npos)
            return false;
        lines.append(Trx_String(key + "=" + value));
    }
    return ObjectExportWriteFile(path, lines);
}

// The pointer leads into entries_ and is good only until the properties are next set or read.
const std::string* Trx_PropertiesList::find(const Trx_String& key) const
{
    auto it = index_.find(foldedKey(key.str()));
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

bool Trx_PropertiesList::getProperty(const Trx_String& key, Trx_String& value) const
{
    const std::string* text = find(key);
    if (!text)
        return false;
    value = *text;
    return true;
}

bool Trx_PropertiesList::getProperty(const Trx_String& key, int& value) const
{
    const std::string* text = find(key);
    if (!text || text->empty())
        return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success. Where long has 32 bits only
    // ERANGE shows an overflow; where it is wider the INT32 limits do.
    errno = 0;
    long v = std::strtol(text->c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

bool Trx_PropertiesList::getProperty(const Trx_String& key, double& value) const
{
    const std::string* text = find(key);
    if (!text || text->empty())
        return false;
    char* end = nullptr;
    double v = std::strtod(text->c_str(), &end);
    if (*end != '\0')
        return false;
    value = v;
    return true;
}

void Trx_PropertiesList::setProperty(const Trx_String& key, const Trx_String& value)
{
    // The size is taken before the append, so it is the new pair's position. An existing key keeps
    // its place and its first spelling.
    auto [it, added] = index_.emplace(foldedKey(key.str()), entries_.size());
    if (added)
        entries_.emplace_back(key.str(), value.str());
    else
        entries_[it->second].second = value.str();
}

void Trx_PropertiesList::setProperty(const Trx_String& key, int value)
{
    setProperty(key, Trx_String(value));
}

void Trx_PropertiesList::setProperty(const Trx_String& key, double value)
{
    char buf[64];
    // 17 significant digits bring a finite double back unchanged: 0.1 is stored as
    // 0.10000000000000001.
    std::snprintf(buf, sizeof buf, "%.17g", value);
    setProperty(key, Trx_String(buf));
}
