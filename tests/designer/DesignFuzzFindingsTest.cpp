// DesignFuzzFindingsTest.cpp - design files that once hung or misread when fuzzed.
#include <gtest/gtest.h>

#include <string>

#include "DesignerFixture.h"

namespace {

using namespace std::string_literals;

class DesignFuzzFindingsTest : public DesignerFixture {
protected:
    // Reads the bytes as a design over one existing control; true when read.
    bool readOver(const std::string& bytes)
    {
        writeLibraryFile("Dialog Templates/Dialog Design/found.txt", bytes);
        Trx_DesignerControl old = control(Trx_CtrlLabel, 0, 0, 0, 0, "Old");
        design.append(old);
        return design.readFromFile(rootPath("found.txt"), false);
    }

    Trx_DlgDesignerData design;
};

// Fifty-two bytes declaring 898 controls made reading and saving build thousands
// of keys; the count is refused and the design kept.
TEST_F(DesignFuzzFindingsTest, ACountTheFileCannotHoldIsRefused)
{
    const std::string found =
        "nrOfControls=898\r\n,t0ype=0\r\0\0\0\0\0\0\x83\x03\0"
        "2\rJcomboList2=\rt"s;
    ASSERT_EQ(found.size(), 52u);
    EXPECT_FALSE(readOver(found));
    ASSERT_EQ(design.getNrControls(), 1);
    EXPECT_EQ(design.getControl(0)->contents.str(), "Old");
    EXPECT_EQ(design.getDesignName().str(), "");
}

struct CountCase {
    const char* name;
    const char* text;
    int controls;  // -1: refused
};

const CountCase kCountCases[] = {
    {"Negative", "nrOfControls=-1\n", -1},
    {"OneBeyondTheEntries", "nrOfControls=3\ntype1=2\n", -1},
    {"AsManyAsTheEntries", "nrOfControls=2\ntype1=2\n", 2},
    {"Missing", "type0=2\n", 0},
    {"NotANumber", "nrOfControls=many\ntype0=2\n", 0},
};

class DesignCountTest : public DesignFuzzFindingsTest, public testing::WithParamInterface<CountCase> {};

TEST_P(DesignCountTest, TheDeclaredCountIsBoundByTheEntries)
{
    bool read = readOver(GetParam().text);
    if (GetParam().controls < 0) {
        EXPECT_FALSE(read);
        ASSERT_EQ(design.getNrControls(), 1);
        EXPECT_EQ(design.getControl(0)->contents.str(), "Old");
    } else {
        EXPECT_TRUE(read);
        EXPECT_EQ(design.getNrControls(), GetParam().controls);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, DesignCountTest, testing::ValuesIn(kCountCases),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
