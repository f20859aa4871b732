// MacroPreviews.h - the sibling's preview pictures of macro files.
#pragma once

#include <string>
#include <vector>

#include "Trx_String.h"
#include "Trx_StringArray.h"

/// Makes a width x height preview picture of each macro file beside it: the
/// same path with the given extension (without a dot), a bitmap file. False
/// when a preview could not be written; the others are still made.
bool CreatePreviewBMPs(int width, int height, const Trx_StringArray& files, const Trx_String& extension);

namespace trx::sibling {

/// One call of CreatePreviewBMPs, for tests.
struct PreviewRequest {
    int width = 0;
    int height = 0;
    std::vector<std::string> files;
    std::string extension;
};
const std::vector<PreviewRequest>& previewRequests();
void clearPreviewRequests();

}  // namespace trx::sibling
