// gevec2d.h - a vector in the plane.
#pragma once

/// Two coordinates; the null vector by default.
class AcGeVector2d {
public:
    AcGeVector2d() = default;
    AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}

    double x = 0;
    double y = 0;

    friend bool operator==(const AcGeVector2d&, const AcGeVector2d&) = default;
};
