// Trx_Texts.h - the product's language texts.
#pragma once

#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "MacroLangs.h"

// Texts live below the library folder, one folder per language:
//   Languages\languages.txt    the language codes, one a line, in order
//   Languages\<code>\dialog.txt numbered texts of dialString
//   Languages\<code>\string.txt numbered texts of string
//   Languages\<code>\macro.txt  keyed texts of gMacroLangs
// Numbered files hold lines "<number><tab><text>"; the keyed file holds
// "[section]" lines and "<key>=<text>" lines, keys before any section line
// belonging to the empty section. In texts "\n" stands for a line break and
// "\\" for a backslash. Lines starting with ';' and blank lines are skipped.
// Files are Windows-1252 with LF or CRLF line ends. A missing text answers a
// visible stand-in: "#<number>", "#S<number>", "#<key>" or "#<section>:<key>".

/// Text number n of the current language. The pointer stays valid until the
/// texts are reloaded; callers copy it at once.
const char* dialString(int n);
/// Text n of the second numbered table.
const char* string(int n);
/// Text n in every language, in the order of GetAllLanguages.
Trx_StringArray dialStringAllLangs(int n);

/// Forgets the texts read so far; the next call reads them anew (after the
/// library folder or the language changed).
void reloadTexts();
