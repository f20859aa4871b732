// Trx_TextFile.h - whole-file text reads and safe replacing writes
#pragma once

#include <string>

/// Reads the whole file as text, the way a text-mode stream on the files'
/// home platform does (CR LF becomes LF). False when it cannot be opened or read.
bool readTextFile(const std::string& fileName, std::string& text);

/// Writes `text` in text mode (LF becomes CR LF) into a file beside the target
/// and renames it over the target, so a failure at any step leaves the old file
/// whole. False when any step fails.
bool writeTextFile(const std::string& fileName, const std::string& text);
