// Module instances and their resources, read from resource scripts (.rc) in
// the folder a module is bound to.
#include "res_internal.h"
#include "win_internal.h"

#include <commctrl.h>
#include <trx_win_loader.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace trxwin::detail {
namespace {

// Turns the resource scripts of a folder into entries that the Win32 resource calls look up.
// bindResources runs a ScriptReader over the folder's .rc files; a Lexer splits the text into
// tokens and directives, the directives are evaluated into symbols, and then the statements become
// entries keyed by type and name. Entries are collected in a staging module and moved into the
// real one when every script has been read. findResource serves the lookups with pointers into
// that map, so a pointer lasts until its module is bound again or unloaded. The module table is
// shared and has no lock.
struct Module {
    std::string name;
    std::string dir;
    std::map<std::string, ResourceEntry> entries;  // "type:key"
};

struct Modules {
    std::map<uintptr_t, Module> byHandle;
    // Handles are plain numbers used as map keys, not addresses: the first three are 0x400000,
    // 0x410000 and 0x420000. The number of an unloaded module is not given out again.
    uintptr_t next = 0x400000;
    HINSTANCE exe = nullptr;
    // Describes the last failed bind and is emptied by a successful one.
    std::string lastError;
};

Modules& modules()
{
    static Modules* m = new Modules;
    return *m;
}

Module* moduleOf(HINSTANCE inst)
{
    // The pointer goes into a map node, so it stays good while other modules are added and ends
    // when this one is unloaded.
    auto& m = modules().byHandle;
    auto it = m.find(reinterpret_cast<uintptr_t>(inst));
    return it == m.end() ? nullptr : &it->second;
}

HINSTANCE makeInstance(const std::string& name)
{
    Modules& m = modules();
    // A known name gives back its existing handle, so loading a module twice does not make a
    // second one. The comparison here is exact, while GetModuleHandle ignores case.
    for (auto& [k, mod] : m.byHandle)
        if (mod.name == name)
            return reinterpret_cast<HINSTANCE>(k);
    uintptr_t key = m.next;
    m.next += 0x10000;
    m.byHandle[key].name = name;
    return reinterpret_cast<HINSTANCE>(key);
}

std::string typeKey(int type, const std::string& key)
{
    // Type 2 with key "#101" gives "2:#101", so the same id can be used by a bitmap and a dialog.
    return std::to_string(type) + ":" + key;
}

// ---- reading files ----------------------------------------------------------
bool readFile(const std::string& path, std::string& out)
{
    std::ifstream f(path, std::ios::binary);
    if (!f)
        return false;
    std::ostringstream ss;
    ss << f.rdbuf();
    out = ss.str();
    return true;
}

// The path of a file in a folder, matching its name ignoring case as Windows does.
std::string findInFolder(const std::string& dir, const std::string& rel)
{
    std::string name = rel;
    for (char& c : name)
        if (c == '\\')
            c = '/';
    // The spelling as given is tried first, which saves the folder scan below and prefers an exact
    // match over one that differs in case.
    std::string exact = dir + "/" + name;
    if (std::ifstream(exact).good())
        return exact;
    std::string cur = dir;
    std::stringstream parts(name);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == ".")
            continue;
        // If a folder cannot be opened or a part has no match, the exact path is returned, so the
        // caller's own attempt to open it fails and its message shows the expected name.
        DIR* d = opendir(cur.c_str());
        if (!d)
            return exact;
        std::string found;
        // When several entries differ just in case, the first one readdir hands out wins, and that
        // order is not defined.
        while (dirent* e = readdir(d))
            if (equalsNoCase(e->d_name, part)) {
                found = e->d_name;
                break;
            }
        closedir(d);
        if (found.empty())
            return exact;
        cur += "/" + found;
    }
    return cur;
}

// ---- symbols ------------------------------------------------------------------
#define TRX_SYM(x)    \
    {                 \
#x, (long)(x) \
    }
const std::map<std::string, long>& builtinSymbols()
{
    // TRX_SYM takes the key from the macro's own name and the value from its expansion, so the two
    // cannot drift apart. A name that is in neither this table nor the script's defines stops a
    // script with "unknown symbol", so new style names have to be added here.
    static auto* s = new std::map<std::string, long>{TRX_SYM(WS_OVERLAPPED),
                                                     TRX_SYM(WS_POPUP),
                                                     TRX_SYM(WS_CHILD),
                                                     TRX_SYM(WS_MINIMIZE),
                                                     TRX_SYM(WS_VISIBLE),
                                                     TRX_SYM(WS_DISABLED),
                                                     TRX_SYM(WS_CLIPSIBLINGS),
                                                     TRX_SYM(WS_CLIPCHILDREN),
                                                     TRX_SYM(WS_MAXIMIZE),
                                                     TRX_SYM(WS_CAPTION),
                                                     TRX_SYM(WS_BORDER),
                                                     TRX_SYM(WS_DLGFRAME),
                                                     TRX_SYM(WS_VSCROLL),
                                                     TRX_SYM(WS_HSCROLL),
                                                     TRX_SYM(WS_SYSMENU),
                                                     TRX_SYM(WS_THICKFRAME),
                                                     TRX_SYM(WS_GROUP),
                                                     TRX_SYM(WS_TABSTOP),
                                                     TRX_SYM(WS_MINIMIZEBOX),
                                                     TRX_SYM(WS_MAXIMIZEBOX),
                                                     TRX_SYM(WS_SIZEBOX),
                                                     TRX_SYM(WS_CHILDWINDOW),
                                                     TRX_SYM(WS_OVERLAPPEDWINDOW),
                                                     TRX_SYM(WS_POPUPWINDOW),
                                                     TRX_SYM(WS_EX_DLGMODALFRAME),
                                                     TRX_SYM(WS_EX_NOPARENTNOTIFY),
                                                     TRX_SYM(WS_EX_TOPMOST),
                                                     TRX_SYM(WS_EX_TRANSPARENT),
                                                     TRX_SYM(WS_EX_TOOLWINDOW),
                                                     TRX_SYM(WS_EX_WINDOWEDGE),
                                                     TRX_SYM(WS_EX_CLIENTEDGE),
                                                     TRX_SYM(WS_EX_CONTROLPARENT),
                                                     TRX_SYM(WS_EX_STATICEDGE),
                                                     TRX_SYM(WS_EX_APPWINDOW),
                                                     TRX_SYM(DS_ABSALIGN),
                                                     TRX_SYM(DS_SYSMODAL),
                                                     TRX_SYM(DS_3DLOOK),
                                                     TRX_SYM(DS_FIXEDSYS),
                                                     TRX_SYM(DS_NOFAILCREATE),
                                                     TRX_SYM(DS_LOCALEDIT),
                                                     TRX_SYM(DS_SETFONT),
                                                     TRX_SYM(DS_MODALFRAME),
                                                     TRX_SYM(DS_NOIDLEMSG),
                                                     TRX_SYM(DS_SETFOREGROUND),
                                                     TRX_SYM(DS_CONTROL),
                                                     TRX_SYM(DS_CENTER),
                                                     TRX_SYM(DS_CENTERMOUSE),
                                                     TRX_SYM(DS_CONTEXTHELP),
                                                     TRX_SYM(DS_SHELLFONT),
                                                     TRX_SYM(ES_LEFT),
                                                     TRX_SYM(ES_CENTER),
                                                     TRX_SYM(ES_RIGHT),
                                                     TRX_SYM(ES_MULTILINE),
                                                     TRX_SYM(ES_UPPERCASE),
                                                     TRX_SYM(ES_LOWERCASE),
                                                     TRX_SYM(ES_PASSWORD),
                                                     TRX_SYM(ES_AUTOVSCROLL),
                                                     TRX_SYM(ES_AUTOHSCROLL),
                                                     TRX_SYM(ES_NOHIDESEL),
                                                     TRX_SYM(ES_OEMCONVERT),
                                                     TRX_SYM(ES_READONLY),
                                                     TRX_SYM(ES_WANTRETURN),
                                                     TRX_SYM(ES_NUMBER),
                                                     TRX_SYM(BS_PUSHBUTTON),
                                                     TRX_SYM(BS_DEFPUSHBUTTON),
                                                     TRX_SYM(BS_CHECKBOX),
                                                     TRX_SYM(BS_AUTOCHECKBOX),
                                                     TRX_SYM(BS_RADIOBUTTON),
                                                     TRX_SYM(BS_3STATE),
                                                     TRX_SYM(BS_AUTO3STATE),
                                                     TRX_SYM(BS_GROUPBOX),
                                                     TRX_SYM(BS_USERBUTTON),
                                                     TRX_SYM(BS_AUTORADIOBUTTON),
                                                     TRX_SYM(BS_PUSHBOX),
                                                     TRX_SYM(BS_OWNERDRAW),
                                                     TRX_SYM(BS_LEFTTEXT),
                                                     TRX_SYM(BS_TEXT),
                                                     TRX_SYM(BS_ICON),
                                                     TRX_SYM(BS_BITMAP),
                                                     TRX_SYM(BS_LEFT),
                                                     TRX_SYM(BS_RIGHT),
                                                     TRX_SYM(BS_CENTER),
                                                     TRX_SYM(BS_TOP),
                                                     TRX_SYM(BS_BOTTOM),
                                                     TRX_SYM(BS_VCENTER),
                                                     TRX_SYM(BS_PUSHLIKE),
                                                     TRX_SYM(BS_MULTILINE),
                                                     TRX_SYM(BS_NOTIFY),
                                                     TRX_SYM(BS_FLAT),
                                                     TRX_SYM(SS_LEFT),
                                                     TRX_SYM(SS_CENTER),
                                                     TRX_SYM(SS_RIGHT),
                                                     TRX_SYM(SS_ICON),
                                                     TRX_SYM(SS_BLACKRECT),
                                                     TRX_SYM(SS_GRAYRECT),
                                                     TRX_SYM(SS_WHITERECT),
                                                     TRX_SYM(SS_BLACKFRAME),
                                                     TRX_SYM(SS_GRAYFRAME),
                                                     TRX_SYM(SS_WHITEFRAME),
                                                     TRX_SYM(SS_SIMPLE),
                                                     TRX_SYM(SS_LEFTNOWORDWRAP),
                                                     TRX_SYM(SS_OWNERDRAW),
                                                     TRX_SYM(SS_BITMAP),
                                                     TRX_SYM(SS_ENHMETAFILE),
                                                     TRX_SYM(SS_ETCHEDHORZ),
                                                     TRX_SYM(SS_ETCHEDVERT),
                                                     TRX_SYM(SS_ETCHEDFRAME),
                                                     TRX_SYM(SS_NOPREFIX),
                                                     TRX_SYM(SS_NOTIFY),
                                                     TRX_SYM(SS_CENTERIMAGE),
                                                     TRX_SYM(SS_RIGHTJUST),
                                                     TRX_SYM(SS_REALSIZEIMAGE),
                                                     TRX_SYM(SS_SUNKEN),
                                                     TRX_SYM(CBS_SIMPLE),
                                                     TRX_SYM(CBS_DROPDOWN),
                                                     TRX_SYM(CBS_DROPDOWNLIST),
                                                     TRX_SYM(CBS_OWNERDRAWFIXED),
                                                     TRX_SYM(CBS_OWNERDRAWVARIABLE),
                                                     TRX_SYM(CBS_AUTOHSCROLL),
                                                     TRX_SYM(CBS_OEMCONVERT),
                                                     TRX_SYM(CBS_SORT),
                                                     TRX_SYM(CBS_HASSTRINGS),
                                                     TRX_SYM(CBS_NOINTEGRALHEIGHT),
                                                     TRX_SYM(CBS_DISABLENOSCROLL),
                                                     TRX_SYM(CBS_UPPERCASE),
                                                     TRX_SYM(CBS_LOWERCASE),
                                                     TRX_SYM(LBS_NOTIFY),
                                                     TRX_SYM(LBS_SORT),
                                                     TRX_SYM(LBS_NOREDRAW),
                                                     TRX_SYM(LBS_MULTIPLESEL),
                                                     TRX_SYM(LBS_OWNERDRAWFIXED),
                                                     TRX_SYM(LBS_OWNERDRAWVARIABLE),
                                                     TRX_SYM(LBS_HASSTRINGS),
                                                     TRX_SYM(LBS_USETABSTOPS),
                                                     TRX_SYM(LBS_NOINTEGRALHEIGHT),
                                                     TRX_SYM(LBS_EXTENDEDSEL),
                                                     TRX_SYM(LBS_DISABLENOSCROLL),
                                                     TRX_SYM(LBS_NOSEL),
                                                     TRX_SYM(LBS_STANDARD),
                                                     TRX_SYM(SBS_HORZ),
                                                     TRX_SYM(SBS_VERT),
                                                     TRX_SYM(LVS_ICON),
                                                     TRX_SYM(LVS_REPORT),
                                                     TRX_SYM(LVS_SMALLICON),
                                                     TRX_SYM(LVS_LIST),
                                                     TRX_SYM(LVS_SINGLESEL),
                                                     TRX_SYM(LVS_SHOWSELALWAYS),
                                                     TRX_SYM(LVS_SORTASCENDING),
                                                     TRX_SYM(LVS_SORTDESCENDING),
                                                     TRX_SYM(LVS_SHAREIMAGELISTS),
                                                     TRX_SYM(LVS_NOLABELWRAP),
                                                     TRX_SYM(LVS_AUTOARRANGE),
                                                     TRX_SYM(LVS_EDITLABELS),
                                                     TRX_SYM(LVS_OWNERDATA),
                                                     TRX_SYM(LVS_NOSCROLL),
                                                     TRX_SYM(LVS_ALIGNTOP),
                                                     TRX_SYM(LVS_NOCOLUMNHEADER),
                                                     TRX_SYM(LVS_NOSORTHEADER),
                                                     TRX_SYM(TVS_HASBUTTONS),
                                                     TRX_SYM(TVS_HASLINES),
                                                     TRX_SYM(TVS_LINESATROOT),
                                                     TRX_SYM(TVS_EDITLABELS),
                                                     TRX_SYM(TVS_DISABLEDRAGDROP),
                                                     TRX_SYM(TVS_SHOWSELALWAYS),
                                                     TRX_SYM(TVS_CHECKBOXES),
                                                     TRX_SYM(TVS_FULLROWSELECT),
                                                     TRX_SYM(TCS_TABS),
                                                     TRX_SYM(TCS_MULTILINE),
                                                     TRX_SYM(TCS_BUTTONS),
                                                     TRX_SYM(TCS_FIXEDWIDTH),
                                                     TRX_SYM(TCS_FOCUSNEVER),
                                                     TRX_SYM(UDS_WRAP),
                                                     TRX_SYM(UDS_SETBUDDYINT),
                                                     TRX_SYM(UDS_ALIGNRIGHT),
                                                     TRX_SYM(UDS_ALIGNLEFT),
                                                     TRX_SYM(UDS_AUTOBUDDY),
                                                     TRX_SYM(UDS_ARROWKEYS),
                                                     TRX_SYM(UDS_HORZ),
                                                     TRX_SYM(UDS_NOTHOUSANDS),
                                                     TRX_SYM(TBSTYLE_FLAT),
                                                     TRX_SYM(TBSTYLE_TOOLTIPS),
                                                     TRX_SYM(IDOK),
                                                     TRX_SYM(IDCANCEL),
                                                     TRX_SYM(IDABORT),
                                                     TRX_SYM(IDRETRY),
                                                     TRX_SYM(IDIGNORE),
                                                     TRX_SYM(IDYES),
                                                     TRX_SYM(IDNO),
                                                     TRX_SYM(IDCLOSE),
                                                     TRX_SYM(IDHELP),
                                                     TRX_SYM(IDC_STATIC)};
    return *s;
}
#undef TRX_SYM

// ---- the script reader ------------------------------------------------------------
struct Token {
    // End is the default, so an untouched Token doubles as the "nothing left" answer of next and
    // peek.
    enum Kind { End, Name, Number, String, Punct } kind = End;
    std::string text;
    // Set for Number tokens; other kinds leave it at 0.
    long value = 0;
    bool outOfRange = false;  // the digits do not fit a long
    int line = 0;
};

// The reader's way of giving up. define swallows it for bodies that are not numbers; anywhere else
// it ends the bind, and its text, which mostly starts with file and line, becomes lastError.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A number or a result that does not fit: refused even inside a #define.
class RangeError : public ScriptError {
public:
    using ScriptError::ScriptError;
};

class Lexer {
public:
    // The text is held by reference, so the string passed in must outlive the lexer.
    Lexer(const std::string& text, std::string file) : m_s(text), m_file(std::move(file)) {}

    // Must run before directives is read, since that list is filled as a side effect of skipping
    // space. The End token is not stored; the end of the list is the end of the input.
    std::vector<Token> all()
    {
        std::vector<Token> out;
        for (;;) {
            Token t = next();
            if (t.kind == Token::End)
                break;
            out.push_back(t);
        }
        return out;
    }

    // Lines of preprocessor directives are handed back to the reader.
    std::vector<std::pair<int, std::string>> directives;

private:
    Token next()
    {
        skipSpace();
        Token t;
        // Taken after the space has been skipped, so it is the line on which the token starts.
        t.line = m_line;
        if (m_i >= m_s.size())
            return t;
        char c = m_s[m_i];
        if (c == '"') {
            t.kind = Token::String;
            ++m_i;
            for (;;) {
                if (m_i >= m_s.size() || m_s[m_i] == '\n')
                    throw ScriptError(where() + "unterminated string");
                char d = m_s[m_i++];
                if (d == '"') {
                    // Two quotes in a row inside a string stand for one, as resource scripts write
                    // it: "a ""b"" c" reads as a "b" c.
                    if (m_i < m_s.size() && m_s[m_i] == '"') {
                        t.text += '"';
                        ++m_i;
                        continue;
                    }
                    break;
                }
                if (d == '\\' && m_i < m_s.size()) {
                    char e = m_s[m_i++];
                    switch (e) {
                        case 'n':
                            t.text += '\n';
                            break;
                        case 't':
                            t.text += '\t';
                            break;
                        case 'r':
                            t.text += '\r';
                            break;
                        case '\\':
                            t.text += '\\';
                            break;
                        case '"':
                            t.text += '"';
                            break;
                        // At most two hex digits are taken: \x41B gives "A" followed by an
                        // ordinary "B". Without digits the result is a zero byte.
                        case 'x': {
                            int v = 0, n = 0;
                            while (n < 2 && m_i < m_s.size() && std::isxdigit((unsigned char)m_s[m_i])) {
                                v = v * 16 + (std::isdigit((unsigned char)m_s[m_i])
                                                  ? m_s[m_i] - '0'
                                                  : (std::tolower(m_s[m_i]) - 'a' + 10));
                                ++m_i;
                                ++n;
                            }
                            t.text += (char)v;
                            break;
                        }
                        default:
                            // An unknown escape keeps its backslash, so a file name such as
                            // "res\app.ico" comes through whole. A folder or file starting with n,
                            // t, r or x needs a doubled backslash.
                            t.text += '\\';
                            t.text += e;
                            break;
                    }
                    continue;
                }
                t.text += d;
            }
            return t;
        }
        if (std::isdigit((unsigned char)c)) {
            t.kind = Token::Number;
            size_t start = m_i;
            // strtol sets errno on overflow but does not clear it on success, so an old ERANGE
            // would otherwise mark a good number as out of range.
            errno = 0;
            // Base 0 follows the C prefixes: 0x10 is 16, 010 is 8 and 10 is 10. A minus sign is
            // not part of the number; primary handles it.
            t.value = std::strtol(m_s.c_str() + m_i, nullptr, 0);
            t.outOfRange = errno == ERANGE;
            // Letters after the digits are swallowed with the number, so 0x10L is a single token
            // with the value 16.
            while (m_i < m_s.size() && std::isalnum((unsigned char)m_s[m_i]))
                ++m_i;
            t.text = m_s.substr(start, m_i - start);
            return t;
        }
        // A # reaches this point when it is not the first thing on its line; otherwise skipSpace
        // has already taken the line as a directive.
        if (std::isalpha((unsigned char)c) || c == '_' || c == '#') {
            t.kind = Token::Name;
            size_t start = m_i++;
            while (m_i < m_s.size() && (std::isalnum((unsigned char)m_s[m_i]) || m_s[m_i] == '_'))
                ++m_i;
            t.text = m_s.substr(start, m_i - start);
            return t;
        }
        t.kind = Token::Punct;
        t.text = std::string(1, c);
        ++m_i;
        return t;
    }

    void skipSpace()
    {
        // Goes round until none of space, comment or directive is left, because each can be
        // followed by another. On return the position is at a token or at the end.
        for (;;) {
            while (m_i < m_s.size() && std::isspace((unsigned char)m_s[m_i])) {
                if (m_s[m_i] == '\n') {
                    ++m_line;
                    m_bol = true;
                }
                ++m_i;
            }
            if (m_i >= m_s.size())
                return;
            if (m_s.compare(m_i, 2, "//") == 0) {
                while (m_i < m_s.size() && m_s[m_i] != '\n')
                    ++m_i;
                continue;
            }
            if (m_s.compare(m_i, 2, "/*") == 0) {
                size_t e = m_s.find("*/", m_i + 2);
                size_t stop = e == std::string::npos ? m_s.size() : e + 2;
                // Newlines inside the comment are counted here, since jumping to its end bypasses
                // the loop that counts them. A comment that is not closed runs to the end of the
                // text.
                for (size_t k = m_i; k < stop; ++k)
                    if (m_s[k] == '\n')
                        ++m_line;
                m_i = stop;
                continue;
            }
            // Spaces and comments leave m_bol set, so an indented # still starts a directive.
            if (m_bol && m_s[m_i] == '#') {
                size_t e = m_s.find('\n', m_i);
                if (e == std::string::npos)
                    e = m_s.size();
                std::string line = m_s.substr(m_i, e - m_i);
                while (!line.empty() && line.back() == '\\' && e < m_s.size()) {
                    size_t e2 = m_s.find('\n', e + 1);
                    if (e2 == std::string::npos)
                        e2 = m_s.size();
                    line.pop_back();
                    line += m_s.substr(e + 1, e2 - e - 1);
                    ++m_line;
                    e = e2;
                }
                directives.push_back({m_line, line});
                // Stops on the newline and not after it, so that the loop above counts it and sets
                // m_bol for the next line.
                m_i = e;
                continue;
            }
            // A token follows, so a later # on this line is not a directive.
            m_bol = false;
            return;
        }
    }

    std::string where() const { return m_file + ":" + std::to_string(m_line) + ": "; }

    const std::string& m_s;
    std::string m_file;
    size_t m_i = 0;
    int m_line = 1;
    bool m_bol = true;
};

// Parses one script by recursive descent over m_toks, with m_pos as the cursor. Each statement
// method starts on its own first token and leaves the cursor after its last one; the finished
// entries go into the module it was given.
class ScriptReader {
public:
    ScriptReader(Module& mod, std::string dir) : m_mod(mod), m_dir(std::move(dir)) {}

    void readScript(const std::string& path)
    {
        std::string text;
        if (!readFile(path, text))
            throw ScriptError(path + ": cannot be read");
        m_file = path;
        Lexer lex(text, path);
        // The lexer runs over the whole script before a directive is evaluated. A #define
        // therefore holds for statements above it too, and if a name is defined twice, the last
        // value counts for the whole script.
        m_toks = lex.all();
        // Directives are handled up front: #define and #include of headers.
        for (auto& [line, d] : lex.directives)
            directive(d, path, line);
        m_pos = 0;
        while (m_pos < m_toks.size())
            topLevel();
    }

private:
    // ---- preprocessor
    void directive(const std::string& d, const std::string& from, int line)
    {
        // Words other than #include and #define are passed over. That includes #if and #else, so
        // the defines and statements of both branches are read.
        std::istringstream ss(d);
        std::string word;
        ss >> word;
        if (word == "#include") {
            std::string rest;
            std::getline(ss, rest);
            size_t a = rest.find('"');
            size_t b = a == std::string::npos ? a : rest.find('"', a + 1);
            if (a == std::string::npos || b == std::string::npos)
                return;  // <system> headers hold nothing of ours
            std::string name = rest.substr(a + 1, b - a - 1);
            std::string lowerName = lower(name);
            // These headers are skipped even in quotes, as they need not exist here; the window
            // constants come from builtinSymbols.
            if (lowerName == "afxres.h" || lowerName == "windows.h" || lowerName == "winres.h" ||
                lowerName == "commctrl.h")
                return;
            // A quoted name is looked for next to the file that includes it: from "res/app.rc" the
            // folder is "res". A path without a slash falls back to the folder of the scripts.
            std::string base = from.substr(0, from.find_last_of('/') == std::string::npos ? 0 : from.find_last_of('/'));
            std::string path = findInFolder(base.empty() ? m_dir : base, name);
            std::string text;
            if (!readFile(path, text))
                throw ScriptError(from + ":" + std::to_string(line) + ": included file " + name + " not found");
            readHeader(text, path);
        } else if (word == "#define") {
            std::string name, rest;
            ss >> name;
            std::getline(ss, rest);
            define(name, rest, from, line);
        }
    }

    void readHeader(const std::string& text, const std::string& path)
    {
        // Include guards have no effect here, because conditionals are not evaluated, so a header
        // that includes itself is stopped by this limit of 16 levels. After the throw the reader
        // is given up, so the count need not be undone.
        if (++m_depth > 16)
            throw ScriptError(path + ": includes nested too deep");
        Lexer lex(text, path);
        // The tokens are thrown away: a header contributes its #define and #include lines, not
        // resources. The call is needed to fill directives.
        lex.all();
        for (auto& [line, d] : lex.directives)
            directive(d, path, line);
        --m_depth;
    }

    void define(const std::string& name, const std::string& body, const std::string& from, int line)
    {
        // Without a name there is nothing to define, and a name such as MAX(a,b) is a function
        // macro, which the expression parser cannot use.
        if (name.empty() || name.find('(') != std::string::npos)
            return;
        std::string b = body;
        size_t c = b.find("//");
        if (c != std::string::npos)
            b.resize(c);
        Lexer lex(b, "define");
        std::vector<Token> toks = lex.all();
        if (toks.empty())
            return;
        std::vector<Token> saved;
        // expression reads from m_toks, so the body takes the place of the script's tokens for a
        // moment. These have to be put back on the way out, or the script would lose its
        // statements.
        saved.swap(m_toks);
        size_t savedPos = m_pos;
        m_toks = toks;
        m_pos = 0;
        try {
            // Names in the body must have been defined earlier: with A as 5, "#define B A + 1"
            // stores 6. If A is still unknown, the error is swallowed below and B stays undefined.
            long v = expression().first;
            // A body with tokens left over, such as "1 2", is not a number and is not stored.
            if (m_pos == m_toks.size())
                m_symbols[name] = v;
        } catch (const RangeError&) {
            // This handler has to come before the one for its base class, which would swallow the
            // error. The message is built from the define's own file and line, because where would
            // count lines within the body.
            m_toks.swap(saved);
            throw ScriptError(from + ":" + std::to_string(line) + ": number out of range");
        } catch (const ScriptError&) {
            // A define that is not a number (a string, a macro) is not ours.
        }
        m_toks.swap(saved);
        m_pos = savedPos;
    }

    // ---- tokens
    const Token& peek(size_t ahead = 0) const
    {
        // One shared End token lets callers look past the last token without checking bounds
        // first.
        static const Token end;
        return m_pos + ahead < m_toks.size() ? m_toks[m_pos + ahead] : end;
    }
    Token take()
    {
        // Besides reporting the error, this ends the loops that wait for BEGIN or END when a
        // script is cut short.
        if (m_pos >= m_toks.size())
            throw ScriptError(where() + "unexpected end of script");
        return m_toks[m_pos++];
    }
    bool isPunct(const char* p, size_t ahead = 0) const
    {
        return peek(ahead).kind == Token::Punct && peek(ahead).text == p;
    }
    bool isWord(const char* w, size_t ahead = 0) const
    {
        return peek(ahead).kind == Token::Name && equalsNoCase(peek(ahead).text, w);
    }
    void comma()
    {
        // A missing comma is accepted, so "10 20" reads like "10, 20".
        if (isPunct(","))
            ++m_pos;
    }
    std::string where() const
    {
        // Names the line of the next token to be read, or of the last one at the end of the
        // script. After a take, that is the token behind the one just taken.
        int line = m_pos < m_toks.size() ? m_toks[m_pos].line : (m_toks.empty() ? 0 : m_toks.back().line);
        return m_file + ":" + std::to_string(line) + ": ";
    }

    bool lookup(const std::string& name, long& v) const
    {
        // The script's own defines come first and so override a built-in name. Symbols are
        // case-sensitive, while keywords tested with isWord are not.
        auto it = m_symbols.find(name);
        if (it != m_symbols.end()) {
            v = it->second;
            return true;
        }
        auto& b = builtinSymbols();
        auto jt = b.find(name);
        if (jt != b.end()) {
            v = jt->second;
            return true;
        }
        return false;
    }

    // An expression as (bits set, bits removed by NOT).
    std::pair<long, long> expression()
    {
        std::pair<long, long> r = term();
        // The four operators have equal rank and are applied from left to right, unlike in C: 1 |
        // 1 + 1 gives 2 here, where C gives 3. Parentheses force another order.
        while (isPunct("|") || isPunct("+") || isPunct("-") || isPunct("&")) {
            std::string op = take().text;
            std::pair<long, long> t = term();
            if (op == "|") {
                r.first |= t.first;
                // Bits removed by NOT are collected apart from the set ones, so that styleWith can
                // also take away bits that come from a default.
                r.second |= t.second;
            } else if (op == "+" || op == "-") {
                // The builtins report an overflow, where plain signed arithmetic would be
                // undefined.
                if (op == "+" ? __builtin_add_overflow(r.first, t.first, &r.first)
                              : __builtin_sub_overflow(r.first, t.first, &r.first))
                    throw RangeError(where() + "number out of range");
            } else {
                r.first &= t.first;
            }
        }
        return r;
    }
    std::pair<long, long> term()
    {
        if (isWord("NOT")) {
            ++m_pos;
            // NOT covers a single term: in "NOT WS_VISIBLE | WS_BORDER" it removes WS_VISIBLE and
            // still sets WS_BORDER.
            std::pair<long, long> t = term();
            return {0, t.first};
        }
        return {primary(), 0};
    }
    long primary()
    {
        Token t = take();
        if (t.kind == Token::Number) {
            if (t.outOfRange)
                throw RangeError(where() + "number out of range");
            return t.value;
        }
        if (t.kind == Token::Punct && t.text == "(") {
            // Parentheses yield a plain number, so bits removed by a NOT inside them are dropped.
            long v = expression().first;
            if (!isPunct(")"))
                throw ScriptError(where() + "')' expected");
            ++m_pos;
            return v;
        }
        if (t.kind == Token::Punct && t.text == "~")
            return ~primary();
        if (t.kind == Token::Punct && t.text == "-") {
            long v = primary();
            // LONG_MIN has no positive counterpart, so negating it would overflow.
            if (v == LONG_MIN)
                throw RangeError(where() + "number out of range");
            return -v;
        }
        if (t.kind == Token::Name) {
            long v;
            if (lookup(t.text, v))
                return v;
            throw ScriptError(where() + "unknown symbol " + t.text);
        }
        throw ScriptError(where() + "number expected, found '" + t.text + "'");
    }
    long number() { return expression().first; }
    // Coordinates, sizes and ids are ints on the window side.
    int intNumber()
    {
        // The position is noted before reading, because afterwards where would already point
        // behind the number.
        std::string at = where();
        long v = number();
        if (v < INT_MIN || v > INT_MAX)
            throw RangeError(at + "number out of range");
        return static_cast<int>(v);
    }
    DWORD styleWith(DWORD defaults)
    {
        auto [set, removed] = expression();
        // Removal comes last, so it also reaches the defaults. With WS_CHILD | WS_VISIBLE
        // (0x50000000) as default, "WS_BORDER | NOT WS_VISIBLE" gives 0x50800000 and then
        // 0x40800000.
        return (DWORD)(((long)defaults | set) & ~removed);
    }
    std::string text()
    {
        Token t = take();
        if (t.kind == Token::String)
            return t.text;
        if (t.kind == Token::Number)
            return "#" + std::to_string(t.value);
        if (t.kind == Token::Name) {
            long v;
            // A name with a known value becomes its number, so an icon control that names a symbol
            // defined as 101 gets the text "#101", the form resourceKey understands. An unknown
            // name stays as written.
            if (lookup(t.text, v))
                return "#" + std::to_string(v);
            return t.text;
        }
        throw ScriptError(where() + "text expected");
    }

    // The key of a resource name: "#<id>" for numbers, else the upper-case name.
    std::string nameKey(const Token& t)
    {
        // Must build the same keys as resourceKey, or entries could not be found: a symbol defined
        // as 101 gives "#101", and an undefined AppIcon gives "APPICON".
        if (t.kind == Token::Number)
            return "#" + std::to_string(t.value);
        long v;
        if (t.kind == Token::Name && lookup(t.text, v))
            return "#" + std::to_string(v);
        std::string s = t.text;
        for (char& c : s)
            c = (char)std::toupper((unsigned char)c);
        return s;
    }

    void skipBlock()
    {
        while (m_pos < m_toks.size() && !isWord("BEGIN") && !isPunct("{"))
            ++m_pos;
        // Blocks can be nested, as in menus with popups, so the depth is counted: BEGIN BEGIN END
        // END goes 1, 2, 1, 0 and stops at the last END.
        int depth = 0;
        while (m_pos < m_toks.size()) {
            if (isWord("BEGIN") || isPunct("{"))
                ++depth;
            if (isWord("END") || isPunct("}")) {
                if (--depth == 0) {
                    ++m_pos;
                    return;
                }
            }
            ++m_pos;
        }
    }

    void add(int type, const std::string& key, ResourceEntry e)
    {
        e.type = type;
        e.key = key;
        // An entry with the same type and key replaces the earlier one, also across the scripts of
        // a folder, since these share the staging module.
        m_mod.entries[typeKey(type, key)] = std::move(e);
    }

    // ---- top level
    void topLevel()
    {
        if (isWord("LANGUAGE")) {
            // The language is read and dropped. If a resource is given in several languages, the
            // one that comes last is kept.
            m_pos += 1;
            number();
            comma();
            number();
            return;
        }
        if (isWord("STRINGTABLE")) {
            ++m_pos;
            // Passes over options between the keyword and the block.
            while (!isWord("BEGIN") && !isPunct("{"))
                take();
            ++m_pos;
            while (!isWord("END") && !isPunct("}")) {
                long id = number();
                comma();
                Token s = take();
                if (s.kind != Token::String)
                    throw ScriptError(where() + "string expected in STRINGTABLE");
                ResourceEntry e;
                e.text = s.text;
                // Each string gets an entry of its own under its id, such as "6:#101", so
                // LoadString can look it up directly without the blocks of 16 that compiled
                // resources use.
                add(6, "#" + std::to_string(id), e);
            }
            ++m_pos;
            return;
        }
        Token name = take();
        // A statement is a name followed by its type. Checking this here gives a clear message
        // when an earlier statement has left tokens behind.
        if (peek().kind != Token::Name)
            throw ScriptError(where() + "resource type expected after " + name.text);
        std::string type = take().text;
        std::string key = nameKey(name);
        std::string up = type;
        for (char& c : up)
            c = (char)std::toupper((unsigned char)c);
        if (up == "DIALOG" || up == "DIALOGEX") {
            dialog(key, up == "DIALOGEX");
        } else if (up == "BITMAP" || up == "ICON" || up == "CURSOR") {
            // Old load and memory options may stand before the file name; they have no effect
            // here.
            while (isWord("DISCARDABLE") || isWord("MOVEABLE") || isWord("PURE") || isWord("PRELOAD") ||
                   isWord("LOADONCALL") || isWord("FIXED") || isWord("IMPURE"))
                ++m_pos;
            Token f = take();
            if (f.kind != Token::String)
                throw ScriptError(where() + up + " needs a file name");
            ResourceEntry e;
            // The path is settled now, but the entry is made even if the file does not exist; a
            // missing bitmap shows up when LoadBitmap tries to load it.
            e.file = findInFolder(m_dir, f.text);
            add(up == "BITMAP" ? 2 : up == "ICON" ? 3 : 1, key, e);
        } else if (peek().kind == Token::String) {
            ++m_pos;  // a file resource of a kind no caller asks for
        } else {
            // Kinds that are not supported, such as menus and accelerators, are skipped as a whole
            // block, so they do not make the script fail.
            skipBlock();
        }
    }

    // Two numbers "a, b".
    void pair(int& a, int& b)
    {
        a = intNumber();
        comma();
        b = intNumber();
    }
    // A rectangle in dialog units: "x, y, cx, cy".
    void rectangle(int& x, int& y, int& cx, int& cy)
    {
        pair(x, y);
        comma();
        pair(cx, cy);
    }

    void dialog(const std::string& key, bool ex)
    {
        ResourceEntry e;
        DialogTemplate& d = e.dialog;
        rectangle(d.x, d.y, d.cx, d.cy);
        // DIALOGEX allows a fifth number after the rectangle, the help id, which is read and
        // dropped.
        if (ex && isPunct(",")) {
            ++m_pos;
            number();
        }
        bool styleGiven = false;
        bool captionGiven = false;
        // The options may come in any order, and a repeated one overrides the earlier. The first
        // token that is not an option ends the loop and has to open the block of controls.
        for (;;) {
            if (isWord("STYLE")) {
                ++m_pos;
                // Starts from 0, so a STYLE line replaces the default style instead of adding to
                // it.
                d.style = styleWith(0);
                styleGiven = true;
            } else if (isWord("EXSTYLE")) {
                ++m_pos;
                d.exStyle = (DWORD)number();
            } else if (isWord("CAPTION")) {
                ++m_pos;
                d.caption = take().text;
                captionGiven = true;
            } else if (isWord("FONT")) {
                ++m_pos;
                d.fontSize = intNumber();
                comma();
                d.fontName = take().text;
                // DIALOGEX can add weight, italic and character set to the font; the numbers are
                // consumed but not kept.
                while (isPunct(",")) {
                    ++m_pos;
                    number();
                }
            } else if (isWord("CLASS")) {
                ++m_pos;
                d.className = text();
            } else if (isWord("MENU")) {
                // Skips the keyword and its one operand. The cursor may pass the end this way,
                // which peek and take allow for.
                m_pos += 2;
            } else if (isWord("LANGUAGE")) {
                ++m_pos;
                number();
                comma();
                number();
            } else if (isWord("CHARACTERISTICS") || isWord("VERSION")) {
                m_pos += 2;
            } else {
                break;
            }
        }
        if (!styleGiven)
            d.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
        // Done after the loop, so a caption brings its title bar even if a STYLE line without
        // WS_CAPTION comes after it.
        if (captionGiven)
            d.style |= WS_CAPTION;
        if (!isWord("BEGIN") && !isPunct("{"))
            throw ScriptError(where() + "BEGIN expected in dialog " + key);
        ++m_pos;
        // control either consumes tokens or throws, also at the end of the script, so a missing
        // END cannot loop forever.
        while (!isWord("END") && !isPunct("}"))
            d.items.push_back(control());
        ++m_pos;
        add(5, key, e);
    }

    DialogItem control()
    {
        Token kw = take();
        if (kw.kind != Token::Name)
            throw ScriptError(where() + "control statement expected");
        std::string k = kw.text;
        for (char& c : k)
            c = (char)std::toupper((unsigned char)c);
        DialogItem it;
        // Controls start as visible children; a script can still take either bit away with NOT.
        const DWORD base = WS_CHILD | WS_VISIBLE;
        // Describes the keywords that share one layout: an optional text, the id, the rectangle,
        // then an optional style and extended style. hasText is false for keywords whose statement
        // starts with the id.
        struct Plain {
            const char* word;
            const char* cls;
            DWORD style;
            bool hasText;
        };
        static const Plain plain[] = {
            {"LTEXT", "Static", SS_LEFT | WS_GROUP, true},
            {"RTEXT", "Static", SS_RIGHT | WS_GROUP, true},
            {"CTEXT", "Static", SS_CENTER | WS_GROUP, true},
            {"PUSHBUTTON", "Button", BS_PUSHBUTTON | WS_TABSTOP, true},
            {"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
            {"CHECKBOX", "Button", BS_CHECKBOX | WS_TABSTOP, true},
            {"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX | WS_TABSTOP, true},
            {"RADIOBUTTON", "Button", BS_RADIOBUTTON, true},
            {"AUTORADIOBUTTON", "Button", BS_AUTORADIOBUTTON, true},
            {"STATE3", "Button", BS_3STATE | WS_TABSTOP, true},
            {"AUTO3STATE", "Button", BS_AUTO3STATE | WS_TABSTOP, true},
            {"GROUPBOX", "Button", BS_GROUPBOX, true},
            {"PUSHBOX", "Button", BS_PUSHBOX | WS_TABSTOP, true},
            {"EDITTEXT", "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP, false},
            {"COMBOBOX", "ComboBox", CBS_SIMPLE | WS_TABSTOP, false},
            {"LISTBOX", "ListBox", LBS_NOTIFY | WS_BORDER, false},
            {"SCROLLBAR", "ScrollBar", SBS_HORZ, false},
        };
        for (const Plain& p : plain) {
            if (k != p.word)
                continue;
            it.className = p.cls;
            if (p.hasText) {
                it.text = text();
                comma();
            }
            it.id = intNumber();
            comma();
            rectangle(it.x, it.y, it.cx, it.cy);
            it.style = base | p.style;
            if (isPunct(",")) {
                ++m_pos;
                // A given style that names the control's kind replaces the default kind.
                auto [set, removed] = expression();
                // The low bits under this mask are a number and not flags, so they must be
                // replaced and not OR-ed. COMBOBOX starts as CBS_SIMPLE (1); adding CBS_DROPDOWN
                // (2) without clearing would give 3, which is CBS_DROPDOWNLIST.
                DWORD kindMask = it.className == "Button"     ? BS_TYPEMASK
                                 : it.className == "ComboBox" ? 3u
                                 : it.className == "Static"   ? SS_TYPEMASK
                                 : it.className == "Edit"     ? 3u
                                                              : 0u;
                // A kind with the number 0, such as SS_LEFT, looks the same as no kind at all, so
                // CTEXT with SS_LEFT keeps its centred default.
                if ((DWORD)set & kindMask)
                    it.style &= ~kindMask;
                it.style = (DWORD)(((long)it.style | set) & ~removed);
                if (isPunct(",")) {
                    ++m_pos;
                    it.exStyle = (DWORD)number();
                }
            }
            if (k == "EDITTEXT" && !it.text.empty())
                it.text.clear();
            return it;
        }
        if (k == "ICON") {
            it.className = "Static";
            // The text names the icon resource, as "#101" or by name. The size is optional and
            // stays 0, 0 when it is not given.
            it.text = text();
            comma();
            it.id = intNumber();
            comma();
            pair(it.x, it.y);
            it.style = base | SS_ICON;
            if (isPunct(",")) {
                ++m_pos;
                pair(it.cx, it.cy);
                if (isPunct(",")) {
                    ++m_pos;
                    it.style = styleWith(it.style);
                }
            }
            return it;
        }
        if (k == "CONTROL") {
            // The general form has its own order: text, id, class, style, rectangle, and an
            // optional extended style. The style comes before the rectangle, unlike in the short
            // forms.
            it.text = text();
            comma();
            it.id = intNumber();
            comma();
            Token cls = take();
            if (cls.kind == Token::String || cls.kind == Token::Name) {
                it.className = cls.text;
                // The standard classes get one spelling, the same as in the table above, however
                // the script writes them: "BUTTON" becomes "Button". Other class names are kept as
                // written.
                static const std::map<std::string, std::string> canon = {
                    {"button", "Button"},     {"edit", "Edit"},       {"static", "Static"},
                    {"combobox", "ComboBox"}, {"listbox", "ListBox"}, {"scrollbar", "ScrollBar"}};
                auto c = canon.find(lower(it.className));
                if (c != canon.end())
                    it.className = c->second;
            } else {
                throw ScriptError(where() + "class name expected");
            }
            comma();
            it.style = styleWith(base);
            comma();
            rectangle(it.x, it.y, it.cx, it.cy);
            if (isPunct(",")) {
                ++m_pos;
                it.exStyle = (DWORD)number();
            }
            return it;
        }
        // An unknown keyword fails the whole script, because without its layout the reader cannot
        // tell where the next control begins.
        throw ScriptError(where() + "unknown control statement " + kw.text);
    }

    Module& m_mod;
    std::string m_dir;
    std::string m_file;
    std::vector<Token> m_toks;
    size_t m_pos = 0;
    int m_depth = 0;
    // Belongs to this reader, so defines in one script are not seen by the next.
    std::map<std::string, long> m_symbols;
};

}  // namespace

std::string resourceKey(LPCSTR name)
{
    if (!name)
        return "";
    // Has to be tested before the name is read as text: a value made by MAKEINTRESOURCE is a small
    // number in a pointer, and following it would crash.
    if (IS_INTRESOURCE(name))
        return "#" + std::to_string((unsigned)(uintptr_t)name);
    std::string s = name;
    // The text form of an id is brought to the same key as the number, so "#0101" and 101 both
    // give "#101".
    if (!s.empty() && s[0] == '#')
        return "#" + std::to_string(std::atoi(s.c_str() + 1));
    for (char& c : s)
        c = (char)std::toupper((unsigned char)c);
    return s;
}

const ResourceEntry* findResource(HINSTANCE inst, LPCSTR name, LPCSTR type)
{
    if (!inst)
        inst = trxwin::executableInstance();
    Module* m = moduleOf(inst);
    if (!m || !name)
        return nullptr;
    // A type given as text becomes 0. The script reader files nothing under 0, so such a lookup
    // finds nothing.
    int t = IS_INTRESOURCE(type) ? (int)(uintptr_t)type : 0;
    if (t == 14)
        t = 3;  // an icon group is the icon
    auto it = m->entries.find(typeKey(t, resourceKey(name)));
    // Points into the module's map. The caller must not free it or keep it beyond the next bind or
    // unload of the module.
    return it == m->entries.end() ? nullptr : &it->second;
}

}  // namespace trxwin::detail

using namespace trxwin::detail;

namespace trxwin {

HINSTANCE executableInstance()
{
    Modules& m = modules();
    // Made on first use, so a program can ask for resources without setting anything up. Until
    // bindResources has been called for it, it has no entries.
    if (!m.exe)
        m.exe = makeInstance("<executable>");
    return m.exe;
}

bool bindResources(HINSTANCE inst, const std::string& resourcesDir)
{
    Module* m = moduleOf(inst);
    if (!m)
        return false;
    // The old entries go before the new ones are read, so a failed bind leaves the module empty,
    // and pointers from earlier lookups end here.
    m->entries.clear();
    m->dir = resourcesDir;
    DIR* d = opendir(resourcesDir.c_str());
    if (!d) {
        modules().lastError = resourcesDir + ": resources folder cannot be read";
        return false;
    }
    std::vector<std::string> scripts;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n.size() > 3 && lower(n.substr(n.size() - 3)) == ".rc")
            scripts.push_back(n);
    }
    closedir(d);
    // readdir gives no fixed order. Sorting makes the result repeatable when scripts define the
    // same resource: with a.rc and b.rc, the entry from b.rc is kept.
    std::sort(scripts.begin(), scripts.end());
    // Collects the entries apart from the module, so an error in the last script does not leave
    // half of them visible.
    Module staged;
    staged.name = m->name;
    staged.dir = resourcesDir;
    try {
        for (const std::string& s : scripts) {
            // A new reader per script keeps symbols and cursor separate, while the entries add up
            // in staged.
            ScriptReader r(staged, resourcesDir);
            r.readScript(resourcesDir + "/" + s);
        }
    } catch (const std::exception& e) {
        modules().lastError = e.what();
        return false;
    }
    // The staging module has no handle of its own, so the owner is filled in before the entries
    // move over.
    for (auto& [k, e] : staged.entries)
        e.owner = inst;
    m->entries = std::move(staged.entries);
    modules().lastError.clear();
    return true;
}

HINSTANCE loadModule(const std::string& name, const std::string& resourcesDir)
{
    HINSTANCE inst = makeInstance(name);
    // The result is not passed on: the handle comes back even if the scripts could not be read.
    // Callers learn of a failure from lastLoaderError, which is empty after success.
    bindResources(inst, resourcesDir);
    return inst;
}

void unloadModule(HINSTANCE inst)
{
    // The executable's module stays, because exe would otherwise keep a handle that no longer
    // resolves.
    if (inst == modules().exe)
        return;
    modules().byHandle.erase(reinterpret_cast<uintptr_t>(inst));
}

std::string moduleName(HINSTANCE inst)
{
    Module* m = moduleOf(inst);
    return m ? m->name : std::string();
}

std::string lastLoaderError()
{
    return modules().lastError;
}

}  // namespace trxwin

HRSRC FindResource(HMODULE module, LPCSTR name, LPCSTR type)
{
    const ResourceEntry* e = findResource(module, name, type);
    if (!e)
        SetLastError(ERROR_RESOURCE_NOT_FOUND);
    // The handle is the entry's own address, so it is subject to the same lifetime as the pointer
    // from findResource.
    return (HRSRC)e;
}

HBITMAP LoadBitmap(HINSTANCE inst, LPCSTR name)
{
    const ResourceEntry* e = findResource(inst, name, RT_BITMAP);
    if (!e) {
        SetLastError(ERROR_RESOURCE_NOT_FOUND);
        return nullptr;
    }
    // The entry holds just the path, so the file is read on each call and must still be there at
    // that time.
    return loadBitmapFile(e->file);
}

int LoadString(HINSTANCE inst, UINT id, LPSTR buffer, int maxCount)
{
    const ResourceEntry* e = findResource(inst, MAKEINTRESOURCE(id), RT_STRING);
    if (!e) {
        // The buffer is emptied even though the call fails, so a caller that ignores the 0 does
        // not read old contents.
        if (buffer && maxCount > 0)
            buffer[0] = 0;
        return 0;
    }
    return (int)copyText(e->text, (WPARAM)maxCount, (LPARAM)buffer);
}

HMODULE GetModuleHandle(LPCSTR name)
{
    if (!name)
        return trxwin::executableInstance();
    // Compares with the names given to loadModule. If several match when case is ignored, the one
    // with the lowest handle wins, which is the one made first.
    for (auto& [k, m] : modules().byHandle)
        if (equalsNoCase(m.name, name))
            return reinterpret_cast<HMODULE>(k);
    return nullptr;
}

DWORD GetModuleFileName(HMODULE module, LPSTR buffer, DWORD size)
{
    Module* m = moduleOf(module ? module : trxwin::executableInstance());
    if (!m)
        return 0;
    // Gives the module's name as it was registered, not a path on disk; for the executable that is
    // "<executable>".
    return (DWORD)copyText(m->name, size, (LPARAM)buffer);
}
