// RandomString.h - random texts for keys.
#pragma once

#include "Trx_String.h"

/// A text of `length` characters drawn at random from the letters A-Z and
/// a-z, and with digits also from 0-9.
Trx_String generateRandomString(int length, bool digits);
