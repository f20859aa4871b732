// MacroSubDialogData.h - the parts of a macro tab's data that the sub-dialogs
// of the macro pages edit: slotted holes, pattern panels, segmented profiles.
#pragma once

#include <acarray.h>

#include "Trx_String.h"
#include "Trx_StringArray.h"

/// Whether two lists hold the same texts in the same order.
inline bool sameTexts(const Trx_StringArray& a, const Trx_StringArray& b)
{
    if (a.logicalLength != b.logicalLength)
        return false;
    for (int i = 0; i < a.logicalLength; ++i)
        if (!(a[i] == b[i]))
            return false;
    return true;
}

/// A slotted hole of a tab's bolts.
class MacroSlottedHole {
public:
    int active = 0;    ///< 0 off, 1 on, 2 the macros differ
    int slotType = 0;  ///< 0..2; -1 the last type
    Trx_String radius;
    Trx_String length;
    Trx_String angle;
    Trx_String extra;  ///< the further value of the slot

    bool operator==(const MacroSlottedHole& o) const
    {
        return active == o.active && slotType == o.slotType && radius == o.radius && length == o.length &&
               angle == o.angle && extra == o.extra;
    }
};

/// One of the two panels of a bolt pattern's properties.
class MacroPatternPanel {
public:
    int enable = 0;  ///< 0 off, 1 on, -1 the macros differ; enables the text
    Trx_String text;
    Trx_StringArray list;
    Trx_String secondText;
    int choice = 0;  ///< 0, 1, 2; -1 the macros differ
    bool flag = false;

    bool operator==(const MacroPatternPanel& o) const
    {
        return enable == o.enable && text == o.text && sameTexts(list, o.list) && secondText == o.secondText &&
               choice == o.choice && flag == o.flag;
    }
};

/// A segmented profile of a profile tab: a polyline's point numbers with one
/// value each.
class MacroProfSegmentedData {
public:
    Trx_String name;
    Trx_String secondText;  ///< shown beside the name in lists
    double clearance = 0;
    bool breakAtPoints = false;  ///< break the profile at every point of the polyline
    AcArray<int> pointNumbers;
    AcArray<double> values;  ///< parallel to pointNumbers

    bool operator==(const MacroProfSegmentedData& o) const
    {
        return name == o.name && secondText == o.secondText && clearance == o.clearance &&
               breakAtPoints == o.breakAtPoints && pointNumbers == o.pointNumbers && values == o.values;
    }
};
