// acarray.h - the host's array of values.
#pragma once

#include <algorithm>
#include <vector>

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

    T& operator[](int i) { return values_[static_cast<size_t>(i)]; }
    const T& operator[](int i) const { return values_[static_cast<size_t>(i)]; }
    T& at(int i) { return values_.at(static_cast<size_t>(i)); }
    const T& at(int i) const { return values_.at(static_cast<size_t>(i)); }
    T& first() { return values_.front(); }
    T& last() { return values_.back(); }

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
            if (values_[static_cast<size_t>(i)] == value)
                return i;
        return -1;
    }

    friend bool operator==(const AcArray& a, const AcArray& b) { return a.values_ == b.values_; }

private:
    std::vector<T> values_;
    int grow_;
};
