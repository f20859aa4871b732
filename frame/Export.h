// Export.h - marks the names that leave the module's shared library.
#pragma once

// The module's layers build with hidden visibility; only names marked with
// this macro are visible to the host and the sibling.
#define TRX_EXPORT __attribute__((visibility("default")))
