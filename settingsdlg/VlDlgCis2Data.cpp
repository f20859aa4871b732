// VlDlgCis2Data.cpp - the five options of the CIS/2 export.
#include "settingsdlg/VlDlgCis2Data.h"

VlDlgCis2Data::VlDlgCis2Data() = default;

VlDlgCis2Data::VlDlgCis2Data(const VlDlgCis2Data& other) = default;

VlDlgCis2Data& VlDlgCis2Data::operator=(const VlDlgCis2Data& other) = default;

VlDlgCis2Data::~VlDlgCis2Data() = default;
