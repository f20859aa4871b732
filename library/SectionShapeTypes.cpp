// SectionShapeTypes.cpp - the section shapes 1 to 24.
#include "library/SectionShapeTypes.h"

#include <cstdlib>

#include <Trx_Texts.h>
#include <NameHelpers.h>

namespace {

/// A label: text `text`, followed by `number` when it is not 0.
struct Label {
    // Number of the text passed to dialString, so the label follows the program's language.
    int text;
    int number = 0;
};

// One row of the shape table. The shape's code is not stored: it is the row's position plus one.
struct ShapeType {
    const char* imageBase;
    int nameText;
    // Numbered labels of these shapes are made with the sibling's append,
    // the others with appStrs.
    bool appendsNumbers;
    // Nine is the longest list in use, by "ProfSectionSigma+". Unused places hold text 0 and must
    // stay outside labelCount.
    Label labels[9];
    int labelCount;
};

// Label texts by role.
constexpr int H = 736, B = 737, Tw = 738, Tf = 739, R = 740, R2 = 741, R3 = 742;
// These constants are text numbers and not the labels themselves, so changing one changes that
// label in every shape that uses it.
constexpr int A = 743, T = 744, E = 745, F = 746, D = 747, C = 748;
constexpr int W = 749, V = 750, L = 751, N = 752, O = 753;
constexpr int S1 = 1684, S2 = 1685, S3 = 1686, S4 = 1687;

// Row order is the code: row 0 is shape 1. Inserting or moving a row would renumber the shapes
// after it, and codes are what sectionTagToCode produces as text. A new shape goes at the end
// together with a higher kLastSectionType, and its last number must equal its count of labels.
const ShapeType kShapes[kLastSectionType] = {
    {"ProfSectionI", 719, false, {{H}, {B}, {Tw}, {Tf}, {R}}, 5},
    {"ProfSectionCL", 720, false, {{H}, {B}, {Tw}, {Tf}}, 4},
    {"ProfSectionHL", 721, false, {{H}, {B}, {Tw}, {Tf}, {R2}, {R3}}, 6},
    {"ProfSectionCU", 722, true, {{H}, {A, 1}, {A, 2}, {T}}, 4},
    {"ProfSectionT", 723, false, {{H}, {B}, {Tw}, {Tf}, {R2}}, 5},
    {"ProfSectionOI", 724, false, {{H}, {B}, {Tw}, {Tf}, {R2}, {R3}, {E}, {F}}, 8},
    {"ProfSectionOU", 725, false, {{H}, {B}, {Tw}, {Tf}, {R2}, {R3}, {E}, {F}}, 8},
    {"ProfSectionRect", 726, false, {{B}, {T}}, 2},
    {"ProfSectionRound", 727, false, {{D}}, 1},
    {"ProfSectionRectTube", 728, false, {{H}, {B}, {T}, {R}}, 4},
    {"ProfSectionRoundTube", 729, false, {{D}, {T}}, 2},
    {"ProfSectionC", 730, false, {{H}, {B}, {C}, {T}}, 4},
    {"ProfSectionZ", 731, true, {{H}, {W, 1}, {V, 1}, {V, 2}, {W, 2}, {T}}, 6},
    {"ProfSectionV", 732, false, {{L}, {T}, {N}}, 3},
    {"ProfSectionO", 733, false, {{H}, {B}, {T}, {O}}, 4},
    {"ProfSectionQ", 734, false, {{H}, {B}, {T}, {O}}, 4},
    {"ProfSectionCuttedI", 735, false, {{H}, {B}, {Tw}, {Tf}, {R2}}, 5},
    {"ProfSectionSigma", 1677, false, {{H}, {B}, {T}, {S1, 1}, {S1, 2}, {S2}, {S3}}, 7},
    {"ProfSectionSigma+", 1678, false, {{H}, {B}, {T}, {S1, 1}, {S1, 2}, {S2}, {S3, 1}, {S3, 2}, {S4}}, 9},
    {"ProfSectionSigma Sleeve", 1679, false, {{H}, {B}, {T}, {S1, 1}, {S1, 2}, {S2}}, 6},
    {"ProfSectionC+", 1680, false, {{H}, {B}, {W, 1}, {T}, {W, 2}, {S4}}, 6},
    {"ProfSectionC Sleeve", 1681, false, {{H}, {W}, {B}, {T}}, 4},
    {"ProfSectionSingle Cleat", 1682, false, {{H}, {B}, {T}, {B, 2}, {S3}}, 5},
    {"ProfSectionDouble Cleat", 1683, false, {{H}, {B}, {T}, {B, 1}, {B, 2}, {S3}, {S4}}, 7},
};

const ShapeType* shapeOf(int code)
{
    // Code 1 gives row 0 and 24 gives row 23. Other codes, including the 0 that atoi returns for
    // text without a number, give null, which the callers turn into empty results.
    return (code >= 1 && code <= kLastSectionType) ? &kShapes[code - 1] : nullptr;
}

Trx_String labelText(const ShapeType& shape, const Label& label)
{
    Trx_String text = dialString(label.text);
    if (label.number == 0)
        return text;
    // For {A, 1} the number 1 is joined to text 743. The flag picks the joining function per
    // shape, so all numbered labels of one shape are built alike.
    return shape.appendsNumbers ? append(text, label.number) : appStrs(text, Trx_String(label.number));
}

}  // namespace

Trx_String getSectionTypeName(int code)
{
    const ShapeType* shape = shapeOf(code);
    return shape ? dialString(shape->nameText) : Trx_String();
}

Trx_String getSectionTypeTag(int code)
{
    // A code outside the table has an empty name and yields "<>".
    return Trx_String("<") + getSectionTypeName(code) + ">";
}

int getSectionTypeFromTag(const Trx_String& tag)
{
    // Tags are rebuilt from the current texts on each call, so a tag made under another language
    // may not be found. If two shapes share a name, the lower code wins.
    for (int code = 1; code <= kLastSectionType; ++code)
        if (getSectionTypeTag(code).equal(tag, false))
            return code;
    return -1;
}

bool isNotDwgFile(const Trx_String& shape)
{
    // Only the ending is tested, so an empty shape also counts as not being a drawing.
    return !shape.endsWith(".dwg", false);
}

Trx_String sectionCodeToTag(const Trx_String& shape)
{
    // A drawing name has to pass unchanged, since atoi would read it as a code.
    if (!isNotDwgFile(shape))
        return shape;
    return getSectionTypeTag(std::atoi(shape.c_str()));
}

Trx_String sectionTagToCode(const Trx_String& text)
{
    // The same test as in sectionCodeToTag, which lets drawing names survive the trip there and
    // back.
    if (!isNotDwgFile(text))
        return text;
    return Trx_String(getSectionTypeFromTag(text));
}

Trx_StringArray getSectionDimLabels(int code)
{
    Trx_StringArray labels;
    const ShapeType* shape = shapeOf(code);
    if (!shape)
        return labels;
    for (int i = 0; i < shape->labelCount; ++i) {
        Trx_String label = labelText(*shape, shape->labels[i]);
        // Dropping an empty label moves the later ones forward, so a position in the result can be
        // lower than in the shape's row.
        if (!label.isEmpty())
            labels.append(label);
    }
    return labels;
}

Trx_String getProfSectionImageName(int code)
{
    const ShapeType* shape = shapeOf(code);
    return shape ? Trx_String(shape->imageBase) : Trx_String();
}
