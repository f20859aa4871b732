// ControlHelpersTest_ids.h - ids of the test dialog for the button helpers.
#pragma once

#define IDD_BUTTONS_TEST 9001
#define IDC_TEST_ICON 1001
#define IDC_TEST_PICTURE 1002
#define IDC_TEST_EDIT 1003
#define IDI_TEST_DELETE 206
