// VlMacroAccessTest.cpp - macro values read and written through mapping
// entries and by name in a module group, on the fixture drawing.
#include <gtest/gtest.h>

#include <MacroData.h>
#include <Trx_DbMacro.h>

#include "MappingFixture.h"
#include "standards/VlSSMapping.h"

namespace {

// Reads and writes macro properties on the fixture drawing by two routes. With a mapping entry,
// the entry's kind, object and property say what is meant; with a module group, the variable's own
// name and its suffix do. Table-driven tests cover the single properties, and the drawing's log of
// writes shows which modules were touched and in what order. The routes differ in number format,
// in which module wins and in what a missing property returns, so a change to one should be
// checked against the tables of both.
struct GetCase {
    const char* name;
    int kind;
    const char* object;
    const char* property;
    Acad::ErrorStatus status;
    const char* value;  // "keep" when the value must stay as it was
};

// The text format depends on the kind: distances and cut offsets have seven decimals, general
// variables eight. PlateA holds 12 for t and PlateB 14; reading through an entry ends with the
// last module, hence 14. A missing distance, cut offset or group still returns eOk and leaves the
// value alone, whereas a profile that cannot be resolved returns eNotApplicable. The number after
// the semicolon of a section size is a column counted from 0, so Prof1;2 is the third column and
// Prof0;4 lies past the last one, 3.
const GetCase kGetCases[] = {
    {"DistanceLastModuleWins", VlKindDistance, "Plates", "t", Acad::eOk, "14.0000000"},
    {"DistanceOneModule", VlKindDistance, "plates", "W", Acad::eOk, "150.0000000"},
    {"DistanceMissingIsSilent", VlKindDistance, "Plates", "nope", Acad::eOk, "keep"},
    {"GenVarEightDecimals", VlKindGenVar, "", "gen_w", Acad::eOk, "-2.50000000"},
    {"CutCenter", VlKindCutCenterOffset, "Plates", "Notch", Acad::eOk, "10.0000000"},
    {"CutOutside", VlKindCutOutsideOffset, "Plates", "notch", Acad::eOk, "3.0000000"},
    {"CutOffsetTheTypeLacks", VlKindCutOffset, "Plates", "Notch", Acad::eOk, "keep"},
    {"BaseProfName", VlKindPrPlName, "", "Prof1", Acad::eOk, "HEA160"},
    {"BaseProfMaterial", VlKindPrPlMaterial, "", "Prof0", Acad::eOk, "S235"},
    {"BaseProfLetter", VlKindPrPlName, "", "ProfA", Acad::eNotApplicable, "keep"},
    {"BaseProfWithoutSection", VlKindPrPlName, "", "Prof2", Acad::eNotApplicable, "keep"},
    {"BaseProfOutside", VlKindPrPlMaterial, "", "Prof3", Acad::eNotApplicable, "keep"},
    {"SectionSizeOfItsProfile", VlKindMemberSectionSize, "", "Prof1;2", Acad::eOk, "6"},
    {"SectionSizePastTheColumns", VlKindMemberSectionSize, "", "Prof0;4", Acad::eNotApplicable, "keep"},
    {"OwnedMember", VlKindOwnedMemberName, "Plates", "Plate", Acad::eOk, "PL12"},
    {"NrBolts1", VlKindPatternNrBolts1, "BoltGroup", "Row", Acad::eOk, "2"},
    {"NrBolts2", VlKindPatternNrBolts2, "BoltGroup", "Row", Acad::eOk, "3"},
    {"NrBolts2OfOneGroup", VlKindPatternNrBolts2, "BoltGroup", "Single", Acad::eOk, "keep"},
    {"ReversedStart", VlKindPatternReverseStart1, "BoltGroup", "Row", Acad::eOk, "1"},
    {"NormalStart", VlKindPatternReverseStart2, "BoltGroup", "Row", Acad::eOk, "0"},
    {"BoltDiameter", VlKindBoltsDiameter, "BoltGroup", "", Acad::eOk, "20"},
    {"BoltHoleOffset", VlKindBoltsHoleOffset, "BoltGroup", "", Acad::eOk, "2"},
    {"BoltsOfPlates", VlKindBoltsDiameter, "Plates", "", Acad::eOk, "keep"},
    {"UnknownGroup", VlKindDistance, "Nowhere", "t", Acad::eOk, "keep"},
};

// The fixture is already a gtest test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class MacroGetTest : public MappingFixture, public testing::WithParamInterface<GetCase> {};

TEST_P(MacroGetTest, ReadsTheMappedProperty)
{
    const GetCase& c = GetParam();
    VlObjectMap e;
    e.kind = c.kind;
    e.objectName = c.object;
    e.property = c.property;
    // The start value shows whether the call touched its output: rows that expect "keep" fail if
    // anything is written to it, even an empty text.
    Trx_String value = "keep";
    EXPECT_EQ(e.getMacroVarValue(macro_, macro_->macroData(), value, nullptr), c.status);
    EXPECT_EQ(value.str(), c.value);
    // Reading must leave no write record in the drawing.
    EXPECT_TRUE(drawingWrites().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, MacroGetTest, testing::ValuesIn(kGetCases),
                         [](const auto& i) { return std::string(i.param.name); });

// The writes field holds the full list of drawing records in order. The readBack field is separate
// from value because reading formats the number: "20" goes in and "20.0000000" comes out.
struct SetCase {
    const char* name;
    int kind;
    const char* object;
    const char* property;
    const char* value;
    std::vector<DrawingWrite> writes;
    const char* readBack;
};

// A distance is first marked fixed once on the group and then written to each module that has it,
// so t gives one flexFix and two constrVar records. The cut goes to PlateA alone, and the owned
// member is recorded twice. The bolt diameter leaves no drawing record at all, yet the new value
// must be found when read back.
const SetCase kSetCases[] = {
    {"DistanceFixesAndWritesEveryModule",
     VlKindDistance,
     "Plates",
     "t",
     "20",
     {{"flexFix", "Plates", "t", "fixed"}, {"constrVar", "PlateA", "t", "20"}, {"constrVar", "PlateB", "t", "20"}},
     "20.0000000"},
    {"GenVar", VlKindGenVar, "", "gen_gap", "12.5", {{"genVar", "", "gen_gap", "12.5"}}, "12.50000000"},
    {"Cut", VlKindCutOutsideOffset, "Plates", "Notch", "4.25", {{"cut", "PlateA", "Notch.5", "4.25"}}, "4.2500000"},
    {"NrBolts", VlKindPatternNrBolts1, "BoltGroup", "Row", "6", {{"nrBolts", "BoltGroup", "Row.1", "6"}}, "6"},
    {"ReverseOne", VlKindPatternReverseStart2, "BoltGroup", "Row", "1", {{"reverse", "Bolts", "Row.2", "1"}}, "1"},
    {"ReverseOther", VlKindPatternReverseStart1, "BoltGroup", "Row", "0", {{"reverse", "Bolts", "Row.1", "0"}}, "0"},
    {"OwnedMember",
     VlKindOwnedMemberName,
     "Plates",
     "Plate",
     "PL15",
     {{"mergedProps", "Plates", "Plate", "PL15"}, {"mergedProps", "Plates", "Plate", "PL15"}},
     "PL15"},
    {"BoltDiameterInTheTab", VlKindBoltsDiameter, "BoltGroup", "", "24", {}, "24"},
};

class MacroSetTest : public MappingFixture, public testing::WithParamInterface<SetCase> {};

TEST_P(MacroSetTest, WritesTheMappedPropertyAndReadsItBack)
{
    const SetCase& c = GetParam();
    VlObjectMap e;
    e.kind = c.kind;
    e.objectName = c.object;
    e.property = c.property;
    Trx_String value = c.value;
    // A refused write ends the test here, since the comparisons below would then say nothing
    // useful.
    ASSERT_EQ(e.setMacroVarValue(macro_, macro_->macroData(), value, nullptr), Acad::eOk);
    EXPECT_EQ(drawingWrites(), c.writes);
    Trx_String back;
    // The same entry object reads the value back, so both directions must resolve kind, object and
    // property to the same place.
    ASSERT_EQ(e.getMacroVarValue(macro_, macro_->macroData(), back, nullptr), Acad::eOk);
    EXPECT_EQ(back.str(), c.readBack);
    // The write must not have raised a drawing assertion, such as the one for a macro that is open
    // for read.
    EXPECT_TRUE(drawingAssertFailures().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, MacroSetTest, testing::ValuesIn(kSetCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(MappingFixture, ReadOnlyKindsRefuseWrites)
{
    for (int kind : {VlKindPrPlName, VlKindPrPlMaterial, VlKindMemberSectionSize}) {
        VlObjectMap e;
        e.kind = kind;
        // A section size needs a column after the semicolon. With a well-formed property for each
        // kind, the refusal must come from the kind and not from a bad name.
        e.property = kind == VlKindMemberSectionSize ? "Prof0;1" : "Prof0";
        Trx_String value = "X";
        // The kind is streamed into the message because the loop would otherwise not tell which
        // round failed.
        EXPECT_EQ(e.setMacroVarValue(macro_, macro_->macroData(), value, nullptr), Acad::eNotApplicable) << kind;
    }
    EXPECT_TRUE(drawingWrites().empty());
    VlObjectMap e;
    Trx_String value;
    // Without a macro even a read is refused, although the macro data is passed in.
    EXPECT_EQ(e.getMacroVarValue(nullptr, macro_->macroData(), value, nullptr), Acad::eNotApplicable);
}

TEST_F(MappingFixture, AMacroOpenForReadIsReportedOnAccess)
{
    // Access through an entry expects a macro open for write, also when it merely reads.
    macro_->setOpenMode(Trx_DbMacro::kForRead);
    VlObjectMap e;
    e.kind = VlKindGenVar;
    e.property = "gen_gap";
    Trx_String value;
    // The status is left unchecked, as the test is about the assertion record that the access
    // leaves behind.
    e.getMacroVarValue(macro_, macro_->macroData(), value, nullptr);
    ASSERT_EQ(drawingAssertFailures().size(), 1u);
    VlSSMapping all;
    all.initAllVarsFromMacro(macro_, nullptr);  // listing only reads
    // The count is still the one from the access above, so listing added none.
    EXPECT_EQ(drawingAssertFailures().size(), 1u);
}

TEST_F(MappingFixture, MappingReadsAndWritesThroughTheEntryOfTheVariable)
{
    VlSSMapping m;
    VlObjectMap e;
    // The sheet variable's name is what joins the sheet to the drawing: the mapping finds the
    // entry by this name and then uses its kind, object and property.
    e.ssVarName = "thick";
    e.objectName = "Plates";
    e.kind = VlKindDistance;
    e.property = "w";
    m.mappedObjectsWrite().append(e);
    VlDlgStandardsData data = runData();
    Trx_String value;
    // The name is matched without regard to case, so THICK finds the entry named thick.
    ASSERT_EQ(m.getMacroVarValue("THICK", VlDoubleType, value, data), Acad::eOk);
    EXPECT_EQ(value.str(), "150.0000000");
    // A distance counts as a double. Asking for the same name as text finds no entry and is
    // refused, just like an unknown name.
    EXPECT_EQ(m.getMacroVarValue("thick", VlStringType, value, data), Acad::eNotApplicable);
    EXPECT_EQ(m.getMacroVarValue("other", VlDoubleType, value, data), Acad::eNotApplicable);
    value = "99";
    ASSERT_EQ(m.setMacroVarValue("thick", VlDoubleType, value, data), Acad::eOk);
    // The last record alone is compared, because fixing the distance on the group is recorded
    // ahead of the constraint write.
    EXPECT_EQ(drawingWrites().back(), (DrawingWrite{"constrVar", "PlateA", "w", "99"}));

    // The entry that worked a moment ago now fails, so the macro in the run data is needed as well
    // as the entry.
    data.macro = nullptr;
    EXPECT_EQ(m.getMacroVarValue("thick", VlDoubleType, value, data), Acad::eNotApplicable);
}

// The row gives the variable's name and type as a sheet would ask for them, and the module group
// in which the name is looked up.
struct GroupCase {
    const char* name;
    const char* var;
    int type;
    const char* group;
    Acad::ErrorStatus status;
    const char* value;
};

// The part after the dot chooses the property: Plate.Name is a section, Row.NrBolts2 a bolt count,
// and gen.gap stands for the general variable gen_gap. Results differ from the entry route: a
// general variable has four decimals instead of eight, the first module wins so t is 12 and not
// 14, and a missing constraint gives eNotApplicable. The type must suit the suffix, as
// Notch.CutCenter asked for as text is refused. A plain constraint may be asked for as an integer
// and still comes back with seven decimals.
const GroupCase kGroupCases[] = {
    {"GenVarFourDecimals", "gen.gap", VlDoubleType, "Plates", Acad::eOk, "10.0000"},
    {"GenVarMustExist", "gen.none", VlDoubleType, "Plates", Acad::eNotApplicable, "keep"},
    {"GenVarNeedsANumber", "gen.gap", VlStringType, "Plates", Acad::eNotApplicable, "keep"},
    {"PlacementSection", "Plate.Name", VlStringType, "Plates", Acad::eOk, "PL12"},
    {"PlacementMaterial", "Plate.Material", VlStringType, "Plates", Acad::eOk, "S355"},
    {"CutSuffix", "Notch.CutInside", VlDoubleType, "Plates", Acad::eOk, "2.0000000"},
    {"CutSuffixOnText", "Notch.CutCenter", VlStringType, "Plates", Acad::eNotApplicable, "keep"},
    {"Diameter", "any.Diameter", VlDoubleType, "BoltGroup", Acad::eOk, "20"},
    {"NrBolts", "Row.NrBolts2", VlStringType, "BoltGroup", Acad::eOk, "3"},
    {"MemberName", "Plate.MemberName", VlStringType, "Plates", Acad::eOk, "PL12"},
    {"ConstraintFirstModuleWins", "t", VlDoubleType, "Plates", Acad::eOk, "12.0000000"},
    {"ConstraintInt", "pitch", VlIntType, "BoltGroup", Acad::eOk, "70.0000000"},
    {"ConstraintMissing", "nope", VlDoubleType, "Plates", Acad::eNotApplicable, "keep"},
    {"ReverseStart", "Row.ReverseStart1", VlIntType, "BoltGroup", Acad::eOk, "1"},
    {"ReverseStartOutsideBolts", "Row.ReverseStart1", VlIntType, "Plates", Acad::eNotApplicable, "keep"},
    {"UnknownTextSuffix", "Plate.Colour", VlStringType, "Plates", Acad::eNotApplicable, "keep"},
};

class GroupGetTest : public MappingFixture, public testing::WithParamInterface<GroupCase> {};

TEST_P(GroupGetTest, ReadsByTheVariablesOwnName)
{
    const GroupCase& c = GetParam();
    VlSSMapping m;
    // This sets up lookup by group without adding any entry, so the value has to be found from the
    // variable's name.
    ASSERT_EQ(m.initFromModuleGroup(c.group), Acad::eOk);
    // The run data names the same group as the mapping.
    VlDlgStandardsData data = runData(c.group);
    Trx_String value = "keep";
    EXPECT_EQ(m.getMacroVarValue(c.var, c.type, value, data), c.status);
    EXPECT_EQ(value.str(), c.value);
}

INSTANTIATE_TEST_SUITE_P(Names, GroupGetTest, testing::ValuesIn(kGroupCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(MappingFixture, GroupWritesGoToEveryModuleOfTheGroup)
{
    VlSSMapping m;
    // An empty group name is refused and leaves the mapping in its initial mode.
    EXPECT_EQ(m.initFromModuleGroup(""), Acad::eNotApplicable);
    EXPECT_EQ(m.mode(), VlMapNone);
    ASSERT_EQ(m.initFromModuleGroup("Plates"), Acad::eOk);
    VlDlgStandardsData data = runData("Plates");
    Trx_String value = "30";
    // Written by name into every module; without an entry the call still fails.
    EXPECT_EQ(m.setMacroVarValue("t", VlDoubleType, value, data), Acad::eNotApplicable);
    std::vector<DrawingWrite> want = {
        {"flexFix", "Plates", "t", "fixed"}, {"constrVar", "PlateA", "t", "30"}, {"constrVar", "PlateB", "t", "30"}};
    // The group is fixed once, then PlateA and PlateB are written in that order, although the call
    // itself reported eNotApplicable.
    EXPECT_EQ(drawingWrites(), want);

    // Clearing the log keeps the records of the t write out of the next comparison.
    clearDrawingRecords();
    value = "PL20";
    // This call must leave no record, which the comparison at the end proves: that list holds
    // nothing but the general variable's writes.
    m.setMacroVarValue("Plate.Name", VlStringType, value, data);  // read only
    // The assignment among the arguments is done before the call starts, so "11" is written and
    // not the "PL20" left from the line above.
    m.setMacroVarValue("gen.gap", VlDoubleType, value = "11", data);
    // Once per module of the group.
    std::vector<DrawingWrite> gen = {{"genVar", "", "gen_gap", "11"}, {"genVar", "", "gen_gap", "11"}};
    EXPECT_EQ(drawingWrites(), gen);
}

TEST_F(MappingFixture, EmptyNamesAreNeverLookedUp)
{
    VlSSMapping m;
    VlObjectMap e;
    e.kind = VlKindGenVar;
    e.property = "gen_gap";
    // Its empty name would equal the empty name asked for below, so a plain comparison of names
    // would find it and reach gen_gap.
    m.mappedObjectsWrite().append(e);  // an entry without variable name
    VlDlgStandardsData data = runData();
    Trx_String value = "keep";
    EXPECT_EQ(m.getMacroVarValue("", VlDoubleType, value, data), Acad::eNotApplicable);
    EXPECT_EQ(m.setMacroVarValue("", VlDoubleType, value, data), Acad::eNotApplicable);
    // Neither refused call may change the caller's value.
    EXPECT_EQ(value.str(), "keep");
    EXPECT_TRUE(drawingWrites().empty());
}

// Gives one line per entry: object, property, kind name and visibility, with the dimension name
// added if there is one. The first section size of Prof0 becomes "|Prof0;0|MemberSectionSize|0|h",
// with an empty object in front.
std::string listing(const VlSSMapping& m)
{
    std::string s;
    for (int i = 0; i < m.mappedObjects().logicalLength; ++i) {
        const VlObjectMap& e = m.mappedObjects()[i];
        Trx_String kind;
        objectKindToName(e.kind, kind);
        s += e.objectName.str() + "|" + e.property.str() + "|" + kind.str() + "|" + std::to_string(e.visibility) +
             (e.dimensionName.isEmpty() ? "" : "|" + e.dimensionName.str()) + "\n";
    }
    return s;
}

TEST_F(MappingFixture, ListsEveryMappablePropertyInOrder)
{
    VlSSMapping m;
    ASSERT_EQ(m.initAllVarsFromMacro(macro_, nullptr), Acad::eOk);
    // The order is module groups first, then profiles, then general variables. Within Plates the
    // modules follow one another, so t is listed twice, once for each plate with its own
    // visibility. A cut is listed just with the offsets its type has, and Single has no second
    // bolt count or start because it has one bolt group. Prof2 has no section, so it gets a name
    // and a material but no section sizes.
    EXPECT_EQ(listing(m),
              "Plates|t|Distance|0\n"
              "Plates|w|Distance|3\n"
              "Plates|Notch|CutCenterOffset|0\n"
              "Plates|Notch|CutInsideOffset|0\n"
              "Plates|Notch|CutOutsideOffset|0\n"
              "Plates|Plate|OwnedMemberName|0\n"
              "Plates|t|Distance|1\n"
              "BoltGroup|pitch|Distance|2\n"
              "BoltGroup||BoltsDiameter|0\n"
              "BoltGroup||BoltsHoleOffset|0\n"
              "BoltGroup|Row|PatternNrBolts1|0\n"
              "BoltGroup|Row|PatternReverseStart1|0\n"
              "BoltGroup|Row|PatternNrBolts2|0\n"
              "BoltGroup|Row|PatternReverseStart2|0\n"
              "BoltGroup|Single|PatternNrBolts1|0\n"
              "BoltGroup|Single|PatternReverseStart1|0\n"
              "|Prof0|PrPlName|0\n"
              "|Prof0|PrPlMaterial|0\n"
              "|Prof0;0|MemberSectionSize|0|h\n"
              "|Prof0;1|MemberSectionSize|0|b\n"
              "|Prof0;2|MemberSectionSize|0|tw\n"
              "|Prof0;3|MemberSectionSize|0|tf\n"
              "|Prof1|PrPlName|0\n"
              "|Prof1|PrPlMaterial|0\n"
              "|Prof1;0|MemberSectionSize|0|h\n"
              "|Prof1;1|MemberSectionSize|0|b\n"
              "|Prof1;2|MemberSectionSize|0|tw\n"
              "|Prof1;3|MemberSectionSize|0|tf\n"
              "|Prof2|PrPlName|0\n"
              "|Prof2|PrPlMaterial|0\n"
              "|gen_gap|GenVar|0\n"
              "|gen_w|GenVar|0\n");
    // Without a macro there is nothing to list, and the call says so instead of returning an empty
    // success.
    EXPECT_EQ(VlSSMapping().initAllVarsFromMacro(nullptr, nullptr), Acad::eNotApplicable);
}

}  // namespace
