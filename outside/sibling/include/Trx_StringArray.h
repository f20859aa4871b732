// Trx_StringArray.h - the sibling's list of texts.
#pragma once

#include "Trx_String.h"
#include "common/Trx_Array.h"

/// A Trx_Array of Trx_String: the same layout, so its length is read as
/// `logicalLength`, and rows of text tables are arrays of these.
class Trx_StringArray : public Trx_Array<Trx_String> {
public:
    using Trx_Array<Trx_String>::insertAt;
    using Trx_Array<Trx_String>::append;

    /// True and the first position whose text equals text into index;
    /// false and -1 when none does.
    bool find(const Trx_String& text, int& index, bool matchCase) const;
    [[nodiscard]] bool contains(const Trx_String& text, bool matchCase = true) const;
};

// Helpers over texts and lists.

/// A list of the given texts up to the first empty one.
Trx_StringArray stringArr(const Trx_String& s1, const Trx_String& s2 = "", const Trx_String& s3 = "",
                          const Trx_String& s4 = "", const Trx_String& s5 = "", const Trx_String& s6 = "",
                          const Trx_String& s7 = "", const Trx_String& s8 = "", const Trx_String& s9 = "",
                          const Trx_String& s10 = "");
/// The parts of text between the separators; an empty text gives no parts,
/// "a;;b" three. The inverse of arrToStr for any list but one empty text.
Trx_StringArray strToArr(const Trx_String& text, const Trx_String& separator = ";");
Trx_String arrToStr(const Trx_StringArray& list, const Trx_String& separator = ";");
/// Splits text at the first occurrence of symbol: true with the parts before
/// and after it; false with before = text and after empty when it is absent.
bool splitStringAtSymbol(const Trx_String& text, const Trx_String& symbol, Trx_String& before, Trx_String& after,
                         bool matchCase);
/// The text before the first occurrence of symbol, or all of it when absent.
Trx_String getSubstrBefore(const Trx_String& text, const Trx_String& symbol, bool matchCase);
/// A decimal number as atof reads one, whole: optional sign, digits with an
/// optional point and exponent, no blanks.
bool isNumber(const Trx_String& text);
