// DlgMacroProfTab.h - the macro dialog's page for a tab of profiles (kind 2).
#pragma once

#include <CResizer.h>
#include <MacroData.h>
#include <acarray.h>
#include <afxwin.h>
#include <dbid.h>

#include <Trx_StringArray.h>

#include "designer/Trx_DlgDesignerData.h"
#include "macrodlg/DlgMacroPage.h"
#include "macrodlg/VlMACallBackData.h"
#include "spreadsheet/Trx_Spread.h"

class DlgMacroProfAdvanced;

/// Shows its tab's design, the property grid and fixed controls for the
/// tab's profile groups: the group and one of its profiles (or the whole
/// group), its section, offset type, rotation and base plane with their
/// picks, the profile-advanced dialog and the segmented profiles. Every edit
/// is applied to the drawing at once. A page whose tab index lies outside
/// the owner's tabs shows nothing and ignores every command.
class DlgMacroProfTab : public DlgMacroPage {
public:
    enum { IDD = 219 };
    explicit DlgMacroProfTab(int tabIndex);
    ~DlgMacroProfTab() override;

    // ---- what the frame calls
    /// Binds the design and the grid to the tab and fills the fixed controls.
    void layoutPage();
    void refreshPage() override;
    void storePage() override;
    /// Advanced (1114): the profile-advanced dialog on the current group or
    /// profile, or on the group the macro data asks to open at once.
    void openProfAdvanced() override;
    void openProfileAdvanced() { openProfAdvanced(); }
    /// The single profile the sibling selected, erased after the dialog.
    void setSingleProfile(const AcDbObjectId& id) override;

    /// The properties of the group or single profile the combos choose;
    /// false without a tab or group.
    bool getCurrentProfData(MacroProfData& props);
    /// Writes them back to where they came from.
    void setCurrentProfData(const MacroProfData& props);

    bool singleProfile = false;
    AcDbObjectId singleProfileId;

protected:
    BOOL OnInitDialog() override;
    /// The profile-select and group-advanced buttons act on their group.
    bool onDesignedCommand(int id, int code) override;
    /// The group and profile choices show their data, the other fixed
    /// controls apply or pick.
    bool onFixedCommand(int id, int code) override;

private:
    [[nodiscard]] Trx_String currentGroup();
    void showFixedControls(const MacroTabData& tab);
    void fillGroupCombos();
    void fillFixedControls();
    bool storeFixedControls(MacroProfData& props);
    void pickPlane();
    void pickFixedProfile();
    void pickGroupProfile(int id);
    void openGroupAdvanced(int id);
    void openSegmented();
    /// Runs the dialog with the module's resources current.
    void runAdvanced(DlgMacroProfAdvanced& dialog);

    Trx_StringArray m_sectionNames;
    AcArray<AcDbObjectId> m_groupProfileIds{0, 8};
    // The single profile is erased once, however often Advanced is pressed.
    bool m_singleProfileErased = false;
};

/// The callback of the profile-advanced dialogs a profile page opens: the
/// page is data's window. Get fills props from data's group (or the page's
/// current group or profile without one), set applies them and gets them
/// anew, hide and show act on the page's macro dialog. False when the
/// window is no profile page.
bool profTabCallback(VlMACallBackType type, const VlMACallBackData& data, MacroProfData& props);
