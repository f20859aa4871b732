// DlgStandardsMappingPage.h - the settings page that maps a macro's standards.
#pragma once

#include <afxwin.h>

#include <CButtonST.h>

#include "Trx_String.h"
#include "common/Trx_Array.h"
#include "spreadsheet/Trx_Spread.h"
#include "standards/VlMappingRow.h"
#include "standards/VlSSMapping.h"
#include "standards/VlStandardsSS.h"

class TabMappingData;

/// A child page (template 8720) that edits the standards of one macro: the
/// list grid names each standard and what it maps to, "<Entire macro>" or a
/// module group; for a standard mapped to the entire macro the preview shows
/// its Input and Output variables, each with a combo of the macro's
/// properties. The host sets m_data before creating the page and calls
/// storeMappings on OK. Mapping files are written while the page is used,
/// whenever another standard is selected or a row is moved, added or removed.
class DlgStandardsMappingPage : public CDialog {
public:
    explicit DlgStandardsMappingPage(CWnd* parent = nullptr);
    ~DlgStandardsMappingPage() override;

    /// The host's OK: the list back into the data and the current standard's
    /// mapping saved; changed becomes true when anything changed. Always 0.
    int storeMappings(bool& changed);

    /// The host's data; not owned. Without it the page stays empty.
    TabMappingData* m_data = nullptr;

    // ---- State the host and tests read -------------------------------------
    [[nodiscard]] int currentIndex() const { return m_current; }
    [[nodiscard]] bool isChanged() const { return m_changed; }
    [[nodiscard]] const VlSSMapping& mapping() const { return m_mapping; }
    [[nodiscard]] const Trx_Array<VlMappingRow>& previewRows() const { return m_rows; }

    // ---- Work steps ------------------------------------------------------------
    void fillStandardsList();
    void collectList();
    void showStandardPreview(int index);
    void collectMapping();
    void saveMapping(int index);
    /// Diagnostic listing of a mapping's entries on the command line.
    static void dumpMapping(const VlSSMapping& mapping);

protected:
    BOOL OnInitDialog() override;
    afx_msg LRESULT OnListNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListComboChange(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUp();
    afx_msg void OnDown();
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    DECLARE_MESSAGE_MAP()

private:
    enum class RowOperation { up, down, add, remove };
    void onSelectionChange();
    void runRowOperation(RowOperation operation);
    void clearPreview();
    bool haveData() const;
    static bool isModuleKey(const Trx_String& key);
    /// A key not yet used in the standard's mapping file; false when none was found.
    bool drawNewKey(const Trx_String& name, Trx_String& key) const;

    CButtonST m_upButton;
    CButtonST m_downButton;
    Trx_Spread m_list;
    VlStandardsSS m_preview;
    VlSSMapping m_mapping;
    Trx_Array<VlMappingRow> m_rows;
    int m_current = 0;
    bool m_changed = false;
    /// The standard whose variables the preview rows hold; -1 when the
    /// preview holds none, so that nothing can be saved from stale rows.
    int m_previewIndex = -1;
    Trx_String m_previewName;
};
