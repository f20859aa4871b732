// LibraryDialogFixture.cpp - a scratch copy of the example library for the dialog tests.
#include "LibraryDialogFixture.h"

#include <SectionTables.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>
#include <afxwin.h>
#include <trx_win_loader.h>
#include <trx_win_registry.h>
#include <trx_win_user.h>

#include "frame/ModuleFrame.h"

namespace fs = std::filesystem;

// Gives each dialog test its own copy of the example library and puts shared process state into a
// known condition. Setup mounts the copy, selects English and empties the section tables, records
// and registry; teardown empties them again and removes the copy. The remaining helpers read that
// copy either as raw bytes or through the module's own table reader, so a test can compare what a
// dialog left on disk.
void LibraryDialogFixture::SetUp()
{
    // Static, so the resource module is loaded once per process and its handle is reused by every
    // later test.
    static HINSTANCE module = trxwin::loadModule("traxonss", std::string(TRX_SOURCE_DIR) + "/resources");
    AfxSetResourceHandle(module);
    gTempResourceOverride.SaveDefaultResource(module);
    library_.create("trx_libdlg", fs::path(TRX_SOURCE_DIR) / "examples" / "library");
    root_ = library_.root;
    gSettings.language = "EN";
    // Has to follow the mounting of the library and the choice of language, since the texts depend
    // on both.
    reloadTexts();
    gSectionTables.clear();
    trxwin::clearRecords();
    trxwin::clearRegistry();
}

void LibraryDialogFixture::TearDown()
{
    trxwin::clearRecords();
    trxwin::clearRegistry();
    gSectionTables.clear();
    library_.remove();
}

bool LibraryDialogFixture::exists(const std::string& relative) const
{
    return library_.exists(relative);
}

std::string LibraryDialogFixture::readLibraryFile(const std::string& relative) const
{
    return library_.read(relative);
}

void LibraryDialogFixture::writeLibraryFile(const std::string& relative, const std::string& bytes) const
{
    library_.write(relative, bytes);
}

std::vector<std::string> LibraryDialogFixture::tableFiles() const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(machine("prof")))
        if (entry.path().extension() == ".pr")
            names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order, so sorting is what lets tests compare the list
    // directly.
    std::sort(names.begin(), names.end());
    return names;
}

Trx_ProfValuesTable LibraryDialogFixture::table(const std::string& name) const
{
    Trx_ProfValuesTable t;
    // A failed read is recorded without ending the test, so the caller still receives a table,
    // possibly an empty one.
    EXPECT_TRUE(t.readFromFile(name.c_str())) << name;
    return t;
}

std::vector<std::vector<std::string>> plainRows(const Trx_ProfValuesTable& table)
{
    std::vector<std::vector<std::string>> out;
    for (int i = 0; i < table.rows.logicalLength; ++i) {
        out.emplace_back();
        for (int j = 0; j < table.rows[i].logicalLength; ++j)
            out.back().push_back(table.rows[i][j].str());
    }
    return out;
}
