// HostRecordsTest.cpp - the host stand-in's command line, posted commands and
// services registry.
#include <gtest/gtest.h>

#include <aced.h>
#include <acutads.h>
#include <rxregsvc.h>

#include "trx_host_record.h"

namespace {

TEST(HostRecords, CommandLineKeepsLinesInOrder)
{
    trx::host::clearRecords();
    acutPrintf("*Error* Invalid index passed to %s.\n", "insert");
    acutPrintf("Delayed ");
    // Text is joined until a newline ends the line, so two calls make one entry, and the
    // unfinished "42" is listed too.
    acutPrintf("timer called.\n%d", 42);
    EXPECT_EQ(trx::host::commandLineLines(),
              (std::vector<std::string>{"*Error* Invalid index passed to insert.", "Delayed timer called.", "42"}));
    trx::host::clearRecords();
    EXPECT_TRUE(trx::host::commandLineLines().empty());
}

TEST(HostRecords, PostedCommandsAndPromptsInOrder)
{
    trx::host::clearRecords();
    acedPostCommand("CANCELCMD");
    acedPostCommandPrompt();
    acedPostCommand("CANCELCMD");
    EXPECT_EQ(trx::host::postedCommands(),
              (std::vector<std::string>{"CANCELCMD", trx::host::kPromptEntry, "CANCELCMD"}));
}

TEST(HostRecords, RegistryAnswersTheTwoServicesByKind)
{
    AcRxDictionary* registry = acrxSysRegistry();
    EXPECT_NE(AcRxDynamicLinker::cast(registry->at("DynamicLinker")), nullptr);
    EXPECT_NE(AcEdCommandStack::cast(registry->at("ACAD_REGISTERED_COMMANDS")), nullptr);
    // The wrong kind or an unknown key gives null, never a bad cast.
    EXPECT_EQ(AcEdCommandStack::cast(registry->at("DynamicLinker")), nullptr);
    EXPECT_EQ(registry->at("NoSuchService"), nullptr);
    EXPECT_EQ(AcRxDynamicLinker::cast(nullptr), nullptr);
}

TEST(HostRecords, TerminalTextIsUtf8)
{
    // Byte 80 is the euro sign in the code page and grows to three bytes, while A4 and E9 become
    // two each.
    EXPECT_EQ(trx::host::toUtf8("a\xA4\x80\xE9"), "a\xC2\xA4\xE2\x82\xAC\xC3\xA9");
    EXPECT_EQ(trx::host::toUtf8("\x81"), "\xEF\xBF\xBD");  // undefined in the code page
}

}  // namespace
