// acadstrc.h - the host's status codes.
#pragma once

namespace Acad {
/// Results of host operations: 0 is success.
enum ErrorStatus : int {
    eOk = 0,
    eNotApplicable = 3,
};
}  // namespace Acad
