// FrameInProcessTest.cpp - the module frame's objects: the bitmaps loaded at
// initialisation and the resource guard of the dialog starters.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "frame/ModuleFrame.h"
#include "frame/VlTempResourceGuard.h"
#include "trx_win_gdi.h"
#include "trx_win_loader.h"

namespace {

// Calls the module's entry points directly in the test process and checks the check box bitmaps
// they load, then the guard that switches MFC's resource handle to the module for a scope.
// Attaching records the module instance, so it comes before the initialisation message. The
// bitmaps, the instance and the resource override are globals that outlive a test, which is why
// the tests delete the bitmaps and put the resource handle back themselves.
const std::string kResources = std::string(TRX_BINARY_DIR) + "/bin/resources";

// The static local loads the module on the first call only; later calls return the same handle, so
// tests can compare against it in whatever order they run.
HINSTANCE moduleInstance()
{
    static HINSTANCE instance = trxwin::loadModule("traxonss", kResources);
    return instance;
}

TEST(ModuleFrame, InitialisationLoadsBothCheckBoxPictures)
{
    HINSTANCE instance = moduleInstance();
    HINSTANCE host = AfxGetResourceHandle();
    ASSERT_EQ(DllMain(instance, DLL_PROCESS_ATTACH, nullptr), 1);
    EXPECT_EQ(gModuleInstance, instance);
    EXPECT_EQ(gTempResourceOverride.GetDefaultResource(), instance);

    int token = 0;
    EXPECT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, &token), AcRx::kRetOK);
    for (CBitmap* bitmap : {&gBmpChecked, &gBmpUnchecked}) {
        ASSERT_NE(bitmap->GetSafeHandle(), nullptr);
        BITMAP info{};
        ASSERT_NE(bitmap->GetBitmap(&info), 0);
        EXPECT_EQ(info.bmWidth, 13);
        EXPECT_EQ(info.bmHeight, 13);
    }
    EXPECT_NE(gBmpChecked.GetSafeHandle(), gBmpUnchecked.GetSafeHandle());
    // A two-pixel dark frame around a white box; only one holds the mark.
    const COLORREF grey = RGB(128, 128, 128), black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    for (HBITMAP bmp : {(HBITMAP)gBmpChecked, (HBITMAP)gBmpUnchecked}) {
        // Pixels run from 0 to 12 in each direction: (0, 0) and (12, 6) lie on the outer ring, (1,
        // 1) on the inner ring, and (2, 2) is the first pixel of the box.
        EXPECT_EQ(trxwin::bitmapPixel(bmp, 0, 0), grey);
        EXPECT_EQ(trxwin::bitmapPixel(bmp, 12, 6), grey);
        EXPECT_EQ(trxwin::bitmapPixel(bmp, 1, 1), black);
        EXPECT_EQ(trxwin::bitmapPixel(bmp, 2, 2), white);
    }
    EXPECT_EQ(trxwin::bitmapPixel(gBmpChecked, 6, 8), black);  // the check mark
    EXPECT_EQ(trxwin::bitmapPixel(gBmpUnchecked, 6, 8), white);
    EXPECT_EQ(AfxGetResourceHandle(), host);

    EXPECT_EQ(acrxEntryPoint(AcRx::kUnloadAppMsg, &token), AcRx::kRetOK);
    EXPECT_EQ(DllMain(instance, DLL_PROCESS_DETACH, nullptr), 1);
    // Frees the global bitmaps so that a later initialisation starts with empty objects.
    gBmpChecked.DeleteObject();
    gBmpUnchecked.DeleteObject();
}

TEST(ModuleFrame, MissingPicturesLeaveTheBitmapsEmptyAndInitialisationSucceeds)
{
    // A module whose resources folder holds neither picture.
    char folder[] = "/tmp/trx_frame_bare_XXXXXX";
    // mkdtemp writes the final name into the array, so the folder name must be a writable buffer
    // and not a string literal.
    ASSERT_NE(mkdtemp(folder), nullptr);
    HINSTANCE bare = trxwin::loadModule("bare", folder);
    // Handles left from an earlier initialisation would make the null checks below fail.
    // DeleteObject on an empty bitmap does no harm.
    gBmpChecked.DeleteObject();
    gBmpUnchecked.DeleteObject();
    ASSERT_EQ(DllMain(bare, DLL_PROCESS_ATTACH, nullptr), 1);

    int token = 0;
    EXPECT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, &token), AcRx::kRetOK);
    EXPECT_EQ(gBmpChecked.GetSafeHandle(), nullptr);
    EXPECT_EQ(gBmpUnchecked.GetSafeHandle(), nullptr);

    EXPECT_EQ(acrxEntryPoint(AcRx::kUnloadAppMsg, &token), AcRx::kRetOK);
    EXPECT_EQ(DllMain(bare, DLL_PROCESS_DETACH, nullptr), 1);
    trxwin::unloadModule(bare);
    // rmdir removes only an empty folder, and the test puts nothing into this one.
    rmdir(folder);
}

TEST(ModuleFrame, AttachFailsWhenTheExtensionModuleCannotStart)
{
    // An instance the loader never made: MFC refuses it, and so the load.
    HINSTANCE unknown = reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(0x7777));
    // Returning 0 from a process attach is how a library tells Windows to give up the load.
    EXPECT_EQ(DllMain(unknown, DLL_PROCESS_ATTACH, nullptr), 0);
    EXPECT_EQ(DllMain(moduleInstance(), DLL_THREAD_ATTACH, nullptr), 1);
    EXPECT_EQ(DllMain(moduleInstance(), DLL_THREAD_DETACH, nullptr), 1);
}

// SetUp saves the module as the handle a guard switches to and remembers the one current before.
// The two must differ, or a switch could not be seen. TearDown also runs after a failed assertion,
// so a handle left switched does not reach the next test.
class ResourceGuardTest : public testing::Test {
protected:
    void SetUp() override
    {
        host = AfxGetResourceHandle();
        module = moduleInstance();
        ASSERT_NE(host, module);
        gTempResourceOverride.SaveDefaultResource(module);
    }
    void TearDown() override { AfxSetResourceHandle(host); }

    HINSTANCE host = nullptr;
    HINSTANCE module = nullptr;
};

TEST_F(ResourceGuardTest, SwitchesForItsScopeAndRestoresOnReturn)
{
    // The guard is a local of the lambda, so its destructor has run by the time the caller checks
    // the handle.
    auto starter = [&] {
        VlTempResourceGuard guard;
        EXPECT_EQ(AfxGetResourceHandle(), module);
        return 7;  // an early return
    };
    EXPECT_EQ(starter(), 7);
    EXPECT_EQ(AfxGetResourceHandle(), host);
}

TEST_F(ResourceGuardTest, RestoresWhenAnExceptionPasses)
{
    try {
        VlTempResourceGuard guard;
        // Unwinding destroys the guard before the handler's body is entered, so the check there
        // already sees the host's handle.
        throw std::runtime_error("dialog failed");
    } catch (const std::runtime_error&) {
        EXPECT_EQ(AfxGetResourceHandle(), host);
    }
}

TEST_F(ResourceGuardTest, NestedGuardRestoresNothing)
{
    {
        VlTempResourceGuard outer;
        {
            VlTempResourceGuard inner;  // module current already: no switch
            EXPECT_EQ(AfxGetResourceHandle(), module);
        }
        EXPECT_EQ(AfxGetResourceHandle(), module);  // inner left the switch alone
        try {
            // The inner guard is destroyed by unwinding here, and even then the outer guard's
            // switch must stay in force until its own scope ends.
            VlTempResourceGuard inner;
            throw 1;
        } catch (int) {
        }
        EXPECT_EQ(AfxGetResourceHandle(), module);
    }
    EXPECT_EQ(AfxGetResourceHandle(), host);
}

TEST_F(ResourceGuardTest, GuardWithModuleAlreadyCurrentLeavesItCurrent)
{
    // A page switches by hand, then a starter with a guard runs inside.
    ASSERT_TRUE(gTempResourceOverride.SetDefaultResource());
    {
        VlTempResourceGuard guard;
    }
    EXPECT_EQ(AfxGetResourceHandle(), module);
    gTempResourceOverride.RestoreOriginalResource();
    EXPECT_EQ(AfxGetResourceHandle(), host);
}

TEST_F(ResourceGuardTest, NoSavedModuleMeansNoSwitch)
{
    // A separate object is needed, because SetUp has already saved a module in the global one.
    VlTempResourceOverride fresh;
    EXPECT_FALSE(fresh.SetDefaultResource());
    fresh.RestoreOriginalResource();  // nothing to undo
    EXPECT_EQ(AfxGetResourceHandle(), host);
}

}  // namespace
