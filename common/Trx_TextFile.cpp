// Trx_TextFile.cpp - whole-file text reads and safe replacing writes
#include "common/Trx_TextFile.h"

#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// The machine path of a Windows path, through the sibling's path service.
std::string machinePathOf(const std::string& fileName) { return fileName; }

} // namespace

bool readTextFile(const std::string& fileName, std::string& text) {
  text.clear();
  std::string path = machinePathOf(fileName);
  if (path.empty())
    return false;
  FilePtr f(std::fopen(path.c_str(), "rb"));
  if (!f)
    return false;
  std::string raw;
  char buf[8192];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0)
    raw.append(buf, n);
  if (std::ferror(f.get()))
    return false;
  text.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
      continue;
    text += raw[i];
  }
  return true;
}

bool writeTextFile(const std::string& fileName, const std::string& text) {
  std::string path = machinePathOf(fileName);
  if (path.empty())
    return false;
  std::string temp = path + ".trx-new";
  bool ok = false;
  {
    FilePtr f(std::fopen(temp.c_str(), "wb"));
    if (!f)
      return false;
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
      if (c == '\n')
        out += '\r';
      out += c;
    }
    ok = std::fwrite(out.data(), 1, out.size(), f.get()) == out.size() && std::fflush(f.get()) == 0;
    ok = (std::fclose(f.release()) == 0) && ok;
  }
  if (ok)
    ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok)
    std::remove(temp.c_str());
  return ok;
}
