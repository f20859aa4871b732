// The registry of the stand-in: typed values per process, optionally backed
// by a file (read at once, written beside it and renamed on every change).
#pragma once

#include <string>

namespace trxwin {

// Backs the registry by a file; an existing file is read first. False when it
// cannot be read (the registry is then left as it was). "" stops the backing.
bool setRegistryFile(const std::string& path);
// Forgets every key and value (for tests).
void clearRegistry();

}  // namespace trxwin
