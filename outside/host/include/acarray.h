// acarray.h - the host's array of values.
#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

namespace trx::host {
// std::vector<bool> hands out proxies, not references; AcArray<bool> callers
// write flags through operator[], so bools are kept one to a slot.
struct BoolSlot {
    bool value = false;
    BoolSlot() = default;
    BoolSlot(bool v) : value(v) {}  // NOLINT: converts like the bool it holds
    friend bool operator==(const BoolSlot& a, const BoolSlot& b) { return a.value == b.value; }
};
template <class T>
using AcArrayStorage = std::conditional_t<std::is_same_v<T, bool>, BoolSlot, T>;
}  // namespace trx::host

/// A growable array of values; indexes run from 0 to length()-1. Indexes
/// outside the array are refused by the editing operations.
template <class T>
class AcArray {
public:
    explicit AcArray(int physicalLength = 0, int growLength = 8) : grow_(growLength > 0 ? growLength : 8)
    {
        if (physicalLength > 0)
            values_.reserve(static_cast<size_t>(physicalLength));
    }

    [[nodiscard]] int length() const { return static_cast<int>(values_.size()); }
    [[nodiscard]] int logicalLength() const { return length(); }
    [[nodiscard]] bool isEmpty() const { return values_.empty(); }
    [[nodiscard]] int growLength() const { return grow_; }

    T& operator[](int i) { return ref(values_[static_cast<size_t>(i)]); }
    const T& operator[](int i) const { return ref(values_[static_cast<size_t>(i)]); }
    T& at(int i) { return ref(values_.at(static_cast<size_t>(i))); }
    const T& at(int i) const { return ref(values_.at(static_cast<size_t>(i))); }
    T& first() { return ref(values_.front()); }
    T& last() { return ref(values_.back()); }

    /// Appends value and answers its index.
    int append(const T& value)
    {
        values_.push_back(value);
        return length() - 1;
    }
    AcArray& insertAt(int i, const T& value)
    {
        if (i >= 0 && i <= length())
            values_.insert(values_.begin() + i, value);
        return *this;
    }
    AcArray& removeAt(int i)
    {
        if (i >= 0 && i < length())
            values_.erase(values_.begin() + i);
        return *this;
    }
    AcArray& removeAll()
    {
        values_.clear();
        return *this;
    }
    AcArray& setLogicalLength(int n)
    {
        values_.resize(static_cast<size_t>(std::max(n, 0)));
        return *this;
    }
    [[nodiscard]] bool contains(const T& value, int start = 0) const { return find(value, start) >= 0; }
    /// Index of the first element equal to value at or after start, or -1.
    [[nodiscard]] int find(const T& value, int start = 0) const
    {
        for (int i = std::max(start, 0); i < length(); ++i)
            if ((*this)[i] == value)
                return i;
        return -1;
    }

    friend bool operator==(const AcArray& a, const AcArray& b) { return a.values_ == b.values_; }

private:
    using Slot = trx::host::AcArrayStorage<T>;
    static T& ref(Slot& s)
    {
        if constexpr (std::is_same_v<T, bool>)
            return s.value;
        else
            return s;
    }
    static const T& ref(const Slot& s)
    {
        if constexpr (std::is_same_v<T, bool>)
            return s.value;
        else
            return s;
    }

    std::vector<Slot> values_;
    int grow_;
};
