// DlgTextInput_ids.h - ids of the one-line text prompt.
#pragma once

#define IDD_TEXTINPUT 8069
#define IDC_TEXTINPUT_EDIT 8003
#define IDC_TEXTINPUT_PROMPT 8600
