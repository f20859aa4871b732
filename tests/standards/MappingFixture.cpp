// MappingFixture.cpp - a library folder and the fixture drawing.
#include "MappingFixture.h"

#include <Trx_Settings.h>

namespace fs = std::filesystem;

// The library comes first because the standards folder is created below its root. A failed
// assertion here keeps the test body from running, so tests may use macro_ without a check.
void MappingFixture::SetUp()
{
    library_.create("trx_mapping");
    root_ = library_.root;
    fs::create_directories(root_ / "Connection Standards");
    gSettings.showStandardsErrors = false;

    Trx_String error;
    ASSERT_TRUE(Drawing::current().readFromLines(strToArr(kMappingFixtureDrawing, "\n"), error)) << error.c_str();
    macro_ = Drawing::current().findMacro("Endplate");
    ASSERT_NE(macro_, nullptr);
    // Comes after the reading, so whatever that recorded is not taken for a test's own writes.
    clearDrawingRecords();
}

void MappingFixture::TearDown()
{
    library_.remove();
}

// The path is relative to the standards folder and may contain subfolders.
fs::path MappingFixture::standardsMachinePath(const std::string& relative) const
{
    return library_.machine("Connection Standards/" + relative);
}

void MappingFixture::writeStandardsFile(const std::string& relative, const std::string& bytes) const
{
    library_.write("Connection Standards/" + relative, bytes);
}

std::string MappingFixture::readStandardsFile(const std::string& relative) const
{
    return library_.read("Connection Standards/" + relative);
}

// Needs the macro found by SetUp, which is dereferenced here.
VlDlgStandardsData MappingFixture::runData(const std::string& group) const
{
    VlDlgStandardsData data;
    data.standardName = "Endplate";
    data.macro = macro_;
    data.macroData = macro_->macroData();
    data.moduleGroupName = group;
    return data;
}
