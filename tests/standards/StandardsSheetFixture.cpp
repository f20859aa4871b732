// StandardsSheetFixture.cpp - fixture standards and a hidden standards dialog.
#include "StandardsSheetFixture.h"

#include <trx_win_loader.h>
#include <trx_win_user.h>

#include "frame/ModuleFrame.h"

namespace {

// The module's resources, bound once for the whole test program.
HINSTANCE moduleResources()
{
    // A function-local static loads on the first call, so later tests get the same handle back
    // instead of loading the module again.
    static HINSTANCE instance = trxwin::loadModule("traxonss", TRX_SOURCE_DIR "/resources");
    return instance;
}

}  // namespace

void StandardsSheetFixture::SetUp()
{
    // The base set-up runs first because the derived steps build on its library and drawing. The
    // records are cleared last, so messageTexts() starts from nothing even if a step above showed
    // a box.
    MappingFixture::SetUp();
    useModuleResources();
    trxwin::clearRecords();
}

void StandardsSheetFixture::useModuleResources()
{
    gTempResourceOverride.SaveDefaultResource(moduleResources());
    AfxSetResourceHandle(moduleResources());
}

void StandardsSheetFixture::TearDown()
{
    // The pool's dialogs go while the base fixture is still up. Clearing the cached pointer with
    // them keeps sheet() from handing out a dialog that is gone.
    pool_.destroyAll();
    dialog_ = nullptr;
    MappingFixture::TearDown();
}

std::string StandardsSheetFixture::standardsPath(const std::string& relative)
{
    return trxtest::standardsPath(relative);
}

void StandardsSheetFixture::writeStandard(const std::string& relative, std::initializer_list<FixtureCell> cells) const
{
    // An empty relative path gives the standards folder itself, below which the helper places the
    // file.
    trxtest::writeStandard(standardsMachinePath(""), relative, cells);
}

void StandardsSheetFixture::writeStandardAt(const std::string& windowsPath, std::initializer_list<FixtureCell> cells)
{
    trxtest::writeStandardAt(windowsPath, cells);
}

VlStandardsSS& StandardsSheetFixture::sheet()
{
    // The dialog is taken from the pool at first use and kept, so repeated sheet() and cellValue()
    // calls within a test look at the same sheet.
    if (dialog_ == nullptr)
        dialog_ = pool_.getDlg();
    EXPECT_NE(dialog_, nullptr);
    return dialog_->m_sheet;
}

std::string StandardsSheetFixture::cellValue(int col, int row)
{
    Trx_String text;
    sheet().getCellText(col, row, text, 3);
    return text.str();
}

std::vector<std::string> StandardsSheetFixture::messageTexts()
{
    std::vector<std::string> texts;
    for (const trxwin::MessageBoxRecord& record : trxwin::messageBoxes())
        texts.push_back(record.text);
    return texts;
}

VlVarCell StandardsSheetFixture::var(const char* name, const char* value, VlCellType type, VlValueType valueType)
{
    VlVarCell cell;
    cell.name = name;
    cell.value = value;
    cell.cellType = type;
    cell.valueType = valueType;
    return cell;
}
