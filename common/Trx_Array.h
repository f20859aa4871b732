// Trx_Array.h - the product's array of owned, heap-allocated elements.
#pragma once

#include <cstdint>
#include <memory>

#include <acutads.h>

/// An ordered list of elements that the array creates with `new T`, owns and
/// deletes, reached through a table of pointers. Elements keep their address
/// while others are inserted or removed: only the pointers move.
///
/// The layout (two 32-bit lengths, a 16-bit grow step, the table) is shared
/// with the sibling module, which builds, fills and frees arrays of the same
/// instances; do not add, reorder or widen fields.
///
/// T needs a default constructor, an assignment operator and a destructor.
template <class T>
class Trx_Array {
public:
    int32_t physicalLength = 0;  ///< pointer slots in the table
    int32_t logicalLength = 0;   ///< elements, in slots 0 .. logicalLength-1
    int16_t growLength = 8;      ///< slots added when an insertion finds the table full
    T** items = nullptr;         ///< the table; null when physicalLength is 0

    Trx_Array() = default;
    Trx_Array(const Trx_Array& other) { *this = other; }
    ~Trx_Array();

    Trx_Array& operator=(const Trx_Array& other);

    /// Resizes the table to exactly n slots; elements from n up are deleted.
    void setPhysicalLength(int n);
    /// Deletes elements from n up, or adds default elements up to n.
    void setLogicalLength(int n);
    /// Puts a copy of value into slot i (0 .. logicalLength); others move up.
    void insertAt(int i, const T& value);
    void append(const T& value) { insertAt(logicalLength, value); }
    /// Deletes the element in slot i; the ones above move down.
    void removeAt(int i);

    /// No bounds check: callers keep i within 0 .. logicalLength-1.
    T& operator[](int i) { return *items[i]; }
    const T& operator[](int i) const { return *items[i]; }

private:
    void replaceTable(int n);
};

template <class T>
Trx_Array<T>::~Trx_Array()
{
    if (physicalLength != 0) {
        if (logicalLength != 0)
            setLogicalLength(0);
        delete[] items;
        items = nullptr;
        physicalLength = 0;
    }
}

template <class T>
Trx_Array<T>& Trx_Array<T>::operator=(const Trx_Array& other)
{
    if (&other == this)
        return *this;
    if (other.growLength > 0)
        growLength = other.growLength;
    setLogicalLength(other.logicalLength);
    for (int i = 0; i < logicalLength; ++i)
        *items[i] = *other.items[i];
    return *this;
}

// A table of exactly n slots (n > 0) holding the current element pointers.
template <class T>
void Trx_Array<T>::replaceTable(int n)
{
    T** table = new T*[n];
    int i = 0;
    for (; i < logicalLength && i < n; ++i)
        table[i] = items[i];
    for (; i < n; ++i)
        table[i] = nullptr;
    delete[] items;
    items = table;
    physicalLength = n;
}

template <class T>
void Trx_Array<T>::setPhysicalLength(int n)
{
    // A negative length would index below the table; treat it as empty.
    if (n < 0)
        n = 0;
    if (n == physicalLength)
        return;
    if (n < logicalLength)
        setLogicalLength(n);
    if (n == 0) {
        delete[] items;
        items = nullptr;
        physicalLength = 0;
        return;
    }
    replaceTable(n);
}

template <class T>
void Trx_Array<T>::setLogicalLength(int n)
{
    if (n < 0)
        n = 0;
    if (n == logicalLength)
        return;
    if (n > physicalLength)
        replaceTable(n);
    if (n < logicalLength) {
        for (int i = n; i < logicalLength; ++i) {
            delete items[i];
            items[i] = nullptr;
        }
    } else {
        for (int i = logicalLength; i < n; ++i)
            items[i] = new T;
    }
    logicalLength = n;
}

template <class T>
void Trx_Array<T>::insertAt(int i, const T& value)
{
    if (i < 0 || i > logicalLength) {
        acutPrintf("*Error* Invalid index passed to insert.\n");
        return;
    }
    // Made before the table moves: value may be one of our own elements.
    // Held until it is in its slot, so a throwing assignment or a failed
    // growth frees it and leaves the array as it was.
    std::unique_ptr<T> element(new T);
    *element = value;
    if (logicalLength == physicalLength)
        replaceTable(physicalLength + (growLength > 0 ? growLength : 1));
    for (int k = logicalLength; k > i; --k)
        items[k] = items[k - 1];
    items[i] = element.release();
    ++logicalLength;
}

template <class T>
void Trx_Array<T>::removeAt(int i)
{
    if (i < 0 || i >= logicalLength) {
        acutPrintf("*Error* Invalid index passed to remove.\n");
        return;
    }
    delete items[i];
    for (int k = i; k < logicalLength - 1; ++k)
        items[k] = items[k + 1];
    items[logicalLength - 1] = nullptr;
    --logicalLength;
}
