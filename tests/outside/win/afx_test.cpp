// The MFC-style layer: CString's text rules and the handler tables.
#include <afxcmn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <trx_win_user.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

// ---- CString ----------------------------------------------------------------------------
struct StringCase {
    const char* name;
    std::string (*op)();
    const char* want;
};
class CStringOps : public ::testing::TestWithParam<StringCase> {};

const StringCase kStringCases[] = {
    {"LeftClamps", [] { return std::string(CString("abc").Left(9)); }, "abc"},
    {"MidFromPastTheEndIsEmpty", [] { return std::string(CString("abc").Mid(5)); }, ""},
    {"MidCount", [] { return std::string(CString("abcdef").Mid(1, 3)); }, "bcd"},
    {"RightNegativeIsEmpty", [] { return std::string(CString("abc").Right(-1)); }, ""},
    {"LowerIsAsciiOnly", [] { return std::string(CString("AB\xC9\xB0").MakeLower()); }, "ab\xC9\xB0"},
    {"ReplaceEveryOccurrence",
     [] {
         CString s("a.b.c");
         s.Replace(".", "\xA4");
         return std::string(s);
     },
     "a\xA4"
     "b\xA4"
     "c"},
    {"FindFromStart", [] { return std::to_string(CString("a\\b\\c").Find('\\', 2)); }, "3"},
    {"ReverseFind", [] { return std::to_string(CString("a\\b\\c").ReverseFind('\\')); }, "3"},
    {"FindMissing", [] { return std::to_string(CString("abc").Find("zz")); }, "-1"},
    {"FormatTwoDecimals",
     [] {
         CString s;
         s.Format("%.2f", 2.0 / 3);
         return std::string(s);
     },
     "0.67"},
    {"TrimBothEnds", [] { return std::string(CString("  x y \t").Trim()); }, "x y"},
    {"CompareNoCase", [] { return std::to_string(CString("Abc").CompareNoCase("aBC")); }, "0"},
    {"Tokenize",
     [] {
         CString s("a;;b");
         int pos = 0;
         std::string out;
         for (CString t = s.Tokenize(";", pos); pos >= 0; t = s.Tokenize(";", pos))
             out += std::string(t) + "|";
         return out;
     },
     "a|b|"},
};

TEST_P(CStringOps, GivesTheExpectedText)
{
    EXPECT_EQ(GetParam().op(), GetParam().want);
}
INSTANTIATE_TEST_SUITE_P(CString, CStringOps, ::testing::ValuesIn(kStringCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(CStringBuffer, ReleaseBufferTakesTheLengthWritten)
{
    CString s;
    std::strcpy(s.GetBuffer(16), "written");
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 7);
    EXPECT_EQ(s + "!", CString("written!"));
}

// ---- handler tables ------------------------------------------------------------------------
namespace {

std::vector<std::string>& calls()
{
    static std::vector<std::string> c;
    return c;
}

}  // namespace

class BaseWnd : public CWnd {
protected:
    void OnBaseCommand() { calls().push_back("base:10"); }
    void OnOverridden() { calls().push_back("base:11"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(BaseWnd, CWnd)
ON_COMMAND(10, &BaseWnd::OnBaseCommand)
ON_COMMAND(11, &BaseWnd::OnOverridden)
END_MESSAGE_MAP()

class DerivedWnd : public BaseWnd {
protected:
    void OnDerived11() { calls().push_back("derived:11"); }
    void OnRange(UINT id) { calls().push_back("range:" + std::to_string(id)); }
    BOOL OnDeclining(UINT, NMHDR*, LRESULT*)
    {
        calls().push_back("declined");
        return FALSE;
    }
    void OnNotice(NMHDR* h, LRESULT* r)
    {
        calls().push_back("notice:" + std::to_string((int)h->code));
        *r = 5;
    }
    LRESULT OnPrivate(WPARAM w, LPARAM)
    {
        calls().push_back("private:" + std::to_string(w));
        return 42;
    }
    void OnCode56() { calls().push_back("code56"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(DerivedWnd, BaseWnd)
ON_COMMAND(11, &DerivedWnd::OnDerived11)
ON_COMMAND_RANGE(20, 29, &DerivedWnd::OnRange)
ON_NOTIFY_EX(NM_DBLCLK, 30, &DerivedWnd::OnDeclining)
ON_NOTIFY(NM_DBLCLK, 30, &DerivedWnd::OnNotice)
ON_MESSAGE(WM_USER + 5, &DerivedWnd::OnPrivate)
ON_CONTROL(56, 31, &DerivedWnd::OnCode56)
END_MESSAGE_MAP()

// A control class that handles its own click by reflection.
class SelfClickingButton : public CButton {
protected:
    void OnClicked() { calls().push_back("reflected"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(SelfClickingButton, CButton)
ON_CONTROL_REFLECT(BN_CLICKED, &SelfClickingButton::OnClicked)
END_MESSAGE_MAP()

TEST(MessageMaps, OneTableMechanismWalksTheBaseClasses)
{
    calls().clear();
    DerivedWnd w;
    ASSERT_TRUE(w.CreateEx(0, AfxRegisterWndClass(0), "w", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    w.SendMessage(WM_COMMAND, 10);
    w.SendMessage(WM_COMMAND, 11);
    w.SendMessage(WM_COMMAND, 25);
    NMHDR h{w.m_hWnd, 30, NM_DBLCLK};
    EXPECT_EQ(w.SendMessage(WM_NOTIFY, 30, (LPARAM)&h), 5);
    EXPECT_EQ(w.SendMessage(WM_USER + 5, 3), 42);
    w.SendMessage(WM_COMMAND, MAKEWPARAM(31, 56), (LPARAM)w.m_hWnd);
    EXPECT_THAT(calls(), ElementsAre("base:10", "derived:11", "range:25", "declined",
                                     "notice:" + std::to_string((int)NM_DBLCLK), "private:3", "code56"));
    w.DestroyWindow();
}

TEST(MessageMaps, ReflectedNotificationsReachTheControlsOwnClass)
{
    calls().clear();
    DerivedWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, AfxRegisterWndClass(0), "p", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr));
    SelfClickingButton b;
    ASSERT_TRUE(b.Create("b", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 50, 20), &parent, 20));
    trxwin::clickWindow(b);
    EXPECT_THAT(calls(), ElementsAre("reflected"));  // the parent's range handler never hears it
    parent.DestroyWindow();
}

TEST(MessageMaps, TemporaryObjectsHaveTheirControlsClass)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "p", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    HWND combo = CreateWindowEx(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 50, 80, parent, (HMENU)5, nullptr,
                                nullptr);
    CWnd* w = parent.GetDlgItem(5);
    ASSERT_NE(dynamic_cast<CComboBox*>(w), nullptr);
    EXPECT_EQ(w->m_hWnd, combo);
    EXPECT_EQ(CWnd::FromHandlePermanent(combo), nullptr);
    EXPECT_EQ(static_cast<CComboBox*>(w)->AddString("x"), 0);
    parent.DestroyWindow();
}
