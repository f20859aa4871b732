// VlSelectImageDlgData.cpp - what the image selection shows and answers.
#include "settingsdlg/VlSelectImageDlgData.h"

VlSelectImageDlgData::VlSelectImageDlgData() = default;

VlSelectImageDlgData::VlSelectImageDlgData(const VlSelectImageDlgData& other) = default;

VlSelectImageDlgData& VlSelectImageDlgData::operator=(const VlSelectImageDlgData& other) = default;

VlSelectImageDlgData::~VlSelectImageDlgData() = default;
