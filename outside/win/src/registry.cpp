// The registry: keys of values typed REG_SZ, REG_DWORD, REG_BINARY, ...,
// case-insensitive names, the Win32 error codes, an optional backing file.
#include "win_internal.h"

#include <trx_paths.h>
#include <trx_win_registry.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace trxwin::detail {
namespace {

// Keeps an in-memory registry tree and serves the Win32 Reg* calls from it. An open handle stands
// for a path, not a key, so a call first turns its handle into a path with pathOf and then finds
// the key with walk. Reg* calls that change the tree go through save, which rewrites the whole
// backing file if one is set; setRegistryFile reads such a file back. The tree, the handles and
// the file name sit in one shared object without a lock, so callers on several threads must take
// turns.
struct Value {
    std::string name;
    DWORD type = REG_NONE;
    std::string data;
};
struct Key {
    std::string name;
    std::map<std::string, Value> values;  // by lower-case name
    std::map<std::string, Key> keys;      // by lower-case name
};
struct Registry {
    std::map<uintptr_t, Key> roots;
    // Paths are kept instead of Key pointers, so deleting a key leaves nothing dangling here: its
    // handles stop resolving until a key of that path exists again.
    std::map<uintptr_t, std::vector<std::string>> open;  // handle -> path from its root, first is the root
    // Handles go up by 0x10 and are not reused, so the first three are 0x60000, 0x60010 and
    // 0x60020, well below the root range that isRoot tests.
    uintptr_t next = 0x60000;
    std::string file;
};
Registry& reg()
{
    // Allocated once and not freed, so calls made while static objects are being destroyed still
    // find it.
    static auto* r = new Registry;
    return *r;
}

bool isRoot(HKEY k)
{
    uintptr_t v = reinterpret_cast<uintptr_t>(k);
    return v >= 0x80000000u && v <= 0x80000003u;
}

std::vector<std::string> split(const std::string& path)
{
    std::vector<std::string> out;
    std::string part;
    for (char c : path) {
        if (c == '\\') {
            if (!part.empty())
                out.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        out.push_back(part);
    return out;
}

bool pathOf(HKEY k, std::vector<std::string>& out)
{
    if (isRoot(k)) {
        // The root goes in as decimal text: 0x80000001 becomes "2147483649". walk turns it back
        // with stoul, and paths in the backing file start the same way.
        out = {std::to_string(reinterpret_cast<uintptr_t>(k))};
        return true;
    }
    auto it = reg().open.find(reinterpret_cast<uintptr_t>(k));
    if (it == reg().open.end())
        return false;
    out = it->second;
    return true;
}

Key* walk(const std::vector<std::string>& path, bool create)
{
    // operator[] makes a missing root on the spot, even when create is false, so a root can be
    // opened in an empty registry. The path must not be empty and must start with a decimal
    // number, or stoul throws.
    Key* k = &reg().roots[std::stoul(path[0])];
    for (size_t i = 1; i < path.size(); ++i) {
        std::string l = lower(path[i]);
        auto it = k->keys.find(l);
        if (it == k->keys.end()) {
            if (!create)
                return nullptr;
            // A new key keeps the spelling it was first made with; a later lookup in another case
            // finds this same key and does not rename it.
            Key nk;
            nk.name = path[i];
            it = k->keys.emplace(l, nk).first;
        }
        k = &it->second;
    }
    return k;
}

Key* keyOf(HKEY k)
{
    // Null comes back both for an unknown handle and for an open one whose key was deleted;
    // callers answer both with ERROR_INVALID_HANDLE.
    std::vector<std::string> p;
    return pathOf(k, p) ? walk(p, false) : nullptr;
}

// Fields of the backing file are hex; an empty one is "-" so that every
// field stays in its place (an empty value name is the key's default value).
std::string hex(const std::string& s)
{
    static const char* d = "0123456789abcdef";
    if (s.empty())
        return "-";
    std::string o;
    // The bytes must be unsigned: 0xE9 has to give the indexes 14 and 9, where a signed char could
    // give a negative one.
    for (unsigned char c : s) {
        o += d[c >> 4];
        o += d[c & 15];
    }
    return o;
}
std::string unhex(const std::string& s)
{
    if (s == "-")
        return "";
    // An empty string passes this test and yields empty data, which setRegistryFile relies on for
    // value lines that end after the type. Upper-case digits are refused below, as hex writes
    // lower case.
    if (s.size() % 2 != 0)
        throw std::runtime_error("bad hex");
    auto digit = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        throw std::runtime_error("bad hex");
    };
    std::string o;
    for (size_t i = 0; i < s.size(); i += 2)
        o += (char)(digit(s[i]) * 16 + digit(s[i + 1]));
    return o;
}

void writeKey(std::ostream& out, const Key& k, const std::string& path)
{
    for (auto& [n, v] : k.values)
        out << "V " << hex(path) << ' ' << hex(v.name) << ' ' << v.type << ' ' << hex(v.data) << '\n';
    // A key with values needs no line of its own, because loading a "V" line creates its path.
    // Without this "K" line a key that holds no values and no subkeys would be lost.
    if (k.values.empty())
        out << "K " << hex(path) << '\n';
    for (auto& [n, c] : k.keys)
        writeKey(out, c, path + "\\" + c.name);
}

// Writes the backing file, if any. A change that could not be written stays
// in memory, and the call that made it reports ERROR_WRITE_FAULT.
bool save()
{
    Registry& r = reg();
    if (r.file.empty())
        return true;
    // The whole text is built in memory first and handed over in one piece, so the cost of a small
    // change grows with the size of the registry.
    std::ostringstream out;
    out << "trx-registry 1\n";
    for (auto& [root, k] : r.roots)
        writeKey(out, k, std::to_string(root));
    return trx::paths::writeMachineFile(r.file, out.str());
}

LSTATUS fail(LSTATUS code)
{
    SetLastError((DWORD)code);
    return code;
}

}  // namespace
}  // namespace trxwin::detail

using namespace trxwin::detail;

namespace trxwin {

bool setRegistryFile(const std::string& path)
{
    Registry& r = reg();
    // An empty path detaches the file: the keys stay in memory, and later changes are no longer
    // written.
    if (path.empty()) {
        r.file.clear();
        return true;
    }
    std::ifstream f(path, std::ios::binary);
    // A file that cannot be opened is not an error. Its path is still taken, the keys in memory
    // stay, and the first change that gets saved creates it.
    if (f) {
        std::string line;
        if (!std::getline(f, line) || line != "trx-registry 1")
            return false;
        std::map<uintptr_t, Key> loaded;
        // walk works on the shared roots, so the old tree is set aside here and put back if a line
        // turns out bad. Open handles are left alone and resolve against the loaded tree.
        auto saved = r.roots;
        r.roots.clear();
        try {
            while (std::getline(f, line)) {
                std::istringstream ss(line);
                std::string kind, p;
                ss >> kind >> p;
                std::vector<std::string> parts = split(unhex(p));
                // The digit test keeps out signs and letters, and the length limit keeps stoul to
                // ten digits such as "2147483649". A blank line has no parts and fails the load as
                // well.
                if (parts.empty() || parts[0].find_first_not_of("0123456789") != std::string::npos ||
                    parts[0].size() > 10 || !isRoot(reinterpret_cast<HKEY>(std::stoul(parts[0]))))
                    throw std::runtime_error("bad key");
                Key* k = walk(parts, true);
                if (kind == "V") {
                    std::string n, d;
                    DWORD t = 0;
                    // Data may be missing: files of before wrote empty data as nothing.
                    if (!(ss >> n >> t))
                        throw std::runtime_error("bad value");
                    ss >> d;
                    Value v{unhex(n), t, unhex(d)};
                    // When two lines name the same value, ignoring case, the later one wins.
                    k->values[lower(v.name)] = v;
                } else if (kind != "K") {
                    throw std::runtime_error("bad line");
                }
            }
        } catch (const std::exception&) {
            r.roots = saved;
            return false;
        }
    }
    r.file = path;
    return true;
}

void clearRegistry()
{
    // The backing file and its name are left as they are. The next saved change then writes the
    // tree as it stands at that point, without the cleared keys.
    reg().roots.clear();
    reg().open.clear();
}

}  // namespace trxwin

LSTATUS RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD, REGSAM, PHKEY result)
{
    if (!result)
        return fail(ERROR_INVALID_PARAMETER);
    *result = nullptr;
    std::vector<std::string> path;
    if (!pathOf(key, path))
        return fail(ERROR_INVALID_HANDLE);
    // A null or empty subKey adds nothing to the path, so the call gives a second handle to the
    // same key.
    for (auto& p : split(subKey ? subKey : ""))
        path.push_back(p);
    if (!walk(path, false))
        return fail(ERROR_FILE_NOT_FOUND);
    uintptr_t h = reg().next;
    reg().next += 0x10;
    reg().open[h] = path;
    *result = reinterpret_cast<HKEY>(h);
    return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM, LPSECURITY_ATTRIBUTES, PHKEY result,
                       LPDWORD disposition)
{
    if (!result)
        return fail(ERROR_INVALID_PARAMETER);
    *result = nullptr;
    std::vector<std::string> path;
    if (!pathOf(key, path))
        return fail(ERROR_INVALID_HANDLE);
    for (auto& p : split(subKey ? subKey : ""))
        path.push_back(p);
    // This has to be asked before the creating walk, which would make the answer always yes. It
    // decides both whether to save and which disposition is reported.
    bool existed = walk(path, false) != nullptr;
    walk(path, true);
    // On a failed write the new key stays in memory, but the caller gets no handle and the result
    // remains null.
    if (!existed && !save())
        return fail(ERROR_WRITE_FAULT);
    if (disposition)
        *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    uintptr_t h = reg().next;
    reg().next += 0x10;
    reg().open[h] = path;
    *result = reinterpret_cast<HKEY>(h);
    return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key)
{
    if (isRoot(key))
        return ERROR_SUCCESS;
    // Erasing by handle makes a second close of the same handle fail with ERROR_INVALID_HANDLE.
    if (!reg().open.erase(reinterpret_cast<uintptr_t>(key)))
        return fail(ERROR_INVALID_HANDLE);
    return ERROR_SUCCESS;
}

LSTATUS RegQueryValueEx(HKEY key, LPCSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD size)
{
    Key* k = keyOf(key);
    if (!k)
        return fail(ERROR_INVALID_HANDLE);
    auto it = k->values.find(lower(valueName ? valueName : ""));
    if (it == k->values.end())
        return fail(ERROR_FILE_NOT_FOUND);
    const Value& v = it->second;
    if (type)
        *type = v.type;
    DWORD need = (DWORD)v.data.size();
    if (data) {
        if (!size)
            return fail(ERROR_INVALID_PARAMETER);
        // Nothing is copied into a buffer that is too small. For a 4-byte value and a size of 2,
        // size becomes 4 and the caller can try again; a null data pointer asks for the size
        // alone.
        if (*size < need) {
            *size = need;
            return fail(ERROR_MORE_DATA);
        }
        std::memcpy(data, v.data.data(), need);
    }
    if (size)
        *size = need;
    return ERROR_SUCCESS;
}

LSTATUS RegSetValueEx(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD size)
{
    Key* k = keyOf(key);
    if (!k)
        return fail(ERROR_INVALID_HANDLE);
    if (size && !data)
        return fail(ERROR_INVALID_PARAMETER);
    Value v;
    v.name = valueName ? valueName : "";
    v.type = type;
    // The bytes are stored as given, without checking them against the type or adding a terminator
    // to strings. Unlike a key, a value that is set again takes the new spelling of its name.
    v.data.assign(reinterpret_cast<const char*>(data), size);
    k->values[lower(v.name)] = v;
    return save() ? ERROR_SUCCESS : fail(ERROR_WRITE_FAULT);
}

LSTATUS RegDeleteValue(HKEY key, LPCSTR valueName)
{
    Key* k = keyOf(key);
    if (!k)
        return fail(ERROR_INVALID_HANDLE);
    if (!k->values.erase(lower(valueName ? valueName : "")))
        return fail(ERROR_FILE_NOT_FOUND);
    return save() ? ERROR_SUCCESS : fail(ERROR_WRITE_FAULT);
}

LSTATUS RegDeleteKey(HKEY key, LPCSTR subKey)
{
    std::vector<std::string> path;
    if (!pathOf(key, path))
        return fail(ERROR_INVALID_HANDLE);
    std::vector<std::string> sub = split(subKey ? subKey : "");
    // At least one name is required, so a key cannot delete itself and a root cannot be deleted.
    if (sub.empty())
        return fail(ERROR_INVALID_PARAMETER);
    for (size_t i = 0; i + 1 < sub.size(); ++i)
        path.push_back(sub[i]);
    Key* parent = walk(path, false);
    if (!parent)
        return fail(ERROR_FILE_NOT_FOUND);
    auto it = parent->keys.find(lower(sub.back()));
    if (it == parent->keys.end())
        return fail(ERROR_FILE_NOT_FOUND);
    // Subkeys must be deleted first; values go together with their key. Handles still open on the
    // key stay in the table until they are closed.
    if (!it->second.keys.empty())
        return fail(ERROR_ACCESS_DENIED);
    parent->keys.erase(it);
    return save() ? ERROR_SUCCESS : fail(ERROR_WRITE_FAULT);
}

LSTATUS RegEnumValue(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD, LPDWORD type, LPBYTE data,
                     LPDWORD dataSize)
{
    Key* k = keyOf(key);
    if (!k)
        return fail(ERROR_INVALID_HANDLE);
    // The normal end of an enumeration, so it is returned without fail and the last error stays
    // untouched.
    if (index >= k->values.size())
        return ERROR_NO_MORE_ITEMS;
    // The order is that of the lower-case names, and the index counts from the start on each call.
    // Adding or deleting values between calls therefore shifts what an index means.
    auto it = std::next(k->values.begin(), (long)index);
    const Value& v = it->second;
    if (name && nameSize) {
        // The size must leave room for the terminator: "Path" needs 5, and 4 is written back as
        // the length without it.
        if (*nameSize <= v.name.size())
            return fail(ERROR_MORE_DATA);
        std::memcpy(name, v.name.c_str(), v.name.size() + 1);
        *nameSize = (DWORD)v.name.size();
    }
    if (type)
        *type = v.type;
    if (dataSize) {
        if (data) {
            if (*dataSize < v.data.size())
                return fail(ERROR_MORE_DATA);
            std::memcpy(data, v.data.data(), v.data.size());
        }
        *dataSize = (DWORD)v.data.size();
    }
    return ERROR_SUCCESS;
}

LSTATUS RegEnumKeyEx(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD, LPSTR, LPDWORD, void*)
{
    Key* k = keyOf(key);
    if (!k)
        return fail(ERROR_INVALID_HANDLE);
    if (index >= k->keys.size())
        return ERROR_NO_MORE_ITEMS;
    const Key& c = std::next(k->keys.begin(), (long)index)->second;
    // The name buffer is required here, unlike in RegEnumValue, and must be longer than the name
    // by at least the terminator.
    if (!name || !nameSize || *nameSize <= c.name.size())
        return fail(ERROR_MORE_DATA);
    std::memcpy(name, c.name.c_str(), c.name.size() + 1);
    *nameSize = (DWORD)c.name.size();
    return ERROR_SUCCESS;
}
