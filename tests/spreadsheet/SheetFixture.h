// SheetFixture.h - a Trx_Spread made from a placeholder of a host window, for the wrapper's tests.
#pragma once

#include <fpspread.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "spreadsheet/Trx_Spread.h"

namespace sheettest {

/// A captioned host window with a placeholder static (id 1001) replaced by a
/// Trx_Spread of `cols` x `rows`, with the module's resources current.
class SheetFixture : public testing::Test {
protected:
    static constexpr int kPlaceholderId = 1001;

    void SetUp() override;
    void TearDown() override;

    /// A new host with a fresh placeholder (the old sheet is destroyed first).
    void makeHost();
    /// Creates the sheet from the placeholder and gives it a size.
    void makeSheet(int cols, int rows, bool keepRect = true);
    /// Sizes the sheet so that its client area is width x height.
    void setClientSize(int width, int height);

    HWND h() const { return sheet->m_hWnd; }
    std::string data(int col, int row) const;
    std::string value(int col, int row) const;
    std::string formula(int col, int row) const;
    int colWidth(int col) const;
    bool locked(int col, int row) const { return SSGetLock(h(), col, row) != FALSE; }
    bool changed() const { return SSGetBool(h(), SSB_CHANGEMADE) != FALSE; }
    void clearChanged() { SSSetBool(h(), SSB_CHANGEMADE, FALSE); }

    CWnd host;
    std::unique_ptr<Trx_Spread> sheet;
};

/// Points the module's resources and its language texts at the source tree.
void useModuleResources();

}  // namespace sheettest
