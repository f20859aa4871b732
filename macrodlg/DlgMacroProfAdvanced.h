// DlgMacroProfAdvanced.h - the placement properties of a profile group, applied as they change.
#pragma once

#include <MacroData.h>
#include <acarray.h>
#include <acui.h>
#include <dbid.h>

#include <CButtonST.h>
#include <Trx_String.h>
#include <Trx_StringArray.h>
#include <VlResizer.h>

#include "frame/Export.h"
#include "macrodlg/VlMACallBackData.h"

/// A modal host dialog (template 220, fixed size) on the placement of a
/// profile group or profile: the profile and a morphed second one, the
/// offset type with the nine insertion points over the section's picture,
/// the displacement, rotation, orientation, polyline segment and section
/// point. Every change is handed to the callback at once (type 1), which
/// applies it and gives the properties back; picks in the drawing run with
/// the dialog hidden between types 2 and 3. Without a callback edits stay in
/// the dialog. There is no Cancel: Escape leaves what was applied applied.
class DlgMacroProfAdvanced : public CAcUiDialog {
public:
    enum { IDD = 220 };
    explicit DlgMacroProfAdvanced(CWnd* parent = nullptr);
    ~DlgMacroProfAdvanced() override;

    MacroProfData props;
    VlMACallBackData callbackData;
    VlMACallBack callback = nullptr;
    bool groupFixed = false;   ///< the group name cannot be edited
    bool morphChoice = false;  ///< the morph check box replaces the group name
    bool morphChecked = false;
    AcDbObjectId ownCoordSys;     ///< created by the dialog
    AcDbObjectId pickedCoordSys;  ///< picked in the drawing

    /// The offset-type item of insertion radio n (1 to 9), and the radio
    /// (1 to 9) of an item; 0 for an item without radio.
    static int offsetItemOfRadio(int radio);
    static int radioOfOffsetItem(int item);

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    afx_msg void OnDestroy();
    afx_msg void OnSelChangeApply();
    afx_msg void OnSelChangeOffsetType();
    afx_msg void OnSelChangeCoordSys();
    afx_msg void OnInsertionPoint(UINT id);
    afx_msg void OnPickProfile();
    afx_msg void OnPickMorphProfile();
    afx_msg void OnFixedRotation();
    afx_msg void OnOtherRotation();
    afx_msg void OnWorldCoordSys();
    afx_msg void OnOrientationEnablingOnly();
    afx_msg void OnPickedPlane();
    afx_msg void OnPickPlane();
    afx_msg void OnOwnCoordSys();
    afx_msg void OnSectionPoint();
    afx_msg void OnOnSegment();
    afx_msg void OnSectionCheck();
    afx_msg void OnZoom();
    DECLARE_MESSAGE_MAP()

private:
    void setupResizer();
    void drawSectionPicture();
    void fillFromProps();
    void readIntoProps();
    void apply();
    void checkInsertionRadio(int item);
    void enableDisplacement(int item);
    void updateOrientationEnabling();
    void pickPlaneOrCoordSys();
    void beginPick();
    void endPick();

    CComboBox m_profile;
    CComboBox m_morphProfile;
    CComboBox m_offsetType;
    CComboBox m_insertion;
    CComboBox m_coordSys;
    CComboBox m_axis;
    CButtonST m_zoom;
    CButtonST m_picture;
    VlResizer m_resizer;
    AcArray<AcDbObjectId> m_coordSysIds{0, 8};
    Trx_StringArray m_coordSysNames;
    Trx_StringArray m_profileNames;
    Trx_StringArray m_morphNames;
    // The texts the displacement edits were given, so that a value the
    // person left alone keeps its full precision.
    Trx_String m_shownX;
    Trx_String m_shownY;
    bool m_profilePicked = false;
    bool m_morphPicked = false;
    bool m_zoomBusy = false;
};

/// The callback of the starter on macro data: works on the data's own copy
/// of the macro. Get fills props from the group; set stores them, sends
/// every profile of the tab to the drawing and fills them anew. False when
/// the data holds no copy.
bool macroProfAdvCallback(VlMACallBackType type, const VlMACallBackData& data, MacroProfData& props);

/// The dialog on a group of the tab moduleName, applying each edit to the
/// drawing at once; nothing is copied back. Afterwards, for a single
/// selected profile, that object and a coordinate system the dialog created
/// are erased.
TRX_EXPORT void StartDlgMacroProfAdv(MacroData& data, const Trx_String& moduleName, const Trx_String& groupName,
                                     bool groupFixed);
/// The dialog on the objects ids, edits going through the caller's callback;
/// returns at once for null or no ids. With morph the dialog offers the
/// morph check box, and morph tells whether it was checked at OK.
TRX_EXPORT void StartDlgMacroProfAdv(AcArray<AcDbObjectId>* ids, bool& morph, VlMACallBack callback);
