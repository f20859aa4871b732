// TextsTest.cpp - language texts read from the library, settings, timers.
#include <gtest/gtest.h>

#include <string>

#include "MacroLangs.h"
#include "TempLibrary.h"
#include "Trx_Settings.h"
#include "Trx_Texts.h"
#include "Trx_Timer.h"
#include "trx_paths.h"

namespace {

using trxtest::TempFolder;

// Looks up numbered and keyed texts in a small language library written to a scratch folder, and
// counts the spans of a timer. For the text tests the fixture writes the files, then points the
// global settings at them; a test changes the language or the folder and repeats the same lookups.
// The settings and mounts outlive a test, so both are set again at its end, while the folder still
// exists. The timer tests need neither fixture nor files.
class TextsTest : public testing::Test {
protected:
    void SetUp() override
    {
        lib.write("Languages/languages.txt", "EN\r\nDE\r\n");
        // The file holds a backslash and an n in text 1370, which is read as a line feed. In text
        // 80 the doubled backslash becomes one, while the unknown escape before x stays as it is.
        lib.write("Languages/EN/dialog.txt",
                  "; numbered texts\r\n1\tOK\r\n2\tCancel\r\n695\t*VARIES*\r\n"
                  "1370\tFirst\\nSecond\r\n80\tC:\\\\Temp\\x\r\n164\tW\xE4hrung \xA4\r\n");
        lib.write("Languages/EN/string.txt", "5\tfive\n");
        // The first line stands before any section, so its key is found under the empty section
        // name.
        lib.write("Languages/EN/macro.txt", "Plain=empty section\n[Bolts]\nDiameter=Bolt diameter\n");
        lib.write("Languages/DE/dialog.txt", "1\tOK\n2\tAbbrechen\n");
        gSettings.language = "EN";
        gSettings.setLibraryFolder(lib.path().string());
    }
    void TearDown() override
    {
        gSettings.language = "EN";
        trx::paths::clearMounts();
        reloadTexts();
    }

    TempFolder lib;
};

TEST_F(TextsTest, NumberedTextsOfTheCurrentLanguage)
{
    EXPECT_STREQ(dialString(1), "OK");
    EXPECT_STREQ(dialString(695), "*VARIES*");
    EXPECT_STREQ(dialString(1370), "First\nSecond");
    EXPECT_STREQ(dialString(80), "C:\\Temp\\x");
    EXPECT_STREQ(dialString(164), "W\xE4hrung \xA4");
    EXPECT_STREQ(string(5), "five");
    // Lower case finds the DE folder, and the next lookup follows the change without a reload
    // call.
    gSettings.language = "de";
    EXPECT_STREQ(dialString(2), "Abbrechen");
}

TEST_F(TextsTest, MissingTextsGiveVisibleStandIns)
{
    EXPECT_STREQ(dialString(123), "#123");
    EXPECT_STREQ(string(1), "#S1");
    EXPECT_STREQ(gMacroLangs.GetString("Bolts", "Length").c_str(), "#Bolts:Length");
    EXPECT_STREQ(gMacroLangs.GetString("", "Nothing").c_str(), "#Nothing");
    gSettings.language = "FR";
    EXPECT_STREQ(dialString(1), "#1");
}

TEST_F(TextsTest, KeyedTextsIgnoreCaseOfSectionAndKey)
{
    EXPECT_STREQ(gMacroLangs.GetString("bolts", "DIAMETER").c_str(), "Bolt diameter");
    EXPECT_STREQ(gMacroLangs.GetString("", "plain").c_str(), "empty section");
    EXPECT_EQ(gMacroLangs.GetNrLanguages(), 2);
    Trx_StringArray all = gMacroLangs.GetAllLanguages();
    // Languages keep the order of languages.txt, and the texts of all languages use the same
    // index: 0 is EN, 1 is DE.
    EXPECT_STREQ(all[1].c_str(), "DE");
    Trx_StringArray cancel = dialStringAllLangs(2);
    ASSERT_EQ(cancel.logicalLength, 2);
    EXPECT_STREQ(cancel[1].c_str(), "Abbrechen");
}

TEST_F(TextsTest, ChoppedKeysFallBackToTheirPartBeforeTheSymbol)
{
    EXPECT_STREQ(gMacroLangs.GetStringChopSymbols("", "Plainx2", true, 'x').c_str(), "empty section");
    EXPECT_STREQ(gMacroLangs.GetStringChopSymbols("", "Plainx2", false, 'x').c_str(), "#Plainx2");
    EXPECT_STREQ(gMacroLangs.GetStringChopSymbols("", "Nonex2", true, 'x').c_str(), "#Nonex2");
    EXPECT_STREQ(gMacroLangs.GetStringChopSymbols("", "plain", true, 'x').c_str(), "empty section");
}

TEST_F(TextsTest, AnotherLibraryIsReadAfterTheSwitch)
{
    const char* before = dialString(1);
    TempFolder other;
    other.write("Languages/languages.txt", "EN\n");
    other.write("Languages/EN/dialog.txt", "1\tYes\n");
    gSettings.setLibraryFolder(other.path().string());
    EXPECT_STREQ(dialString(1), "Yes");
    EXPECT_STREQ(before, "OK");  // a pointer handed out earlier stays readable
    // The library keeps its Windows name whichever real folder lies behind it.
    EXPECT_STREQ(gSettings.libDir().c_str(), "L:\\");
    EXPECT_TRUE(gSettings.settingsDir.endsWith("\\", true));
}

TEST(Trx_Timer, NestedSpansCountOnceAndStrayEndsAreIgnored)
{
    Trx_Timer timer("gCalcMain");
    timer.end();
    EXPECT_EQ(timer.count(), 0);
    timer.start();
    {
        Trx_FunctionTimer inner(timer);
        EXPECT_TRUE(timer.running());
    }
    // The inner span has ended by scope, but the outer one is still open.
    EXPECT_TRUE(timer.running());
    timer.end();
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.count(), 1);
    EXPECT_GE(timer.seconds(), 0.0);
}

TEST(Trx_Timer, OneReadingEndsOneStepAndStartsTheNext)
{
    using namespace std::chrono_literals;
    Trx_Timer first("gCalcCellSplitSymbol"), second("gCalcCellFindVarCell");
    const Trx_Timer::Clock::time_point t0{}, t1 = t0 + 3ms, t2 = t1 + 5ms;
    first.start(t0);
    first.start(t0 + 1ms);  // nested: only the outermost span counts
    first.end(t1);
    EXPECT_TRUE(first.running());
    first.end(t1);
    // The reading that ended the first step starts the second, so no time is lost between them: 3
    // ms, then 5 ms.
    second.start(t1);
    second.end(t2);
    second.end(t2);  // stray
    EXPECT_EQ(first.count(), 1);
    EXPECT_EQ(second.count(), 1);
    EXPECT_NEAR(first.seconds(), 0.003, 1e-12);
    EXPECT_NEAR(second.seconds(), 0.005, 1e-12);
}

}  // namespace
