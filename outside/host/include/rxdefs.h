// rxdefs.h - the messages the host sends to an application's entry point.
#pragma once

namespace AcRx {
/// Messages of acrxEntryPoint; any other value may arrive and is ignored.
enum AppMsgCode : int {
    kNullMsg = 0,
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
};
/// What the entry point answers; 0 is the host's success.
enum AppRetCode : int {
    kRetOK = 0,
    kRetError = 3,
};
}  // namespace AcRx
