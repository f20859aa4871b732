// Trx_PropertiesList.cpp - the sibling's key/value text files.
#include "Trx_PropertiesList.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "ObjectExportFiles.h"

namespace {

bool sameKey(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (trxFoldCase(a[i]) != trxFoldCase(b[i]))
            return false;
    return true;
}

}  // namespace

bool Trx_PropertiesList::readFromFile(const Trx_String& path)
{
    Trx_StringArray lines;
    if (!ObjectExportReadFile(path, lines))
        return false;
    std::vector<std::pair<std::string, std::string>> read;
    for (int i = 0; i < lines.logicalLength; ++i) {
        const std::string& line = lines[i].str();
        if (line.empty() || line[0] == ';')
            continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0)
            return false;
        std::string key = line.substr(0, eq);
        for (const auto& entry : read)
            if (sameKey(entry.first, key))
                return false;
        read.emplace_back(std::move(key), line.substr(eq + 1));
    }
    entries_ = std::move(read);
    return true;
}

bool Trx_PropertiesList::writeToFile(const Trx_String& path) const
{
    Trx_StringArray lines;
    for (const auto& [key, value] : entries_) {
        if (value.find_first_of("\r\n") != std::string::npos)
            return false;
        lines.append(Trx_String(key + "=" + value));
    }
    return ObjectExportWriteFile(path, lines);
}

const std::string* Trx_PropertiesList::find(const Trx_String& key) const
{
    for (const auto& entry : entries_)
        if (sameKey(entry.first, key.str()))
            return &entry.second;
    return nullptr;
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
    for (auto& entry : entries_)
        if (sameKey(entry.first, key.str())) {
            entry.second = value.str();
            return;
        }
    entries_.emplace_back(key.str(), value.str());
}

void Trx_PropertiesList::setProperty(const Trx_String& key, int value)
{
    setProperty(key, Trx_String(value));
}

void Trx_PropertiesList::setProperty(const Trx_String& key, double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", value);
    setProperty(key, Trx_String(buf));
}
