// SectionHelpers.h - how dialogs show sections and let the user choose one.
#pragma once

#include <afxwin.h>

#include "Trx_String.h"
#include "Trx_StringArray.h"

// Section names here are public names: table, hyphen, system name ("HEA-200"),
// or a user section's path below the library ("User Sections\Plate.pr").

/// The section's user name in the current language; the name itself when the
/// section tables do not know it.
Trx_String sectionDisplayName(const Trx_String& sectionName);

/// The active sections of the section's table, with their display names in
/// displayNames followed by the varies text as the last entry. Without a
/// readable table the result is empty and displayNames holds only that entry.
Trx_StringArray userSectionNames(const Trx_String& sectionName, Trx_StringArray& displayNames);

/// Fills the combo with the sections of currentName's table (or with the
/// user section alone) and the varies text last, selecting currentName's
/// entry when it is listed. Entry i belongs to sectionNames[i].
void fillSectionCombo(CComboBox& combo, Trx_StringArray& sectionNames, Trx_String currentName);

/// The section of the selected entry; false when none is selected or the
/// last entry (the varies text) is.
bool getComboSelection(CComboBox& combo, const Trx_StringArray& sectionNames, Trx_String& name);

/// Lets the user choose a profile in the sibling's selection dialog, starting
/// from name. cancelFirst posts "CANCELCMD" to the host before. On OK name
/// becomes the choice without the library folder in front: true.
bool pickProfile(Trx_String& name, bool cancelFirst);

/// pickProfile from no name, then fillSectionCombo with the choice.
bool pickProfileIntoCombo(CComboBox& combo, Trx_StringArray& sectionNames);
