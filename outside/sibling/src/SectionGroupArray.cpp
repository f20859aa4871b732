// SectionGroupArray.cpp - the section groups of the section library.
#include "SectionGroupArray.h"

#include "MacroLangs.h"
#include "Trx_Texts.h"

// Keeps a list of section groups, each with an id, an enabled flag, an image and one name per
// language. Groups are reached by position, and a position that is no group gives an empty or
// false result or leaves the list unchanged.
Trx_String SectionGroupArray::getName(int i) const
{
    if (!isGroup(i))
        return Trx_String();
    const Trx_StringArray& langs = groups[i].langs;
    int lang = -1;
    // The names are stored in the order of the language list, so the current language's position
    // there picks the name.
    gMacroLangs.GetAllLanguages().find(gMacroLangs.GetCurLanguage(), lang, false);
    if (lang >= 0 && lang < langs.logicalLength)
        return langs[lang];
    // A group without a name in the current language shows its first one.
    return langs.logicalLength > 0 ? langs[0] : Trx_String();
}

bool SectionGroupArray::getEnabled(int i) const
{
    return isGroup(i) && groups[i].enabled;
}

Trx_String SectionGroupArray::getImage(int i) const
{
    return isGroup(i) ? groups[i].image : Trx_String();
}

Trx_StringArray SectionGroupArray::getLangs(int i) const
{
    return isGroup(i) ? groups[i].langs : Trx_StringArray();
}

void SectionGroupArray::setEnabled(int i, bool enabled)
{
    if (isGroup(i))
        groups[i].enabled = enabled;
}

void SectionGroupArray::setImage(int i, const Trx_String& image)
{
    if (isGroup(i))
        groups[i].image = image;
}

void SectionGroupArray::setLangs(int i, const Trx_StringArray& names)
{
    if (isGroup(i))
        groups[i].langs = names;
}

void SectionGroupArray::appendNewGrp()
{
    SectionGroup group;
    long highest = -1;
    for (int i = 0; i < groups.logicalLength; ++i)
        if (groups[i].id > highest)
            highest = groups[i].id;
    // Ids are independent of positions: groups with ids 0 and 3 lead to 4, and an empty list
    // starts at 0.
    group.id = highest + 1;
    group.langs = dialStringAllLangs(20300);
    groups.append(group);
}

void SectionGroupArray::removeAt(int i)
{
    if (isGroup(i))
        groups.removeAt(i);
}

void SectionGroupArray::namesOfAllGroups(Trx_StringArray& names, AcArray<long>& ids) const
{
    names.setLogicalLength(0);
    ids.setLogicalLength(0);
    // Both lists grow together, so names[k] belongs to ids[k]; disabled groups are included.
    for (int i = 0; i < groups.logicalLength; ++i) {
        names.append(getName(i));
        ids.append(groups[i].id);
    }
}
