// Trx_PropertiesList.h - the sibling's key/value text files.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Trx_String.h"

/// An ordered list of named values kept as text, read from and written to a
/// line file. The file holds one entry per line, "key=value": the key is the
/// text before the first '=' (not empty, no blanks around it are trimmed),
/// the value everything after it, to the end of the line. Empty lines and
/// lines starting with ';' are skipped. Keys compare ignoring case; a key
/// that appears twice makes the file bad. Numbers are stored as decimal text
/// (doubles with 17 significant digits, so they read back equal).
class Trx_PropertiesList {
public:
    /// Replaces the list by the file's entries. False, the list unchanged,
    /// when the file cannot be read or holds a bad line.
    bool readFromFile(const Trx_String& path);
    /// Writes every entry in order beside the file and renames the result over
    /// it. False, the old file whole, when it cannot be written or a value
    /// holds a line break.
    [[nodiscard]] bool writeToFile(const Trx_String& path) const;

    /// The value of key; false, value unchanged, when the key is missing or
    /// its text is not a whole number of the asked kind.
    bool getProperty(const Trx_String& key, Trx_String& value) const;
    bool getProperty(const Trx_String& key, int& value) const;
    bool getProperty(const Trx_String& key, double& value) const;
    /// Sets the value of key, appending the key when it is new.
    void setProperty(const Trx_String& key, const Trx_String& value);
    void setProperty(const Trx_String& key, int value);
    void setProperty(const Trx_String& key, double value);

    [[nodiscard]] int count() const { return static_cast<int>(entries_.size()); }
    void clear()
    {
        entries_.clear();
        index_.clear();
    }

private:
    [[nodiscard]] const std::string* find(const Trx_String& key) const;
    std::vector<std::pair<std::string, std::string>> entries_;
    // Position in entries_ by the case-folded key; positions, not pointers, so
    // the implicit copy and move stay right.
    std::unordered_map<std::string, size_t> index_;
};
