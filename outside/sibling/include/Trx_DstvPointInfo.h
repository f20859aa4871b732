// Trx_DstvPointInfo.h - one weld point of a DSTV point group
#pragma once

#include "Trx_String.h"

/// A side of the selection's extent or of the intersected geometry; the
/// values 0 to 3 name the four sides (the texts 10046 to 10049).
enum VlDstvPointSideSelection : int {
    kDstvSide0 = 0,
    kDstvSide1 = 1,
    kDstvSide2 = 2,
    kDstvSide3 = 3,
};

/// Where a weld point for DSTV output is placed, which plate views it
/// applies to and how its hole is drilled. A value type; a default-built
/// point is all zeros and off (setDefaultDstvPoint gives the defaults of a
/// new point).
class Trx_DstvPointInfo {
public:
    /// \name Getters, in the order the members are read
    /// @{
    [[nodiscard]] const Trx_String& getName() const { return name_; }
    [[nodiscard]] bool getSelectGeomExtent() const { return geomExtent_; }
    [[nodiscard]] VlDstvPointSideSelection getExtentSide1() const { return extentSide1_; }
    [[nodiscard]] VlDstvPointSideSelection getExtentSide2() const { return extentSide2_; }
    [[nodiscard]] bool getSelectIntersGeom() const { return intersGeom_; }
    [[nodiscard]] bool getMiddle() const { return middle_; }
    [[nodiscard]] VlDstvPointSideSelection getIntersSide() const { return intersSide_; }
    [[nodiscard]] short getView1() const { return view1_; }
    [[nodiscard]] short getView2() const { return view2_; }
    [[nodiscard]] double getMinEdgeDistance() const { return minEdgeDistance_; }
    [[nodiscard]] bool getDrillFullHole() const { return fullHole_; }
    [[nodiscard]] bool getDiameterByThickness() const { return byThickness_; }
    [[nodiscard]] double getDiameter() const { return diameter_; }
    /// @}

    /// \name Setters
    /// @{
    void setName(const Trx_String& name) { name_ = name; }
    void setSelectGeomExtent(bool select, VlDstvPointSideSelection side1, VlDstvPointSideSelection side2);
    void setSelectIntersGeom(bool select, bool middle, VlDstvPointSideSelection side);
    void setPlateSelection(short view1, short view2, double minEdgeDistance);
    void setDrillFullHole(bool fullHole, bool byThickness, double diameter);
    /// @}

    friend bool operator==(const Trx_DstvPointInfo&, const Trx_DstvPointInfo&) = default;

private:
    Trx_String name_;
    bool geomExtent_ = false;
    VlDstvPointSideSelection extentSide1_ = kDstvSide0;
    VlDstvPointSideSelection extentSide2_ = kDstvSide0;
    bool intersGeom_ = false;
    bool middle_ = false;
    VlDstvPointSideSelection intersSide_ = kDstvSide0;
    short view1_ = 0;
    short view2_ = 0;
    double minEdgeDistance_ = 0.0;
    bool fullHole_ = false;
    bool byThickness_ = false;
    double diameter_ = 0.0;
};

/// Gives the point the values of a new point (its name is kept): extent on
/// with sides 0 and 2; intersection off, middle on, side 0; views 0 and 0,
/// minimum edge distance 50; no full hole, not by thickness, diameter 16.
void setDefaultDstvPoint(Trx_DstvPointInfo& point);
