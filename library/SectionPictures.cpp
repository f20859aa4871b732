// SectionPictures.cpp - the picture files of sections.
#include "library/SectionPictures.h"

#include <cstdint>
#include <cstdlib>

#include <Trx_Settings.h>
#include <trx_paths.h>

#include "library/SectionShapeTypes.h"

namespace {

const Trx_String kUserSections = "User Sections\\";

Trx_String withoutExtension(const Trx_String& name)
{
    int dot = -1;
    int slash = -1;
    if (!name.findLastFrom(0, ".", true, dot))
        return name;
    name.findLastFrom(0, "\\", true, slash);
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
    return name.find("..", true) < 0 && name.find(":", true) < 0 &&
           !name.startsWith("\\", true) && !name.startsWith("/", true);
}

Trx_String getSectionImageFile(const Trx_String& shape, const Trx_String& sectionName, bool big)
{
    bool userSection = shape.isEmpty();
    Trx_String base;
    if (!userSection) {
        base = isNotDwgFile(shape) ? getProfSectionImageName(std::atoi(shape.c_str()))
                                   : withoutExtension(shape);
    } else {
        base = userSectionBaseName(sectionName);
    }

    if (!base.isEmpty()) {
        Trx_String file = base + sizeSuffix(big);
        if (trx::paths::exists((sectionIconsFolder() + file).str()))
            return file;
        Trx_String automated;
        if (userSection && !big && copyAutomatedImage(base, automated))
            return automated;
    }
    return Trx_String("Unknown") + sizeSuffix(big);
}

bool copyAutomatedImage(const Trx_String& name, Trx_String& pictureName)
{
    pictureName = name + "-automated.bmp";
    // The name comes from the drawing: it must not steer the copy elsewhere.
    if (!isSafeSectionName(name))
        return false;
    const std::string source = (gSettings.libDir() + kUserSections + name + ".bmp").str();
    const std::string target = (sectionIconsFolder() + pictureName).str();
    if (!trx::paths::exists(source))
        return false;
    int64_t sourceTime = 0;
    int64_t targetTime = 0;
    bool stale = !trx::paths::exists(target) || !trx::paths::fileTime(target, targetTime) ||
                 (trx::paths::fileTime(source, sourceTime) && targetTime < sourceTime);
    if (stale)
        trx::paths::copyFile(source, target, false);
    return trx::paths::exists(target);
}
