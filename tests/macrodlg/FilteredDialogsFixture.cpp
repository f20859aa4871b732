// FilteredDialogsFixture.cpp - a throw-away library and the module's resources.
#include "FilteredDialogsFixture.h"

#include <afxwin.h>
#include <trx_win_loader.h>
#include <trx_win_registry.h>
#include <trx_win_user.h>

#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include "frame/VlTempResourceGuard.h"

namespace fs = std::filesystem;

// Gives each dialog test a library folder of its own and the module's resources, and converts
// between plain strings and the product's text lists. SetUp creates the library before it reloads
// the texts, so none from an earlier test remain; the file helpers pass relative paths on to that
// library, and TearDown removes it.
Trx_StringArray texts(const std::vector<std::string>& list)
{
    Trx_StringArray out;
    for (const std::string& text : list)
        out.append(text);
    return out;
}

std::vector<std::string> plain(const Trx_StringArray& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.logicalLength; ++i)
        out.push_back(list[i].str());
    return out;
}

void FilteredDialogsFixture::SetUp()
{
    library_.create("trx_macrodlg");
    root_ = library_.root;
    reloadTexts();

    // Static, so the module is loaded once per process and shared by the tests. The two calls
    // below repeat for every test and undo any switch of resources an earlier one made.
    static HINSTANCE module = trxwin::loadModule("traxonss", std::string(TRX_SOURCE_DIR) + "/resources");
    AfxSetResourceHandle(module);
    gTempResourceOverride.SaveDefaultResource(module);
    trxwin::clearRegistry();
    trxwin::clearRecords();
}

void FilteredDialogsFixture::TearDown()
{
    trxwin::clearRecords();
    library_.remove();
}

fs::path FilteredDialogsFixture::machine(const std::string& relative) const
{
    return library_.machine(relative);
}

void FilteredDialogsFixture::writeLibraryFile(const std::string& relative, const std::string& bytes) const
{
    library_.write(relative, bytes);
}

bool FilteredDialogsFixture::libraryFileExists(const std::string& relative) const
{
    return library_.exists(relative);
}
