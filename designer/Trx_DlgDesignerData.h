// Trx_DlgDesignerData.h - a design bound to the dialog that shows it.
#pragma once

#include <acarray.h>
#include <afxwin.h>

#include "CControlRect.h"
#include "CControlRectManager.h"
#include "Trx_DesignerControl.h"
#include "common/Trx_Array.h"
#include "frame/Export.h"

/// What handleTabKey did with a key.
enum Trx_TabMsgHandle : int32_t {
    Trx_TabFocusMoved = 0,
    Trx_TabNotHandled = 1,
    Trx_TabPastLast = 2,     ///< Tab on the last control
    Trx_TabBeforeFirst = 3,  ///< Shift+Tab on the first control
};

/// A designed dialog: a background picture with controls laid over it, read
/// from and written to a design file below the designer root. The same
/// object serves the macro pages (run mode: live controls with values, Tab
/// order and focus) and the dialog designer (design mode: every control but
/// a label disabled, selection by a rectangle manager). Until initialize
/// binds a dialog every window operation does nothing or answers false.
/// Copies are not supported: a copy is empty and unbound, assignment changes
/// nothing.
class TRX_EXPORT Trx_DlgDesignerData {
public:
    Trx_DlgDesignerData();
    Trx_DlgDesignerData(const Trx_DlgDesignerData&);
    Trx_DlgDesignerData& operator=(const Trx_DlgDesignerData&);
    /// Destroys the drawn controls, the flex icon, the manager, the bitmaps.
    virtual ~Trx_DlgDesignerData();

    // ---- binding, files and the control list
    /// Binds the dialog with its id range and mode; in design mode also makes
    /// the rectangle manager, fills the type list of the property panel and
    /// refreshes the panel. False for a null dialog.
    bool initialize(CDialog* dlg, int firstId, int lastId, int typeComboId, int contentsLabelId, int contentsEditId,
                    int extraLabelId, int extraEditId, bool designMode);
    /// Loads the design at the full path below the designer root, with its
    /// picture when asked. False, nothing changed, for a missing file, a path
    /// outside the root or a file that cannot be read.
    bool readFromFile(const Trx_String& path, bool withPicture);
    /// Saves the design at the full path below the root, taking positions
    /// from the windows, and takes the picture along to a new name. False,
    /// the old file whole and the name kept, when the path lies outside the
    /// root or the file cannot be written.
    bool writeToFile(const Trx_String& path);
    /// Appends a copy with the lowest free id of the range (0 when every id
    /// is taken) and answers that id.
    int append(Trx_DesignerControl& c);
    /// Deletes the control; windows are not touched. Outside the list: nothing.
    void removeControl(const int& index);
    [[nodiscard]] int getNrControls() const { return m_controls.logicalLength; }
    /// Null outside the list.
    [[nodiscard]] const Trx_DesignerControl* getControl(const int& index) const;
    [[nodiscard]] Trx_DesignerControl* getControlWrite(const int& index);
    [[nodiscard]] Trx_DesignerControl* getControlFromRes(const int& id);
    /// Index of the first control with the id; false for an id <= 0 or none.
    bool findCtrlFromResource(const int& id, int& index) const;
    /// Index of the first cell edit or combo whose contents is text, case ignored.
    bool findEditCtrlWithContents(Trx_String text, int& index) const;
    [[nodiscard]] bool isTypeBoltCount(const int& id) const;
    /// The contents of every cell edit, in list order.
    void getAllCtrlNames(Trx_StringArray& names) const;
    /// Design mode: index of the one selected control; -1 otherwise.
    [[nodiscard]] int getCurSel() const;
    /// The bound dialog; null when not bound.
    [[nodiscard]] CDialog* getDlgPtr() const;
    /// Path of the design relative to the root, without extension.
    [[nodiscard]] const Trx_String& getDesignName() const { return m_designName; }
    [[nodiscard]] bool isBound() const { return m_bound; }
    [[nodiscard]] bool isDesignMode() const { return m_designMode; }
    [[nodiscard]] CControlRectManager* getRectManager() const { return m_rectManager; }

    // ---- positions: fractions of the picture against pixels (not rounded)
    [[nodiscard]] double pixelsToFactor(bool horizontal, double px) const;
    [[nodiscard]] double factorToPixels(bool horizontal, double f) const;
    [[nodiscard]] double getTopLeftX(const Trx_DesignerControl& c) const;
    [[nodiscard]] double getTopLeftY(const Trx_DesignerControl& c) const;
    [[nodiscard]] double getBottomRightX(const Trx_DesignerControl& c) const;
    [[nodiscard]] double getBottomRightY(const Trx_DesignerControl& c) const;
    void setTopLeftX(Trx_DesignerControl& c, double px) const;
    void setTopLeftY(Trx_DesignerControl& c, double px) const;
    void setBottomRightX(Trx_DesignerControl& c, double px) const;
    void setBottomRightY(Trx_DesignerControl& c, double px) const;
    [[nodiscard]] double getWidth(const Trx_DesignerControl& c) const;
    [[nodiscard]] double getHeight(const Trx_DesignerControl& c) const;
    /// Keeps the left edge.
    void setWidth(Trx_DesignerControl& c, double w) const;
    /// Keeps the bottom edge.
    void setHeight(Trx_DesignerControl& c, double h) const;
    /// Takes the on-screen rectangles of the windows as the fractions.
    bool getSizeFromAllControls();
    /// False, nothing changed, when the dialog is gone, the drawn controls do
    /// not match the list, no picture gives a size, or for an index outside.
    bool getSizeFromControl(const int& index);

    // ---- the picture and the live controls
    /// Loads the picture and its mask; pure white is transparent. A missing
    /// file changes nothing; one that cannot be loaded leaves no picture.
    void attachBitmap(const Trx_String& path);
    /// Paints the picture over the dialog's surface; always 0.
    BOOL OnEraseBkgnd(CDC* dc);
    /// Destroys every drawn control and creates all again in list order (run
    /// mode: after computing the Tab order; design mode: after clearing the
    /// selection).
    bool redrawAllControls();
    /// Destroys every drawn control; the control list stays.
    void removeAllDrawnCtrls();
    /// The value of a control as text; false when no drawn control has the id.
    bool getCtrlValue(const int& id, Trx_String& value);
    bool setCtrlValue(const int& id, const Trx_String& value);
    /// Cell edits and combos only: disabled while read-only.
    bool setCtrlReadOnly(const int& id, const bool& readOnly);
    [[nodiscard]] bool isADynControl(const int& id) const;
    bool getDynControlType(const int& id, Trx_ControlType& type) const;
    /// The control that has the keyboard focus (an editable combo's inner edit counts as the combo).
    bool getFocusedDynControl(int& id) const;
    void getImageSize(int& width, int& height) const;
    [[nodiscard]] int drawnCount() const { return m_drawn.length(); }
    [[nodiscard]] CControlRect* drawnAt(int i) const { return m_drawn[i]; }

    // ---- Tab order and focus
    /// Numbers the enabled controls but labels and group boxes by rows, top to
    /// bottom, and within a row left to right.
    void sortAllControls();
    /// Moves the focus on Tab and Shift+Tab; true when it decided.
    bool handleTabKey(unsigned int key, Trx_TabMsgHandle& result);
    /// Focus to the control with Tab order 1 (first) or the highest (last);
    /// false when no control took it.
    bool setFocusToCtrl(bool first);

    // ---- flexible/fixed buttons, by group (case ignored)
    bool getFlexBtnsInGroup(const Trx_String& group, AcArray<int>& all, AcArray<int>& withText3) const;
    void getFlexBtnsGroups(Trx_StringArray& groups) const;
    bool findFlexButton(const Trx_String& group, const Trx_String& variable, int& index) const;
    bool getAllFlexVarsOfGroup(const Trx_String& group, Trx_StringArray& variables) const;
    bool getFlexBtnGroupName(const int& id, Trx_String& group, Trx_String& variable) const;
    /// Reads or writes the check state of the button at index; a status of 2
    /// is written as 0, in the caller's variable too.
    bool getSetFlexBtnStatus(const bool& set, const int& index, int& status);
    bool getFlexBtnStatus(const int& index, int& status);
    bool setFlexBtnStatus(const Trx_String& group, const Trx_String& variable, const int& status);
    bool hideAllFlexBtns(const Trx_String& group);

    // ---- design mode: editing (nothing happens, or false, without a rectangle manager)
    /// A click on the dialog's surface: the rectangle manager's click rules.
    void OnLButtonDown(UINT flags, CPoint point);
    /// True when a rectangle set the cursor.
    bool OnSetCursor(UINT hitTest, UINT message);
    /// Draws the frames of the selected rectangles.
    void OnPaint(CDC& dc);
    /// A new control of the type, 30 x 18 pixels at 0.2, 0.2 of the picture,
    /// drawn and not selected. False without a picture to place it on.
    bool addNewControl(Trx_ControlType type);
    /// Removes every selected control with its window.
    bool removeCurControls();
    /// Copies the selected controls 20 pixels right and down; only the copies stay selected.
    bool copyCurCtrls();
    /// Asks a width (or height) and gives it to every selected control.
    bool changeCtrlSize(bool horizontal);
    /// Sets the right (bottom) edge to the left (top) edge plus pixels.
    void changeCtrlSize(int index, bool horizontal, double pixels);
    /// Aligns the bottom edges of the selected controls on the left-most one's, heights kept.
    bool outlineCurCtrls();
    /// With exactly two selected: the other one against the right edge of the left-most.
    bool stickRightCurCtrls();
    /// Every control's contents and edges on the command line.
    void printPositions() const;

    // ---- the designer's property panel
    /// Shows the single selected control in the panel (an empty, disabled panel otherwise).
    void updatePropsOfCurSel();
    /// Applies an edit of the panel to the single selected control.
    void propsOfCurSelUpdated();

    bool m_updating = false;  ///< set while the property panel is refreshed

protected:
    bool findMostLeftCtrl(AcArray<int> ids, int& index) const;
    void selectCtrls(const AcArray<int>& ids);
    void updateProps(const int& index);
    void readProps(const int& index);
    /// Index of the first control with the id (0 included); -1 when none.
    [[nodiscard]] int indexOfId(int id) const;
    [[nodiscard]] CWnd* panelWindow(int id) const;

    bool drawControl(Trx_DesignerControl& c);
    bool FillDesCombo(CDialog* dlg, Trx_DesignerControl& c);
    bool removeDrawnCtrlOnly(const int& id);
    bool findDrawnCtrlFromResource(const int& id, int& index, CControlRect*& rect) const;
    bool getCtrlPtr(const int& index, CWnd*& wnd) const;
    bool getComboValue(Trx_DesignerControl* c, Trx_String& value);
    bool setComboValue(Trx_DesignerControl* c, const Trx_String& value);
    bool getCheckValue(Trx_DesignerControl* c, Trx_String& value);
    bool setCheckValue(Trx_DesignerControl* c, const Trx_String& value);
    bool getSetComboValue(Trx_DesignerControl* c, bool set, Trx_String& value);
    bool getSetCheckValue(Trx_DesignerControl* c, bool set, Trx_String& value);
    void sortNextRow(AcArray<int>& remaining, int& counter);
    /// Focus to the drawn control at index; an edit's text is selected whole.
    bool setFocusToCtrl(const int& index);
    [[nodiscard]] bool containsEditableCtrls() const;
    bool findCtrlWithTabOrder(const int& order, int& index) const;
    /// The window of the drawn control with the id, or null.
    [[nodiscard]] CWnd* drawnWindow(const int& id) const;
    /// The pixel rectangle of a control, rounded to whole pixels.
    [[nodiscard]] CRect pixelRect(const Trx_DesignerControl& c) const;
    [[nodiscard]] bool dialogAlive() const;
    void releasePicture();

    bool m_bound = false;
    HWND m_hDlg = nullptr;
    HICON m_flexIcon = nullptr;
    AcArray<CControlRect*> m_drawn{0, 8};
    CControlRectManager* m_rectManager = nullptr;
    CBitmap m_picture;
    CBitmap m_mask;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    int m_firstId = 0;
    int m_lastId = 0;
    bool m_designMode = false;
    int m_typeComboId = 0;
    int m_contentsLabelId = 0;
    int m_contentsEditId = 0;
    int m_extraLabelId = 0;
    int m_extraEditId = 0;
    Trx_String m_designName;
    Trx_Array<Trx_DesignerControl> m_controls;
};
