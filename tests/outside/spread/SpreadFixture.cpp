// SpreadFixture.cpp - a spreadsheet control under a parent that records what it is told
#include "SpreadFixture.h"

#include <cstring>
#include <sstream>

namespace spreadtest {

namespace {

std::vector<Notice>& recorded()
{
    static auto* v = new std::vector<Notice>;
    return *v;
}
bool& cancelNextLeave()
{
    static bool* b = new bool(false);
    return *b;
}

LRESULT CALLBACK parentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Notice n;
    n.msg = msg;
    n.id = LOWORD(wParam);
    switch (msg) {
        case WM_COMMAND:
            n.code = HIWORD(wParam);
            SSGetCellSendingMsg(reinterpret_cast<HWND>(lParam), &n.col, &n.row);
            break;
        case SSM_LEAVECELL:
        case SSM_LEAVEROW: {
            auto* r = reinterpret_cast<SS_LEAVECELL*>(lParam);
            n.col = r->ColCurrent;
            n.row = r->RowCurrent;
            n.newCol = r->ColNew;
            n.newRow = r->RowNew;
            if (msg == SSM_LEAVECELL && cancelNextLeave()) {
                r->fCancel = TRUE;
                cancelNextLeave() = false;
            }
            break;
        }
        case SSM_RBUTTON: {
            auto* r = reinterpret_cast<SS_RBUTTON*>(lParam);
            n.col = r->Col;
            n.row = r->Row;
            break;
        }
        case SSM_EDITMODEOFF: {
            auto* r = reinterpret_cast<SS_EDITMODEOFF*>(lParam);
            n.col = r->Col;
            n.row = r->Row;
            n.code = static_cast<WORD>(r->fChangeMade);
            break;
        }
        case SSM_KEYPRESS:
            n.code = static_cast<WORD>(lParam);
            break;
        case SSM_EDITMODEON:
        case SSM_DATACHANGE:
        case SSM_CLICK:
        case SSM_COMBOSELCHANGE:
        case SSM_COMBODROPDOWN:
        case SSM_EDITCHANGE: {
            auto* r = reinterpret_cast<SS_CELLCOORD*>(lParam);
            n.col = r->Col;
            n.row = r->Row;
            break;
        }
        default:
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    recorded().push_back(n);
    return 0;
}

}  // namespace

std::string describe(const Notice& n)
{
    std::ostringstream os;
    os << "msg 0x" << std::hex << n.msg << std::dec << " id " << n.id << " code " << n.code << " cell (" << n.col << ","
       << n.row << ") new (" << n.newCol << "," << n.newRow << ")";
    return os.str();
}

void SpreadFixture::SetUp()
{
    WNDCLASS wc;
    std::memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = parentProc;
    wc.lpszClassName = "SpreadTestParent";
    WNDCLASS existing;
    if (!GetClassInfo(nullptr, wc.lpszClassName, &existing))
        RegisterClass(&wc);
    parent_ = CreateWindowEx(0, "SpreadTestParent", "parent", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr, nullptr,
                             nullptr, nullptr);
    ASSERT_NE(parent_, nullptr);
    sheet_ = makeSheet(1441);
    ASSERT_NE(sheet_, nullptr);
    recorded().clear();
}

void SpreadFixture::TearDown()
{
    if (parent_)
        DestroyWindow(parent_);
    recorded().clear();
    cancelNextLeave() = false;
}

HWND SpreadFixture::makeSheet(int id)
{
    return CreateWindowEx(0, SS_CLASSNAME, "", WS_CHILD | WS_VISIBLE, 0, 0, 600, 400, parent_,
                          reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
}

std::string SpreadFixture::data(SS_COORD col, SS_COORD row, HWND h) const
{
    h = h ? h : sheet_;
    std::string s(static_cast<size_t>(SSGetDataLen(h, col, row)), '\0');
    SSGetData(h, col, row, s.data(), static_cast<int>(s.size()) + 1);
    return s;
}

std::string SpreadFixture::value(SS_COORD col, SS_COORD row, HWND h) const
{
    h = h ? h : sheet_;
    std::string s(static_cast<size_t>(SSGetValueLen(h, col, row)), '\0');
    SSGetValue(h, col, row, s.data(), static_cast<int>(s.size()) + 1);
    return s;
}

std::string SpreadFixture::formula(SS_COORD col, SS_COORD row, HWND h) const
{
    h = h ? h : sheet_;
    std::string s(static_cast<size_t>(SSGetFormulaLen(h, col, row)), '\0');
    SSGetFormula(h, col, row, s.data(), static_cast<int>(s.size()) + 1);
    return s;
}

std::vector<Notice> SpreadFixture::takeNotices()
{
    std::vector<Notice> n;
    n.swap(recorded());
    return n;
}

void SpreadFixture::refuseNextLeave()
{
    cancelNextLeave() = true;
}

std::vector<UINT> SpreadFixture::takeMessages()
{
    std::vector<UINT> m;
    for (const Notice& n : takeNotices())
        m.push_back(n.msg == WM_COMMAND ? 0x10000u + n.code : n.msg);
    return m;
}

}  // namespace spreadtest
