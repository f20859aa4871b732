// SpreadFixture.h - a spreadsheet control under a parent that records what it is told
#pragma once

#include <fpspread.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spreadtest {

/// One message the parent got from the control, with its record unpacked.
struct Notice {
    UINT msg = 0;
    WORD id = 0;
    WORD code = 0;  // WM_COMMAND: HIWORD(wParam)
    SS_COORD col = 0, row = 0, newCol = 0, newRow = 0;
    bool operator==(const Notice&) const = default;
};

std::string describe(const Notice& n);
inline void PrintTo(const Notice& n, std::ostream* os)
{
    *os << describe(n);
}

/// A parent window with one control (id 1441) on it. Notices the parent
/// gets are recorded; `cancelLeave` makes it refuse the next leave-cell.
class SpreadFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Another control on the same parent.
    HWND makeSheet(int id);

    std::string data(SS_COORD col, SS_COORD row, HWND h = nullptr) const;
    std::string value(SS_COORD col, SS_COORD row, HWND h = nullptr) const;
    std::string formula(SS_COORD col, SS_COORD row, HWND h = nullptr) const;

    /// The notices since the last call, then forgets them.
    std::vector<Notice> takeNotices();
    std::vector<UINT> takeMessages();
    /// The parent sets fCancel on the next SSM_LEAVECELL.
    void refuseNextLeave();

    HWND parent_ = nullptr;
    HWND sheet_ = nullptr;
};

}  // namespace spreadtest
