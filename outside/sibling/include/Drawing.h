// Drawing.h - the in-memory drawing: macros, the section table and the
// record of every write the data model made.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <dbid.h>

#include "Trx_BoltPattern.h"
#include "Trx_DbMacro.h"
#include "Trx_String.h"
#include "Trx_StringArray.h"

/// One write into the drawing or a macro's dialog data, for tests.
struct DrawingWrite {
    std::string what;    ///< "genVar", "constrVar", "cut", "nrBolts", "reverse", "flexFix", "mergedProps",
                         ///< "update", "clash", "view", "reapply", ...
    std::string object;  ///< macro, module or tab name
    std::string name;    ///< variable, cut, pattern or group
    std::string value;
    friend bool operator==(const DrawingWrite&, const DrawingWrite&) = default;
    friend std::ostream& operator<<(std::ostream& out, const DrawingWrite& w)
    {
        return out << w.what << " " << w.object << " " << w.name << "=" << w.value;
    }
};

const std::vector<DrawingWrite>& drawingWrites();
void recordDrawingWrite(const std::string& what, const std::string& object, const std::string& name,
                        const std::string& value);
/// Assertions on a macro's open mode that failed, as "read <macro>" / "write <macro>".
const std::vector<std::string>& drawingAssertFailures();
void recordDrawingAssertFailure(const std::string& failure);
/// Forgets the writes and assertion failures recorded so far.
void clearDrawingRecords();

/// A section of the drawing's table: its name and named dimensions.
struct DrawingSection {
    Trx_String name;
    Trx_StringArray columns;
    Trx_StringArray values;
};

/// A level of the drawing: a named height, relative to another level (none:
/// to the origin), and the absolute height that follows from the chain.
struct DrawingLevel {
    Trx_String name;
    Trx_String relativeTo;
    double height = 0;
    double absolute = 0;
};

/// Works out each level's absolute height from its chain of relative levels
/// (names matched ignoring case; a cycle stops where it closes).
void computeAbsoluteLevels(std::vector<DrawingLevel>& levels);

/// The drawing the data model works on. One current drawing, built on first
/// use and replaced by reading a drawing file.
///
/// A drawing file is text, one item a line; blank lines and lines starting
/// with "#" are skipped. Each line is a keyword, a name and key=value fields
/// (names hold no blanks). The items after a "macro" belong to it, those
/// after a "module" to that module:
///
///   section IPE200 h=200 b=100 tw=5.6 tf=8.5   dimensions in order
///   level Floor1 relative=Ground height=3500     a level (absolute heights follow)
///   macro Endplate                               a new macro
///   genvar gen_gap value=10                      a general variable
///   baseprof Column section=IPE200 material=S235 a base profile (numbered from 0)
///   module Plate group=Plates type=233           group may be empty; type 232 makes a bolt module
///   var t value=12 visible=1 settable=1          a dialog variable
///   flexfix t fixed=0 varies=0 group=G           a flexible/fixed button of the tab (in button group G)
///   cut Notch type=4 3=10 4=2 5=2                a cut with offsets by index 0..8
///   tab Plate_data kind=0 design=Endplate\Plate block=Stiffener advbtn=0 segmented=0
///                                                the module's tab: caption ("_" a blank), kind 0-3
///   cell t kind=1 label=Thickness value=12 readonly=0 items=a;b   a dialog cell (kinds 1-5)
///   array Holes label=Holes type=0 v1= v2= v3= v4= entries=50;60  a dynamic array
///   prpl Plate section=PL12 material=S355 offset=0 rotation=90   a profile placement
///                                                with group=<name> one of that group's profiles
///   bolts diameter=20 holetolerance=2 composition=8.8 penetration=5 added=3   the tab's bolts
///   (a bolt module's tab is of kind 1; its cuts are the tab's cuts with the type as value)
///   pattern Row shape=282 nr1=2 nr2=3 rev1=0 rev2=0 readable=1 button=1
///
/// The dialog data of each macro is built from its modules after reading.
class Drawing {
public:
    static Drawing& current();

    /// Replaces the drawing by a file's (a Windows path through the path
    /// service); false with a message naming the line, the drawing unchanged.
    bool readFromFile(const Trx_String& path, Trx_String& error);
    bool readFromLines(const Trx_StringArray& lines, Trx_String& error);
    void clear();

    int macroCount() const { return static_cast<int>(m_macros.size()); }
    Trx_DbMacro* macroAt(int i) const { return m_macros[static_cast<size_t>(i)].get(); }
    /// The macro of that name (case ignored), or null.
    Trx_DbMacro* findMacro(const Trx_String& name) const;

    const DrawingSection* findSection(const Trx_String& name) const;

    const std::vector<DrawingLevel>& levels() const { return m_levels; }
    /// Replaces the levels (their absolute heights worked out anew) and
    /// records a write "levels" whose value is the names joined by ";".
    void setLevels(const std::vector<DrawingLevel>& levels);

    /// A new object id of this drawing.
    AcDbObjectId newObjectId();

private:
    std::vector<std::unique_ptr<Trx_DbMacro>> m_macros;
    std::vector<DrawingSection> m_sections;
    std::vector<DrawingLevel> m_levels;
    int64_t m_lastId = 0;
};
