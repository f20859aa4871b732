// SectionGroupArray.h - the section groups of the section library.
#pragma once

#include <acarray.h>

#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "common/Trx_Array.h"

/// One section group: a name per language, a picture and an enabled flag,
/// known to section types by its id.
class SectionGroup {
public:
    long id = 0;
    bool enabled = true;
    Trx_String image;
    /// One per language, in the order of gMacroLangs.GetAllLanguages.
    Trx_StringArray langs;
};

/// The groups of a section library, reached by index. Indexes outside the
/// groups are ignored by the setters and give empty values.
class SectionGroupArray {
public:
    /// Kept and copied for the library's own use; the editor never reads it.
    int current = -1;
    Trx_Array<SectionGroup> groups;

    SectionGroupArray() = default;
    SectionGroupArray(const SectionGroupArray& other) = default;
    SectionGroupArray& operator=(const SectionGroupArray& other) = default;

    [[nodiscard]] int count() const { return groups.logicalLength; }
    /// The name in the current language (the first one when the group has no
    /// name in it).
    [[nodiscard]] Trx_String getName(int i) const;
    [[nodiscard]] bool getEnabled(int i) const;
    [[nodiscard]] Trx_String getImage(int i) const;
    [[nodiscard]] Trx_StringArray getLangs(int i) const;
    void setEnabled(int i, bool enabled);
    void setImage(int i, const Trx_String& image);
    void setLangs(int i, const Trx_StringArray& names);
    /// A new enabled group without picture, after the last: its id one above
    /// the highest id in use, its names text 20300 in every language.
    void appendNewGrp();
    void removeAt(int i);
    /// The names of all groups in order, with their ids.
    void namesOfAllGroups(Trx_StringArray& names, AcArray<long>& ids) const;

private:
    [[nodiscard]] bool isGroup(int i) const { return i >= 0 && i < groups.logicalLength; }
};
