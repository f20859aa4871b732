// SectionTranslation.cpp - the sibling's section-name translation file and its editor.
#include "SectionTranslation.h"

#include <trx_paths.h>
#include <trx_win_user.h>

#include "TableFiles.h"
#include "Trx_Settings.h"

namespace {

// The one list behind the record of shown editors; returning a reference lets adding and clearing
// work on the same object.
std::vector<trx::sibling::SectionTranslationEditor>& shown()
{
    static auto* list = new std::vector<trx::sibling::SectionTranslationEditor>;
    return *list;
}

Trx_String filePath(const Trx_String& file)
{
    // A slash or colon marks a path that is used as given. A bare name is joined directly to the
    // settings folder, whose text must therefore already end in a separator.
    if (file.find("\\", true) >= 0 || file.find("/", true) >= 0 || file.find(":", true) >= 0)
        return file;
    return gSettings.settingsDir + file;
}

// Writes one line per name, with a tab before its translation. A name beyond the end of the
// translations gets an empty one, and surplus translations are dropped.
std::string pairsText(const Trx_StringArray& names, const Trx_StringArray& translations)
{
    std::string text;
    for (int i = 0; i < names.logicalLength; ++i) {
        text += names[i].str();
        text += '\t';
        if (i < translations.logicalLength)
            text += translations[i].str();
        text += '\n';
    }
    return text;
}

// Reverses pairsText: "A\tB\n" becomes one row with the fields "A" and "B". Each row gets exactly
// two fields.
Trx_Array<Trx_StringArray> pairsRows(const std::string& text)
{
    Trx_Array<Trx_StringArray> rows;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty())
            continue;
        // Only the first tab separates, so later tabs stay in the translation. Without a tab the
        // whole line is the name.
        size_t tab = line.find('\t');
        Trx_StringArray row;
        row.append(Trx_String(line.substr(0, tab)));
        row.append(Trx_String(tab == std::string::npos ? std::string() : line.substr(tab + 1)));
        rows.append(row);
    }
    return rows;
}

}  // namespace

bool readSectionTranslation(const Trx_String& file, Trx_StringArray& names, Trx_StringArray& translations)
{
    const Trx_String path = filePath(file);
    // A file that does not exist yet counts as an empty translation, not as a failure.
    if (!trx::paths::exists(path.str())) {
        names = Trx_StringArray();
        translations = Trx_StringArray();
        return true;
    }
    // Needed for the call to readFile; the name is not used afterwards.
    Trx_String tableName;
    Trx_Array<Trx_StringArray> rows;
    if (!readFile(path, tableName, rows))
        return false;
    Trx_StringArray first;
    Trx_StringArray second;
    // Short rows are filled up with empty texts so that both lists end up equally long.
    for (int i = 0; i < rows.logicalLength; ++i) {
        first.append(rows[i].logicalLength > 0 ? rows[i][0] : Trx_String());
        second.append(rows[i].logicalLength > 1 ? rows[i][1] : Trx_String());
    }
    names = first;
    translations = second;
    return true;
}

bool writeSectionTranslation(const Trx_String& title, const Trx_String& prompt, const Trx_StringArray& names,
                             const Trx_StringArray& translations, const Trx_String& file)
{
    const std::string pairs = pairsText(names, translations);
    // Recorded before the user is asked, so an editor that was cancelled is listed as well.
    shown().push_back({title.str(), prompt.str(), file.str(), pairs});
    std::string saved;
    if (!trxwin::askUser("sectionTranslation", pairs, saved))
        return false;
    // What is saved is the text that came back from the editor, not the lists passed in.
    return writeFile(filePath(file), pairsRows(saved));
}

namespace trx::sibling {

const std::vector<SectionTranslationEditor>& sectionTranslationEditorsShown()
{
    return shown();
}

void clearSectionTranslationEditorsShown()
{
    shown().clear();
}

}  // namespace trx::sibling
