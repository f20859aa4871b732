// SectionHelpers.cpp - how dialogs show sections and let the user choose one.
#include "library/SectionHelpers.h"

#include <aced.h>

#include <DlgSelectProf.h>
#include <FillCombo.h>
#include <SectionTables.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include "library/SectionPictures.h"
#include "library/Trx_ProfValuesTable.h"

namespace {

// The combo's last entry, which names no section.
constexpr int kVariesText = 695;

}  // namespace

Trx_String sectionDisplayName(const Trx_String& sectionName)
{
    Trx_String userName;
    if (gSectionTables.getUserName(sectionName, userName) == Acad::eOk)
        return userName;
    return sectionName;
}

Trx_StringArray userSectionNames(const Trx_String& sectionName, Trx_StringArray& displayNames)
{
    // Cleared before the table is read, so a failed read cannot leave entries of an earlier call.
    displayNames.setLogicalLength(0);
    Trx_StringArray names;
    Trx_ProfValuesTable table;
    // "HEA-200" leads to the table file "HEA.pr".
    if (table.readFromFile(getSubstrBefore(sectionName, "-", false) + ".pr")) {
        // Rows flagged "0" are left out. Each remaining name gets one display name at the same
        // index.
        table.getFilteredSysNames(names);
        for (int i = 0; i < names.logicalLength; ++i)
            displayNames.append(sectionDisplayName(names[i]));
    }
    // Makes displayNames one longer than names; getComboSelection relies on this to recognise the
    // last entry.
    displayNames.append(Trx_String(dialString(kVariesText)));
    return names;
}

// currentName is taken by value, so it stays valid even if the caller passes an element of
// sectionNames, which is overwritten below.
void fillSectionCombo(CComboBox& combo, Trx_StringArray& sectionNames, Trx_String currentName)
{
    Trx_StringArray displayNames;
    Trx_String currentDisplay;
    // A user section is listed by itself, without looking up a table.
    if (isUserSectionName(currentName)) {
        sectionNames.setLogicalLength(0);
        sectionNames.append(currentName);
        currentDisplay = userSectionBaseName(currentName);
        displayNames.append(currentDisplay);
        displayNames.append(Trx_String(dialString(kVariesText)));
    } else {
        sectionNames = userSectionNames(currentName, displayNames);
        currentDisplay = sectionDisplayName(currentName);
    }
    FillCombo(combo, displayNames);
    int selected = -1;
    // The search is by display name and ignores the section array; -1 leaves the combo without a
    // selection.
    if (!displayNames.find(currentDisplay, selected, false))
        selected = -1;
    combo.SetCurSel(selected);
}

bool getComboSelection(CComboBox& combo, const Trx_StringArray& sectionNames, Trx_String& name)
{
    int selected = combo.GetCurSel();
    // With two section names, entries 0 and 1 are sections and entry 2 is the varies text, which
    // is rejected here. No selection is -1.
    if (selected < 0 || selected >= sectionNames.logicalLength)
        return false;
    name = sectionNames[selected];
    return true;
}

bool pickProfile(Trx_String& name, bool cancelFirst)
{
    if (cancelFirst)
        acedPostCommand("CANCELCMD");
    DlgSelectProfData data;
    data.setInitialUnknownName(name, true);
    DlgSelectProf dialog(data);
    if (dialog.DoModal() != IDOK)
        return false;
    Trx_String chosen = data.profName;
    const Trx_String& libDir = gSettings.libDir();
    // Leaves a path relative to the library, for example "User Sections\Plate.pr". A choice
    // outside the library folder keeps its full path.
    if (chosen.startsWith(libDir, false))
        chosen.removeAt(0, libDir.length());
    name = chosen;
    return true;
}

bool pickProfileIntoCombo(CComboBox& combo, Trx_StringArray& sectionNames)
{
    Trx_String name;
    // On cancel the combo and sectionNames stay as they were.
    if (!pickProfile(name, false))
        return false;
    fillSectionCombo(combo, sectionNames, name);
    return true;
}
