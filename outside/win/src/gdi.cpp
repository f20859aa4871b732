// GDI: bitmaps (BMP files), fonts, brushes, pens, icons, image lists and
// device contexts that draw into pixel buffers. Text is measured by the rule
// in trx_win_user.h.
#include "res_internal.h"
#include "win_internal.h"

#include <commctrl.h>
#include <trx_paths.h>
#include <trx_win_gdi.h>
#include <trx_win_user.h>

#include <cstdio>
#include <fstream>
#include <unordered_map>
#include <variant>

namespace trxwin::detail {
namespace {

// Keeps each GDI object as an entry in one table, keyed by a number that doubles as its handle,
// and draws by writing colours into the pixels of the bitmap a device context holds. New objects
// enter through make and are found with get, which answers null for an unknown handle or one of
// another kind. SelectObject stores handles in a context's slots through hold, whose counts stop
// DeleteObject from removing an object in use. Lines, frames and text go through plot, which clips
// and applies the raster mode; fills and block copies write to the bitmap directly. Handles are
// keys and must not be dereferenced.
struct Bitmap {
    int width = 0, height = 0;
    int bpp = 32;
    std::vector<COLORREF> px;  // row-major, top row first
    // Does no range check; callers clip first. The cast makes the product a size_t, so large
    // bitmaps do not overflow int.
    COLORREF& at(int x, int y) { return px[(size_t)y * width + x]; }
};
struct Font {
    LOGFONT lf{};
};
struct Brush {
    COLORREF color = 0;
    bool hollow = false;
};
struct Pen {
    int style = PS_SOLID, width = 1;
    COLORREF color = 0;
};
struct Icon {
    int width = 32, height = 32;
    std::string file;
    HBITMAP color = nullptr;
};
struct ImageList {
    int cx = 16, cy = 16;
    UINT flags = 0;
    std::vector<HBITMAP> images;
};
struct DC {
    HWND hwnd = nullptr;
    bool memory = false;
    // The slots from here to pen are written through hold, because a plain assignment would leave
    // the counts in Gdi::selections wrong.
    HBITMAP bitmap = nullptr;
    HBITMAP own = nullptr;  // the 1x1 bitmap a memory DC starts with, or a window surface
    HFONT font = nullptr;
    HBRUSH brush = nullptr;
    HPEN pen = nullptr;
    COLORREF text = 0, bk = RGB(255, 255, 255);
    int bkMode = OPAQUE, rop2 = R2_COPYPEN;
    POINT pos{0, 0};
};

using Object = std::variant<Bitmap, Font, Brush, Pen, Icon, ImageList, DC>;

struct Gdi {
    std::unordered_map<uintptr_t, Object> objects;
    // How many device contexts hold each object, so that deleting one needs
    // no search through the live objects.
    std::unordered_map<uintptr_t, int> selections;
    // Moves up by 0x10 for each object and never goes back, so a deleted object's handle is not
    // given out again and a stale one finds nothing.
    uintptr_t next = 0x20000;
    // Objects DeleteObject must leave alone: those of GetStockObject under their own index and the
    // brushes of GetSysColorBrush under 1000 plus the colour index.
    std::map<int, uintptr_t> stock;
};

Gdi& gdi()
{
    // Allocated once and not destroyed, so the table can still be used while other static objects
    // are torn down at exit.
    static Gdi* g = new Gdi;
    return *g;
}

// The pointer refers to the entry inside the table. An unordered_map keeps references to its
// elements valid when it grows, so the pointer survives later make calls, but not the erasure of
// that object.
template <class T>
T* get(const void* h)
{
    auto& o = gdi().objects;
    auto it = o.find(reinterpret_cast<uintptr_t>(h));
    return it == o.end() ? nullptr : std::get_if<T>(&it->second);
}

template <class H, class T>
H make(T&& value)
{
    Gdi& g = gdi();
    uintptr_t key = g.next;
    g.next += 0x10;
    g.objects.emplace(key, Object(std::forward<T>(value)));
    return reinterpret_cast<H>(key);
}

// Puts obj into one of a device context's slots, counting who holds what.
template <class H>
void hold(H& slot, HGDIOBJ obj)
{
    auto& sel = gdi().selections;
    // Drops the old holder before counting the new one. The entry is erased at zero because
    // DeleteObject tests whether a key is present, not its count.
    if (slot) {
        auto it = sel.find(reinterpret_cast<uintptr_t>(slot));
        if (it != sel.end() && --it->second == 0)
            sel.erase(it);
    }
    slot = static_cast<H>(obj);
    if (slot)
        ++sel[reinterpret_cast<uintptr_t>(slot)];
}

bool isStock(const void* h)
{
    for (auto& [k, v] : gdi().stock)
        if (v == reinterpret_cast<uintptr_t>(h))
            return true;
    return false;
}

HBITMAP makeBitmap(int w, int h, int bpp, COLORREF fill = 0)
{
    Bitmap b;
    // Negative sizes become 0, which gives an empty bitmap with a live handle; drawing into it
    // clips everything away.
    b.width = std::max(0, w);
    b.height = std::max(0, h);
    b.bpp = bpp;
    b.px.assign((size_t)b.width * b.height, fill);
    return make<HBITMAP>(std::move(b));
}

Bitmap* targetOf(HDC dc)
{
    DC* d = get<DC>(dc);
    return d ? get<Bitmap>(d->bitmap) : nullptr;
}

uint16_t rd16(const std::string& s, size_t o)
{
    // The casts to unsigned char keep bytes of 0x80 and up from being sign-extended and spoiling
    // the upper half. The caller makes sure that o + 1 lies inside the string.
    return (uint16_t)((unsigned char)s[o] | ((unsigned char)s[o + 1] << 8));
}
uint32_t rd32(const std::string& s, size_t o)
{
    return rd16(s, o) | ((uint32_t)rd16(s, o + 2) << 16);
}

// Combines destination, source and pattern for one pixel. Inverted results are masked to 24 bits,
// since a set top byte would make comparisons with 0xFFFFFF, such as the white test for one-bit
// targets, fail. An unlisted code acts as SRCCOPY.
COLORREF rop3(DWORD rop, COLORREF d, COLORREF s, COLORREF p)
{
    switch (rop) {
        case SRCCOPY:
            return s;
        case SRCPAINT:
            return s | d;
        case SRCAND:
            return s & d;
        case SRCINVERT:
            return (s ^ d) & 0xFFFFFF;
        case SRCERASE:
            return s & (~d & 0xFFFFFF);
        case NOTSRCCOPY:
            return ~s & 0xFFFFFF;
        case NOTSRCERASE:
            return ~(s | d) & 0xFFFFFF;
        case MERGECOPY:
            return s & p;
        case MERGEPAINT:
            return (~s & 0xFFFFFF) | d;
        case PATCOPY:
            return p;
        case PATPAINT:
            return p | (~s & 0xFFFFFF) | d;
        case PATINVERT:
            return (p ^ d) & 0xFFFFFF;
        case DSTINVERT:
            return ~d & 0xFFFFFF;
        case BLACKNESS:
            return 0;
        case WHITENESS:
            return 0xFFFFFF;
        default:
            return s;
    }
}

void plot(HDC dc, int x, int y, COLORREF c)
{
    Bitmap* b = targetOf(dc);
    // Clipping is done here for each pixel, so lines, frames and text may run past the edges of
    // the bitmap.
    if (!b || x < 0 || y < 0 || x >= b->width || y >= b->height)
        return;
    DC* d = get<DC>(dc);
    COLORREF& t = b->at(x, y);
    switch (d->rop2) {
        case R2_NOT:
            t = ~t & 0xFFFFFF;
            break;
        case R2_XORPEN:
            t = (t ^ c) & 0xFFFFFF;
            break;
        case R2_BLACK:
            t = 0;
            break;
        case R2_WHITE:
            t = 0xFFFFFF;
            break;
        default:
            t = c;
    }
    // On a one-bit bitmap everything but pure white becomes black, after the raster mode has been
    // applied.
    if (b->bpp == 1)
        t = (t == 0xFFFFFF) ? 0xFFFFFF : 0;
}

}  // namespace

HBITMAP loadBitmapFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    if (!f)
        return nullptr;
    std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // 54 bytes is the 14-byte file header plus the 40-byte info header, so the fixed offsets read
    // below are inside the string.
    if (s.size() < 54 || s[0] != 'B' || s[1] != 'M')
        return nullptr;
    uint32_t off = rd32(s, 10), hsize = rd32(s, 14);
    if (hsize < 40 || 14 + hsize > s.size())
        return nullptr;
    int32_t w = (int32_t)rd32(s, 18), h = (int32_t)rd32(s, 22);
    int bpp = rd16(s, 28);
    uint32_t comp = rd32(s, 30), used = rd32(s, 46);
    // Only uncompressed files are accepted, and both sides are held to 20000 pixels, which bounds
    // the size calculations and the pixel allocation that follow. A negative height is valid and
    // marks a file stored top row first.
    if (w <= 0 || h == 0 || w > 20000 || std::abs(h) > 20000 || comp != BI_RGB)
        return nullptr;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
        return nullptr;
    bool topDown = h < 0;
    int H = std::abs(h);
    std::vector<COLORREF> pal;
    if (bpp <= 8) {
        // A used count of 0 means the full palette for the depth, such as 16 entries for 4 bits.
        // The palette starts right after the info header, whose length comes from the file.
        size_t n = used ? used : (1u << bpp);
        size_t po = 14 + hsize;
        if (po + n * 4 > s.size())
            return nullptr;
        for (size_t i = 0; i < n; ++i)
            pal.push_back(
                RGB((unsigned char)s[po + i * 4 + 2], (unsigned char)s[po + i * 4 + 1], (unsigned char)s[po + i * 4]));
    }
    // File rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, rounded up to 256, so 32
    // bytes.
    size_t stride = (((size_t)w * bpp + 31) / 32) * 4;
    if (off + stride * H > s.size())
        return nullptr;
    Bitmap b;
    b.width = w;
    b.height = H;
    // The pixels are stored as full colours whatever the file's depth; bpp records only whether
    // the bitmap counts as monochrome.
    b.bpp = bpp == 1 ? 1 : 32;
    b.px.resize((size_t)w * H);
    for (int row = 0; row < H; ++row) {
        size_t ro = off + stride * (size_t)row;
        // Files normally store the bottom row first while px starts with the top one, so the row
        // is flipped unless the height was negative.
        int y = topDown ? row : H - 1 - row;
        for (int x = 0; x < w; ++x) {
            COLORREF c = 0;
            if (bpp == 24 || bpp == 32) {
                size_t o = ro + (size_t)x * (bpp / 8);
                c = RGB((unsigned char)s[o + 2], (unsigned char)s[o + 1], (unsigned char)s[o]);
            } else {
                size_t bit = (size_t)x * bpp;
                unsigned char byte = (unsigned char)s[ro + bit / 8];
                // The leftmost pixel sits in the high bits. For 4 bits and x = 3, bit is 12, so
                // byte 1 is read with a shift of 8 - 4 - 4 = 0, giving its low half. An index past
                // the palette becomes black.
                unsigned idx = (byte >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
                c = idx < pal.size() ? pal[idx] : 0;
            }
            b.at(x, y) = c;
        }
    }
    return make<HBITMAP>(std::move(b));
}

}  // namespace trxwin::detail

using namespace trxwin::detail;

namespace trxwin {

// Writes a 24-bit file with the bottom row first, whatever the bitmap's own depth. Header fields
// not set below stay 0 from the initial fill, which also supplies the row padding and marks the
// data as uncompressed.
bool saveBitmap(HBITMAP bmp, const std::string& path)
{
    Bitmap* b = get<Bitmap>(bmp);
    if (!b)
        return false;
    size_t stride = (((size_t)b->width * 24 + 31) / 32) * 4;
    size_t size = 54 + stride * b->height;
    std::string out(size, '\0');
    auto w16 = [&](size_t o, uint16_t v) {
        out[o] = (char)(v & 0xFF);
        out[o + 1] = (char)(v >> 8);
    };
    auto w32 = [&](size_t o, uint32_t v) {
        w16(o, (uint16_t)(v & 0xFFFF));
        w16(o + 2, (uint16_t)(v >> 16));
    };
    out[0] = 'B';
    out[1] = 'M';
    w32(2, (uint32_t)size);
    w32(10, 54);
    w32(14, 40);
    w32(18, (uint32_t)b->width);
    w32(22, (uint32_t)b->height);
    w16(26, 1);
    w16(28, 24);
    w32(34, (uint32_t)(stride * b->height));
    for (int y = 0; y < b->height; ++y) {
        size_t ro = 54 + stride * (size_t)(b->height - 1 - y);
        for (int x = 0; x < b->width; ++x) {
            COLORREF c = b->at(x, y);
            out[ro + x * 3] = (char)GetBValue(c);
            out[ro + x * 3 + 1] = (char)GetGValue(c);
            out[ro + x * 3 + 2] = (char)GetRValue(c);
        }
    }
    return trx::paths::writeMachineFile(path, out);
}

COLORREF bitmapPixel(HBITMAP bmp, int x, int y)
{
    Bitmap* b = get<Bitmap>(bmp);
    if (!b || x < 0 || y < 0 || x >= b->width || y >= b->height)
        return 0;
    return b->at(x, y);
}

HBITMAP selectedBitmap(HDC dc)
{
    DC* d = get<DC>(dc);
    return d ? d->bitmap : nullptr;
}

std::string iconSource(HICON icon)
{
    Icon* i = get<Icon>(icon);
    return i ? i->file : std::string();
}

// Measures by a fixed rule: the height is the font's absolute lfHeight, or 16 without one, and
// each byte is half of that wide, rounded up. "ab\r\ncde" at height 16 has 2 lines and a longest
// run of 3, so 24 by 32. Empty text is 0 wide and still one line high.
SIZE textExtent(HFONT font, const std::string& text)
{
    int h = 16;
    if (Font* f = get<Font>(font))
        if (f->lf.lfHeight)
            h = std::abs(f->lf.lfHeight);
    int cw = (h + 1) / 2;
    int lines = 1;
    size_t longest = 0, cur = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            longest = std::max(longest, cur);
            cur = 0;
        } else if (c != '\r') {
            ++cur;
        }
    }
    longest = std::max(longest, cur);
    return SIZE{(LONG)(longest * cw), (LONG)(lines * h)};
}

}  // namespace trxwin

// ---- objects ---------------------------------------------------------------------
BOOL DeleteObject(HGDIOBJ obj)
{
    auto& o = gdi().objects;
    auto it = o.find(reinterpret_cast<uintptr_t>(obj));
    // Device contexts are refused, because DeleteDC has to release their slots and their own
    // bitmap.
    if (it == o.end() || std::holds_alternative<DC>(it->second))
        return FALSE;
    // Reports success yet keeps the object, since stock handles are cached and shared by later
    // callers.
    if (isStock(obj))
        return TRUE;
    // An object selected into a device context stays until it is deselected.
    if (gdi().selections.count(reinterpret_cast<uintptr_t>(obj)))
        return FALSE;
    o.erase(it);
    return TRUE;
}

DWORD GetObjectType(HGDIOBJ obj)
{
    auto& o = gdi().objects;
    auto it = o.find(reinterpret_cast<uintptr_t>(obj));
    if (it == o.end())
        return 0;
    // The numbers are the positions of the types in the Object variant; adding or moving a type
    // there means changing these cases too.
    switch (it->second.index()) {
        case 0:
            return OBJ_BITMAP;
        case 1:
            return OBJ_FONT;
        case 2:
            return OBJ_BRUSH;
        case 3:
            return OBJ_PEN;
        case 6:
            return std::get<DC>(it->second).memory ? OBJ_MEMDC : OBJ_DC;
        default:
            return 0;
    }
}

int GetObject(HGDIOBJ obj, int size, LPVOID out)
{
    if (Bitmap* b = get<Bitmap>(obj)) {
        if (!out)
            return (int)sizeof(BITMAP);
        if (size < (int)sizeof(BITMAP))
            return 0;
        // Rows are reported padded to 2 bytes: a one-bit bitmap 10 wide gives 2 bytes, a 32-bit
        // one gives 40. The bits pointer is null because the pixels are not exposed.
        BITMAP bm{0, b->width, b->height, ((b->width * b->bpp + 15) / 16) * 2, 1, (WORD)b->bpp, nullptr};
        std::memcpy(out, &bm, sizeof bm);
        return (int)sizeof(BITMAP);
    }
    if (Font* f = get<Font>(obj)) {
        if (!out)
            return (int)sizeof(LOGFONT);
        if (size < (int)sizeof(LOGFONT))
            return 0;
        std::memcpy(out, &f->lf, sizeof(LOGFONT));
        return (int)sizeof(LOGFONT);
    }
    if (Brush* b = get<Brush>(obj)) {
        if (!out)
            return (int)sizeof(LOGBRUSH);
        if (size < (int)sizeof(LOGBRUSH))
            return 0;
        LOGBRUSH lb{(UINT)(b->hollow ? BS_NULL : BS_SOLID), b->color, 0};
        std::memcpy(out, &lb, sizeof lb);
        return (int)sizeof(LOGBRUSH);
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
}

HGDIOBJ GetStockObject(int which)
{
    Gdi& g = gdi();
    // Objects are made on first request and then shared, so asking again for the same index gives
    // the same handle.
    auto it = g.stock.find(which);
    if (it != g.stock.end())
        return reinterpret_cast<HGDIOBJ>(it->second);
    HGDIOBJ h = nullptr;
    switch (which) {
        case WHITE_BRUSH:
            h = CreateSolidBrush(RGB(255, 255, 255));
            break;
        case LTGRAY_BRUSH:
            h = CreateSolidBrush(RGB(192, 192, 192));
            break;
        case GRAY_BRUSH:
            h = CreateSolidBrush(RGB(128, 128, 128));
            break;
        case DKGRAY_BRUSH:
            h = CreateSolidBrush(RGB(64, 64, 64));
            break;
        case BLACK_BRUSH:
            h = CreateSolidBrush(0);
            break;
        case NULL_BRUSH:
            h = make<HBRUSH>(Brush{0, true});
            break;
        case WHITE_PEN:
            h = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
            break;
        case BLACK_PEN:
            h = CreatePen(PS_SOLID, 1, 0);
            break;
        case NULL_PEN:
            h = CreatePen(PS_NULL, 1, 0);
            break;
        case ANSI_VAR_FONT:
        case SYSTEM_FONT:
        case DEFAULT_GUI_FONT:
            h = CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "MS Shell Dlg");
            break;
        default:
            return nullptr;
    }
    g.stock[which] = reinterpret_cast<uintptr_t>(h);
    return h;
}

HBITMAP CreateBitmap(int width, int height, UINT, UINT bitsPerPixel, const void* bits)
{
    if (width < 0 || height < 0)
        return nullptr;
    HBITMAP h = makeBitmap(width, height, bitsPerPixel == 1 ? 1 : 32);
    if (bits) {
        Bitmap* b = get<Bitmap>(h);
        const unsigned char* p = static_cast<const unsigned char*>(bits);
        if (bitsPerPixel == 1) {
            // Monochrome input has rows padded to 2 bytes with the leftmost pixel in the top bit:
            // at width 10 the stride is 2, and x = 9 is read from byte 1 with a shift of 6.
            size_t stride = (((size_t)width + 15) / 16) * 2;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    b->at(x, y) = (p[y * stride + x / 8] >> (7 - x % 8)) & 1 ? 0xFFFFFF : 0;
        } else if (bitsPerPixel == 32) {
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    // Input of 32 bits is blue, green, red and an unused byte, while a COLORREF
                    // has red lowest, hence the reversed order.
                    const unsigned char* q = p + ((size_t)y * width + x) * 4;
                    b->at(x, y) = RGB(q[2], q[1], q[0]);
                }
        }
    }
    return h;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height)
{
    if (width < 0 || height < 0)
        return nullptr;
    return makeBitmap(width, height, 32);
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT, void** bits, HANDLE, DWORD)
{
    if (!info)
        return nullptr;
    if (bits)
        *bits = nullptr;
    return makeBitmap(info->bmiHeader.biWidth, std::abs(info->bmiHeader.biHeight),
                      info->bmiHeader.biBitCount == 1 ? 1 : 32);
}

int GetDIBits(HDC, HBITMAP bmp, UINT, UINT lines, LPVOID bits, BITMAPINFO* info, UINT)
{
    Bitmap* b = get<Bitmap>(bmp);
    if (!b || !info)
        return 0;
    // The header is filled in for 32-bit uncompressed rows before the test for bits, so a call
    // with null bits learns the format and the height. The buffer of the second call must hold
    // width * 4 bytes for each row asked for.
    info->bmiHeader.biWidth = b->width;
    info->bmiHeader.biHeight = b->height;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = 32;
    info->bmiHeader.biCompression = BI_RGB;
    if (!bits)
        return b->height;
    auto* out = static_cast<unsigned char*>(bits);
    UINT n = std::min<UINT>(lines, (UINT)b->height);
    for (UINT row = 0; row < n; ++row)
        for (int x = 0; x < b->width; ++x) {
            // Row 0 of the output is the bottom row, to agree with the positive height reported in
            // the header.
            COLORREF c = b->at(x, b->height - 1 - (int)row);
            unsigned char* q = out + ((size_t)row * b->width + x) * 4;
            q[0] = GetBValue(c);
            q[1] = GetGValue(c);
            q[2] = GetRValue(c);
            q[3] = 0;
        }
    return (int)n;
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, LPCSTR faceName)
{
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = (BYTE)italic;
    lf.lfUnderline = (BYTE)underline;
    lf.lfStrikeOut = (BYTE)strikeOut;
    lf.lfCharSet = (BYTE)charSet;
    lf.lfOutPrecision = (BYTE)outPrecision;
    lf.lfClipPrecision = (BYTE)clipPrecision;
    lf.lfQuality = (BYTE)quality;
    lf.lfPitchAndFamily = (BYTE)pitchAndFamily;
    if (faceName)
        std::snprintf(lf.lfFaceName, LF_FACESIZE, "%s", faceName);
    return CreateFontIndirect(&lf);
}

HFONT CreateFontIndirect(const LOGFONT* lf)
{
    if (!lf)
        return nullptr;
    Font f;
    f.lf = *lf;
    return make<HFONT>(std::move(f));
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    return make<HBRUSH>(Brush{color & 0xFFFFFF, false});
}
HBRUSH CreateBrushIndirect(const LOGBRUSH* lb)
{
    if (!lb)
        return nullptr;
    return make<HBRUSH>(Brush{lb->lbColor, lb->lbStyle == BS_NULL});
}
HPEN CreatePen(int style, int width, COLORREF color)
{
    return make<HPEN>(Pen{style, width, color});
}

DWORD GetSysColor(int index)
{
    switch (index) {
        case COLOR_WINDOW:
            return RGB(255, 255, 255);
        case COLOR_WINDOWTEXT:
        case COLOR_BTNTEXT:
            return 0;
        case COLOR_BTNFACE:
            return RGB(240, 240, 240);
        case COLOR_BTNSHADOW:
            return RGB(160, 160, 160);
        case COLOR_BTNHIGHLIGHT:
            return RGB(255, 255, 255);
        case COLOR_3DDKSHADOW:
            return RGB(105, 105, 105);
        case COLOR_3DLIGHT:
            return RGB(227, 227, 227);
        case COLOR_HIGHLIGHT:
            return RGB(0, 120, 215);
        case COLOR_HIGHLIGHTTEXT:
            return RGB(255, 255, 255);
        case COLOR_GRAYTEXT:
            return RGB(109, 109, 109);
        case COLOR_INFOBK:
            return RGB(255, 255, 225);
        default:
            return RGB(192, 192, 192);
    }
}

HBRUSH GetSysColorBrush(int index)
{
    static auto* brushes = new std::map<int, HBRUSH>;
    auto it = brushes->find(index);
    if (it != brushes->end())
        return it->second;
    HBRUSH b = CreateSolidBrush(GetSysColor(index));
    // Entered as a stock object so that DeleteObject leaves it alone; otherwise the cached handle
    // could go stale. The offset of 1000 keeps colour indexes apart from those of GetStockObject.
    gdi().stock[1000 + index] = reinterpret_cast<uintptr_t>(b);
    (*brushes)[index] = b;
    return b;
}

int GetSystemMetrics(int index)
{
    switch (index) {
        case SM_CXSCREEN:
            // The 1920 by 1080 screen is also written out in GetDC and GetDeviceCaps; change all
            // three together.
            return 1920;
        case SM_CYSCREEN:
            return 1080;
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
            return 17;
        case SM_CYCAPTION:
            return 20;
        case SM_CXBORDER:
        case SM_CYBORDER:
            return 1;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME:
            return 3;
        case SM_CXFRAME:
        case SM_CYFRAME:
            return 4;
        case SM_CXICON:
        case SM_CYICON:
            return 32;
        case SM_CXSMICON:
        case SM_CYSMICON:
            return 16;
        default:
            return 0;
    }
}

// ---- icons and images --------------------------------------------------------------
namespace {
HICON loadIconFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    if (!f)
        return nullptr;
    std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // 22 bytes is the 6-byte file header plus one 16-byte directory entry. The header must carry
    // type 1 and at least one image; only the first entry is looked at.
    if (s.size() < 22 || rd16(s, 0) != 0 || rd16(s, 2) != 1 || rd16(s, 4) == 0)
        return nullptr;
    Icon i;
    // The size is stored in one byte, where 0 stands for 256.
    i.width = (unsigned char)s[6] ? (unsigned char)s[6] : 256;
    i.height = (unsigned char)s[7] ? (unsigned char)s[7] : 256;
    i.file = path;
    return make<HICON>(std::move(i));
}
}  // namespace

HICON LoadIcon(HINSTANCE inst, LPCSTR name)
{
    if (!inst && IS_INTRESOURCE(name))
        return make<HICON>(Icon{32, 32, "", nullptr});
    const ResourceEntry* e = findResource(inst, name, RT_ICON);
    if (!e) {
        SetLastError(ERROR_RESOURCE_NOT_FOUND);
        return nullptr;
    }
    HICON i = loadIconFile(e->file);
    // If the file cannot be read, a 32 by 32 icon still carries its path, so iconSource can name
    // it.
    if (!i)
        i = make<HICON>(Icon{32, 32, e->file, nullptr});
    return i;
}

namespace trxwin::detail {
std::map<HCURSOR, int>& cursorIds()
{
    static auto* ids = new std::map<HCURSOR, int>;
    return *ids;
}
}  // namespace trxwin::detail

HCURSOR LoadCursor(HINSTANCE, LPCSTR name)
{
    static auto* cursors = new std::map<uintptr_t, HCURSOR>;
    uintptr_t key = reinterpret_cast<uintptr_t>(name);
    auto it = cursors->find(key);
    if (it != cursors->end())
        return it->second;
    HCURSOR c = make<HCURSOR>(Icon{32, 32, "cursor:" + std::to_string(key), nullptr});
    (*cursors)[key] = c;
    // Remembers the number of a cursor loaded by ordinal; one loaded by a string name gets 0.
    cursorIds()[c] = IS_INTRESOURCE(name) ? (int)key : 0;
    return c;
}

HANDLE LoadImage(HINSTANCE inst, LPCSTR name, UINT type, int, int, UINT flags)
{
    if (!name)
        return nullptr;
    if (flags & LR_LOADFROMFILE) {
        // Windows paths go through the path service like every other file read;
        // a path no mount covers is taken as a machine path.
        std::string path = trx::paths::toMachine(name).value_or(name);
        // Runs on both outcomes of toMachine, so a path taken as it stands also ends up with
        // forward slashes.
        for (char& c : path)
            if (c == '\\')
                c = '/';
        if (type == IMAGE_BITMAP)
            return loadBitmapFile(path);
        if (type == IMAGE_ICON || type == IMAGE_CURSOR)
            return loadIconFile(path);
        return nullptr;
    }
    if (type == IMAGE_BITMAP)
        return LoadBitmap(inst, name);
    if (type == IMAGE_ICON)
        return LoadIcon(inst, name);
    if (type == IMAGE_CURSOR)
        return LoadCursor(inst, name);
    return nullptr;
}

BOOL DestroyIcon(HICON icon)
{
    if (!get<Icon>(icon))
        return FALSE;
    gdi().objects.erase(reinterpret_cast<uintptr_t>(icon));
    return TRUE;
}
BOOL DestroyCursor(HCURSOR)
{
    // Nothing is freed, because LoadCursor caches its handles and gives the same one to later
    // callers.
    return TRUE;
}

HICON CreateIconIndirect(ICONINFO* info)
{
    Icon i;
    if (info)
        if (Bitmap* b = get<Bitmap>(info->hbmColor)) {
            i.width = b->width;
            i.height = b->height;
        }
    return make<HICON>(std::move(i));
}

// Makes two new bitmaps of the icon's size on each successful call, and the caller has to delete
// them. They are blank: the size is what they carry. The hot spot is the middle, 16 and 16 for a
// 32 by 32 icon.
BOOL GetIconInfo(HICON icon, ICONINFO* info)
{
    Icon* i = get<Icon>(icon);
    if (!i || !info)
        return FALSE;
    *info = ICONINFO{TRUE, (DWORD)i->width / 2, (DWORD)i->height / 2, makeBitmap(i->width, i->height, 1),
                     makeBitmap(i->width, i->height, 32)};
    return TRUE;
}

BOOL DrawIcon(HDC dc, int, int, HICON icon)
{
    return get<DC>(dc) && get<Icon>(icon);
}

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int)
{
    ImageList l;
    l.cx = cx;
    l.cy = cy;
    l.flags = flags;
    return make<HIMAGELIST>(std::move(l));
}
BOOL ImageList_Destroy(HIMAGELIST list)
{
    ImageList* l = get<ImageList>(list);
    if (!l)
        return FALSE;
    // The cells are bitmaps the list made for itself, so they go with it. They are erased before
    // the list's own entry, since l points into that entry.
    for (HBITMAP b : l->images)
        gdi().objects.erase(reinterpret_cast<uintptr_t>(b));
    gdi().objects.erase(reinterpret_cast<uintptr_t>(list));
    return TRUE;
}
// Copies the pixels into new bitmaps, so the caller still owns the image passed in. Answers the
// index of the first cell added, or -1 for a bad handle.
int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP)
{
    ImageList* l = get<ImageList>(list);
    Bitmap* b = get<Bitmap>(image);
    if (!l || !b)
        return -1;
    int first = (int)l->images.size();
    // A strip of images is cut into the list's cells.
    int count = std::max(1, b->width / std::max(1, l->cx));
    for (int i = 0; i < count; ++i) {
        Bitmap cell;
        cell.width = l->cx;
        cell.height = l->cy;
        cell.px.assign((size_t)l->cx * l->cy, 0);
        for (int y = 0; y < std::min(l->cy, b->height); ++y)
            for (int x = 0; x < l->cx && i * l->cx + x < b->width; ++x)
                cell.at(x, y) = b->at(i * l->cx + x, y);
        l->images.push_back(make<HBITMAP>(std::move(cell)));
        l = get<ImageList>(list);
    }
    return first;
}
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF)
{
    return ImageList_Add(list, image, nullptr);
}
int ImageList_AddIcon(HIMAGELIST list, HICON icon)
{
    ImageList* l = get<ImageList>(list);
    if (!l || !get<Icon>(icon))
        return -1;
    l->images.push_back(makeBitmap(l->cx, l->cy, 32));
    return (int)get<ImageList>(list)->images.size() - 1;
}
int ImageList_GetImageCount(HIMAGELIST list)
{
    ImageList* l = get<ImageList>(list);
    return l ? (int)l->images.size() : 0;
}
BOOL ImageList_Remove(HIMAGELIST list, int index)
{
    ImageList* l = get<ImageList>(list);
    if (!l)
        return FALSE;
    // A negative index empties the whole list; removing a single image moves the later ones down
    // by one index.
    if (index < 0) {
        l->images.clear();
        return TRUE;
    }
    if (index >= (int)l->images.size())
        return FALSE;
    l->images.erase(l->images.begin() + index);
    return TRUE;
}
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy)
{
    ImageList* l = get<ImageList>(list);
    if (!l)
        return FALSE;
    if (cx)
        *cx = l->cx;
    if (cy)
        *cy = l->cy;
    return TRUE;
}
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT)
{
    ImageList* l = get<ImageList>(list);
    if (!l || index < 0 || index >= (int)l->images.size())
        return FALSE;
    HDC src = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(src, l->images[(size_t)index]);
    BitBlt(dc, x, y, l->cx, l->cy, src, 0, 0, SRCCOPY);
    // The cell is taken out of the temporary context before that is deleted, which puts its
    // original 1 by 1 bitmap back.
    SelectObject(src, old);
    DeleteDC(src);
    return TRUE;
}
void InitCommonControls()
{
}

// ---- device contexts -------------------------------------------------------------------
HDC GetDC(HWND hwnd)
{
    DC d;
    d.hwnd = hwnd;
    RECT rc{0, 0, 1920, 1080};
    if (hwnd)
        GetClientRect(hwnd, &rc);
    d.own = makeBitmap(rc.right, rc.bottom, 32, GetSysColor(COLOR_BTNFACE));
    // The counts are keyed by the object held and not by the context, so holding before d is moved
    // into the table is correct.
    hold(d.bitmap, d.own);
    hold(d.font, hwnd ? (HFONT)SendMessage(hwnd, WM_GETFONT, 0, 0) : nullptr);
    return make<HDC>(std::move(d));
}
HDC GetWindowDC(HWND hwnd)
{
    return GetDC(hwnd);
}
int ReleaseDC(HWND, HDC dc)
{
    return DeleteDC(dc);
}

HDC CreateCompatibleDC(HDC)
{
    DC d;
    d.memory = true;
    d.own = makeBitmap(1, 1, 1);
    hold(d.bitmap, d.own);
    return make<HDC>(std::move(d));
}

BOOL DeleteDC(HDC dc)
{
    DC* d = get<DC>(dc);
    if (!d)
        return FALSE;
    HBITMAP own = d->own;
    // The slots are emptied first so the counts drop and the objects can be deleted again. The
    // context's own bitmap is erased last, whether or not it was still selected.
    hold(d->bitmap, nullptr);
    hold(d->font, nullptr);
    hold(d->brush, nullptr);
    hold(d->pen, nullptr);
    gdi().objects.erase(reinterpret_cast<uintptr_t>(dc));
    if (own)
        gdi().objects.erase(reinterpret_cast<uintptr_t>(own));
    return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps)
{
    HDC dc = GetDC(hwnd);
    if (ps) {
        ps->hdc = dc;
        ps->fErase = FALSE;
        GetClientRect(hwnd, &ps->rcPaint);
    }
    return dc;
}
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps)
{
    // The context is reached through ps, so a BeginPaint given a null ps leaves its caller to
    // release the returned handle.
    return ps ? ReleaseDC(hwnd, ps->hdc) : FALSE;
}

int GetDeviceCaps(HDC, int index)
{
    switch (index) {
        case LOGPIXELSX:
        case LOGPIXELSY:
            return 96;
        case HORZRES:
            return 1920;
        case VERTRES:
            return 1080;
        case BITSPIXEL:
            return 32;
        default:
            return 0;
    }
}

// Finds the slot by the object's kind and answers what was in it, so callers can put it back. An
// object of a kind without a slot changes nothing and gives null.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj)
{
    DC* d = get<DC>(dc);
    if (!d || !obj)
        return nullptr;
    HGDIOBJ old = nullptr;
    if (get<Bitmap>(obj)) {
        // A window context stays tied to its own surface; bitmaps can be selected into memory
        // contexts only.
        if (!d->memory)
            return nullptr;
        old = d->bitmap;
        hold(d->bitmap, obj);
    } else if (get<Font>(obj)) {
        // An empty slot is reported as the matching stock object, so the caller gets a handle that
        // can be selected again later.
        old = d->font ? d->font : GetStockObject(SYSTEM_FONT);
        hold(d->font, obj);
    } else if (get<Brush>(obj)) {
        old = d->brush ? d->brush : GetStockObject(WHITE_BRUSH);
        hold(d->brush, obj);
    } else if (get<Pen>(obj)) {
        old = d->pen ? d->pen : GetStockObject(BLACK_PEN);
        hold(d->pen, obj);
    }
    return old;
}

namespace {
// Sets one attribute of a device context and answers the one it had (0 for a bad DC).
template <class T>
T exchangeAttribute(HDC dc, T DC::*attribute, T value)
{
    DC* d = get<DC>(dc);
    if (!d)
        return T{};
    T old = d->*attribute;
    d->*attribute = value;
    return old;
}
}  // namespace

COLORREF SetTextColor(HDC dc, COLORREF c)
{
    return exchangeAttribute(dc, &DC::text, c);
}
COLORREF GetTextColor(HDC dc)
{
    DC* d = get<DC>(dc);
    return d ? d->text : 0;
}
COLORREF SetBkColor(HDC dc, COLORREF c)
{
    return exchangeAttribute(dc, &DC::bk, c);
}
COLORREF GetBkColor(HDC dc)
{
    DC* d = get<DC>(dc);
    return d ? d->bk : 0;
}
int SetBkMode(HDC dc, int mode)
{
    return exchangeAttribute(dc, &DC::bkMode, mode);
}
int GetBkMode(HDC dc)
{
    DC* d = get<DC>(dc);
    return d ? d->bkMode : 0;
}
int SetROP2(HDC dc, int mode)
{
    return exchangeAttribute(dc, &DC::rop2, mode);
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF c)
{
    Bitmap* b = targetOf(dc);
    if (!b || x < 0 || y < 0 || x >= b->width || y >= b->height)
        return (COLORREF)-1;
    // Writes the colour without regard to the raster mode, and answers the colour stored, which on
    // a one-bit bitmap may differ from the one passed.
    b->at(x, y) = b->bpp == 1 ? (c == 0xFFFFFF ? 0xFFFFFF : 0) : (c & 0xFFFFFF);
    return b->at(x, y);
}
COLORREF GetPixel(HDC dc, int x, int y)
{
    Bitmap* b = targetOf(dc);
    if (!b || x < 0 || y < 0 || x >= b->width || y >= b->height)
        return (COLORREF)-1;
    return b->at(x, y);
}

BOOL StretchBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int sx, int sy, int scx, int scy, DWORD rop)
{
    DC* dd = get<DC>(dst);
    Bitmap* db = targetOf(dst);
    if (!dd || !db)
        return FALSE;
    DC* sd = src ? get<DC>(src) : nullptr;
    Bitmap* sb = src ? targetOf(src) : nullptr;
    // These operations use no source, which lets PatBlt pass a null one; a code that needs a
    // source then fails on the next test. The list must agree with what rop3 reads.
    bool needsSrc = !(rop == PATCOPY || rop == PATINVERT || rop == DSTINVERT || rop == BLACKNESS || rop == WHITENESS);
    if (needsSrc && !sb)
        return FALSE;
    COLORREF pat = 0xFFFFFF;
    if (Brush* br = get<Brush>(dd->brush))
        pat = br->color;
    if (cx == 0 || cy == 0)
        return TRUE;
    for (int j = 0; j < std::abs(cy); ++j)
        for (int i = 0; i < std::abs(cx); ++i) {
            int tx = x + i, ty = y + j;
            if (tx < 0 || ty < 0 || tx >= db->width || ty >= db->height)
                continue;
            COLORREF s = 0;
            if (needsSrc) {
                // Takes the nearest source pixel by scaling the offset: 10 source pixels drawn 20
                // wide read source column 2 for i = 5. The product is 64 bits wide so large sizes
                // do not overflow.
                int px = sx + (int)((long long)i * scx / cx), py = sy + (int)((long long)j * scy / cy);
                // Where the source rectangle leaves its bitmap, the destination pixel keeps its
                // colour.
                if (px < 0 || py < 0 || px >= sb->width || py >= sb->height)
                    continue;
                s = sb->at(px, py);
                // Colour to monochrome: the source's background colour is white; the
                // other way: black takes the text colour, white the background colour.
                if (db->bpp == 1 && sb->bpp != 1)
                    s = (s == sd->bk) ? 0xFFFFFF : 0;
                else if (sb->bpp == 1 && db->bpp != 1)
                    s = s ? dd->bk : dd->text;
            }
            COLORREF r = rop3(rop, db->at(tx, ty), s, pat);
            db->at(tx, ty) = db->bpp == 1 ? (r == 0xFFFFFF ? 0xFFFFFF : 0) : r;
        }
    return TRUE;
}

BOOL BitBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int sx, int sy, DWORD rop)
{
    return StretchBlt(dst, x, y, cx, cy, src, sx, sy, cx, cy, rop);
}

BOOL PatBlt(HDC dc, int x, int y, int cx, int cy, DWORD rop)
{
    return StretchBlt(dc, x, y, cx, cy, nullptr, 0, 0, 0, 0, rop);
}

int FillRect(HDC dc, LPCRECT r, HBRUSH brush)
{
    Bitmap* b = targetOf(dc);
    Brush* br = get<Brush>(brush);
    if (!b || !r || !br)
        return 0;
    // A hollow brush counts as success but paints nothing.
    if (br->hollow)
        return 1;
    for (int y = std::max(0, (int)r->top); y < std::min(b->height, (int)r->bottom); ++y)
        for (int x = std::max(0, (int)r->left); x < std::min(b->width, (int)r->right); ++x)
            b->at(x, y) = br->color;
    return 1;
}

int FrameRect(HDC dc, LPCRECT r, HBRUSH brush)
{
    Brush* br = get<Brush>(brush);
    if (!r || !br || !targetOf(dc))
        return 0;
    DC* d = get<DC>(dc);
    int old = d->rop2;
    // plot obeys the context's raster mode, so plain copying is set for the frame and the old mode
    // restored afterwards.
    d->rop2 = R2_COPYPEN;
    for (int x = r->left; x < r->right; ++x) {
        plot(dc, x, r->top, br->color);
        plot(dc, x, r->bottom - 1, br->color);
    }
    for (int y = r->top; y < r->bottom; ++y) {
        plot(dc, r->left, y, br->color);
        plot(dc, r->right - 1, y, br->color);
    }
    d->rop2 = old;
    return 1;
}

BOOL InvertRect(HDC dc, LPCRECT r)
{
    Bitmap* b = targetOf(dc);
    if (!b || !r)
        return FALSE;
    for (int y = std::max(0, (int)r->top); y < std::min(b->height, (int)r->bottom); ++y)
        for (int x = std::max(0, (int)r->left); x < std::min(b->width, (int)r->right); ++x)
            b->at(x, y) = ~b->at(x, y) & 0xFFFFFF;
    return TRUE;
}

BOOL DrawFocusRect(HDC dc, LPCRECT r)
{
    if (!r || !targetOf(dc))
        return FALSE;
    DC* d = get<DC>(dc);
    int old = d->rop2;
    // Each second pixel is XORed with white, so drawing the same rectangle a second time restores
    // what was there.
    d->rop2 = R2_XORPEN;
    for (int x = r->left; x < r->right; x += 2) {
        plot(dc, x, r->top, 0xFFFFFF);
        plot(dc, x, r->bottom - 1, 0xFFFFFF);
    }
    for (int y = r->top; y < r->bottom; y += 2) {
        plot(dc, r->left, y, 0xFFFFFF);
        plot(dc, r->right - 1, y, 0xFFFFFF);
    }
    d->rop2 = old;
    return TRUE;
}

BOOL Rectangle(HDC dc, int l, int t, int r, int b)
{
    DC* d = get<DC>(dc);
    if (!d)
        return FALSE;
    RECT rc{l, t, r, b};
    HBRUSH br = d->brush ? d->brush : (HBRUSH)GetStockObject(WHITE_BRUSH);
    if (Brush* bb = get<Brush>(br); bb && !bb->hollow) {
        // The fill stops one pixel short on each side, leaving the border to the pen. With a null
        // pen that border keeps its old colours, and with a hollow brush the inside does.
        RECT inner{l + 1, t + 1, r - 1, b - 1};
        FillRect(dc, &inner, br);
    }
    Pen* p = get<Pen>(d->pen);
    if (!p || p->style != PS_NULL) {
        // With no pen selected the outline is black, as with the stock black pen that SelectObject
        // reports for an empty slot.
        COLORREF c = p ? p->color : 0;
        for (int x = l; x < r; ++x) {
            plot(dc, x, t, c);
            plot(dc, x, b - 1, c);
        }
        for (int y = t; y < b; ++y) {
            plot(dc, l, y, c);
            plot(dc, r - 1, y, c);
        }
    }
    (void)rc;
    return TRUE;
}

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT old)
{
    DC* d = get<DC>(dc);
    if (!d)
        return FALSE;
    if (old)
        *old = d->pos;
    d->pos = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y)
{
    DC* d = get<DC>(dc);
    if (!d)
        return FALSE;
    Pen* p = get<Pen>(d->pen);
    COLORREF c = p ? p->color : 0;
    bool draw = !p || p->style != PS_NULL;
    int x0 = d->pos.x, y0 = d->pos.y;
    // Integer line stepping: err tracks the distance from the true line, and dy is kept negative
    // so both tests use the same sum. From (0,0) to (4,2), err starts at 2 and the pixels drawn
    // are (0,0), (1,1), (2,1) and (3,2).
    int dx = std::abs(x - x0), dy = -std::abs(y - y0), sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1, err = dx + dy;
    // The end point itself is not drawn, as on Win32.
    while (x0 != x || y0 != y) {
        if (draw)
            plot(dc, x0, y0, c);
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    // The position moves even with a null pen, so the next LineTo continues from this end.
    d->pos = POINT{x, y};
    return TRUE;
}

BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int count, LPSIZE size)
{
    DC* d = get<DC>(dc);
    if (!d || !size)
        return FALSE;
    // A negative count means the text ends at its null; otherwise exactly count bytes are read,
    // and the caller must supply them.
    std::string s = text ? std::string(text, count < 0 ? std::strlen(text) : (size_t)count) : std::string();
    *size = trxwin::textExtent(d->font, s);
    return TRUE;
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* tm)
{
    DC* d = get<DC>(dc);
    if (!d || !tm)
        return FALSE;
    // One character gives both height and width. At height 16 the ascent is 12 and the descent is
    // the remaining 4, so the two add up to the height despite the integer division.
    SIZE one = trxwin::textExtent(d->font, "x");
    *tm = TEXTMETRIC{one.cy, one.cy * 3 / 4, one.cy - one.cy * 3 / 4, 0, 0, one.cx, one.cx, FW_NORMAL};
    return TRUE;
}

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count)
{
    DC* d = get<DC>(dc);
    if (!d)
        return FALSE;
    // Text is drawn as a filled box of its measured size in the text colour.
    SIZE s{};
    GetTextExtentPoint32(dc, text, count, &s);
    Bitmap* b = targetOf(dc);
    if (!b)
        return TRUE;
    // Sets one pixel in each 2 by 2 block of the measured box, through plot, so the text is
    // clipped and follows the raster mode.
    for (int j = 0; j < s.cy; ++j)
        for (int i = 0; i < s.cx; ++i)
            if (j % 2 == 0 && i % 2 == 0)
                plot(dc, x + i, y + j, d->text);
    return TRUE;
}

int DrawText(HDC dc, LPCSTR text, int count, LPRECT rect, UINT format)
{
    DC* d = get<DC>(dc);
    if (!d || !rect)
        return 0;
    SIZE s{};
    GetTextExtentPoint32(dc, text, count, &s);
    // Only sizes the rectangle from its top left corner; nothing is drawn, and the height is
    // returned as for a real draw.
    if (format & DT_CALCRECT) {
        rect->right = rect->left + s.cx;
        rect->bottom = rect->top + s.cy;
        return s.cy;
    }
    int x = rect->left;
    // Text 40 wide in a rectangle 100 wide starts 30 from its left edge. Right alignment is tested
    // afterwards, so it wins if both flags are set.
    if (format & DT_CENTER)
        x = rect->left + (rect->right - rect->left - s.cx) / 2;
    if (format & DT_RIGHT)
        x = rect->right - s.cx;
    TextOut(dc, x, rect->top, text, count);
    return s.cy;
}
