// DlgInfoData.h - the sibling's report window: a text, a button text and lines
#pragma once

#include <vector>

#include "Trx_String.h"
#include "Trx_StringArray.h"

/// What the report window shows: its caption, the text of its close button
/// and the report's lines.
class DlgInfoData {
public:
    Trx_String caption;
    Trx_String closeText;
    Trx_StringArray lines;
};

/// Shows the report until the user closes it. The stand-in shows nothing: it
/// records the data (trx::sibling::infoDialogsShown) and returns at once.
void ExportStartDlgInfo(DlgInfoData& data);

namespace trx::sibling {
/// The reports shown so far, in order.
const std::vector<DlgInfoData>& infoDialogsShown();
void clearInfoDialogsShown();
}  // namespace trx::sibling
