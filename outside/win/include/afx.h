// Base of the MFC-style layer: CObject with run-time class information and
// the simple collections.
#pragma once

#include <windows.h>
#include <afxstr.h>
#include <atltypes.h>

#include <vector>

#define afx_msg
#define AFXAPI
#define AFX_EXT_CLASS
#define AFX_EXT_API
#define AFX_MANAGE_STATE(x)
// ASSERT drops its argument before compilation, so a call placed inside it never runs. VERIFY
// below still evaluates its argument and throws the result away, so an expression with side
// effects belongs there.
#define ASSERT(f) ((void)0)
#define VERIFY(f) ((void)(f))
#define ASSERT_VALID(p) ((void)0)
#define TRACE(...) ((void)0)
#define DEBUG_NEW new

class CObject;
struct TrxPosition__;
typedef TrxPosition__* POSITION;

// One constant record per class, chained to the base's record through m_pBaseClass.
// IMPLEMENT_RUNTIMECLASS_TRX fills it by position, so a change in the order of the fields must be
// made there too.
struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    [[nodiscard]] BOOL IsDerivedFrom(const CRuntimeClass* base) const;
    // Null for a class set up with IMPLEMENT_DYNAMIC, which stores no creator. Otherwise the
    // object comes from a plain new and the caller must delete it.
    [[nodiscard]] CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
};

// The class name is pasted to form the member's name: RUNTIME_CLASS(CWnd) becomes
// &CWnd::classCWnd. The argument must therefore be a bare class name.
#define RUNTIME_CLASS(cls) (&cls::class##cls)
// Leaves the access at public, so members that follow it need their own access specifier.
#define DECLARE_DYNAMIC(cls)               \
public:                                    \
    static const CRuntimeClass class##cls; \
    const CRuntimeClass* GetRuntimeClass() const override;
#define DECLARE_DYNCREATE(cls) \
    DECLARE_DYNAMIC(cls)       \
    static CObject* CreateObject();
#define DECLARE_SERIAL(cls) DECLARE_DYNCREATE(cls)
// The base must have a record of its own, because its address becomes the link that IsDerivedFrom
// relies on.
#define IMPLEMENT_RUNTIMECLASS_TRX(cls, base, create)                                            \
    const CRuntimeClass cls::class##cls = {#cls, (int)sizeof(cls), create, RUNTIME_CLASS(base)}; \
    const CRuntimeClass* cls::GetRuntimeClass() const                                            \
    {                                                                                            \
        return RUNTIME_CLASS(cls);                                                               \
    }
#define IMPLEMENT_DYNAMIC(cls, base) IMPLEMENT_RUNTIMECLASS_TRX(cls, base, nullptr)
#define IMPLEMENT_DYNCREATE(cls, base) \
    CObject* cls::CreateObject()       \
    {                                  \
        return new cls;                \
    }                                  \
    IMPLEMENT_RUNTIMECLASS_TRX(cls, base, cls::CreateObject)
#define IMPLEMENT_SERIAL(cls, base, schema) IMPLEMENT_DYNCREATE(cls, base)
// Works on C++ type information, not on the CRuntimeClass chain. It gives null for a null object
// or one of another class, while STATIC_DOWNCAST below converts without any check.
#define DYNAMIC_DOWNCAST(cls, obj) (dynamic_cast<cls*>(static_cast<CObject*>(obj)))
#define STATIC_DOWNCAST(cls, obj) (static_cast<cls*>(obj))

class CObject {
public:
    static const CRuntimeClass classCObject;
    CObject() = default;
    virtual ~CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
    [[nodiscard]] virtual const CRuntimeClass* GetRuntimeClass() const;
    [[nodiscard]] BOOL IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }
};

// Collections as the module uses them: indexed arrays with MFC names.
template <class T>
class TrxSimpleArray {
public:
    [[nodiscard]] INT_PTR GetSize() const { return (INT_PTR)m_items.size(); }
    [[nodiscard]] INT_PTR GetCount() const { return GetSize(); }
    [[nodiscard]] INT_PTR GetUpperBound() const { return GetSize() - 1; }
    [[nodiscard]] BOOL IsEmpty() const { return m_items.empty(); }
    // Keeps the leading elements and value-initialises new ones: growing from 2 to 5 adds three
    // zeros, null pointers or empty strings. A negative size counts as 0.
    void SetSize(INT_PTR n, INT_PTR grow = -1)
    {
        (void)grow;
        m_items.resize((size_t)(n < 0 ? 0 : n));
    }
    void RemoveAll() { m_items.clear(); }
    INT_PTR Add(const T& v)
    {
        m_items.push_back(v);
        return GetSize() - 1;
    }
    // Returns the index of the first appended element, which is the old size.
    INT_PTR Append(const TrxSimpleArray& o)
    {
        INT_PTR at = GetSize();
        m_items.insert(m_items.end(), o.m_items.begin(), o.m_items.end());
        return at;
    }
    void Copy(const TrxSimpleArray& o) { m_items = o.m_items; }
    // at() throws std::out_of_range for a bad index. A negative one is caught too, as it turns
    // into a huge size_t.
    T GetAt(INT_PTR i) const { return m_items.at((size_t)i); }
    void SetAt(INT_PTR i, const T& v) { m_items.at((size_t)i) = v; }
    T& ElementAt(INT_PTR i) { return m_items.at((size_t)i); }
    // Fills the gap: with 2 elements, setting index 5 resizes to 6 and leaves 2 to 4
    // value-initialised. The index must not be negative.
    void SetAtGrow(INT_PTR i, const T& v)
    {
        if (i >= GetSize())
            m_items.resize((size_t)i + 1);
        m_items[(size_t)i] = v;
    }
    // An index past the end first pads the array up to it; an index equal to the size appends.
    void InsertAt(INT_PTR i, const T& v, INT_PTR count = 1)
    {
        if (i > GetSize())
            m_items.resize((size_t)i);
        m_items.insert(m_items.begin() + i, (size_t)count, v);
    }
    // The iterators are unchecked, so i and i + count must lie within the array.
    void RemoveAt(INT_PTR i, INT_PTR count = 1) { m_items.erase(m_items.begin() + i, m_items.begin() + i + count); }
    T& operator[](INT_PTR i) { return m_items.at((size_t)i); }
    const T& operator[](INT_PTR i) const { return m_items.at((size_t)i); }
    T* GetData() { return m_items.data(); }

protected:
    std::vector<T> m_items;
};

class CStringArray : public CObject, public TrxSimpleArray<CString> {};
class CPtrArray : public CObject, public TrxSimpleArray<void*> {};
class CDWordArray : public CObject, public TrxSimpleArray<DWORD> {};
class CUIntArray : public CObject, public TrxSimpleArray<UINT> {};
class CWordArray : public CObject, public TrxSimpleArray<WORD> {};
class CByteArray : public CObject, public TrxSimpleArray<BYTE> {};
// Holds bare pointers: removing an element or destroying the array does not delete the object.
class CObArray : public CObject, public TrxSimpleArray<CObject*> {};

// MFC time, file status and file search, over the path service.
#include <trx_afxfile.h>
