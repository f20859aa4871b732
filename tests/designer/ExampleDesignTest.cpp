// ExampleDesignTest.cpp - the example library's design opens and shows every control type.
#include <gmock/gmock.h>

#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include <set>

#include "DesignerFixture.h"
#include "designer/DesignerFolders.h"

namespace {

using testing::Contains;

class ExampleDesignTest : public DesignerFixture {
protected:
    void SetUp() override
    {
        DesignerFixture::SetUp();
        // The folder is set after the base SetUp, so that this value is the one in force, and
        // before reloadTexts, so that the reload runs with the example library in place.
        gSettings.setLibraryFolder(std::string(TRX_SOURCE_DIR) + "/examples/library");
        reloadTexts();
    }
};

TEST_F(ExampleDesignTest, ShowsEveryControlTypeOverItsPicture)
{
    Trx_StringArray names;
    getModuleImages(names);
    EXPECT_THAT(plain(names), Contains("Endplate"));

    TestDesign design;
    ASSERT_TRUE(design.initialize(hostDialog(), 33000, 33099, 0, 0, 0, 0, 0, false));
    ASSERT_TRUE(design.readFromFile(getDesignerRootFolder() + "Endplate.txt", true));
    int w = 0, h = 0;
    design.getImageSize(w, h);
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 320);
    // A set holds each type once, so its size is the number of different types in the design,
    // however many controls share one.
    std::set<int> types;
    for (int i = 0; i < design.getNrControls(); ++i)
        types.insert(design.getControl(i)->type);
    EXPECT_EQ(types.size(), static_cast<size_t>(kTrxControlTypeCount));
    ASSERT_TRUE(design.redrawAllControls());
    // A control without a window would make the drawn count fall short, and drawnAt(index) below
    // relies on windows and controls sharing the same positions.
    EXPECT_EQ(design.drawnCount(), design.getNrControls());

    int index = -1;
    ASSERT_TRUE(design.findEditCtrlWithContents("height", index));
    auto* heights = static_cast<CComboBox*>(&design.drawnAt(index)->wnd());
    EXPECT_EQ(heights->GetCount(), 3);

    Trx_StringArray cells;
    GetImageDlgCtrlNames(getDesignerRootFolder() + "Endplate.txt", cells);
    EXPECT_THAT(plain(cells), testing::ElementsAre("thickness"));
}

}  // namespace
