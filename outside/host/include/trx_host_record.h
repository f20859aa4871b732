// trx_host_record.h - what the host stand-in records, for the host program
// and for tests.
#pragma once

#include <string>
#include <vector>

namespace trx::host {

/// The command line as written so far, one entry per line; a last line not
/// yet ended by '\n' is included as it stands.
std::vector<std::string> commandLineLines();
/// The command line as written so far, byte for byte.
const std::string& commandLineText();

/// Commands posted to the host and re-posted prompts, in order. A command
/// is kept as its text; a prompt as the entry "<prompt>".
const std::vector<std::string>& postedCommands();
inline constexpr const char* kPromptEntry = "<prompt>";

/// One call on a host service: the operation ("unlockApplication",
/// "registerAppMDIAware", "removeGroup"), its application id or group name.
struct ServiceCall {
    std::string operation;
    const void* appId = nullptr;
    std::string name;
};
/// Calls on the dynamic linker and the command stack, in order.
const std::vector<ServiceCall>& serviceCalls();

/// One call on a host dialog's editor hand-over: the operation
/// ("BeginEditorCommand", "CompleteEditorCommand", "CancelEditorCommand"),
/// whether the dialog was visible at the call and whether a command was
/// open before it.
struct EditorCommandCall {
    std::string operation;
    bool dialogVisible = false;
    bool activeBefore = false;
};
/// Editor hand-overs of every host dialog, in order.
const std::vector<EditorCommandCall>& editorCommands();
/// How often the drawing's display was brought up to date.
int displayUpdates();

/// Forgets everything recorded above.
void clearRecords();

/// When on, command-line text is also printed to standard output, converted
/// from Windows-1252 to UTF-8 (the host program's terminal).
void setCommandLineEcho(bool on);

/// Windows-1252 bytes to UTF-8, for terminal output only.
std::string toUtf8(const std::string& cp1252);

// Used by the stand-in's own parts.
void recordServiceCall(const ServiceCall& call);
void recordPostedCommand(const std::string& command);
void recordEditorCommand(const EditorCommandCall& call);
void countDisplayUpdate();

}  // namespace trx::host
