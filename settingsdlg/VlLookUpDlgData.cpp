// VlLookUpDlgData.cpp - what the look-up dialog edits.
#include "settingsdlg/VlLookUpDlgData.h"

// Gives the exported value type its default construction, memberwise copying and destruction,
// defined here rather than inline.
VlLookUpDlgData::VlLookUpDlgData() = default;

VlLookUpDlgData::VlLookUpDlgData(const VlLookUpDlgData& other) = default;

VlLookUpDlgData& VlLookUpDlgData::operator=(const VlLookUpDlgData& other) = default;

VlLookUpDlgData::~VlLookUpDlgData() = default;
