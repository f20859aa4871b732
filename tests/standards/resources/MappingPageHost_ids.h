// MappingPageHost_ids.h - ids of the dialog that hosts the mapping page in tests
#pragma once

#define IDD_MAPPING_PAGE_HOST 9700
#define IDC_HOST_OK 9701
