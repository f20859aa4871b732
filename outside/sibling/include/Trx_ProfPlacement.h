// Trx_ProfPlacement.h - a profile placed in the drawing: a base profile of a
// macro or a profile placement owned by a module.
#pragma once

#include <acadstrc.h>

#include "Trx_String.h"

/// A placed profile: its name, section and material. A base profile without
/// a section (or material) answers 3 for it.
class Trx_ProfPlacement {
public:
    Trx_String name;
    Trx_String sectionName;
    Trx_String material;

    Acad::ErrorStatus getSectionName(Trx_String& section) const;
    Acad::ErrorStatus getMaterial(Trx_String& text) const;
};
