// CPoint, CSize and CRect of the window stand-in.
#pragma once

#include <windows.h>

// Adds constructors, arithmetic and comparison to the plain Windows SIZE, POINT and RECT structs.
// The classes add no data members, so an object can go where the plain struct is expected, and a
// plain struct turns into its class through a converting constructor. Subtracting two points gives
// a CSize, and adding that size to a point moves it; many of CRect's overloads end in OffsetRect
// or InflateRect. Rectangles are half open: right and bottom lie just outside. Edges are stored as
// given, even when swapped, until NormalizeRect puts them in order.
class CSize : public SIZE {
public:
    CSize() { cx = cy = 0; }
    CSize(int x, int y)
    {
        cx = x;
        cy = y;
    }
    CSize(SIZE s)
    {
        cx = s.cx;
        cy = s.cy;
    }
    CSize(POINT p)
    {
        cx = p.x;
        cy = p.y;
    }
    bool operator==(const SIZE& o) const { return cx == o.cx && cy == o.cy; }
    bool operator!=(const SIZE& o) const { return !(*this == o); }
    CSize operator+(SIZE o) const { return CSize(cx + o.cx, cy + o.cy); }
    CSize operator-(SIZE o) const { return CSize(cx - o.cx, cy - o.cy); }
    CSize operator-() const { return CSize(-cx, -cy); }
    void operator+=(SIZE o)
    {
        cx += o.cx;
        cy += o.cy;
    }
    void operator-=(SIZE o)
    {
        cx -= o.cx;
        cy -= o.cy;
    }
};

class CPoint : public POINT {
public:
    CPoint() { x = y = 0; }
    CPoint(int px, int py)
    {
        x = px;
        y = py;
    }
    CPoint(POINT p)
    {
        x = p.x;
        y = p.y;
    }
    CPoint(SIZE s)
    {
        x = s.cx;
        y = s.cy;
    }
    // Explicit, so that a plain integer does not silently become a point. The macros read signed
    // 16-bit halves, x from the low one: a low half of 0xFFFB gives x = -5.
    explicit CPoint(LPARAM lp)
    {
        x = GET_X_LPARAM(lp);
        y = GET_Y_LPARAM(lp);
    }
    void Offset(int dx, int dy)
    {
        x += dx;
        y += dy;
    }
    void Offset(POINT p)
    {
        x += p.x;
        y += p.y;
    }
    void Offset(SIZE s)
    {
        x += s.cx;
        y += s.cy;
    }
    void SetPoint(int px, int py)
    {
        x = px;
        y = py;
    }
    bool operator==(const POINT& o) const { return x == o.x && y == o.y; }
    bool operator!=(const POINT& o) const { return !(*this == o); }
    CPoint operator+(SIZE s) const { return CPoint(x + s.cx, y + s.cy); }
    CPoint operator+(POINT p) const { return CPoint(x + p.x, y + p.y); }
    // The distance between two points is a size, not a point: (30, 25) - (10, 20) gives 20 by 5.
    CSize operator-(POINT p) const { return CSize(x - p.x, y - p.y); }
    CPoint operator-(SIZE s) const { return CPoint(x - s.cx, y - s.cy); }
    CPoint operator-() const { return CPoint(-x, -y); }
    void operator+=(SIZE s)
    {
        x += s.cx;
        y += s.cy;
    }
    void operator+=(POINT p)
    {
        x += p.x;
        y += p.y;
    }
    void operator-=(SIZE s)
    {
        x -= s.cx;
        y -= s.cy;
    }
    void operator-=(POINT p)
    {
        x -= p.x;
        y -= p.y;
    }
};

class CRect : public RECT {
public:
    CRect() { left = top = right = bottom = 0; }
    CRect(int l, int t, int r, int b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    CRect(const RECT& r)
    {
        left = r.left;
        top = r.top;
        right = r.right;
        bottom = r.bottom;
    }
    // Reads r without a null check, so it must point to a rectangle; CopyRect goes through here
    // and needs the same.
    CRect(LPCRECT r)
    {
        left = r->left;
        top = r->top;
        right = r->right;
        bottom = r->bottom;
    }
    // The size is added to the corner, giving exclusive edges: (10, 20) with 30 by 5 becomes (10,
    // 20, 40, 25).
    CRect(POINT p, SIZE s)
    {
        left = p.x;
        top = p.y;
        right = p.x + s.cx;
        bottom = p.y + s.cy;
    }
    CRect(POINT tl, POINT br)
    {
        left = tl.x;
        top = tl.y;
        right = br.x;
        bottom = br.y;
    }
    // Lets a CRect be passed where a call takes a RECT pointer, without &. The pointer leads to
    // this object's own fields, so writes through it land here and it must not outlive the object.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    [[nodiscard]] int Width() const { return right - left; }
    [[nodiscard]] int Height() const { return bottom - top; }
    [[nodiscard]] CSize Size() const { return CSize(Width(), Height()); }
    // Views left and top in place as x and y, so writing through the reference moves that corner
    // and changes the size. This leans on RECT keeping its fields in POINT's order; the const
    // overload returns a copy instead.
    CPoint& TopLeft() { return *reinterpret_cast<CPoint*>(&left); }
    CPoint& BottomRight() { return *reinterpret_cast<CPoint*>(&right); }
    [[nodiscard]] CPoint TopLeft() const { return CPoint(left, top); }
    [[nodiscard]] CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division rounds toward zero: edges 0 and 5 give 2, while -5 and 0 give -2.
    [[nodiscard]] CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // Swapped edges count as empty too. (5, 5, 5, 5) is empty but not null.
    [[nodiscard]] BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
    [[nodiscard]] BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    [[nodiscard]] BOOL PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void SetRect(int l, int t, int r, int b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    void SetRectEmpty() { left = top = right = bottom = 0; }
    void CopyRect(LPCRECT r) { *this = CRect(r); }
    [[nodiscard]] BOOL EqualRect(LPCRECT r) const
    {
        return left == r->left && top == r->top && right == r->right && bottom == r->bottom;
    }
    void InflateRect(int dx, int dy)
    {
        left -= dx;
        top -= dy;
        right += dx;
        bottom += dy;
    }
    void InflateRect(int l, int t, int r, int b)
    {
        left -= l;
        top -= t;
        right += r;
        bottom += b;
    }
    void InflateRect(SIZE s) { InflateRect(s.cx, s.cy); }
    // The fields of r are four margins here, not a position.
    void InflateRect(LPCRECT r) { InflateRect(r->left, r->top, r->right, r->bottom); }
    // Nothing stops at zero: deflating a width of 10 by 6 leaves -2, as both sides move.
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    void DeflateRect(SIZE s) { InflateRect(-s.cx, -s.cy); }
    void DeflateRect(LPCRECT r) { DeflateRect(r->left, r->top, r->right, r->bottom); }
    void OffsetRect(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
    void OffsetRect(SIZE s) { OffsetRect(s.cx, s.cy); }
    void MoveToX(int x)
    {
        // The right edge must move first, while left still holds the old value. With left 10,
        // right 30 and x 50, right becomes 70 and the width stays 20; setting left first would
        // make the shift zero.
        right += x - left;
        left = x;
    }
    void MoveToY(int y)
    {
        bottom += y - top;
        top = y;
    }
    void MoveToXY(int x, int y)
    {
        MoveToX(x);
        MoveToY(y);
    }
    void MoveToXY(POINT p) { MoveToXY(p.x, p.y); }
    // The two axes are handled separately: (30, 5, 10, 20) becomes (10, 5, 30, 20).
    void NormalizeRect()
    {
        if (left > right) {
            int t = left;
            left = right;
            right = t;
        }
        if (top > bottom) {
            int t = top;
            top = bottom;
            bottom = t;
        }
    }
    // The leading :: is required, because inside the class the bare name finds this two-argument
    // member and hides the global call.
    BOOL IntersectRect(LPCRECT a, LPCRECT b) { return ::IntersectRect(this, a, b); }
    BOOL UnionRect(LPCRECT a, LPCRECT b) { return ::UnionRect(this, a, b); }
    bool operator==(const RECT& r) const { return EqualRect(&r); }
    bool operator!=(const RECT& r) const { return !EqualRect(&r); }
    void operator+=(POINT p) { OffsetRect(p); }
    void operator-=(POINT p) { OffsetRect(-p.x, -p.y); }
    // This rectangle is both source and destination, and the BOOL result is dropped; use the
    // IntersectRect member to get it.
    void operator&=(const RECT& r) { ::IntersectRect(this, this, &r); }
    void operator|=(const RECT& r) { ::UnionRect(this, this, &r); }
    CRect operator+(POINT p) const
    {
        CRect r(*this);
        r.OffsetRect(p);
        return r;
    }
    CRect operator-(POINT p) const
    {
        CRect r(*this);
        r.OffsetRect(-p.x, -p.y);
        return r;
    }
    CRect operator&(const RECT& o) const
    {
        CRect r;
        ::IntersectRect(&r, this, &o);
        return r;
    }
    CRect operator|(const RECT& o) const
    {
        CRect r;
        ::UnionRect(&r, this, &o);
        return r;
    }
};
