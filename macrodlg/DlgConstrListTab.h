// DlgConstrListTab.h - the constraint list page of the constraints editor.
#pragma once

#include <acarray.h>
#include <afxwin.h>

#include <CButtonST.h>

#include "common/Trx_DlgLayout.h"
#include "common/Trx_PopupMenu.h"
#include "spreadsheet/Trx_Spread.h"

class EditConstrData;

/// One row per constraint of the current module in a read-only grid, and the
/// details of the selected one below it: a text, a variable name, a choice,
/// two check boxes and up to five picture toggles in at most two radio
/// groups. Leaving a constraint hands its edited details to the drawing.
class DlgConstrListTab : public CDialog {
public:
    enum { IDD = 207 };
    DlgConstrListTab();

    EditConstrData* data = nullptr;  ///< the editor's data, set before creation

    /// Refills the grid from the data (first: the first filling) and shows the
    /// current constraint.
    void fillConstraintGrid(bool first);
    /// Hands the shown constraint's edited details to the drawing; false when
    /// there are no constraints.
    bool applyCurrentConstraint();
    /// Applies, then refills.
    void refreshList();
    /// The variable-name edit gets the focus with its text selected.
    void focusNameEdit();
    void removeConstraintHighlight();
    /// Shows the details of a row; false when the row is not valid.
    bool showConstraint(int row);

    /// The details as the controls show them.
    struct Details {
        Trx_String text;
        Trx_String name;
        bool firstCheck = false;
        bool secondCheck = false;
        int choice = -1;
        AcArray<int> toggleStates;
    };
    Details readDetails();
    bool detailsChanged(int row);

    bool initialised = false;
    bool skipNextEscape = false;
    int currentRow = -1;
    int secondGroupStart = -1;
    int secondGroupEnd = -1;
    int toggleCount = 0;
    int sortColumn = -1;
    AcArray<int> menuActions{0, 8};
    Trx_Spread grid;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg LRESULT OnLeaveCell(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGridClick(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGridRightClick(WPARAM wParam, LPARAM lParam);
    afx_msg void OnToggle(UINT id);
    afx_msg void OnFirstCheck();
    afx_msg void OnNameKillFocus();
    afx_msg void OnCut();
    afx_msg void OnDelete();
    DECLARE_MESSAGE_MAP()

private:
    bool validRow(int row) const;
    void selectRow(int row);
    void selectCurrentConstraint();
    void closeGroup(int first, int last, int state);
    /// The radio group (1 or 2) of toggle k, 0 for none; first and last get its toggles.
    int groupOf(int k, int& first, int& last) const;
    int groupCount() const;
    void checkName();
    void setActiveCell(int col, int row);

    CButtonST toggles_[5];
    CButtonST deleteButton_;
    Trx_PopupMenu menu_;
    Trx_DlgLayout layout_;
};
