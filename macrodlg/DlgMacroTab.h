// DlgMacroTab.h - the macro dialog's page for a tab of kind 0, 1 or 3.
#pragma once

#include <CResizer.h>
#include <MacroData.h>
#include <afxwin.h>

#include "designer/Trx_DlgDesignerData.h"
#include "macrodlg/DlgMacroPage.h"
#include "spreadsheet/Trx_Spread.h"

/// Shows its tab's design over the background picture, the property grid
/// below it and, on a bolt tab (kind 1), a fixed bolt row: composition,
/// diameter and the Advanced button. Every edit is applied to the drawing at
/// once; Tab and Shift+Tab move over the design, the grid and the bolt row.
/// A page whose tab index lies outside the owner's tabs shows nothing and
/// ignores every trigger.
class DlgMacroTab : public DlgMacroPage {
public:
    enum { IDD = 8137 };
    DlgMacroTab(int tabIndex, int kind);
    ~DlgMacroTab() override;

    // ---- what the frame calls
    /// Binds the design and the grid to the tab and fills the bolt row.
    void layoutPage();
    void refreshPage() override;
    void storePage() override;

    // ---- what the sub-dialogs call back with their changes
    /// Sets the tab's bolt data, applies the difference, and gives the caller
    /// the bolt data as the drawing now has it.
    void applyBoltData(MacroBoltData& data);
    /// Replaces pattern index of the tab and applies the difference.
    void applyPatternProps(int index, const MacroPatternProps& props);

    // ---- the sub-dialogs this page opens
    /// Advanced (1114): the bolt-advanced dialog on the tab's bolt data.
    void openBoltAdvanced();
    /// The pattern-properties dialog on pattern index of the tab.
    void openPatternDialog(int index);

protected:
    BOOL OnInitDialog() override;
    /// The page's keys and, on releasing the space key over a bolt count,
    /// an apply.
    BOOL PreTranslateMessage(MSG* msg) override;
    /// A pattern button opens its pattern dialog.
    bool onDesignedCommand(int id, int code) override;
    /// The bolt row: a change applies, a new composition refills the
    /// diameters, Advanced opens the bolt-advanced dialog.
    bool onFixedCommand(int id, int code) override;
    /// A row that runs no array opens the pattern with that button reference.
    bool onGridButton(int row) override;

private:
    [[nodiscard]] bool isBoltTab() const { return kind() == MacroTabData::kBoltTab; }
    void fillBoltRow();
    void storeBoltRow(MacroTabData& tab);
    void compositionChanged();
};
