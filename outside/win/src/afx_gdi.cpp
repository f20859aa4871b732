// GDI object and device-context wrappers.
#include <afxwin.h>

#include <map>

// Wraps GDI handles and device contexts in objects that release them. The create methods hand the
// new handle to Attach, and the destructors delete what is still attached. FromHandle and the
// typed SelectObject calls return shared temporary wrappers, so the previously selected object
// comes back as a pointer that can be selected again. The window DC classes acquire their DC in
// the constructor and must detach it before the CDC destructor runs, because such a DC is released
// and not deleted.
IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CDC, CObject)

namespace {
// Temporary wrappers of handles that have no object; they are kept (as MFC
// keeps them until idle time) and never own their handle.
template <class T, class H>
T* temporary(H h)
{
    if (!h)
        return nullptr;
    // Each pair of T and H has its own map, so one handle can have a CBitmap wrapper and a
    // separate CGdiObject one. The map is not freed, which keeps the wrappers' destructors from
    // deleting handles at exit.
    static auto* temps = new std::map<H, T*>;
    auto it = temps->find(h);
    if (it != temps->end())
        return it->second;
    T* t = new T;
    t->m_hObject = h;
    (*temps)[h] = t;
    return t;
}
}  // namespace

CGdiObject::~CGdiObject()
{
    // Does nothing when Detach or an earlier DeleteObject has already emptied the object.
    DeleteObject();
}
// Takes over the handle without deleting one already held, so an object that owns a handle needs
// DeleteObject before it is created again.
BOOL CGdiObject::Attach(HGDIOBJ obj)
{
    // The create methods pass their raw result, so null means the creation failed. It is reported
    // as FALSE and the old handle stays.
    if (!obj)
        return FALSE;
    m_hObject = obj;
    return TRUE;
}
// Hands the ownership to the caller; the destructor then finds nothing to delete.
HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ h = m_hObject;
    m_hObject = nullptr;
    return h;
}
BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    BOOL ok = ::DeleteObject(m_hObject);
    // Cleared even when the call failed, so the destructor does not try the same handle a second
    // time.
    m_hObject = nullptr;
    return ok;
}
int CGdiObject::GetObject(int size, LPVOID out) const
{
    return ::GetObject(m_hObject, size, out);
}
BOOL CGdiObject::CreateStockObject(int index)
{
    return Attach(::GetStockObject(index));
}

CBitmap* CBitmap::FromHandle(HBITMAP b)
{
    return temporary<CBitmap>(b);
}
BOOL CBitmap::LoadBitmap(UINT id)
{
    // The number travels inside the pointer, so the overload by name serves both forms.
    return LoadBitmap(MAKEINTRESOURCE(id));
}
BOOL CBitmap::LoadBitmap(LPCTSTR name)
{
    // The bitmap may live in an extension module, so the module that holds it is found before
    // loading.
    HINSTANCE inst = AfxFindResourceHandle(name, RT_BITMAP);
    return Attach(::LoadBitmap(inst, name));
}
BOOL CBitmap::CreateBitmap(int w, int h, UINT planes, UINT bpp, const void* bits)
{
    return Attach(::CreateBitmap(w, h, planes, bpp, bits));
}
BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int w, int h)
{
    return Attach(::CreateCompatibleBitmap(dc ? dc->m_hDC : nullptr, w, h));
}
int CBitmap::GetBitmap(BITMAP* out)
{
    return ::GetObject(m_hObject, sizeof(BITMAP), out);
}
CSize CBitmap::GetBitmapDimension() const
{
    BITMAP bm{};
    // A return of 0 means that no bitmap could be read, which becomes a size of 0 by 0.
    if (!::GetObject(m_hObject, sizeof bm, &bm))
        return CSize(0, 0);
    return CSize(bm.bmWidth, bm.bmHeight);
}

CFont* CFont::FromHandle(HFONT f)
{
    return temporary<CFont>(f);
}
BOOL CFont::CreateFont(int height, int width, int esc, int orient, int weight, BYTE italic, BYTE underline, BYTE strike,
                       BYTE charSet, BYTE outPrec, BYTE clipPrec, BYTE quality, BYTE pitch, LPCTSTR face)
{
    return Attach(::CreateFont(height, width, esc, orient, weight, italic, underline, strike, charSet, outPrec,
                               clipPrec, quality, pitch, face));
}
BOOL CFont::CreateFontIndirect(const LOGFONT* lf)
{
    return Attach(::CreateFontIndirect(lf));
}
BOOL CFont::CreatePointFont(int pt10, LPCTSTR face, CDC*)
{
    // pt10 is in tenths of a point and counts as two pixels a point: 120 gives 240 / 10 = 24,
    // passed as -24. The minus sign asks for character height instead of cell height. The DC
    // argument is not used.
    return Attach(::CreateFont(-(pt10 * 2 / 10), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face));
}
int CFont::GetLogFont(LOGFONT* lf)
{
    return ::GetObject(m_hObject, sizeof(LOGFONT), lf);
}

CBrush::CBrush(COLORREF c)
{
    Attach(::CreateSolidBrush(c));
}
CBrush* CBrush::FromHandle(HBRUSH b)
{
    return temporary<CBrush>(b);
}
BOOL CBrush::CreateSolidBrush(COLORREF c)
{
    return Attach(::CreateSolidBrush(c));
}
BOOL CBrush::CreateSysColorBrush(int i)
{
    // The colour is read once, so the brush keeps it when the system colour changes later. The
    // brush is a new one that this object owns.
    return Attach(::CreateSolidBrush(::GetSysColor(i)));
}

CPen::CPen(int s, int w, COLORREF c)
{
    Attach(::CreatePen(s, w, c));
}
BOOL CPen::CreatePen(int s, int w, COLORREF c)
{
    return Attach(::CreatePen(s, w, c));
}

// ---- CDC -------------------------------------------------------------------------------
CDC::~CDC()
{
    // This is right for memory DCs. A DC that came from GetDC or BeginPaint has to be detached
    // before this point.
    if (m_hDC)
        ::DeleteDC(m_hDC);
}
CDC* CDC::FromHandle(HDC dc)
{
    if (!dc)
        return nullptr;
    // CDC needs its own map because it holds two handles, m_hDC and m_hAttribDC, where temporary()
    // fills a single m_hObject.
    static auto* temps = new std::map<HDC, CDC*>;
    auto it = temps->find(dc);
    if (it != temps->end())
        return it->second;
    CDC* c = new CDC;
    c->m_hDC = c->m_hAttribDC = dc;
    (*temps)[dc] = c;
    return c;
}
BOOL CDC::Attach(HDC dc)
{
    if (!dc)
        return FALSE;
    // Both handles are set and cleared together; the drawing methods here use m_hDC.
    m_hDC = m_hAttribDC = dc;
    return TRUE;
}
HDC CDC::Detach()
{
    HDC h = m_hDC;
    m_hDC = m_hAttribDC = nullptr;
    return h;
}
BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    // A null dc asks for a memory DC that matches the screen.
    return Attach(::CreateCompatibleDC(dc ? dc->m_hDC : nullptr));
}
BOOL CDC::DeleteDC()
{
    if (!m_hDC)
        return FALSE;
    BOOL ok = ::DeleteDC(m_hDC);
    m_hDC = m_hAttribDC = nullptr;
    return ok;
}

namespace {
// Selects obj and returns the object it replaced. T follows the new object's type, because
// selecting a pen gives back the old pen, a font the old font.
template <class T>
T* selectAs(HDC dc, CGdiObject* obj)
{
    // Null selects nothing, so the DC keeps its current object.
    if (!obj)
        return nullptr;
    HGDIOBJ old = ::SelectObject(dc, obj->m_hObject);
    // The result does not own its handle; it is meant to be selected back before the caller's own
    // object is deleted.
    return old ? temporary<T>(old) : nullptr;
}
}  // namespace

CGdiObject* CDC::SelectObject(CGdiObject* obj)
{
    return selectAs<CGdiObject>(m_hDC, obj);
}
CBitmap* CDC::SelectObject(CBitmap* b)
{
    return selectAs<CBitmap>(m_hDC, b);
}
CFont* CDC::SelectObject(CFont* f)
{
    return selectAs<CFont>(m_hDC, f);
}
CBrush* CDC::SelectObject(CBrush* b)
{
    return selectAs<CBrush>(m_hDC, b);
}
CPen* CDC::SelectObject(CPen* p)
{
    return selectAs<CPen>(m_hDC, p);
}
CGdiObject* CDC::SelectStockObject(int index)
{
    // The stock handle has no CGdiObject around it, so it is selected directly and just the
    // previous object gets a wrapper.
    HGDIOBJ old = ::SelectObject(m_hDC, ::GetStockObject(index));
    return old ? temporary<CGdiObject>(old) : nullptr;
}
HGDIOBJ CDC::SelectObject(HGDIOBJ obj)
{
    return ::SelectObject(m_hDC, obj);
}
COLORREF CDC::SetTextColor(COLORREF c)
{
    return ::SetTextColor(m_hDC, c);
}
COLORREF CDC::SetBkColor(COLORREF c)
{
    return ::SetBkColor(m_hDC, c);
}
int CDC::SetBkMode(int m)
{
    return ::SetBkMode(m_hDC, m);
}
int CDC::SetROP2(int m)
{
    return ::SetROP2(m_hDC, m);
}
COLORREF CDC::SetPixel(int x, int y, COLORREF c)
{
    return ::SetPixel(m_hDC, x, y, c);
}
COLORREF CDC::GetPixel(int x, int y) const
{
    return ::GetPixel(m_hDC, x, y);
}
BOOL CDC::BitBlt(int x, int y, int cx, int cy, CDC* src, int sx, int sy, DWORD rop)
{
    // A null source is allowed for raster operations that read no source, such as PATCOPY.
    return ::BitBlt(m_hDC, x, y, cx, cy, src ? src->m_hDC : nullptr, sx, sy, rop);
}
BOOL CDC::StretchBlt(int x, int y, int cx, int cy, CDC* src, int sx, int sy, int scx, int scy, DWORD rop)
{
    return ::StretchBlt(m_hDC, x, y, cx, cy, src ? src->m_hDC : nullptr, sx, sy, scx, scy, rop);
}
BOOL CDC::PatBlt(int x, int y, int cx, int cy, DWORD rop)
{
    return ::PatBlt(m_hDC, x, y, cx, cy, rop);
}
void CDC::FillRect(LPCRECT r, CBrush* b)
{
    ::FillRect(m_hDC, r, b ? (HBRUSH)b->m_hObject : nullptr);
}
void CDC::FillSolidRect(LPCRECT r, COLORREF c)
{
    // The brush lives for this one call and goes to ::FillRect directly, so the brush selected in
    // the DC is untouched.
    HBRUSH b = ::CreateSolidBrush(c);
    ::FillRect(m_hDC, r, b);
    ::DeleteObject(b);
}
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF c)
{
    // Size becomes edges, with right and bottom exclusive: (10, 20, 5, 1) gives {10, 20, 15, 21},
    // five pixels in one row.
    RECT r{x, y, x + cx, y + cy};
    FillSolidRect(&r, c);
}
void CDC::FrameRect(LPCRECT r, CBrush* b)
{
    ::FrameRect(m_hDC, r, b ? (HBRUSH)b->m_hObject : nullptr);
}
void CDC::InvertRect(LPCRECT r)
{
    ::InvertRect(m_hDC, r);
}
void CDC::Draw3dRect(LPCRECT r, COLORREF tl, COLORREF br)
{
    if (!r)
        return;
    // For a rectangle from (0,0) to (10,6) the tl colour covers x 0 to 8 in row 0 and y 0 to 4 in
    // column 0, one pixel short at the far ends.
    FillSolidRect(r->left, r->top, r->right - r->left - 1, 1, tl);
    FillSolidRect(r->left, r->top, 1, r->bottom - r->top - 1, tl);
    // The br colour runs the full length, x = 9 and y = 5 in that example, so it owns the top
    // right and bottom left corners.
    FillSolidRect(r->right - 1, r->top, 1, r->bottom - r->top, br);
    FillSolidRect(r->left, r->bottom - 1, r->right - r->left, 1, br);
}
void CDC::DrawFocusRect(LPCRECT r)
{
    ::DrawFocusRect(m_hDC, r);
}
BOOL CDC::Rectangle(int l, int t, int r, int b)
{
    return ::Rectangle(m_hDC, l, t, r, b);
}
BOOL CDC::Rectangle(LPCRECT r)
{
    return r ? ::Rectangle(m_hDC, r->left, r->top, r->right, r->bottom) : FALSE;
}
CPoint CDC::MoveTo(int x, int y)
{
    // Zeroed so that a failed call returns (0, 0) and not stray memory.
    POINT old{};
    ::MoveToEx(m_hDC, x, y, &old);
    return CPoint(old);
}
BOOL CDC::LineTo(int x, int y)
{
    return ::LineTo(m_hDC, x, y);
}
BOOL CDC::TextOut(int x, int y, LPCTSTR t, int n)
{
    return ::TextOut(m_hDC, x, y, t, n);
}
BOOL CDC::TextOut(int x, int y, const CString& t)
{
    return ::TextOut(m_hDC, x, y, t, t.GetLength());
}
int CDC::DrawText(LPCTSTR t, int n, LPRECT r, UINT f)
{
    return ::DrawText(m_hDC, t, n, r, f);
}
int CDC::DrawText(const CString& t, LPRECT r, UINT f)
{
    return ::DrawText(m_hDC, t, t.GetLength(), r, f);
}
CSize CDC::GetTextExtent(LPCTSTR t, int n) const
{
    SIZE s{};
    ::GetTextExtentPoint32(m_hDC, t, n, &s);
    return CSize(s);
}
CSize CDC::GetTextExtent(const CString& t) const
{
    return GetTextExtent(t, t.GetLength());
}
BOOL CDC::GetTextMetrics(TEXTMETRIC* tm) const
{
    return ::GetTextMetrics(m_hDC, tm);
}
BOOL CDC::DrawIcon(int x, int y, HICON i)
{
    return ::DrawIcon(m_hDC, x, y, i);
}
int CDC::GetDeviceCaps(int i) const
{
    return ::GetDeviceCaps(m_hDC, i);
}

// A null window gives a DC for the whole screen.
CClientDC::CClientDC(CWnd* w) : m_hWnd(w ? w->m_hWnd : nullptr)
{
    Attach(::GetDC(m_hWnd));
}
// Detach empties the base object first, so the CDC destructor that runs next has nothing to pass
// to DeleteDC.
CClientDC::~CClientDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}
CWindowDC::CWindowDC(CWnd* w) : m_hWnd(w ? w->m_hWnd : nullptr)
{
    Attach(::GetWindowDC(m_hWnd));
}
CWindowDC::~CWindowDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}
CPaintDC::CPaintDC(CWnd* w) : m_hWnd(w ? w->m_hWnd : nullptr)
{
    // BeginPaint fills m_ps, which EndPaint needs again, so this object belongs in a WM_PAINT
    // handler and lives for one painting.
    Attach(::BeginPaint(m_hWnd, &m_ps));
}
CPaintDC::~CPaintDC()
{
    // EndPaint gives the DC back by way of m_ps, so the handle is dropped here and not released by
    // the base class.
    Detach();
    ::EndPaint(m_hWnd, &m_ps);
}
