// DrawingPicks.cpp - picks in the drawing answered by the user, the
// drawing's coordinate systems, erasing objects.
#include "DrawingPicks.h"

#include <trx_win_user.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Drawing.h"

namespace {

// Answers the drawing's pick questions and keeps coordinate systems and erased ids in one state
// shared by the whole process. UserSelectPlane, selectCoordSys and UserChooseSectionPoint go
// through ask, which tells the observer, fetches the text and records the outcome before the
// caller interprets it. Coordinate systems enter through addCoordSys, directly or from
// createCoordSys, and are then found by name or listed. EraseObject only notes an id, which
// isErased looks up later.
struct CoordSys {
    AcDbObjectId id;
    Trx_String name;
};

struct PickState {
    std::vector<CoordSys> coordSystems;
    std::vector<AcDbObjectId> erased;
    std::function<void(const char*)> observer;
    int created = 0;
};

PickState& state()
{
    // Created on first use and never deleted, so it stays valid for code that runs during static
    // destruction at exit.
    static auto* s = new PickState;
    return *s;
}

// Asks the question and records it; false when nothing was answered.
bool ask(const char* question, std::string& answer)
{
    if (state().observer)
        state().observer(question);
    // An empty reply counts as no answer, so callers get non-empty text whenever this is true.
    bool answered = trxwin::askUser("pick", question, answer) && !answer.empty();
    recordDrawingWrite("pick", question, answered ? answer : "", answered ? "1" : "0");
    return answered;
}

}  // namespace

bool UserSelectPlane(AcDbObjectId& id, Trx_String& name)
{
    std::string answer;
    if (!ask("plane", answer))
        return false;
    id = Drawing::current().newObjectId();
    name = answer;
    return true;
}

bool selectCoordSys(AcDbObjectId& id)
{
    std::string answer;
    if (!ask("coordsys", answer))
        return false;
    for (const CoordSys& c : state().coordSystems) {
        if (c.name.equal(answer, false)) {
            id = c.id;
            return true;
        }
    }
    return false;
}

bool createCoordSys(AcDbObjectId& id)
{
    // The counter is raised before use, so the first name after a clear is UCS1, then UCS2.
    Trx_String name(("UCS" + std::to_string(++state().created)).c_str());
    id = trx::sibling::addCoordSys(name);
    recordDrawingWrite("createCoordSys", name.str(), std::to_string(id.asOldId()), "1");
    return true;
}

bool UserChooseSectionPoint(const Trx_String& profileName, double angle, AcGeVector2d& point)
{
    std::string answer;
    if (!ask("sectionpoint", answer))
        return false;
    double x = 0, y = 0;
    // Both numbers are required: "3,4.5" gives x 3 and y 4.5, while "3" converts one value and
    // leaves point untouched.
    if (std::sscanf(answer.c_str(), "%lf,%lf", &x, &y) != 2)
        return false;
    char angleText[40];
    std::snprintf(angleText, sizeof angleText, "%.4f", angle);
    recordDrawingWrite("sectionPoint", profileName.str(), answer, angleText);
    point = AcGeVector2d(x, y);
    return true;
}

bool getAllCoordSys(AcArray<AcDbObjectId>& ids, Trx_StringArray& names)
{
    ids.setLogicalLength(0);
    names.setLogicalLength(0);
    for (const CoordSys& c : state().coordSystems) {
        ids.append(c.id);
        names.append(c.name);
    }
    return true;
}

bool EraseObject(AcDbObjectId id)
{
    auto& erased = state().erased;
    // A null id or a repeated one is not fresh: the call is still recorded, with "0", and returns
    // false.
    bool fresh = !id.isNull() && std::find(erased.begin(), erased.end(), id) == erased.end();
    recordDrawingWrite("erase", "", std::to_string(id.asOldId()), fresh ? "1" : "0");
    if (fresh)
        erased.push_back(id);
    return fresh;
}

namespace trx::sibling {

AcDbObjectId addCoordSys(const Trx_String& name)
{
    CoordSys c{Drawing::current().newObjectId(), name};
    state().coordSystems.push_back(c);
    return c.id;
}

void clearDrawingPicks()
{
    // The observer is not reset here; it stays installed until setPickObserver replaces it.
    state().coordSystems.clear();
    state().erased.clear();
    state().created = 0;
}

bool isErased(const AcDbObjectId& id)
{
    const auto& erased = state().erased;
    return std::find(erased.begin(), erased.end(), id) != erased.end();
}

void setPickObserver(std::function<void(const char* question)> observer)
{
    state().observer = std::move(observer);
}

}  // namespace trx::sibling
