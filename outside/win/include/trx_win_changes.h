// trx_win_changes.h - a count that moves on whenever a window may stop holding what it held
#pragma once

#include <cstdint>

namespace trxwin {

/// Moves on whenever a window goes or one of its extra values is set: what
/// a caller found through a window's handle and extra values stays so while
/// the count stays.
extern uint64_t gWindowChanges;
inline uint64_t windowChanges()
{
    return gWindowChanges;
}

}  // namespace trxwin
