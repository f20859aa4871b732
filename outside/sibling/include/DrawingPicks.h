// DrawingPicks.h - picks of planes, coordinate systems and section points in
// the drawing, the drawing's coordinate systems, erasing an object.
#pragma once

#include <acarray.h>
#include <dbid.h>
#include <gevec2d.h>

#include <functional>

#include "Trx_String.h"
#include "Trx_StringArray.h"

// Each pick is a question of kind "pick" that the user answers:
//   about "plane": the picked plane's name (an empty answer cancels);
//   about "coordsys": the name of one of the drawing's coordinate systems;
//   about "sectionpoint": the point as "x,y".
// No answer cancels the pick. Every call is recorded as a drawing write
// (drawingWrites()): "pick" with the question as object, the answer as name
// and "1" or "0" for its outcome; "createCoordSys", "erase" likewise.

/// A plane picked in the drawing: a new id and its name. False, both
/// unchanged, when cancelled.
bool UserSelectPlane(AcDbObjectId& id, Trx_String& name);
/// One of the drawing's coordinate systems picked by name. False, id
/// unchanged, when cancelled or naming none.
bool selectCoordSys(AcDbObjectId& id);
/// A new coordinate system of the drawing, named "UCS" and a number.
bool createCoordSys(AcDbObjectId& id);
/// A point of the profile's section, picked with the section turned by angle
/// (radians). False, point unchanged, when cancelled or unreadable.
bool UserChooseSectionPoint(const Trx_String& profileName, double angle, AcGeVector2d& point);
/// The drawing's coordinate systems, ids and names in the same order.
bool getAllCoordSys(AcArray<AcDbObjectId>& ids, Trx_StringArray& names);
/// Erases a drawing object; false for the null id or one erased before (the
/// call is recorded all the same).
bool EraseObject(AcDbObjectId id);

namespace trx::sibling {

/// Adds a coordinate system to the drawing; its new id.
AcDbObjectId addCoordSys(const Trx_String& name);
/// Forgets the coordinate systems and the erased objects.
void clearDrawingPicks();
/// Whether EraseObject erased that id.
bool isErased(const AcDbObjectId& id);
/// Called at the start of every pick (tests look at the windows then); an
/// empty function removes it.
void setPickObserver(std::function<void(const char* question)> observer);

}  // namespace trx::sibling
