// ConstrEditorFixture.cpp - the constraint drawing and library of the editor's tests.
#include "ConstrEditorFixture.h"
#include "MacroDlgFixture.h"

#include <Trx_Settings.h>
#include <Trx_Texts.h>
#include <fpspread.h>
#include <testkit.h>
#include <trx_win_loader.h>
#include <trx_win_registry.h>
#include <trx_win_user.h>

#include "frame/VlTempResourceGuard.h"
#include "macrodlg/DlgEditConstraints.h"
#include "trx_host_record.h"

namespace {

// Every text kept, empty ones too.
Trx_StringArray texts(std::initializer_list<const char*> list)
{
    Trx_StringArray out;
    for (const char* text : list)
        out.append(text);
    return out;
}

// Sets only the fields that each constraint below needs. The rest keep the defaults of ConstrEntry
// until the caller fills them in.
ConstrEntry constraint(int32_t id, std::initializer_list<const char*> row, AcArray<int> kinds)
{
    ConstrEntry c;
    c.id = id;
    c.row = texts(row);
    c.kinds = kinds;
    return c;
}

AcArray<int> ints(std::initializer_list<int> values)
{
    AcArray<int> out;
    for (int v : values)
        out.append(v);
    return out;
}

}  // namespace

void ConstrEditorFixture::SetUp()
{
    // The module is prepared first, then the drawing is rebuilt from nothing, so what one test
    // changes does not reach the next.
    MacroDlgFixture::prepareModule();

    ConstrDrawing& drawing = ConstrDrawing::current();
    // The drawing is shared through current(). Without clearing it, the macros pushed at the end
    // would pile up from test to test.
    drawing.clear();
    ConstrModule plate;
    plate.name = "Plate";
    ConstrEntry distance = constraint(1, {"Distance", "d1", "Edge 1", "Edge 2"}, ints({0, 1}));
    distance.text = "gap";
    distance.varName = "d1";
    // This entry carries the choice, the check and the toggles. "%radioBreak%" stands among the
    // pictures as a marker and is no picture path itself.
    ConstrEntry angle = constraint(2, {"Angle", "a1", "Face 1", "Face 2"}, ints({2, 3}));
    angle.choice = 1;
    angle.choiceItems = stringArr("Inside", "Outside");
    angle.firstCheck = true;
    angle.toggles = stringArr(picture("Angle.bmp"), picture("Radius.bmp"), "%radioBreak%", picture("Tangent.bmp"));
    angle.toggleStates = ints({2});
    ConstrEntry parallel = constraint(3, {"Parallel", "", "Edge 3", "Edge 4"}, ints({}));
    parallel.cutMarker = 1;
    // Three texts but two actions: "%BREAK%" is a separator and has no action of its own. A
    // further menu text needs its action in the same order.
    parallel.menuTexts = stringArr("Flip", "%BREAK%", "Reverse");
    parallel.menuActions = ints({7, 9});
    parallel.menuChecked = ints({2});
    // The entries are copied here, so fields set on the local variables after this line would not
    // reach the module.
    plate.constraints = {distance, angle, parallel};
    GeomEntry edge;
    edge.id = AcDbObjectId(901);
    edge.row = stringArr("Line", "Edge", "edge1");
    edge.nameTag = "e1";
    GeomEntry face;
    face.id = AcDbObjectId(902);
    face.row = stringArr("Plane", "Face", "face1");
    face.nameTag = "f1";
    face.flexChoice = 2;
    face.participation = 2;
    plate.geometry = {edge, face};
    // Names, values and types belong together by position: d1 has 12.5 and type 0, a has the
    // second value and type 3. A new variable needs an entry in each of the three.
    plate.varNames = stringArr("d1", "a");
    plate.varValues.append(12.5);
    plate.varValues.append(0.7853981633974483);
    plate.varTypes.append(0);
    plate.varTypes.append(3);
    plate.dimNames = stringArr("h");
    plate.dimValues = stringArr("200");
    plate.equations = stringArr("a=d1*2", "b=3");

    ConstrModule stiffener;
    stiffener.name = "Stiffener";
    ConstrEntry radius = constraint(10, {"Radius", "r1", "Arc", "-"}, ints({1}));
    radius.varName = "r1";
    stiffener.constraints = {radius};
    // The modules are copied into the macro, so they must be complete by now. Two modules in one
    // macro make the module name matter in a lookup, not only the macro id.
    drawing.macros.push_back({kMacroId, {plate, stiffener}});

    ConstrModule cleat;
    cleat.name = "Cleat";
    ConstrModule bolts;
    bolts.name = "Bolts";
    drawing.macros.push_back({kOtherMacroId, {cleat, bolts}});
}

// The order counts: the editor is ended first, then the test clock moves on so that timers due by
// then can run. A timer still active after that would reach into the next test and fails this one.
void ConstrEditorFixture::TearDown()
{
    EndDlgEditConstraints();
    trxwin::advanceClock(20);
    EXPECT_EQ(trxwin::activeTimerCount(), 0);
}

EditConstrData ConstrEditorFixture::plateData()
{
    return ConstrDrawing::current().dataFor(kMacroId, "Plate");
}

// Returns a reference into the shared drawing, so changes through it change the drawing itself.
// Plate must still exist, and the reference must not be kept beyond a clear().
ConstrModule& ConstrEditorFixture::plate()
{
    return *ConstrDrawing::current().findModule(kMacroId, "Plate");
}

// This is the live record, not a copy. A test that compares before and after has to copy it first.
const std::vector<std::string>& ConstrEditorFixture::calls()
{
    return ConstrDrawing::current().calls;
}

// rfind with position 0 matches only at the start of the call, not further in. The order of
// recording is kept, and an empty prefix gives the whole record.
std::vector<std::string> ConstrEditorFixture::callsOf(const std::string& prefix)
{
    std::vector<std::string> out;
    for (const std::string& call : calls())
        if (call.rfind(prefix, 0) == 0)
            out.push_back(call);
    return out;
}

std::string ConstrEditorFixture::cell(HWND dialog, int gridId, int col, int row)
{
    // The buffer starts zeroed, so the result is an empty string when nothing is written to it.
    char text[256] = {};
    SSGetData(testkit::findControl(dialog, gridId), col, row, text, sizeof text);
    return text;
}

// SetUp builds the toggle pictures with the same function, so expected and stored paths cannot
// drift apart.
std::string ConstrEditorFixture::picture(const char* name)
{
    return std::string("L:\\Settings\\icons\\") + name;
}
