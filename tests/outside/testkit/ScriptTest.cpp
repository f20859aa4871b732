// The scripted user reports the mistakes of a script instead of hiding them.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <testkit.h>

#include <afxwin.h>

namespace {

// A bare modal loop on a small window: the script's steps run inside it.
void runLoop(HWND w)
{
    bool running = true;
    trxwin::runModalLoop(
        w, [&] { return running && IsWindow(w); }, [&] { running = false; }, true);
}

HWND makeWindow()
{
    HWND w =
        CreateWindowEx(0, "Static", "w", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    CreateWindowEx(0, "Button", "b", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, w, (HMENU)7, nullptr, nullptr);
    return w;
}

}  // namespace

TEST(Script, StepsLeftOverFailTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            testkit::Script user;
            user.answerMessageBox(IDYES);
        },
        "never used");
}

TEST(Script, AStepWithoutItsControlFailsTheTest)
{
    HWND w = makeWindow();
    EXPECT_NONFATAL_FAILURE(
        {
            testkit::Script user;
            user.click(99);
            runLoop(w);
        },
        "no control 99");
    DestroyWindow(w);
}

TEST(Script, AnAnswerNobodyAskedForFailsTheTest)
{
    HWND w = makeWindow();
    EXPECT_NONFATAL_FAILURE(
        {
            testkit::Script user;
            user.click(7).answerMenu(5);
            runLoop(w);
        },
        "was not asked for");
    DestroyWindow(w);
}

TEST(Script, AMessageBoxAnswerWithoutItsButtonFailsTheTest)
{
    int result = 0;
    EXPECT_NONFATAL_FAILURE(
        {
            testkit::Script user;
            user.answerMessageBox(IDNO);
            result = MessageBox(nullptr, "Saved.", "Save", MB_OK);
        },
        "does not fit \"Saved.\"");
    EXPECT_EQ(result, IDOK);
}

TEST(Script, AnswersGoOnlyToQuestionsOfTheirKind)
{
    testkit::Script user;
    user.chooseFile("C:\\a.txt");
    std::string answer;
    EXPECT_FALSE(trxwin::askUser("pick", "point", answer));
    EXPECT_TRUE(trxwin::askUser("file", "open", answer));
    EXPECT_EQ(answer, "C:\\a.txt");
    EXPECT_EQ(user.remaining(), 0u);
}

TEST(Script, GenericStepsRunInOrderInsideTheLoop)
{
    HWND w = makeWindow();
    std::vector<int> order;
    {
        testkit::Script user;
        user.run([&] { order.push_back(1); }).inDialog([&](HWND d) {
            EXPECT_EQ(d, w);
            order.push_back(2);
        });
        runLoop(w);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    DestroyWindow(w);
}

TEST(Recorders, ThreadInputJoinsAndPartingsAreKeptInOrderFromTheScriptsStart)
{
    AttachThreadInput(5, 6, TRUE);  // before the script: not its business
    testkit::Script user;
    DWORD self = GetCurrentThreadId();
    DWORD other = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    EXPECT_TRUE(AttachThreadInput(self, other, TRUE));
    EXPECT_TRUE(AttachThreadInput(self, other, FALSE));
    const auto& calls = testkit::threadInputs();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].attach, self);
    EXPECT_EQ(calls[0].attachTo, other);
    EXPECT_TRUE(calls[0].doAttach);
    EXPECT_EQ(calls[1].attach, self);
    EXPECT_EQ(calls[1].attachTo, other);
    EXPECT_FALSE(calls[1].doAttach);
}
