// WholeWordReplacer.h - names replaced by their values as whole words, with the names indexed once
#pragma once

#include <cctype>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Trx_String.h"
#include "Trx_StringArray.h"

/// A character words are made of: ASCII letters, digits and the underscore.
inline bool isWordChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

/// Empty, or white space only (blanks, tabs, line breaks): a replacement
/// passes over such a name.
inline bool isBlankName(std::string_view name)
{
    for (unsigned char c : name)
        if (!std::isspace(c))
            return false;
    return true;
}

/// Calls word(begin, end) for each whole word of s whose first byte, ASCII
/// case folded, is marked in starts: the words that may be names, most of
/// a formula's (its numbers) passed over at their first byte.
template <class Word>
void forEachWordStartingAs(std::string_view s, const bool (&starts)[256], Word word)
{
    for (size_t i = 0; i < s.size();) {
        if (!isWordChar(s[i])) {
            ++i;
            continue;
        }
        size_t end = i + 1;
        while (end < s.size() && isWordChar(s[end]))
            ++end;
        if (starts[static_cast<unsigned char>(trxFoldCase(s[i]))])
            word(i, end);
        i = end;
    }
}

/// Replaces each name of a list, in list order, by its value wherever it
/// stands as a whole word, ASCII case ignored; later names also see the
/// values put in by earlier ones. The text is searched only for the names
/// that can stand in it: a name of word characters alone stands only as one
/// of the text's words, found through an index of the folded names; any
/// other name is searched for as it is. Blank names are skipped. A value
/// goes in only between characters that are no word characters, so the
/// words it brings are its own: the later names they call for are listed
/// with the value, and the text is not searched again for them.
class WholeWordReplacer {
public:
    /// With quote, values that are no number go in between double quotes.
    WholeWordReplacer(const Trx_StringArray& names, const Trx_StringArray& values, bool quote);
    WholeWordReplacer(std::vector<Trx_String> names, std::vector<Trx_String> values, bool quote);

    /// True when anything was replaced.
    bool replace(Trx_String& text) const;

private:
    bool replaceName(Trx_String& text, int index) const;
    /// Adds to due, kept sorted and without repeats, every name index after
    /// `after` of every word of s.
    void addWordNames(const std::string& s, int after, std::vector<int>& due) const;
    /// Calls found(begin, end, index) for each whole word of s that is a
    /// name, index the first place of that name in the list.
    template <class Found>
    void forEachWordName(const std::string& s, Found found) const;

    std::vector<Trx_String> names_;
    std::vector<Trx_String> values_;
    std::unordered_map<std::string, int> wordNames_;  // folded name: its first place in the list
    std::vector<int> nextOfWord_;                     // per place: the next one of the same folded name, or -1
    std::vector<int> otherNames_;                     // names with other characters, in list order
    std::vector<std::vector<int>> valueNames_;        // per value: the names of its words, sorted
    /// Every name is a word and no value holds a word of a later name: each
    /// word of a text then turns into the value of the first name it is,
    /// and one walk over the text's words does all the replacing.
    bool wordByWord_ = false;
    bool firstOfWordName_[256] = {};  // per byte: some word name starts with it (folded)
    bool replaceWordByWord(Trx_String& text) const;
};
