// MacroLangs.h - the keyed language texts (gMacroLangs); the file layout is
// told in Trx_Texts.h.
#pragma once

#include "Trx_String.h"
#include "Trx_StringArray.h"

/// Keyed texts of the macro editor, by section and key (ASCII case ignored).
class Trx_MacroLanguages {
public:
    [[nodiscard]] Trx_String GetString(const Trx_String& section, const Trx_String& key) const;
    /// GetString, except that with chop a key that has no text is tried
    /// again without its part from the first symbol on ("Gapx2" as "Gap"),
    /// so that numbered copies of a control share their label.
    [[nodiscard]] Trx_String GetStringChopSymbols(const Trx_String& section, const Trx_String& key, bool chop,
                                                  char symbol) const;
    /// The language codes, in the order of the library's list.
    [[nodiscard]] Trx_StringArray GetAllLanguages() const;
    [[nodiscard]] int GetNrLanguages() const;
    /// The code of the current language (gSettings.language).
    [[nodiscard]] Trx_String GetCurLanguage() const;
};

extern Trx_MacroLanguages& gMacroLangs;
