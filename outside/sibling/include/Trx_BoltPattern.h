// Trx_BoltPattern.h - a bolt pattern of a bolt module.
#pragma once

#include <dbid.h>

#include "Trx_String.h"

/// Shape type code of a pattern that has a second bolt group.
inline constexpr int kTwoGroupPatternShape = 282;

/// A pattern: its name, shape and, per bolt group, whether it starts from the
/// other end. The bolt counts live in the macro's dialog data (MacroPatternProps).
class Trx_BoltPattern {
public:
    AcDbObjectId id;
    Trx_String name;
    int shapeTypeCode = 0;
    bool reverseStart1 = false;
    bool reverseStart2 = false;
    bool readable = true;  ///< false: the object cannot be opened

    bool hasSecondGroup() const { return shapeTypeCode == kTwoGroupPatternShape; }
};
