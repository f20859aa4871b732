// DlgEditLibSimple.h - the dialog that adds one section to a profile table.
#pragma once

#include <afxwin.h>
#include <acarray.h>

#include <CButtonST.h>

#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "common/Trx_DlgLayout.h"
#include "frame/Export.h"
#include "library/Trx_ProfValuesTable.h"

/// A resizable modal dialog (template 226) that adds one section to its copy
/// of a profile table, starting from the values of a template row. The new
/// system name is composed from the values the way the table's names are
/// built ("200x100x5"), or typed. On OK the row stands at its sorted place,
/// and resultRow is its index among the active rows (-1 when nothing could be
/// inserted). Nothing is written to disk.
class DlgEditLibSimple : public CDialog {
public:
    /// The number of value edits.
    static constexpr int kValueEdits = 11;

    explicit DlgEditLibSimple(CWnd* parent = nullptr);
    ~DlgEditLibSimple() override;

    Trx_ProfValuesTable table;
    Trx_String templateName;  ///< the system name of the row to start from
    int resultRow = -1;

    // ---- What the dialog learnt, for callers that look inside -----------------
    [[nodiscard]] const AcArray<int>& nameOrder() const { return nameOrder_; }
    [[nodiscard]] const Trx_StringArray& namePrefixes() const { return prefixes_; }
    [[nodiscard]] int templateRow() const { return templateRow_; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnCompose();
    afx_msg void OnTypeName();
    afx_msg void OnValueChange(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void setTexts();
    void setUpPicture();
    void setUpLayout();
    void showTemplateRow(int row);
    void learnNameOrder();
    void matchNameParts(const Trx_StringArray& parts, const Trx_StringArray& values);
    void composeName();
    [[nodiscard]] Trx_StringArray visibleValues();
    [[nodiscard]] Trx_String joinByNameOrder(const Trx_StringArray& values) const;
    void enableNameEdit();
    [[nodiscard]] bool composing();
    /// The system name the new section would get.
    [[nodiscard]] Trx_String newSectionName();
    /// Inserts the new section; its row index, or -1 when none was inserted.
    int insertNewSection(int templateRow);
    [[nodiscard]] bool checkNewSection(int row) const;

    CButtonST picture_;
    Trx_DlgLayout layout_;
    int templateRow_ = 0;
    Trx_StringArray prefixes_;
    int languageIndex_ = -1;
    AcArray<int> nameOrder_{0, 8};
    int minWidth_ = 50;
    int minHeight_ = 50;
};

/// Adds one section to table, starting from the row whose system name is
/// templateName (the first row when there is none). Runs with the caller's
/// resources current. True on OK, with the table replaced by the dialog's and
/// row set to the new section's index among the active rows; false, nothing
/// changed, on Cancel.
TRX_EXPORT bool StartDlgEditLibSimple(const Trx_String& templateName, Trx_ProfValuesTable& table, int& row);
