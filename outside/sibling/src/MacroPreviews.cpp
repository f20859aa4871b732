// MacroPreviews.cpp - the sibling's preview pictures of macro files.
#include "MacroPreviews.h"

#include <windows.h>

#include <trx_paths.h>
#include <trx_win_gdi.h>

namespace {

std::vector<trx::sibling::PreviewRequest>& requests()
{
    // The list is created on first use and never deleted, so it stays usable even while other
    // static objects are being destroyed at exit.
    static auto* list = new std::vector<trx::sibling::PreviewRequest>;
    return *list;
}

Trx_String withExtension(const Trx_String& file, const Trx_String& extension)
{
    const std::string& path = file.str();
    size_t slash = path.find_last_of("\\/");
    size_t dot = path.find_last_of('.');
    // A dot counts as the start of an extension only after the last slash. With "bmp",
    // "C:\a.b\part" becomes "C:\a.b\part.bmp" and not "C:\a.bmp".
    std::string stem =
        (dot != std::string::npos && (slash == std::string::npos || dot > slash)) ? path.substr(0, dot) : path;
    return Trx_String(stem + "." + extension.str());
}

// A framed face whose colour follows the file's name, so previews of
// different macros tell apart.
HBITMAP drawPreview(int width, int height, const Trx_String& file)
{
    // This is the FNV-1a hash. The cast to unsigned char keeps characters above 127 from being
    // sign-extended into the upper bits.
    unsigned hash = 2166136261u;
    for (char c : file.str())
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    HDC screen = ::GetDC(nullptr);
    // The bitmap is made for the screen's DC, because a fresh memory DC holds a monochrome one and
    // would give a picture without colour.
    HBITMAP picture = ::CreateCompatibleBitmap(screen, width, height);
    HDC dc = ::CreateCompatibleDC(screen);
    HGDIOBJ old = ::SelectObject(dc, picture);
    RECT all{0, 0, width, height};
    // Each channel takes seven bits of the hash on top of 128, so it lies between 128 and 255 and
    // the face stays light against the black frame.
    HBRUSH face = ::CreateSolidBrush(RGB(128 + (hash & 0x7F), 128 + ((hash >> 8) & 0x7F), 128 + ((hash >> 16) & 0x7F)));
    HBRUSH frame = ::CreateSolidBrush(RGB(0, 0, 0));
    ::FillRect(dc, &all, face);
    ::FrameRect(dc, &all, frame);
    ::DeleteObject(face);
    ::DeleteObject(frame);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
    // The caller owns the bitmap and must delete it.
    return picture;
}

}  // namespace

bool CreatePreviewBMPs(int width, int height, const Trx_StringArray& files, const Trx_String& extension)
{
    trx::sibling::PreviewRequest request{width, height, {}, extension.str()};
    for (int i = 0; i < files.logicalLength; ++i)
        request.files.push_back(files[i].str());
    // The request is recorded before the size is checked, so refused calls are listed as well.
    requests().push_back(request);
    if (width <= 0 || height <= 0)
        return files.logicalLength == 0;
    bool allMade = true;
    for (int i = 0; i < files.logicalLength; ++i) {
        std::optional<std::string> target = trx::paths::toMachine(withExtension(files[i], extension).str());
        HBITMAP picture = drawPreview(width, height, files[i]);
        // allMade stands last so that saving is still tried after an earlier file has failed;
        // placed first, it would skip the remaining files.
        allMade = target.has_value() && trxwin::saveBitmap(picture, *target) && allMade;
        ::DeleteObject(picture);
    }
    return allMade;
}

namespace trx::sibling {

// The reference is to the live list: later requests show up in it, and clearPreviewRequests
// empties it.
const std::vector<PreviewRequest>& previewRequests()
{
    return requests();
}

void clearPreviewRequests()
{
    requests().clear();
}

}  // namespace trx::sibling
