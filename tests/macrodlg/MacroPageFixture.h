// MacroPageFixture.h - the example macro open in its macro dialog, for the
// tests of the sub-dialogs its pages open.
#pragma once

#include <string>
#include <vector>

#include "MacroDlgFixture.h"
#include "macrodlg/DlgMacroTab.h"

/// The example drawing current, its macro EndPlate1's data in `data` (tab 1,
/// BoltGroup, is the bolt tab), the module's resources loaded.
class MacroPageFixture : public MacroDlgFixture {
protected:
    static constexpr int kBoltTab = 1;

    void SetUp() override
    {
        MacroDlgFixture::SetUp();
        readExample();
    }

    /// Opens the macro modeless on the bolt tab; its page.
    DlgMacroTab* openBoltTab() { return dynamic_cast<DlgMacroTab*>(openMacro(kBoltTab)->page(kBoltTab)); }

    /// The updates the drawing recorded, as "name=value".
    static std::vector<std::string> updates()
    {
        std::vector<std::string> out;
        for (const DrawingWrite& w : drawingWrites())
            if (w.what == "update")
                out.push_back(w.name + "=" + w.value);
        return out;
    }
};
