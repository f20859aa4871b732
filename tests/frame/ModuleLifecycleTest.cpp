// ModuleLifecycleTest.cpp - the module loaded, initialised and unloaded as the
// host does it.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <string>
#include <vector>

#include "trx_host_record.h"
#include "trx_module_loader.h"
#include "trx_win_loader.h"
#include "trx_win_user.h"

namespace {

// Loads the built module library through the host's loader, sends it messages and compares the
// service calls the host recorded. The records are shared by the process, so they are cleared
// before the load and then add up: initialisation gives two operations, the other messages none,
// unloading one more. A second test names a library that does not exist and expects load, send and
// unload to report failure.
const std::string kModule = std::string(TRX_BINARY_DIR) + "/bin/libtraxonss.so";

// An entry is the operation, followed by a blank and the name if there is one: removeGroup with
// the name TRAXON_SS becomes "removeGroup TRAXON_SS".
std::vector<std::string> operations()
{
    std::vector<std::string> ops;
    for (const auto& call : trx::host::serviceCalls())
        ops.push_back(call.operation + (call.name.empty() ? "" : " " + call.name));
    return ops;
}

TEST(ModuleLifecycle, HostMessagesReachTheLinkerAndTheCommandStack)
{
    trx::host::clearRecords();
    // Taken before the load, as the handle to compare with after attaching and again after
    // unloading.
    HINSTANCE hostResources = AfxGetResourceHandle();
    trx::host::ModuleLoader loader(kModule);
    ASSERT_TRUE(loader.load()) << loader.error();
    ASSERT_NE(loader.instance(), nullptr);
    EXPECT_EQ(trxwin::lastLoaderError(), "");
    EXPECT_EQ(AfxGetResourceHandle(), hostResources);  // attach switches nothing
    EXPECT_TRUE(operations().empty());

    EXPECT_EQ(loader.send(AcRx::kInitAppMsg), AcRx::kRetOK);
    ASSERT_EQ(operations(), (std::vector<std::string>{"unlockApplication", "registerAppMDIAware"}));
    for (const auto& call : trx::host::serviceCalls())
        EXPECT_EQ(call.appId, loader.appId());

    // Any other message is accepted and changes nothing.
    for (int other : {0, 3, 4, 99, -1})
        EXPECT_EQ(loader.send(static_cast<AcRx::AppMsgCode>(other)), AcRx::kRetOK) << other;
    EXPECT_EQ(operations().size(), 2u);

    EXPECT_EQ(loader.send(AcRx::kUnloadAppMsg), AcRx::kRetOK);
    EXPECT_EQ(operations(),
              (std::vector<std::string>{"unlockApplication", "registerAppMDIAware", "removeGroup TRAXON_SS"}));
    // Nothing was open: no prompt is re-posted, no error printed, no timer left.
    EXPECT_TRUE(trx::host::postedCommands().empty());
    EXPECT_EQ(trx::host::commandLineText(), "");
    EXPECT_EQ(trxwin::activeTimerCount(), 0);

    // The library is released only after the unload message, because the module's own code has to
    // run to remove its command group.
    EXPECT_TRUE(loader.unload());
    EXPECT_FALSE(loader.loaded());
    EXPECT_EQ(AfxGetResourceHandle(), hostResources);
}

TEST(ModuleLifecycle, MissingLibraryFailsTheLoadWithAReason)
{
    trx::host::ModuleLoader loader(std::string(TRX_BINARY_DIR) + "/bin/libnothere.so");
    EXPECT_FALSE(loader.load());
    EXPECT_FALSE(loader.error().empty());
    EXPECT_EQ(loader.send(AcRx::kInitAppMsg), AcRx::kRetError);
    EXPECT_FALSE(loader.unload());
}

}  // namespace
