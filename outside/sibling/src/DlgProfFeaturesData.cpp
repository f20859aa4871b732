// DlgProfFeaturesData.cpp - the sibling's description of the profile-features form.
#include "DlgProfFeaturesData.h"

#include "Drawing.h"

void DlgProfFeaturesData::getAllLevels()
{
    levels = Trx_StringArray();
    for (const DrawingLevel& level : Drawing::current().levels())
        levels.append(level.name);
}
