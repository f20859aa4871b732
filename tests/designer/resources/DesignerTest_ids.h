// DesignerTest_ids.h - ids of the tests' host dialog
#pragma once

#define IDD_DESIGN_HOST 100
#define IDC_TEST_TYPES 1005
#define IDC_TEST_OUTSIDE 1100
#define IDC_TEST_CONTENTS_LABEL 1016
#define IDC_TEST_EXTRA_LABEL 1017
#define IDC_TEST_CONTENTS 1304
#define IDC_TEST_EXTRA 1305
