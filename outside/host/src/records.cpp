// records.cpp - the host stand-in's recorders.
#include "trx_host_record.h"

#include <cstdarg>
#include <cstdio>

#include "acutads.h"

namespace trx::host {
namespace {

// The single state behind all the recorders and getters here. The getters return references into
// it, so what a caller holds changes with later calls and is emptied by clearRecords().
struct Records {
    std::string commandLine;
    std::vector<std::string> posted;
    std::vector<ServiceCall> calls;
    std::vector<EditorCommandCall> editorCommands;
    int displayUpdates = 0;
    bool echo = false;
};

// Leaked: the module's static objects may print while they are destroyed.
Records& records()
{
    static Records* r = new Records;
    return *r;
}

// Windows-1252 0x80..0x9F; 0 where the code page leaves the byte undefined.
const unsigned short kHighTable[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                       0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one to three bytes, enough for codes up to 0xFFFF, which covers kHighTable and 0xFFFD.
// For example 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, unsigned code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::string toUtf8(const std::string& cp1252)
{
    std::string out;
    out.reserve(cp1252.size());
    // Unsigned, because a signed char would turn bytes from 0x80 up into negative values and break
    // the range test and the table index.
    for (unsigned char c : cp1252) {
        unsigned code = c;
        // Only 0x80 to 0x9F need the table; from 0xA0 up the byte equals its Unicode code. So 0x80
        // gives 0x20AC, while the undefined 0x81 gives the replacement character 0xFFFD.
        if (c >= 0x80 && c < 0xA0)
            code = kHighTable[c - 0x80] ? kHighTable[c - 0x80] : 0xFFFD;
        appendUtf8(out, code);
    }
    return out;
}

std::vector<std::string> commandLineLines()
{
    std::vector<std::string> lines;
    const std::string& text = records().commandLine;
    size_t start = 0;
    // Text ending in '\n' stops here without an extra empty line: "a\n" gives one entry, "a\n\nb"
    // gives "a", "" and "b".
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

const std::string& commandLineText()
{
    return records().commandLine;
}
const std::vector<std::string>& postedCommands()
{
    return records().posted;
}
const std::vector<ServiceCall>& serviceCalls()
{
    return records().calls;
}

void clearRecords()
{
    // The echo flag is a setting and not a record, so it survives the clearing.
    Records& r = records();
    r.commandLine.clear();
    r.posted.clear();
    r.calls.clear();
    r.editorCommands.clear();
    r.displayUpdates = 0;
}

void setCommandLineEcho(bool on)
{
    records().echo = on;
}

void recordServiceCall(const ServiceCall& call)
{
    records().calls.push_back(call);
}
void recordPostedCommand(const std::string& command)
{
    records().posted.push_back(command);
}
const std::vector<EditorCommandCall>& editorCommands()
{
    return records().editorCommands;
}
void recordEditorCommand(const EditorCommandCall& call)
{
    records().editorCommands.push_back(call);
}
int displayUpdates()
{
    return records().displayUpdates;
}
void countDisplayUpdate()
{
    ++records().displayUpdates;
}

}  // namespace trx::host

// Formats in two passes, first to measure and then to write, so the text may have any length. The
// result goes to the command line record and, with echo on, to standard output.
int acutPrintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    // The measuring pass uses up its argument list, so it works on a copy and leaves args for the
    // second pass.
    va_copy(copy, args);
    int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    // An empty result or a formatting error leaves text empty, and nothing is added to the record.
    if (size > 0) {
        // vsnprintf also writes a terminating zero, so one more byte is reserved and then cut off:
        // "%d" with 42 measures 2, grows to 3 and ends at 2.
        text.resize(static_cast<size_t>(size) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<size_t>(size));
    }
    va_end(args);
    auto& r = trx::host::records();
    // The record keeps the bytes as given; only the echo is converted to UTF-8.
    r.commandLine += text;
    if (r.echo) {
        std::fputs(trx::host::toUtf8(text).c_str(), stdout);
        std::fflush(stdout);
    }
    return size < 0 ? 0 : size;
}
