// MacroData.cpp - lookups and edits of a macro's dialog data.
#include "MacroData.h"

#include "Drawing.h"

MacroPatternProps* MacroTabData::findPatternWithName(const Trx_String& name)
{
    for (int i = 0; i < patterns.logicalLength; ++i)
        if (patterns[i].name.equal(name, false))
            return &patterns[i];
    return nullptr;
}

bool MacroTabData::getMergedPropsOfGroup(const Trx_String& group, MacroProfData& props) const
{
    for (int i = 0; i < profGroups.logicalLength; ++i) {
        if (profGroups[i].groupName.equal(group, false)) {
            props = profGroups[i];
            return true;
        }
    }
    return false;
}

bool MacroTabData::setMergedPropsOfGroup(const Trx_String& group, const MacroProfData& props)
{
    for (int i = 0; i < profGroups.logicalLength; ++i) {
        if (profGroups[i].groupName.equal(group, false)) {
            profGroups[i] = props;
            profGroups[i].groupName = group;
            recordDrawingWrite("mergedProps", moduleName.str(), group.str(), props.profName.str());
            return true;
        }
    }
    return false;
}

bool MacroTabData::getFlexFixBtnStatus(const Trx_String& name, bool& fixed, bool& varies) const
{
    for (int i = 0; i < flexFixItems.logicalLength; ++i) {
        if (flexFixItems[i].name.equal(name, false)) {
            fixed = flexFixItems[i].fixed;
            varies = flexFixItems[i].varies;
            return true;
        }
    }
    return false;
}

bool MacroTabData::flexFixBtnClicked(const Trx_String& name, bool flexible)
{
    for (int i = 0; i < flexFixItems.logicalLength; ++i) {
        if (flexFixItems[i].name.equal(name, false)) {
            flexFixItems[i].fixed = !flexible;
            flexFixItems[i].varies = false;
            recordDrawingWrite("flexFix", moduleName.str(), name.str(), flexible ? "flexible" : "fixed");
            return true;
        }
    }
    return false;
}

bool MacroData::findTab(const Trx_String& name, int& index) const
{
    for (int i = 0; i < tabs.logicalLength; ++i) {
        if (tabs[i].moduleName.equal(name, false)) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

MacroTabData* MacroData::getTab(int index)
{
    if (index < 0 || index >= tabs.logicalLength)
        return nullptr;
    return &tabs[index];
}
