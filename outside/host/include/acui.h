// acui.h - the host's dialog classes the module derives from.
#pragma once

#include "adui.h"

/// A plain host dialog.
class CAcUiDialog : public CAdUiBaseDialog {
    DECLARE_DYNAMIC(CAcUiDialog)
public:
    CAcUiDialog() = default;
    explicit CAcUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr);
};

/// A host dialog that hosts tab pages of its own making.
class CAcUiTabMainDialog : public CAdUiBaseDialog {
    DECLARE_DYNAMIC(CAcUiTabMainDialog)
public:
    CAcUiTabMainDialog() = default;
    explicit CAcUiTabMainDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr);
};
