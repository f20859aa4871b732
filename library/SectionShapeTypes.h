// SectionShapeTypes.h - the section shapes 1 to 24: names, tags, pictures
// and the labels of their dimension columns.
#pragma once

#include "Trx_String.h"
#include "Trx_StringArray.h"

/// The number of the last shape; shapes run from 1.
inline constexpr int kLastSectionType = 24;

/// The shape's name in the current language; empty outside 1 to 24.
Trx_String getSectionTypeName(int code);
/// "<" + name + ">", as the library editor lists shapes.
Trx_String getSectionTypeTag(int code);
/// The first shape whose tag equals tag (ignoring case), -1 when none does.
int getSectionTypeFromTag(const Trx_String& tag);
/// True unless the shape names a drawing (ends with ".dwg", ignoring case).
bool isNotDwgFile(const Trx_String& shape);
/// A table's shape as the editor shows it: a code becomes its tag, a drawing
/// name stays.
Trx_String sectionCodeToTag(const Trx_String& shape);
/// Back: a tag becomes its code's decimal text ("-1" for no tag), a drawing
/// name stays.
Trx_String sectionTagToCode(const Trx_String& text);
/// The labels of the shape's dimension columns in table order; empty labels
/// are left out; an empty list outside 1 to 24.
Trx_StringArray getSectionDimLabels(int code);
/// The picture base ("ProfSectionI" ...); empty outside 1 to 24.
Trx_String getProfSectionImageName(int code);
