// dbid.h - the identity of an object in the drawing.
#pragma once

#include <cstdint>

/// The handle of a drawing object; 0 is the null id.
class AcDbObjectId {
public:
    AcDbObjectId() = default;
    explicit AcDbObjectId(int64_t value) : value_(value) {}
    static const AcDbObjectId kNull;

    [[nodiscard]] bool isNull() const { return value_ == 0; }
    [[nodiscard]] int64_t asOldId() const { return value_; }
    void setNull() { value_ = 0; }

    friend bool operator==(AcDbObjectId a, AcDbObjectId b) { return a.value_ == b.value_; }
    friend bool operator<(AcDbObjectId a, AcDbObjectId b) { return a.value_ < b.value_; }

private:
    int64_t value_ = 0;
};

inline const AcDbObjectId AcDbObjectId::kNull{};
