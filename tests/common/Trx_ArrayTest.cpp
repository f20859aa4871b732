// Trx_ArrayTest.cpp - growth, bounds, ownership and assignment of Trx_Array.
#include "common/Trx_Array.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "trx_host_record.h"

namespace {

// Counts live instances so every element is seen deleted exactly once.
struct Counted {
    // Shared by all tests here, so each has to bring it back to 0 before the next one counts.
    static int live;
    int value = 0;
    Counted() { ++live; }
    Counted(const Counted& o) : value(o.value) { ++live; }
    // Assignment creates no instance, so it leaves the count alone. Both sides were counted when
    // they were constructed.
    Counted& operator=(const Counted& o) = default;
    ~Counted() { --live; }
};
int Counted::live = 0;

// Gives the elements the values 0 to n-1, so a moved or lost element shows in the values. The
// local c is gone after each round; only the array's own copies stay counted.
Trx_Array<Counted> filled(int n)
{
    Trx_Array<Counted> a;
    for (int i = 0; i < n; ++i) {
        Counted c;
        c.value = i;
        a.append(c);
    }
    return a;
}

std::vector<int> values(const Trx_Array<Counted>& a)
{
    std::vector<int> v;
    for (int i = 0; i < a.logicalLength; ++i)
        v.push_back(a[i].value);
    return v;
}

// Every slot below logicalLength holds an element, every slot above is null.
void expectInvariants(const Trx_Array<Counted>& a)
{
    // Fatal checks, because the loop below relies on these lengths to stay inside the table.
    ASSERT_LE(0, a.logicalLength);
    ASSERT_LE(a.logicalLength, a.physicalLength);
    EXPECT_EQ(a.items == nullptr, a.physicalLength == 0);
    for (int i = 0; i < a.physicalLength; ++i)
        EXPECT_EQ(a.items[i] != nullptr, i < a.logicalLength) << "slot " << i;
    EXPECT_GE(a.growLength, 1);
}

struct ArrayCase {
    const char* name;
    int startLength;  // elements 0..n-1 appended first
    std::function<void(Trx_Array<Counted>&)> act;
    int physical;
    std::vector<int> want;
    const char* line;  // command-line output, "" for none
};

Counted of(int v)
{
    Counted c;
    c.value = v;
    return c;
}

// The physical lengths follow from a first table of 8 and a default step of 8: a ninth element
// leads to 16. Setting a length on an empty array makes a table of exactly that size instead.
// Shrinking the logical length keeps the table, while setting the physical length resizes it and
// cuts off elements that no longer fit.
const ArrayCase kCases[] = {
    {"AppendsFillFirstTableOf8",
     0,
     [](auto& a) {
         for (int i = 0; i < 8; ++i)
             a.append(of(i));
     },
     8,
     {0, 1, 2, 3, 4, 5, 6, 7},
     ""},
    {"InsertOnFullTableGrowsBy8", 8, [](auto& a) { a.insertAt(8, of(8)); }, 16, {0, 1, 2, 3, 4, 5, 6, 7, 8}, ""},
    {"InsertAtFrontMovesOthersUp", 3, [](auto& a) { a.insertAt(0, of(9)); }, 8, {9, 0, 1, 2}, ""},
    {"InsertInMiddle", 3, [](auto& a) { a.insertAt(2, of(9)); }, 8, {0, 1, 9, 2}, ""},
    {"InsertBelowZeroRefused",
     2,
     [](auto& a) { a.insertAt(-1, of(9)); },
     8,
     {0, 1},
     "*Error* Invalid index passed to insert.\n"},
    {"InsertPastEndRefused",
     2,
     [](auto& a) { a.insertAt(3, of(9)); },
     8,
     {0, 1},
     "*Error* Invalid index passed to insert.\n"},
    {"RemoveAtLengthRefused",
     2,
     [](auto& a) { a.removeAt(2); },
     8,
     {0, 1},
     "*Error* Invalid index passed to remove.\n"},
    {"RemoveBelowZeroRefused",
     2,
     [](auto& a) { a.removeAt(-1); },
     8,
     {0, 1},
     "*Error* Invalid index passed to remove.\n"},
    {"RemoveOnlyElementKeepsTable", 1, [](auto& a) { a.removeAt(0); }, 8, {}, ""},
    {"RemoveMiddleMovesOthersDown", 4, [](auto& a) { a.removeAt(1); }, 8, {0, 2, 3}, ""},
    {"SetLogicalLengthOnEmptyMakesExactTable", 0, [](auto& a) { a.setLogicalLength(3); }, 3, {0, 0, 0}, ""},
    {"AppendAfterExactTableGrowsByStep",
     0,
     [](auto& a) {
         // The exact table of 3 is full, so the append adds one step of 8 and the table has 11
         // slots.
         a.setLogicalLength(3);
         a.append(of(7));
     },
     11,
     {0, 0, 0, 7},
     ""},
    {"SetLogicalLengthShrinkKeepsTable", 5, [](auto& a) { a.setLogicalLength(2); }, 8, {0, 1}, ""},
    {"SetPhysicalLengthShrinkDeletesTail", 5, [](auto& a) { a.setPhysicalLength(2); }, 2, {0, 1}, ""},
    {"SetPhysicalLengthZeroFreesTable", 5, [](auto& a) { a.setPhysicalLength(0); }, 0, {}, ""},
    {"SetPhysicalLengthGrowKeepsElements", 2, [](auto& a) { a.setPhysicalLength(20); }, 20, {0, 1}, ""},
    {"NegativeLogicalLengthEmpties", 3, [](auto& a) { a.setLogicalLength(-4); }, 8, {}, ""},
    {"GrowLengthChangedGrowsByNewStep",
     8,
     [](auto& a) {
         // The table of 8 is full and the new step is 2, hence 10 slots rather than 16.
         a.growLength = 2;
         a.append(of(8));
     },
     10,
     {0, 1, 2, 3, 4, 5, 6, 7, 8},
     ""},
};

class ArrayCaseTest : public testing::TestWithParam<ArrayCase> {};

TEST_P(ArrayCaseTest, GivesTableElementsAndLine)
{
    const ArrayCase& c = GetParam();
    {
        Trx_Array<Counted> a = filled(c.startLength);
        // Cleared after the array is filled, so the text compared below comes from the case's own
        // action.
        trx::host::clearRecords();
        c.act(a);
        expectInvariants(a);
        EXPECT_EQ(a.physicalLength, c.physical);
        EXPECT_EQ(values(a), c.want);
        EXPECT_EQ(trx::host::commandLineText(), c.line);
        // One live instance per element: the temporaries made by the action are gone and removed
        // elements were deleted.
        EXPECT_EQ(Counted::live, a.logicalLength);
    }
    // Checked outside the inner block, after the array's destructor has run.
    EXPECT_EQ(Counted::live, 0);
}

INSTANTIATE_TEST_SUITE_P(Trx_Array, ArrayCaseTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Trx_Array, ElementsKeepTheirAddressesWhenOthersMove)
{
    // Eight elements fill the first table, so the insert below has to move to a larger one.
    Trx_Array<Counted> a = filled(8);
    Counted* third = &a[2];
    Counted* last = &a[7];
    a.insertAt(0, of(99));  // also grows the table
    // Index 1 now holds the former first element. Removing it shifts the others back down, so the
    // elements watched are at 2 and 7 again and must be the same objects.
    a.removeAt(1);
    EXPECT_EQ(&a[2], third);
    EXPECT_EQ(&a[7], last);
}

TEST(Trx_Array, AppendOfOwnElementCopiesIt)
{
    Trx_Array<Counted> a = filled(8);
    a.append(a[3]);  // the table is full: the source must survive the growth
    EXPECT_EQ(a[8].value, 3);
    EXPECT_NE(&a[8], &a[3]);
}

// The first assignment copies the step 4 along with the elements. In the second the source's step
// is 0, which is not taken over, so the target keeps 4 and can still grow.
TEST(Trx_Array, AssignmentReusesElementsAndTakesPositiveGrowLength)
{
    Trx_Array<Counted> target = filled(3);
    Counted* first = &target[0];
    Trx_Array<Counted> source = filled(5);
    source[0].value = 42;
    source.growLength = 4;
    target = source;
    EXPECT_EQ(values(target), (std::vector<int>{42, 1, 2, 3, 4}));
    EXPECT_EQ(&target[0], first);  // assigned into, not rebuilt
    EXPECT_EQ(target.growLength, 4);
    EXPECT_NE(&target[0], &source[0]);

    source.growLength = 0;
    target = source;
    EXPECT_EQ(target.growLength, 4);
    expectInvariants(target);
}

TEST(Trx_Array, SelfAssignmentChangesNothing)
{
    Trx_Array<Counted> a = filled(3);
    Counted* first = &a[0];
    // Assigning through a reference avoids the compiler's warning about a plain self-assignment.
    Trx_Array<Counted>& same = a;
    a = same;
    EXPECT_EQ(values(a), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(&a[0], first);
    EXPECT_EQ(Counted::live, 3);
}

TEST(Trx_Array, CopyConstructionIsAssignmentToAnEmptyArray)
{
    Trx_Array<Counted> source = filled(9);
    Trx_Array<Counted> copy(source);
    EXPECT_EQ(values(copy), values(source));
    // The copy's table fits its 9 elements exactly, although the source grew in steps to 16 slots.
    EXPECT_EQ(copy.physicalLength, 9);
    expectInvariants(copy);
}

// An element whose assignment refuses a source marked bad.
struct Picky {
    static int live;
    bool bad = false;
    Picky() { ++live; }
    // Copying by construction does not throw even for a bad source; only assignment does. The test
    // thus depends on insertAt assigning into an element it has made.
    Picky(const Picky& o) : bad(o.bad) { ++live; }
    Picky& operator=(const Picky& o)
    {
        if (o.bad)
            throw std::runtime_error("refused");
        bad = o.bad;
        return *this;
    }
    ~Picky() { --live; }
};
int Picky::live = 0;

TEST(Trx_Array, AThrowingAssignmentLeavesTheArrayAndFreesTheNewElement)
{
    {
        Trx_Array<Picky> a;
        a.append(Picky());
        a.append(Picky());
        Picky bad;
        bad.bad = true;
        // Covers an insert at the front, where the existing elements would have to move, and one
        // at the end, where none would.
        for (int at : {0, 2}) {
            EXPECT_THROW(a.insertAt(at, bad), std::runtime_error);
            EXPECT_EQ(a.logicalLength, 2);
            EXPECT_EQ(Picky::live, 3);  // the two elements and `bad`, nothing leaked
        }
        EXPECT_EQ(a.physicalLength, 8);
    }
    EXPECT_EQ(Picky::live, 0);
}

// The rows hold 3 and 10 elements. Removing the first frees its 3, and copying the outer array
// copies the other 10 deeply, which makes 20.
TEST(Trx_Array, NestedArraysFreeEverything)
{
    {
        Trx_Array<Trx_Array<Counted>> rows;
        rows.append(filled(3));
        rows.append(filled(10));
        rows.removeAt(0);
        Trx_Array<Trx_Array<Counted>> copy = rows;
        EXPECT_EQ(Counted::live, 20);
    }
    EXPECT_EQ(Counted::live, 0);
}

}  // namespace
