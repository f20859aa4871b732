// MacroSettingsData.h - the general settings of one connection macro and the
// two functions that read and write them.
#pragma once

#include <acarray.h>
#include <dbid.h>

#include "TabMappingData.h"
#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "common/Trx_Array.h"

/// What selects a macro for a connection and what it offers: filters by axis
/// angle, section angle, path distance and section size (every list of one
/// filter kind holds one entry per filter name), named lists of texts,
/// settings variables with named values, texts, and its standards mapping.
class MacroSettingsData {
public:
    /// \name Filters
    /// @{
    bool angleFiltersOn = false;
    bool sizeFiltersOn = false;

    AcArray<bool> axisActive;
    Trx_StringArray axisNames;
    AcArray<int> axisModes;  ///< 0 the first choice, any other value the second
    AcArray<double> axisFirst;
    AcArray<double> axisSecond;

    AcArray<bool> sectionAngleActive;
    Trx_StringArray sectionAngleNames;
    Trx_Array<AcArray<double>> sectionAnglePairs;  ///< per filter a1, b1, a2, b2, ...

    AcArray<bool> pathActive;
    Trx_StringArray pathNames;
    AcArray<double> pathFirst;
    AcArray<double> pathSecond;

    AcArray<bool> sizeActive;
    Trx_StringArray sizeNames;
    AcArray<double> sizeFirst;
    AcArray<double> sizeSecond;
    AcArray<double> sizeThird;
    AcArray<double> sizeFourth;
    /// @}

    /// \name Named lists: one entry list and one picture name per list name
    /// @{
    Trx_StringArray listNames;
    Trx_Array<Trx_StringArray> listEntries;
    Trx_StringArray listPictures;
    /// @}

    /// \name Settings variables
    /// @{
    int firstChoice = 0;
    int secondChoice = 0;
    int number = 0;
    Trx_StringArray valueNames;
    AcArray<double> values;
    /// @}

    /// \name Texts
    /// @{
    Trx_String firstText;
    Trx_String secondText;
    Trx_StringArray firstColumnTexts;
    Trx_StringArray secondColumnTexts;
    AcArray<int> rowReferences;
    /// @}

    TabMappingData mapping;
    bool mappingsChanged = false;
};

/// The macro's settings into settings; false (settings untouched) for an
/// unknown macro.
bool GetMacroSettings(const AcDbObjectId& macroId, MacroSettingsData& settings);
/// Makes settings the macro's; false for an unknown macro.
bool SetMacroSettings(const AcDbObjectId& macroId, MacroSettingsData& settings);
