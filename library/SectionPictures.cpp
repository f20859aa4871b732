// SectionPictures.cpp - the picture files of sections.
#include "library/SectionPictures.h"

#include <cstdlib>

#include <ObjectExportFiles.h>
#include <Trx_Settings.h>
#include <trx_afxfile.h>
#include <trx_files.h>

#include "common/Trx_FileHelpers.h"
#include "library/SectionShapeTypes.h"

namespace {

// Finds the bitmap that represents a section and returns its file name within the icons folder. A
// given shape decides the picture; otherwise the user section's own name does, and for small
// pictures a missing icon can be copied in from the library. When neither yields a file, a fixed
// Unknown name is returned, without checking that it exists.
const Trx_String kUserSections = "User Sections\\";

Trx_String withoutExtension(const Trx_String& name)
{
    int dot = -1;
    int slash = -1;
    if (!name.findLastFrom(0, ".", true, dot))
        return name;
    name.findLastFrom(0, "\\", true, slash);
    // A dot before the last backslash belongs to a folder: "a.b\c" stays whole, while "Plate.pr"
    // becomes "Plate".
    return dot > slash ? name.getSubStringAt(0, dot) : name;
}

Trx_String sizeSuffix(bool big)
{
    return big ? "-big.bmp" : "-small.bmp";
}

}  // namespace

bool isUserSectionName(const Trx_String& sectionName)
{
    return sectionName.startsWith(kUserSections, false);
}

Trx_String userSectionBaseName(const Trx_String& sectionName)
{
    Trx_String base = sectionName;
    if (isUserSectionName(base))
        base.removeAt(0, kUserSections.length());
    return withoutExtension(base);
}

Trx_String sectionIconsFolder()
{
    return gSettings.settingsDir + "icons\\";
}

bool isSafeSectionName(const Trx_String& name)
{
    // Wildcards are no part of a file name, and would let the existence
    // checks below answer for other files.
    for (const char* part : {"..", ":", "*", "?"})
        if (name.find(part, true) >= 0)
            return false;
    return !name.startsWith("\\", true) && !name.startsWith("/", true);
}

Trx_String getSectionImageFile(const Trx_String& shape, const Trx_String& sectionName, bool big)
{
    // An empty shape is what marks a user section here; the section name's prefix is not tested.
    bool userSection = shape.isEmpty();
    Trx_String base;
    if (!userSection) {
        // Shape "3" gives "ProfSectionHL", and a drawing "x.dwg" gives "x". A code outside the
        // table gives an empty base and so the Unknown picture.
        base = isNotDwgFile(shape) ? getProfSectionImageName(std::atoi(shape.c_str())) : withoutExtension(shape);
    } else {
        base = userSectionBaseName(sectionName);
    }

    if (!base.isEmpty()) {
        Trx_String file = base + sizeSuffix(big);
        if (fileExists((sectionIconsFolder() + file).str()))
            return file;
        Trx_String automated;
        // Only small pictures fall back to the library bitmap; a big one goes straight to Unknown.
        if (userSection && !big && copyAutomatedImage(base, automated))
            return automated;
    }
    return Trx_String("Unknown") + sizeSuffix(big);
}

bool copyAutomatedImage(const Trx_String& name, Trx_String& pictureName)
{
    // Set before the checks, so it is filled in even when the result is false.
    pictureName = name + "-automated.bmp";
    // The name comes from the drawing: it must not steer the copy elsewhere.
    if (!isSafeSectionName(name))
        return false;
    const Trx_String source = gSettings.libDir() + kUserSections + name + ".bmp";
    const Trx_String target = sectionIconsFolder() + pictureName;
    if (!fileExists(source.str()))
        return false;
    CTime sourceTime;
    CTime targetTime;
    // Copies when the target is missing, its time cannot be read, or it is older than the source.
    // If only the source time cannot be read, the existing copy is kept.
    bool stale = !fileExists(target.str()) || !ObjectExportGetFileTime(target, targetTime) ||
                 (ObjectExportGetFileTime(source, sourceTime) && targetTime < sourceTime);
    if (stale)
        CopyFile(source.c_str(), target.c_str(), FALSE);
    // Only a copy that is there keeps the caller from the Unknown picture.
    return fileExists(target.str());
}
