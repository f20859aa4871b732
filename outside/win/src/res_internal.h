// Resources read from resource scripts, shared by the loader and the dialog manager.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace trxwin::detail {

struct DialogItem {
    std::string className;
    std::string text;
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
};

struct DialogTemplate {
    DWORD style = WS_POPUP | WS_BORDER | WS_SYSMENU;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    std::string caption;
    std::string className;
    std::string fontName;
    int fontSize = 8;
    std::vector<DialogItem> items;
};

struct ResourceEntry {
    int type = 0;  // RT_ number
    std::string key;
    DialogTemplate dialog;
    std::string file;  // path of a bitmap, icon or cursor file
    std::string text;  // a string table entry
    HINSTANCE owner = nullptr;
};

// The resource of an instance by type and name (integer or string), or null.
const ResourceEntry* findResource(HINSTANCE inst, LPCSTR name, LPCSTR type);
// A printable name of a resource name ("#123" or the text).
std::string resourceKey(LPCSTR name);

// Builds a dialog from a template: the window, its controls, WM_INITDIALOG.
// A modal dialog takes its first focus when it is shown, as its loop goes idle.
HWND createDialogFromTemplate(HINSTANCE inst, const DialogTemplate& tmpl, HWND parent, DLGPROC proc, LPARAM init,
                              const std::string& name, bool modal = false);

// Loads a BMP file into a new bitmap handle; null when it is not a readable BMP.
HBITMAP loadBitmapFile(const std::string& path);

}  // namespace trxwin::detail
