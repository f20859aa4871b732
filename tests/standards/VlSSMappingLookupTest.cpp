// VlSSMappingLookupTest.cpp - kinds, declarations and the mapping's lookups.
#include <gtest/gtest.h>

#include "standards/VlSSMapping.h"

namespace {

// Covers the parts of the mapping that need no drawing or file: names of kinds and types,
// declarations, searches among entries, and the text form of an entry. Mappings are built in
// memory with chosen entries, and the searches answer with indices into that list, so the order of
// the append calls decides the expected numbers. Names are compared without regard to case
// throughout the searches.
VlObjectMap entry(const char* var, const char* object, int kind, const char* property,
                  int visibility = VlVisibleSettable)
{
    VlObjectMap e;
    e.ssVarName = var;
    e.objectName = object;
    e.kind = kind;
    e.property = property;
    e.visibility = visibility;
    return e;
}

// The name is expected on refused rows too, because it is taken from the text whether or not the
// type is known.
struct DeclCase {
    const char* text;
    Acad::ErrorStatus status;
    int type;
    const char* name;
};

TEST(MappingTypesTest, DeclarationsGiveTypeAndName)
{
    // The name is what follows the first blank after the type word. In "  String  name" the
    // leading blanks are skipped and one blank ends the type, so the second stays in the name. The
    // type word itself must match in case.
    const DeclCase cases[] = {
        {"Double thickness", Acad::eOk, VlDoubleType, "thickness"},
        {"  Integer count", Acad::eOk, VlIntType, "count"},  // a prefix test
        {"  String  name", Acad::eOk, VlStringType, " name"},
        {"Double", Acad::eOk, VlDoubleType, ""},
        {"String a b", Acad::eOk, VlStringType, "a b"},
        {"double x", Acad::eNotApplicable, 0, "x"},
        {"Real x", Acad::eNotApplicable, 0, "x"},
    };
    for (const DeclCase& c : cases) {
        int type = 0;
        EXPECT_EQ(valueTypeFromDecl(c.text, type), c.status) << c.text;
        // On a refused row the type means nothing, so it is not compared.
        if (c.status == Acad::eOk) {
            EXPECT_EQ(type, c.type) << c.text;
        }
        EXPECT_EQ(declNameOf(c.text).str(), c.name) << c.text;
    }
}

TEST(MappingTypesTest, KindNamesRoundTripAndParseByPrefix)
{
    // Kinds run from 1 to 21 without a gap; 0 and 22 are checked below as the first values
    // outside.
    for (int kind = 1; kind <= 21; ++kind) {
        Trx_String name;
        ASSERT_EQ(objectKindToName(kind, name), Acad::eOk);
        int back = 0;
        // Blanks in front and a property behind must not disturb the parse, as that is how a kind
        // stands in an entry's text.
        ASSERT_EQ(objectKindFromName(Trx_String("  ") + name + " prop", back), Acad::eOk);
        EXPECT_EQ(back, kind) << name.c_str();
    }
    Trx_String name;
    EXPECT_NE(objectKindToName(0, name), Acad::eOk);
    EXPECT_NE(objectKindToName(22, name), Acad::eOk);
    int kind = 0;
    // Case is ignored and the extra X is allowed, but "Radius" below is refused because no kind
    // starts with it.
    ASSERT_EQ(objectKindFromName("cutradiusX", kind), Acad::eOk);
    EXPECT_EQ(kind, VlKindCutRadius);
    EXPECT_NE(objectKindFromName("Radius", kind), Acad::eOk);

    int type = -1;
    EXPECT_EQ(valueTypeOfKind(VlKindPatternReverseStart2, type), Acad::eOk);
    EXPECT_EQ(type, VlIntType);
    EXPECT_EQ(valueTypeOfKind(VlKindPatternNrBolts1, type), Acad::eOk);
    EXPECT_EQ(type, VlStringType);
    EXPECT_NE(valueTypeOfKind(0, type), Acad::eOk);
    // Cut types have an index of their own, apart from the kind numbers; a kind that is no cut
    // gives -1.
    EXPECT_EQ(cutIndexToKind(8), VlKindCutRadius);
    EXPECT_EQ(cutKindToIndex(VlKindCutPolyOffset), 1);
    EXPECT_EQ(cutKindToIndex(VlKindPrPlName), -1);
    EXPECT_EQ(visibilityName(1).str(), "Zichtbaar niet instelbaar");
    // Values outside the range give an empty name, and asking for the dashed heading does not
    // change that.
    EXPECT_EQ(visibilityName(4).str(), "");
    EXPECT_EQ(visibilityName(2, true).str(), "------ Onzichtbaar en instelbaar ------");
    EXPECT_EQ(visibilityName(-1, true).str(), "");
}

TEST(MappingLookupTest, FindSSVarNeedsTheDeclaredTypeExactly)
{
    VlSSMapping m;
    m.mappedObjectsWrite().append(entry("bad", "P", VlKindNone, "x"));
    m.mappedObjectsWrite().append(entry("rev", "B", VlKindPatternReverseStart1, "Row"));
    m.mappedObjectsWrite().append(entry("REV", "B", VlKindDistance, "t"));
    int index = -1;
    // Entries 1 and 2 have the same name apart from case. The type decides: a reversed start is an
    // integer and a distance a double, so the search must go on past a name whose type does not
    // fit.
    ASSERT_EQ(m.findSSVar("Rev", VlIntType, index), Acad::eOk);
    EXPECT_EQ(index, 1);
    ASSERT_EQ(m.findSSVar("rev", VlDoubleType, index), Acad::eOk);
    EXPECT_EQ(index, 2);
    EXPECT_NE(m.findSSVar("rev", VlStringType, index), Acad::eOk);
    // An entry without a kind has no value type, so no type asked for can match it.
    EXPECT_NE(m.findSSVar("bad", VlDoubleType, index), Acad::eOk);
}

TEST(MappingLookupTest, EqualityAndCompatibilityLookOnlyAtOurEntries)
{
    VlSSMapping small, big;
    small.mappedObjectsWrite().append(entry("a", "Plates", VlKindDistance, "t"));
    big.mappedObjectsWrite().append(entry("b", "", VlKindGenVar, "g"));
    big.mappedObjectsWrite().append(entry("A", "PLATES", VlKindDistance, "T"));
    // Equality runs one way: our entries must be found in the other mapping, which may hold more.
    // An empty mapping therefore equals any other.
    EXPECT_TRUE(small.isEqual(big));
    EXPECT_FALSE(big.isEqual(small));
    EXPECT_TRUE(VlSSMapping().isEqual(small));

    int count = -1;
    // Of the two entries in big just the plate distance is found in small, so the count is 1, and
    // one match is enough for eOk.
    EXPECT_EQ(big.isCompatible(small, count), Acad::eOk);
    EXPECT_EQ(count, 1);
    int index = -1;
    // Compatibility leaves the variable name out: z matches the entry named A, since object, kind
    // and property agree. Another kind, as in the check below, does not match.
    EXPECT_EQ(big.findCompatible(entry("z", "plates", VlKindDistance, "t"), index), Acad::eOk);
    EXPECT_EQ(index, 1);
    EXPECT_NE(big.findCompatible(entry("a", "Plates", VlKindCutOffset, "t"), index), Acad::eOk);

    // A copy is a value of its own.
    VlSSMapping copy = big;
    copy.mappedObjectsWrite()[0].property = "changed";
    EXPECT_EQ(big.mappedObjects()[0].property.str(), "g");
}

TEST(MappingLookupTest, ValidVarsSplitNumericFromTextAndSortByVisibility)
{
    VlSSMapping m;
    m.mappedObjectsWrite().append(entry("a", "P", VlKindDistance, "t", VlInvisibleSettable));
    m.mappedObjectsWrite().append(entry("b", "P", VlKindPrPlName, "Prof0", VlVisibleSettable));
    m.mappedObjectsWrite().append(entry("c", "P", VlKindNone, "x", VlVisibleSettable));
    m.mappedObjectsWrite().append(entry("d", "P", VlKindPatternReverseStart1, "Row", VlVisibleSettable));
    m.mappedObjectsWrite().append(entry("e", "P", VlKindGenVar, "g", VlInvisibleNotSettable));
    AcArray<int> indices;
    // Integer and double are one numeric group, so the distance a, the reversed start d and the
    // general variable e all come back. The profile name b is text, and c has no kind.
    m.getValidVars(false, VlIntType, indices);
    ASSERT_EQ(indices.length(), 3);
    EXPECT_EQ(indices[0], 0);
    EXPECT_EQ(indices[2], 4);
    m.getValidVars(true, VlStringType, indices);
    ASSERT_EQ(indices.length(), 1);
    EXPECT_EQ(indices[0], 1);

    m.getValidVars(false, VlDoubleType, indices);
    AcArray<int> order;
    order.append(VlVisibleSettable);
    order.append(VlInvisibleSettable);
    // Entry 3 is visible and settable, and entry 0 is invisible but settable. Entry 4 has a
    // visibility that the order does not name, so it is put at the end instead of being dropped.
    ASSERT_EQ(m.sortValidVars(indices, order), Acad::eOk);
    // Visible first, then invisible settable, with the rest in the last group.
    ASSERT_EQ(indices.length(), 3);
    EXPECT_EQ(indices[0], 3);
    EXPECT_EQ(indices[1], 0);
    EXPECT_EQ(indices[2], 4);
    // An empty order is refused, and the index list is emptied too, so a caller cannot go on with
    // the old one.
    EXPECT_EQ(m.sortValidVars(indices, AcArray<int>()), Acad::eNotApplicable);
    EXPECT_TRUE(indices.isEmpty());
}

TEST(MappingLookupTest, EntryTextsParseAndFormat)
{
    VlObjectMap e;
    // Blanks before the kind are skipped, and the property is the rest after the kind, so "Notch
    // 2" keeps its inner blank.
    ASSERT_EQ(e.getMappingFromStrs("v",
                                   "Plates\x95"
                                   "  CutPolyOffset Notch 2"),
              Acad::eOk);
    EXPECT_EQ(e.objectName.str(), "Plates");
    EXPECT_EQ(e.kind, VlKindCutPolyOffset);
    EXPECT_EQ(e.property.str(), "Notch 2");
    Trx_String text, var = "untouched";
    ASSERT_EQ(e.setMappingToStrs(text, var), Acad::eOk);
    // Formatting does not bring back the two blanks that the parsed text had before the kind.
    EXPECT_EQ(text.str(),
              "Plates\x95"
              "CutPolyOffset Notch 2");
    EXPECT_EQ(var.str(), "v");

    EXPECT_NE(e.getMappingFromStrs("w", "no separator"), Acad::eOk);
    EXPECT_NE(e.getMappingFromStrs("w", "Obj\x95Unknown x"), Acad::eOk);
    EXPECT_EQ(e.objectName.str(), "Obj");  // what was set before the failure stays
    // 30 lies outside the known kinds, so the entry has no text form, and the caller's name must
    // be left as it was.
    e.kind = 30;
    var = "untouched";
    EXPECT_NE(e.setMappingToStrs(text, var), Acad::eOk);
    EXPECT_EQ(var.str(), "untouched");
}

}  // namespace
