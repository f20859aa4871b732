// VlLevelsDlgData.h - the sibling's working copy of the drawing's levels, as the levels dialog edits them.
#pragma once

#include <vector>

#include <dbtrans.h>

#include "Drawing.h"
#include "Trx_String.h"
#include "Trx_StringArray.h"

/// The levels of the current drawing, copied by initialize and edited here;
/// setRealLevels writes them back into the drawing. Levels are addressed by
/// position; an index outside the list answers false and changes nothing.
/// A value type.
class VlLevelsDlgData {
public:
    /// Copies the drawing's levels; the transaction is kept for the sibling's calls.
    bool initialize(AcTransaction* transaction);
    void getNames(Trx_StringArray& names) const;
    /// The level's name, the name of the level it is relative to, its height
    /// and its absolute height.
    bool getLevelData(int index, Trx_String& name, Trx_String& relativeTo, double& height, double& absolute) const;
    /// Appends a level of that name at height 0, relative to none, into index.
    /// False for an empty name or one already taken (case ignored).
    bool addLevel(const Trx_String& name, int& index);
    /// Removes the level; levels relative to it become relative to none.
    bool deleteLevel(int index);
    /// Sets the level's height; absolute heights follow.
    bool updateLevel(int index, double height);
    /// Makes the level relative to another (empty: to none). False for the
    /// level itself or a name that is no level.
    bool updateLevel(int index, Trx_String relativeTo);
    /// Writes the levels into the drawing.
    bool setRealLevels();

    [[nodiscard]] const std::vector<DrawingLevel>& levels() const { return m_levels; }
    [[nodiscard]] AcTransaction* transaction() const { return m_transaction; }

private:
    [[nodiscard]] bool valid(int index) const { return index >= 0 && index < static_cast<int>(m_levels.size()); }
    [[nodiscard]] int find(const Trx_String& name) const;

    std::vector<DrawingLevel> m_levels;
    AcTransaction* m_transaction = nullptr;
};
