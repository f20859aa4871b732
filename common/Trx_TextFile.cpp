// Trx_TextFile.cpp - whole-file text reads and safe replacing writes
#include "common/Trx_TextFile.h"

#include "trx_paths.h"

bool readTextFile(const std::string& fileName, std::string& text)
{
    text.clear();
    std::string raw;
    if (!trx::paths::readFile(fileName, raw))
        return false;
    text.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
            continue;
        text += raw[i];
    }
    return true;
}

bool writeTextFile(const std::string& fileName, const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return trx::paths::writeFile(fileName, out);
}
