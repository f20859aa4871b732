// VlGridDlgData.cpp - what the grid dialog edits.
#include "settingsdlg/VlGridDlgData.h"

VlGridDlgData::VlGridDlgData() = default;

VlGridDlgData::VlGridDlgData(const VlGridDlgData& other) = default;

VlGridDlgData& VlGridDlgData::operator=(const VlGridDlgData& other) = default;

VlGridDlgData::~VlGridDlgData() = default;
