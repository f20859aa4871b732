// VlMappingTypes.h - the enumerations of a standard's mapping and their helpers.
#pragma once

#include <acadstrc.h>

#include "Trx_String.h"
#include "frame/Export.h"

/// Type of a declared spreadsheet variable.
enum VlValueType : int {
    VlIntType = 0,
    VlDoubleType = 1,
    VlStringType = 2,
};

/// What a spreadsheet variable maps to; the mapping file names each kind.
enum VlObjectKind : int {
    VlKindNone = 0,
    VlKindDistance = 1,
    VlKindGenVar = 2,
    VlKindCutOffset = 3,
    VlKindCutPolyOffset = 4,
    VlKindCutLengthOffset = 5,
    VlKindCutCenterOffset = 6,
    VlKindCutInsideOffset = 7,
    VlKindCutOutsideOffset = 8,
    VlKindCutChamferOffset1 = 9,
    VlKindCutChamferOffset2 = 10,
    VlKindCutRadius = 11,
    VlKindPrPlName = 12,
    VlKindPrPlMaterial = 13,
    VlKindOwnedMemberName = 14,
    VlKindMemberSectionSize = 15,
    VlKindPatternNrBolts1 = 16,
    VlKindPatternNrBolts2 = 17,
    VlKindPatternReverseStart1 = 18,
    VlKindPatternReverseStart2 = 19,
    VlKindBoltsDiameter = 20,
    VlKindBoltsHoleOffset = 21,
};

/// Whether a mappable property is shown and may be set by a standard.
enum VlVarVisibility : int {
    VlVisibleSettable = 0,
    VlVisibleNotSettable = 1,
    VlInvisibleSettable = 2,
    VlInvisibleNotSettable = 3,
};

/// Where a mapping's entries come from.
enum VlMappingMode : int {
    VlMapNone = 0,
    VlMapModuleGroup = 1,  ///< variables looked up by name in one module group
    VlMapMacro = 2,        ///< entries read from the standard's mapping file
};

/// Int and Double are numeric.
bool isNumericType(int type);
/// The type of a declaration text ("Int...", "Double...", "String..." after
/// leading blanks); 3 when it starts with none of them.
Acad::ErrorStatus valueTypeFromDecl(const Trx_String& text, int& type);
/// The name after the type word of a declaration: everything after the first
/// blank once leading blanks are removed; empty when there is no blank.
Trx_String declNameOf(const Trx_String& text);

/// Value type of an object kind; 3 for a kind outside 1..21.
Acad::ErrorStatus valueTypeOfKind(int kind, int& type);
/// Name of kinds 1..21 as the mapping file writes it; 3 for any other code.
Acad::ErrorStatus objectKindToName(int kind, Trx_String& name);
/// Kind whose name starts the text (leading blanks skipped, case ignored).
Acad::ErrorStatus objectKindFromName(const Trx_String& text, int& kind);

/// The nine cut kinds are the cut-offset indices 0..8 in order.
bool isCutKind(int kind);
int cutIndexToKind(int index);  ///< VlKindNone outside 0..8
int cutKindToIndex(int kind);   ///< -1 for a kind that is no cut kind
bool isBoltCountKind(int kind);
bool isReverseStartKind(int kind);

/// Display name of a visibility; empty outside 0..3. As a group heading the
/// name is written "------ " + name + " ------" (an empty name stays empty).
Trx_String visibilityName(int visibility, bool heading = false);

/// The library folder followed by "Connection Standards\".
Trx_String getStandardsFolder();
