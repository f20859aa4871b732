// VlLevelsDlgData.cpp - the sibling's working copy of the drawing's levels.
#include "VlLevelsDlgData.h"

// Edits a working copy of the drawing's levels: initialize fetches it, the other methods work on
// m_levels, and only setRealLevels writes it back. Levels refer to their base by name, compared
// ignoring case, so names must stay unique. Each change that can affect heights is followed by
// computeAbsoluteLevels over the whole list, since other levels may build on the changed one.
bool VlLevelsDlgData::initialize(AcTransaction* transaction)
{
    m_transaction = transaction;
    m_levels = Drawing::current().levels();
    return true;
}

void VlLevelsDlgData::getNames(Trx_StringArray& names) const
{
    names = Trx_StringArray();
    for (const DrawingLevel& level : m_levels)
        names.append(level.name);
}

int VlLevelsDlgData::find(const Trx_String& name) const
{
    for (size_t i = 0; i < m_levels.size(); ++i)
        if (m_levels[i].name.equal(name, false))
            return static_cast<int>(i);
    return -1;
}

bool VlLevelsDlgData::getLevelData(int index, Trx_String& name, Trx_String& relativeTo, double& height,
                                   double& absolute) const
{
    if (!valid(index))
        return false;
    const DrawingLevel& level = m_levels[static_cast<size_t>(index)];
    name = level.name;
    relativeTo = level.relativeTo;
    height = level.height;
    absolute = level.absolute;
    return true;
}

bool VlLevelsDlgData::addLevel(const Trx_String& name, int& index)
{
    // An empty name is refused because an empty relativeTo stands for no base.
    if (name.isEmpty() || find(name) >= 0)
        return false;
    DrawingLevel level;
    level.name = name;
    m_levels.push_back(level);
    computeAbsoluteLevels(m_levels);
    index = static_cast<int>(m_levels.size()) - 1;
    return true;
}

bool VlLevelsDlgData::deleteLevel(int index)
{
    if (!valid(index))
        return false;
    // Copied because erase destroys the level, and its name is still needed to find those that
    // refer to it.
    const Trx_String name = m_levels[static_cast<size_t>(index)].name;
    m_levels.erase(m_levels.begin() + index);
    for (DrawingLevel& level : m_levels)
        if (level.relativeTo.equal(name, false))
            level.relativeTo = Trx_String();
    computeAbsoluteLevels(m_levels);
    return true;
}

bool VlLevelsDlgData::updateLevel(int index, double height)
{
    if (!valid(index))
        return false;
    m_levels[static_cast<size_t>(index)].height = height;
    computeAbsoluteLevels(m_levels);
    return true;
}

// An empty relativeTo removes the base; an unknown name or the level itself is refused with
// nothing changed.
bool VlLevelsDlgData::updateLevel(int index, Trx_String relativeTo)
{
    if (!valid(index))
        return false;
    if (!relativeTo.isEmpty()) {
        const int base = find(relativeTo);
        if (base < 0 || base == index)
            return false;
        // Takes over the base's own spelling, whatever case the caller used.
        relativeTo = m_levels[static_cast<size_t>(base)].name;
    }
    m_levels[static_cast<size_t>(index)].relativeTo = relativeTo;
    computeAbsoluteLevels(m_levels);
    return true;
}

bool VlLevelsDlgData::setRealLevels()
{
    Drawing::current().setLevels(m_levels);
    return true;
}
