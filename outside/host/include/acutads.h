// acutads.h - the host's command-line output.
#pragma once

/// Writes printf-formatted text to the host's command line. Returns the
/// number of bytes written. The text is kept in the command-line log
/// (trx_host_record.h) and, when echo is on, printed.
int acutPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
