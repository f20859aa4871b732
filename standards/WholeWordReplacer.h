// WholeWordReplacer.h - names replaced by their values as whole words, with the names indexed once
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Trx_String.h"
#include "Trx_StringArray.h"

/// Replaces each name of a list, in list order, by its value wherever it
/// stands as a whole word, ASCII case ignored; later names also see the
/// values put in by earlier ones. The text is searched only for the names
/// that can stand in it: a name of word characters alone stands only as one
/// of the text's words, found through an index of the folded names; any
/// other name is searched for as it is. Blank names are skipped.
class WholeWordReplacer {
public:
    /// With quote, values that are no number go in between double quotes.
    WholeWordReplacer(const Trx_StringArray& names, const Trx_StringArray& values, bool quote);

    /// True when anything was replaced.
    bool replace(Trx_String& text) const;

private:
    bool replaceName(Trx_String& text, int index) const;

    std::vector<Trx_String> names_;
    std::vector<Trx_String> values_;
    std::unordered_map<std::string, std::vector<int>> wordNames_;  // folded name: its places in the list
    std::vector<int> otherNames_;                                  // names with other characters, in list order
};
