// VlMACallBackData.cpp - what the profile-advanced dialog hands to its callback.
#include "macrodlg/VlMACallBackData.h"

VlMACallBackData::VlMACallBackData() = default;

VlMACallBackData::VlMACallBackData(const VlMACallBackData& other)
    : groupName(other.groupName),
      flag(other.flag),
      window(other.window),
      macroData(other.macroData ? new MacroData(*other.macroData) : nullptr),
      moduleName(other.moduleName),
      objectIds(other.objectIds)
{
}

VlMACallBackData& VlMACallBackData::operator=(const VlMACallBackData& other)
{
    // The copy is made before the old one goes, so that a = a stays whole.
    MacroData* copy = other.macroData ? new MacroData(*other.macroData) : nullptr;
    delete macroData;
    macroData = copy;
    groupName = other.groupName;
    flag = other.flag;
    window = other.window;
    moduleName = other.moduleName;
    objectIds = other.objectIds;
    return *this;
}

VlMACallBackData::~VlMACallBackData()
{
    delete macroData;
}

void VlMACallBackData::initDataClass(const MacroData& data)
{
    if (macroData == nullptr) {
        macroData = new MacroData;
        *macroData = data;
    }
}
