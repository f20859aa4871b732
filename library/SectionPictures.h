// SectionPictures.h - the picture files of sections, in the settings
// folder's "icons\" folder.
#pragma once

#include "Trx_String.h"

/// The settings folder's "icons\" folder.
Trx_String sectionIconsFolder();

/// The name, within the icons folder, of the big or small picture of a
/// section: the shape's picture when a shape is given, else the user
/// section's own; "Unknown-big.bmp" or "Unknown-small.bmp" when there is none.
Trx_String getSectionImageFile(const Trx_String& shape, const Trx_String& sectionName, bool big);

/// Brings the user section's bitmap (libDir "User Sections\" name ".bmp")
/// into the icons folder as name + "-automated.bmp", copying it when the
/// copy there is missing or older. pictureName gets that file name. True
/// only when the copy exists afterwards; false, writing nothing, for a name
/// that would reach outside those folders.
bool copyAutomatedImage(const Trx_String& name, Trx_String& pictureName);

/// True for a user section: a name starting with "User Sections\" (ignoring case).
bool isUserSectionName(const Trx_String& sectionName);
/// A user section's own name: without the "User Sections\" in front and
/// without its extension.
Trx_String userSectionBaseName(const Trx_String& sectionName);

/// False for a section name that, joined to a folder, would leave it or
/// name other files: one holding "..", a drive or stream ':', a wildcard, or
/// starting with a backslash.
bool isSafeSectionName(const Trx_String& name);
