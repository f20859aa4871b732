// SectionTranslation.h - the sibling's table of section names and what they are called in
// another system, kept in a file, and its editor window.
#pragma once

#include <string>
#include <vector>

#include "Trx_String.h"
#include "Trx_StringArray.h"

// The file is a table file (TableFiles.h) of two fields a row: a section name
// and its translation. A bare file name lies in the settings folder.

/// Reads the pairs into the two lists (entry i of each is one pair). A file
/// that does not exist yet is an empty table: true with both lists empty.
/// False, the lists untouched, when the file cannot be read as a table.
bool readSectionTranslation(const Trx_String& file, Trx_StringArray& names, Trx_StringArray& translations);

/// Opens the editor window on the pairs (title and prompt are its texts) and,
/// when the user saves, writes the edited pairs into the file. True when the
/// file was written; false when the editor was closed without saving or the
/// write failed (the old file whole).
///
/// The stand-in puts the editor to the scripted user as a question of the
/// kind "sectionTranslation" whose question is the pairs shown, one a line
/// with a TAB between name and translation; the answer, in the same form,
/// is what the user saved. No answer closes the editor without saving.
bool writeSectionTranslation(const Trx_String& title, const Trx_String& prompt, const Trx_StringArray& names,
                             const Trx_StringArray& translations, const Trx_String& file);

namespace trx::sibling {

/// One opening of the section-name editor.
struct SectionTranslationEditor {
    std::string title;
    std::string prompt;
    std::string file;
    std::string pairs;  ///< as put to the scripted user
};
const std::vector<SectionTranslationEditor>& sectionTranslationEditorsShown();
void clearSectionTranslationEditorsShown();

}  // namespace trx::sibling
