// SheetFixture.cpp - a Trx_Spread made from a placeholder of a host window.
#include "SheetFixture.h"

#include <trx_win_loader.h>
#include <trx_win_user.h>

#include <cstring>

namespace sheettest {

// Builds the window setting for sheet tests: module resources, a host window, a placeholder in it
// and, on request, the sheet that takes the placeholder's place. SetUp stops at the host, so a
// test must call makeSheet() before it uses h() or a cell reader, which go through the sheet
// pointer. The readers ask the control directly, so they check the wrapper independently.
void useModuleResources()
{
    // Loaded once per process; later calls only make the same handle current again.
    static HINSTANCE module = trxwin::loadModule("traxonss", std::string(TRX_SOURCE_DIR) + "/resources");
    AfxSetResourceHandle(module);
}

void SheetFixture::SetUp()
{
    useModuleResources();
    trxwin::clearRecords();
    makeHost();
}

void SheetFixture::TearDown()
{
    // The sheet's window is a child of the host, so it goes first; destroying the host would take
    // the window away from under the wrapper.
    sheet.reset();
    if (host.m_hWnd)
        host.DestroyWindow();
    trxwin::clearRecords();
}

// Also lets a test start over with a second sheet, since making a sheet uses up the placeholder.
void SheetFixture::makeHost()
{
    sheet.reset();
    if (host.m_hWnd)
        host.DestroyWindow();
    ASSERT_TRUE(host.CreateEx(0, "STATIC", "host", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 100, 100, 700, 500,
                              nullptr, nullptr));
    // For a child window the menu argument carries the control id, by which
    // createFromPlaceholder() finds it.
    HWND placeholder = CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 20, 40, 400, 300, host.m_hWnd,
                                      reinterpret_cast<HMENU>(static_cast<intptr_t>(kPlaceholderId)), nullptr, nullptr);
    ASSERT_NE(placeholder, nullptr);
}

void SheetFixture::makeSheet(int cols, int rows, bool keepRect)
{
    sheet = std::make_unique<Trx_Spread>();
    ASSERT_TRUE(sheet->createFromPlaceholder(&host, kPlaceholderId, keepRect));
    sheet->setMaxCols(cols, false);
    sheet->setMaxRows(rows, false);
    // Sizing the sheet may count as a change; clearing the flag makes changed() report only what
    // the test does.
    clearChanged();
}

void SheetFixture::setClientSize(int width, int height)
{
    CRect window;
    CRect client;
    sheet->GetWindowRect(&window);
    sheet->GetClientRect(&client);
    // SetWindowPos takes the outer size, so the frame is added: with a frame of 4 pixels, a client
    // width of 400 needs a window of 404.
    sheet->SetWindowPos(nullptr, 0, 0, width + window.Width() - client.Width(),
                        height + window.Height() - client.Height(), SWP_NOMOVE | SWP_NOZORDER);
}

std::string SheetFixture::data(int col, int row) const
{
    std::string s(static_cast<size_t>(SSGetDataLen(h(), col, row)), '\0');
    // The extra 1 is for the terminating null, which falls on the string's own terminator.
    SSGetData(h(), col, row, s.data(), static_cast<int>(s.size()) + 1);
    return s;
}

// Differs from data() for some cell types: a combo cell has its text as data and the position of
// the choice as value.
std::string SheetFixture::value(int col, int row) const
{
    std::string s(static_cast<size_t>(SSGetValueLen(h(), col, row)), '\0');
    SSGetValue(h(), col, row, s.data(), static_cast<int>(s.size()) + 1);
    return s;
}

std::string SheetFixture::formula(int col, int row) const
{
    std::string s(static_cast<size_t>(SSGetFormulaLen(h(), col, row)), '\0');
    SSGetFormula(h(), col, row, s.data(), static_cast<int>(s.size()) + 1);
    return s;
}

int SheetFixture::colWidth(int col) const
{
    // Starts at -1, which is no real width, so a call that writes nothing is noticed.
    int pixels = -1;
    SSGetColWidthInPixels(h(), col, &pixels);
    return pixels;
}

}  // namespace sheettest
