// SettingsDataClassesTest.cpp - the exported parameter classes: their defaults, and copies that carry every member.
#include <gmock/gmock.h>

#include <string>

#include "SettingsDialogFixture.h"
#include "settingsdlg/VlDlgCis2Data.h"
#include "settingsdlg/VlGridDlgData.h"
#include "settingsdlg/VlLookUpDlgData.h"
#include "settingsdlg/VlSelectImageDlgData.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Per class: what a default object holds, how to change every member, and
// what the changed object holds.
struct GridTraits {
    using Data = VlGridDlgData;
    // TraitsName hands this to the test framework, which puts it into the name of the typed suite.
    static constexpr const char* name = "Grid";
    static void expectDefaults(const Data& d)
    {
        EXPECT_EQ(d.firstCount, 4);
        EXPECT_EQ(d.firstText.str(), "5000");
        EXPECT_EQ(d.firstLabel.str(), "A");
        EXPECT_EQ(d.secondCount, 3);
        EXPECT_EQ(d.secondText.str(), "5000");
        EXPECT_EQ(d.secondLabel.str(), "1");
        EXPECT_FALSE(d.flag);
    }
    // Every value differs from the default checked above, so a member that a copy leaves out keeps
    // its default and fails expectChanged.
    static void change(Data& d)
    {
        d.firstCount = 1;
        d.firstText = "a";
        d.firstLabel = "b";
        d.secondCount = 2;
        d.secondText = "c";
        d.secondLabel = "d";
        d.flag = true;
    }
    static void expectChanged(const Data& d)
    {
        EXPECT_EQ(d.firstCount, 1);
        // The four texts are single, different letters, so one comparison finds a missing text as
        // well as two exchanged ones: swapped labels would give "adcb".
        EXPECT_EQ(d.firstText.str() + d.firstLabel.str() + d.secondText.str() + d.secondLabel.str(), "abcd");
        EXPECT_EQ(d.secondCount, 2);
        EXPECT_TRUE(d.flag);
    }
};

struct LookUpTraits {
    using Data = VlLookUpDlgData;
    static constexpr const char* name = "LookUp";
    static void expectDefaults(const Data& d)
    {
        // The loops go over pointers, so the members themselves are looked at and not copies,
        // which would bring the copy constructor into a test of defaults.
        for (const Trx_String* t : {&d.text1, &d.text2, &d.text3, &d.text4, &d.text5})
            EXPECT_TRUE(t->isEmpty());
        for (const Trx_StringArray* l : {&d.list1, &d.list2, &d.list3, &d.list4, &d.list5})
            EXPECT_EQ(l->logicalLength, 0);
        // The one number here whose default is not zero; a class that merely cleared its members
        // would fail on it.
        EXPECT_EQ(d.choice, 2);
        EXPECT_EQ(d.secondChoice, 0);
        EXPECT_EQ(d.mode, 0);
        EXPECT_FALSE(d.option);
        EXPECT_EQ(d.resultCode, 0);
    }
    static void change(Data& d)
    {
        // The pointer arrays let one loop write all five pairs of members. Their order must match
        // the arrays in expectChanged.
        Trx_String* texts[] = {&d.text1, &d.text2, &d.text3, &d.text4, &d.text5};
        Trx_StringArray* lists[] = {&d.list1, &d.list2, &d.list3, &d.list4, &d.list5};
        // Each index leaves its own mark: for i = 0 the text is "1" and the list is x, y, 1; for i
        // = 4 they are "5" and x, y, 5. Members exchanged in a copy would therefore be noticed.
        for (int i = 0; i < 5; ++i) {
            *texts[i] = Trx_String(i + 1);
            *lists[i] = textList({"x", "y"});
            lists[i]->append(Trx_String(i + 1));
        }
        d.choice = 0;
        d.secondChoice = 1;
        d.mode = 1;
        d.option = true;
        d.resultCode = 2;
    }
    static void expectChanged(const Data& d)
    {
        const Trx_String* texts[] = {&d.text1, &d.text2, &d.text3, &d.text4, &d.text5};
        const Trx_StringArray* lists[] = {&d.list1, &d.list2, &d.list3, &d.list4, &d.list5};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(texts[i]->str(), std::to_string(i + 1));
            EXPECT_THAT(plainList(*lists[i]), ElementsAre("x", "y", std::to_string(i + 1)));
        }
        EXPECT_EQ(d.choice, 0);
        EXPECT_EQ(d.secondChoice, 1);
        EXPECT_EQ(d.mode, 1);
        EXPECT_TRUE(d.option);
        EXPECT_EQ(d.resultCode, 2);
    }
};

struct SelectImageTraits {
    using Data = VlSelectImageDlgData;
    static constexpr const char* name = "SelectImage";
    static void expectDefaults(const Data& d)
    {
        EXPECT_TRUE(d.caption.isEmpty());
        EXPECT_THAT(plainList(d.imageFiles), IsEmpty());
        EXPECT_TRUE(d.chosenName.isEmpty());
    }
    static void change(Data& d)
    {
        d.caption = "Pick";
        d.imageFiles = textList({"L:\\a.bmp", "L:\\b.bmp"});
        // One of the two files in the list, as it would be after a choice; the default is empty.
        d.chosenName = "L:\\b.bmp";
    }
    static void expectChanged(const Data& d)
    {
        EXPECT_EQ(d.caption.str(), "Pick");
        EXPECT_THAT(plainList(d.imageFiles), ElementsAre("L:\\a.bmp", "L:\\b.bmp"));
        EXPECT_EQ(d.chosenName.str(), "L:\\b.bmp");
    }
};

struct Cis2Traits {
    using Data = VlDlgCis2Data;
    static constexpr const char* name = "Cis2";
    static void expectDefaults(const Data& d)
    {
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // braced list at its commas into several macro arguments.
        EXPECT_THAT((std::vector<bool>{d.option1, d.option2, d.option3, d.option4, d.option5}),
                    ElementsAre(true, true, false, false, false));
    }
    // Turns each option to the opposite of its default, from true, true, false, false, false to
    // false, false, true, true, true.
    static void change(Data& d)
    {
        d.option1 = false;
        d.option2 = false;
        d.option3 = true;
        d.option4 = true;
        d.option5 = true;
    }
    static void expectChanged(const Data& d)
    {
        EXPECT_THAT((std::vector<bool>{d.option1, d.option2, d.option3, d.option4, d.option5}),
                    ElementsAre(false, false, true, true, true));
    }
};

// Holds nothing itself. What varies between the classes comes from the traits type, which the
// tests reach as TypeParam, so another class needs only its own traits and an entry in AllClasses.
template <typename Traits>
class SettingsDataClassTest : public testing::Test {
};

// Replaces the running number in the suite name by the traits' name, so a failure reads
// SettingsDataClassTest/Grid instead of SettingsDataClassTest/0.
struct TraitsName {
    template <typename Traits>
    static std::string GetName(int)
    {
        return Traits::name;
    }
};

using AllClasses = testing::Types<GridTraits, LookUpTraits, SelectImageTraits, Cis2Traits>;
// Has to stand before the first TYPED_TEST, which relies on the type list registered here.
TYPED_TEST_SUITE(SettingsDataClassTest, AllClasses, TraitsName);

TYPED_TEST(SettingsDataClassTest, DefaultsAreTheDocumentedOnes)
{
    // Declared without braces, so nothing is zeroed from outside: the defaults must come from the
    // class itself.
    typename TypeParam::Data data;
    TypeParam::expectDefaults(data);
}

TYPED_TEST(SettingsDataClassTest, CopyAndAssignmentCarryEveryMemberAndStayApart)
{
    typename TypeParam::Data original;
    TypeParam::change(original);

    // Runs the copy constructor on an object whose members have all left their defaults.
    typename TypeParam::Data copied(original);
    TypeParam::expectChanged(copied);

    // Declared first and assigned afterwards, because an initialization with = would run the copy
    // constructor again and leave the assignment untested.
    typename TypeParam::Data assigned;
    assigned = original;
    TypeParam::expectChanged(assigned);

    // The copies own their texts and lists: resetting the original leaves them.
    original = typename TypeParam::Data();
    // Makes sure that the original really changed; without this the two checks that follow would
    // prove nothing about separate ownership.
    TypeParam::expectDefaults(original);
    TypeParam::expectChanged(copied);
    TypeParam::expectChanged(assigned);
}

}  // namespace
