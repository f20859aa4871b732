// Trx_DstvPointInfo.cpp - one weld point of a DSTV point group
#include "Trx_DstvPointInfo.h"

// Keeps the settings of one weld point in four groups: geometry extent, intersection, plate
// selection and hole. Each setter replaces its whole group with the values as given, without
// checking them.
void Trx_DstvPointInfo::setSelectGeomExtent(bool select, VlDstvPointSideSelection side1, VlDstvPointSideSelection side2)
{
    geomExtent_ = select;
    extentSide1_ = side1;
    extentSide2_ = side2;
}

void Trx_DstvPointInfo::setSelectIntersGeom(bool select, bool middle, VlDstvPointSideSelection side)
{
    intersGeom_ = select;
    middle_ = middle;
    intersSide_ = side;
}

void Trx_DstvPointInfo::setPlateSelection(short view1, short view2, double minEdgeDistance)
{
    view1_ = view1;
    view2_ = view2;
    minEdgeDistance_ = minEdgeDistance;
}

void Trx_DstvPointInfo::setDrillFullHole(bool fullHole, bool byThickness, double diameter)
{
    fullHole_ = fullHole;
    byThickness_ = byThickness;
    diameter_ = diameter;
}

// Goes through all four setters, so a point used before loses its earlier choices. Extent
// selection ends up on and intersection selection off.
void setDefaultDstvPoint(Trx_DstvPointInfo& point)
{
    point.setSelectGeomExtent(true, kDstvSide0, kDstvSide2);
    point.setSelectIntersGeom(false, true, kDstvSide0);
    point.setPlateSelection(0, 0, 50.0);
    point.setDrillFullHole(false, false, 16.0);
}
