// DlgDstvPointEditor.h - the editor of one DSTV weld-point group's points
#pragma once

#include <afxwin.h>

#include <Trx_DstvPointInfo.h>

#include "common/Trx_Array.h"

/// A modal dialog (template 233) editing the points of one group: the
/// caller fills m_points before DoModal and reads them back after IDOK.
/// One point is shown at a time, the current one; its controls are stored
/// into it whenever another point is chosen, a point is added, and on OK.
class DlgDstvPointEditor : public CDialog {
public:
    explicit DlgDstvPointEditor(CWnd* parent = nullptr);

    Trx_Array<Trx_DstvPointInfo> m_points;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnPointChanged();
    afx_msg void OnExtentSide1Changed();
    afx_msg void OnExtentSide2Changed();
    afx_msg void OnIntersSideChanged();
    afx_msg void OnView1Changed();
    afx_msg void OnNewPoint();
    afx_msg void OnRemovePoint();
    afx_msg void OnByExtent();
    afx_msg void OnByInters();
    afx_msg void OnFullHole();
    afx_msg void OnByThickness();
    DECLARE_MESSAGE_MAP()

private:
    /// Makes the point current and shows it; nothing for an index outside the points.
    void showPoint(int index);
    /// Stores the controls into the point; nothing for an index outside the points.
    void storePoint(int index);
    /// Lists the points' names and selects index.
    void fillPoints(int index);
    void enableSelection();
    void enableDrilling();
    void showDiameterLabel();
    /// Keeps the two extent sides out of one pair after sideId changed.
    void pairSides(int changedId);
    [[nodiscard]] bool isChecked(int id) const;
    [[nodiscard]] int selection(int id) const;
    [[nodiscard]] double number(int id) const;

    int m_current = -1;
};
