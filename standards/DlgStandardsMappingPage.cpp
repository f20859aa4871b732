// DlgStandardsMappingPage.cpp - the settings page that maps a macro's standards.
#include "standards/DlgStandardsMappingPage.h"

#include <acutads.h>
#include <fpspread.h>

#include <ObjectExportFiles.h>
#include <RandomString.h>
#include <TabMappingData.h>

#include "Trx_Texts.h"
#include "common/Trx_ControlHelpers.h"
#include "resources/DlgStandardsMappingPage_ids.h"
#include "standards/VlMappingTypes.h"

namespace {

// Written into the "Maps to" column and compared again in collectList, so the shown text also
// serves as the marker for a standard with its own mapping.
constexpr const char* kEntireMacro = "<Entire macro>";
// Tells the two sorts of mapping key apart. "Module.Roof" sends a standard to the module group
// Roof; a key without the prefix names a mapping in the standard's mapping file.
constexpr const char* kModulePrefix = "Module.";
constexpr int kKeyLength = 24;
// Puts an end to the search in drawNewKey should each drawn key be taken already.
constexpr int kMaxKeyDraws = 9999;
// The system colour of button faces, passed through to the control.
constexpr COLORREF kSystemFace = 0x8000000B;
constexpr COLORREF kNameBackground = 15790320;
constexpr int kStaticStyle = 128;

// Compares position by position, so the same entries in another order count as different. The
// length test comes first and keeps the loop inside both lists.
bool differ(const Trx_StringArray& a, const Trx_StringArray& b)
{
    if (a.logicalLength != b.logicalLength)
        return true;
    for (int i = 0; i < a.logicalLength; ++i)
        if (!a[i].equal(b[i], false))
            return true;
    return false;
}

// The word in the preview's row header; any type other than the two numeric ones is shown as text.
const char* typeWord(int valueType)
{
    switch (valueType) {
        case VlIntType:
            return "Getal";
        case VlDoubleType:
            return "Decim";
        default:
            return "Tekst";
    }
}

// Both indexes must be valid; runRowOperation checks them before it calls this.
template <class T>
void swapItems(Trx_Array<T>& list, int a, int b)
{
    T keep = list[a];
    list[a] = list[b];
    list[b] = keep;
}

}  // namespace

// The grid's messages all reach this page, whichever grid sent them, so the handlers check the
// control id themselves. A combo choice has its own handler because it changes the data, while the
// others only may have moved the selection.
BEGIN_MESSAGE_MAP(DlgStandardsMappingPage, CDialog)
ON_MESSAGE(SSM_LEAVECELL, &DlgStandardsMappingPage::OnListNotify)
ON_MESSAGE(SSM_CLICK, &DlgStandardsMappingPage::OnListNotify)
ON_MESSAGE(SSM_LEAVEROW, &DlgStandardsMappingPage::OnListNotify)
ON_MESSAGE(SSM_KEYPRESS, &DlgStandardsMappingPage::OnListNotify)
ON_MESSAGE(SSM_COMBODROPDOWN, &DlgStandardsMappingPage::OnListNotify)
ON_MESSAGE(SSM_COMBOSELCHANGE, &DlgStandardsMappingPage::OnListComboChange)
ON_BN_CLICKED(IDC_MAPPING_UP, &DlgStandardsMappingPage::OnUp)
ON_BN_CLICKED(IDC_MAPPING_DOWN, &DlgStandardsMappingPage::OnDown)
ON_BN_CLICKED(IDC_MAPPING_ADD, &DlgStandardsMappingPage::OnAdd)
ON_BN_CLICKED(IDC_MAPPING_REMOVE, &DlgStandardsMappingPage::OnRemove)
END_MESSAGE_MAP()

DlgStandardsMappingPage::DlgStandardsMappingPage(CWnd* parent) : CDialog(IDD_STANDARDS_MAPPING_PAGE, parent)
{
    m_rows.growLength = 8;
}

DlgStandardsMappingPage::~DlgStandardsMappingPage() = default;

// The methods that follow either pointer ask this first; the page can be open without data.
bool DlgStandardsMappingPage::haveData() const
{
    return m_data != nullptr && m_data->candidates != nullptr;
}

bool DlgStandardsMappingPage::isModuleKey(const Trx_String& key)
{
    return key.startsWith(kModulePrefix, false);
}

BOOL DlgStandardsMappingPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Without data no grid is created. The other methods then stop at haveData or isCreated.
    if (m_data == nullptr)
        return TRUE;
    m_list.createFromPlaceholder(this, IDC_MAPPING_LIST, true);
    m_preview.createFromPlaceholder(this, IDC_MAPPING_PREVIEW, true);
    setupIconButton(this, &m_upButton, IDC_MAPPING_UP, IDI_MAPPING_UP, dialString(173));
    setupIconButton(this, &m_downButton, IDC_MAPPING_DOWN, IDI_MAPPING_DOWN, dialString(174));
    SetDlgItemText(IDC_MAPPING_LIST_FRAME, "Add and edit standards-spreadsheets");
    SetDlgItemText(IDC_MAPPING_PREVIEW_FRAME, "Choose how the Spreadsheet should be mapped to this macro");
    SetDlgItemText(IDC_MAPPING_ADD, dialString(606));
    SetDlgItemText(IDC_MAPPING_REMOVE, dialString(607));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    fillStandardsList();
    showStandardPreview(m_current);
    return TRUE;
}

// ---- The list of standards ----------------------------------------------------------

void DlgStandardsMappingPage::fillStandardsList()
{
    // Rebuilds the whole list from m_data, both at the start and after a row operation. Edits
    // still only in the grid would be lost, so runRowOperation calls collectList beforehand.
    if (!haveData() || !m_list.isCreated())
        return;
    Trx_SpreadNoRedraw noRedraw(&m_list);

    const Trx_String folder = getStandardsFolder();
    Trx_StringArray paths;
    Trx_StringArray files;
    ObjectExportFindFilesRecursive(folder, "*.vls", paths);
    // Offers each standard by its path below the folder, without extension: with the folder
    // "C:\Std\", the file "C:\Std\Doors\A.vls" becomes "Doors\A". showStandardPreview puts folder
    // and extension back, so both have to agree on this form.
    for (int i = 0; i < paths.logicalLength; ++i) {
        Trx_String name = paths[i];
        if (name.startsWith(folder, false))
            name.removeAt(0, folder.length());
        if (name.endsWith(".vls", false))
            name.removeAt(name.length() - 4, 4);
        files.append(name);
    }

    Trx_StringArray choices;
    choices.append(kEntireMacro);
    for (int i = 0; i < m_data->moduleGroupNames.logicalLength; ++i)
        choices.append(m_data->moduleGroupNames[i]);

    m_list.setDefaultAppearance(1);
    m_list.setColWidthMode(2, 0, 0);
    SSSetBool(m_list.m_hWnd, SSB_SHOWROWHEADERS, FALSE);
    SSSetBool(m_list.m_hWnd, SSB_MOVEACTIVEONFOCUS, TRUE);
    m_list.setMaxCols(2, false);
    Trx_StringArray headers;
    headers.append("Spreadsheet");
    headers.append("Maps to");
    m_list.setColumnHeaders(headers);
    m_list.fitColumnsToWindow();

    const Trx_StringArray& names = m_data->standardNames;
    m_list.setMaxRows(names.logicalLength, false);
    m_list.setComboColumn(1, files, false);
    m_list.setComboColumn(2, choices, false);
    // Turns keys into readable choices, which collectList reverses. "Module.Roof" loses its
    // 7-character prefix and shows "Roof"; any other key, an empty one included, shows the entire
    // macro.
    for (int i = 0; i < names.logicalLength; ++i) {
        const Trx_String key = m_data->getMapping(names[i], i);
        Trx_StringArray texts;
        texts.append(names[i]);
        texts.append(isModuleKey(key) ? key.getSubStringAt(Trx_String(kModulePrefix).length())
                                      : Trx_String(kEntireMacro));
        m_list.setRow(i + 1, texts, false);
    }
}

// Reads names and choices back from the grid into m_data. Each row yields one name and one key, so
// the two lists stay equally long and index i stands for the same standard in both.
void DlgStandardsMappingPage::collectList()
{
    if (!haveData() || !m_list.isCreated())
        return;
    // The state before this edit, needed to look up keys the grid does not show and to see at the
    // end whether anything changed.
    const TabMappingData before = *m_data;
    Trx_StringArray names;
    Trx_StringArray keys;
    const int rows = m_list.getMaxRows();
    for (int row = 1; row <= rows; ++row) {
        Trx_String name;
        Trx_String choice;
        m_list.getCellText(1, row, name, 0);
        m_list.getCellText(2, row, choice, 0);
        names.append(name);
        // The cell shows only the marker text, not the key, so the key has to come from the former
        // data.
        if (choice == Trx_String(kEntireMacro)) {
            Trx_String key = before.getMapping(name, row - 1);
            // A standard just taken off its module group has no mapping yet.
            keys.append(isModuleKey(key) ? Trx_String() : key);
        } else {
            // Choosing "Roof" stores "Module.Roof".
            keys.append(Trx_String(kModulePrefix) + choice);
        }
    }
    // The flag is only raised here, never lowered, and the test has to come before the lists are
    // replaced below.
    if (!m_changed && (differ(names, before.standardNames) || differ(keys, before.mappingKeys)))
        m_changed = true;
    m_data->standardNames = names;
    m_data->mappingKeys = keys;
}

void DlgStandardsMappingPage::onSelectionChange()
{
    if (!haveData() || !m_list.isCreated())
        return;
    // Grid rows count from 1, list indexes from 0. Several messages can report one move; the test
    // against m_current makes the repeats harmless.
    const int index = m_list.getSelectedRow() - 1;
    if (index < 0 || index >= m_data->mappingKeys.logicalLength || index == m_current)
        return;
    // Has to come before the new preview, which throws away the rows that hold the user's choices
    // for the old standard.
    saveMapping(m_current);
    m_current = index;
    showStandardPreview(index);
}

// ---- The preview ----------------------------------------------------------------------

void DlgStandardsMappingPage::clearPreview()
{
    // Empties rows, index and name together. With the index at -1, saveMapping refuses to save
    // until a new preview is complete.
    m_rows.setLogicalLength(0);
    m_previewIndex = -1;
    m_previewName = Trx_String();
    if (m_preview.isCreated())
        m_preview.setMaxRows(0, false);
}

void DlgStandardsMappingPage::showStandardPreview(int index)
{
    if (!haveData() || !m_preview.isCreated() || index < 0 || index >= m_data->mappingKeys.logicalLength)
        return;
    Trx_SpreadNoRedraw noRedraw(&m_preview);
    // Whatever happens below, rows of an earlier preview must not survive:
    // a later save would write them into this standard's mapping.
    clearPreview();

    // A standard mapped to a module group has no mapping of its own to edit, so its preview stays
    // empty.
    const Trx_String key = m_data->mappingKeys[index];
    if (isModuleKey(key) || index >= m_data->standardNames.logicalLength)
        return;
    const Trx_String name = m_data->standardNames[index];
    if (m_preview.loadFile(getStandardsFolder() + name + ".vls") != Acad::eOk) {
        clearPreview();
        return;
    }
    m_mapping.getMappingFromFile(name, key);
    // The loaded sheet serves only as the source of the variable cells. They must be gathered now,
    // because the same grid is emptied just below and reused for the mapping table.
    if (m_preview.initVarCells() != Acad::eOk) {
        clearPreview();
        return;
    }

    const HWND sheet = m_preview.m_hWnd;
    m_preview.setMaxCols(2, false);
    m_preview.setMaxRows(0, false);
    SSSetData(sheet, SS_HEADER, SS_HEADER, "Type");
    Trx_StringArray headers;
    headers.append("Std Name");
    headers.append("Macro object");
    m_preview.setColumnHeaders(headers);

    const VlVarCells& vars = m_preview.varCells();
    Trx_StringArray rowHeaders;
    int rows = 0;
    // Adds one grid row and one header text in step and returns the new row's number, counted from
    // 1.
    auto addRow = [&](const Trx_String& header) {
        m_preview.setMaxRows(++rows, false);
        rowHeaders.append(header);
        return rows;
    };
    // Each group has a coloured blank row, a title row and then its variables. Two inputs and one
    // output fill rows 1 blank, 2 "Input", 3 and 4, 5 blank, 6 "Output" and 7. m_rows then has 3
    // entries for 7 grid rows, so its index is not a grid row.
    for (const VlCellType group : {VlInputCell, VlOutputCell}) {
        int row = addRow(" ");
        SSSetColor(sheet, 1, row, kSystemFace, kSystemFace);
        SSSetColor(sheet, 2, row, kSystemFace, kSystemFace);
        row = addRow(group == VlInputCell ? "Input" : "Output");
        m_preview.setStaticTextCell(1, row, kStaticStyle);
        m_preview.setStaticTextCell(2, row, kStaticStyle);
        for (int i = 0; i < vars.length(); ++i) {
            if (vars[i].cellType != group)
                continue;
            row = addRow(typeWord(vars[i].valueType));
            m_preview.setStaticTextCell(1, row, kStaticStyle);
            SSSetData(sheet, 1, row, vars[i].name.c_str());
            SSSetColor(sheet, 1, row, kNameBackground, kSystemFace);
            VlMappingRow mappingRow;
            // Receives both the variable's index and the grid row, as the two differ; the choice
            // goes in column 2.
            mappingRow.initialize(m_preview, i, vars[i].name, vars[i].valueType, *m_data->candidates, m_mapping, 2,
                                  row);
            m_rows.append(mappingRow);
        }
    }
    m_preview.setRowHeaders(rowHeaders);
    m_preview.applyFonts(false);
    m_preview.setStaticTextColumn(Trx_Spread::kHeader, kStaticStyle);
    m_preview.autoFitColumn(Trx_Spread::kHeader, false);
    m_preview.autoFitColumn(1, false);
    // Column 2 comes last, after the widths of the header and column 1 are settled.
    m_preview.stretchColumnToWindow(2);
    // Set only once the table is complete; each earlier way out leaves the preview marked as
    // belonging to no standard.
    m_previewIndex = index;
    m_previewName = name;
}

// ---- The mapping --------------------------------------------------------------------------

void DlgStandardsMappingPage::collectMapping()
{
    // Rebuilds the entries of m_mapping from the choices on screen. Clearing them first keeps a
    // variable whose choice was removed from staying mapped.
    m_mapping.mappedObjectsWrite().setLogicalLength(0);
    if (!haveData())
        return;
    const Trx_Array<VlObjectMap>& candidates = m_data->candidates->mappedObjects();
    const VlVarCells& vars = m_preview.varCells();
    for (int i = 0; i < m_rows.logicalLength; ++i) {
        const VlMappingRow& row = m_rows[i];
        int candidate = -1;
        // A row without a choice gives no entry. The index tests stand here because candidates and
        // variables are indexed right below.
        if (!row.chosenCandidate(m_preview, candidate) || candidate >= candidates.logicalLength || row.varIndex < 0 ||
            row.varIndex >= vars.length())
            continue;
        // Joins the two sides: object, property and kind from the chosen candidate, the variable's
        // name from the sheet.
        VlObjectMap entry;
        entry.objectName = candidates[candidate].objectName;
        entry.property = candidates[candidate].property;
        entry.kind = candidates[candidate].kind;
        entry.ssVarName = vars[row.varIndex].name;
        entry.visibility = VlInvisibleNotSettable;
        m_mapping.mappedObjectsWrite().append(entry);
    }
}

// Draws random keys until one is not yet in the standard's mapping file. On false, key holds the
// last rejected draw and must not be used.
bool DlgStandardsMappingPage::drawNewKey(const Trx_String& name, Trx_String& key) const
{
    Trx_StringArray lines;
    ObjectExportReadFile(mappingFilePath(name), lines);
    Trx_StringArray used;
    for (int i = 0; i < lines.logicalLength; ++i) {
        // The key is the text before "=": "abc=..." gives "abc". Lines without the sign are passed
        // over.
        const int eq = lines[i].find("=", true);
        if (eq >= 0)
            used.append(lines[i].getSubStringAt(0, eq));
    }
    for (int draw = 0; draw < kMaxKeyDraws; ++draw) {
        key = generateRandomString(kKeyLength, true);
        if (!used.contains(key, true))
            return true;
    }
    return false;
}

void DlgStandardsMappingPage::saveMapping(int index)
{
    // Callers may pass -1 for no current standard; nothing is saved then.
    if (!haveData() || index < 0 || index >= m_data->mappingKeys.logicalLength)
        return;
    const Trx_String key = m_data->mappingKeys[index];
    if (isModuleKey(key))
        return;
    // Only rows built for this very standard may be saved as its mapping.
    if (m_previewIndex != index || index >= m_data->standardNames.logicalLength ||
        !m_data->standardNames[index].equal(m_previewName, false))
        return;
    const Trx_String name = m_data->standardNames[index];

    // Brings m_mapping up to date with the screen, so the comparison below sees the user's present
    // choices.
    collectMapping();
    VlSSMapping stored;
    // An unchanged mapping keeps its key and nothing is written. A stored mapping that cannot be
    // read counts as changed.
    if (stored.getMappingFromFile(name, key) == Acad::eOk && m_mapping.isEqual(stored))
        return;

    m_changed = true;
    Trx_String newKey;
    if (!drawNewKey(name, newKey))
        return;
    // The old key stays until the new line is really in the file.
    if (m_mapping.setMappingToFile(name, newKey) != Acad::eOk)
        return;
    m_data->mappingKeys[index] = newKey;
}

// Prints one line per entry on AutoCAD's command line; an empty mapping leaves just the two marker
// lines.
void DlgStandardsMappingPage::dumpMapping(const VlSSMapping& mapping)
{
    const Trx_Array<VlObjectMap>& entries = mapping.mappedObjects();
    acutPrintf("---Mapping---\n");
    for (int i = 0; i < entries.logicalLength; ++i)
        acutPrintf("SSVar: %s Module: %s ObjName: %s \n", entries[i].ssVarName.c_str(), entries[i].objectName.c_str(),
                   entries[i].property.c_str());
    acutPrintf("---Mapping end---\n\n");
}

// Takes over the list first, so that a standard just switched to a module group is seen as such by
// saveMapping. The flag changed is set to true or left alone, so a caller's earlier true survives.
int DlgStandardsMappingPage::storeMappings(bool& changed)
{
    collectList();
    saveMapping(m_current);
    if (m_changed)
        changed = true;
    return 0;
}

// ---- Row operations -----------------------------------------------------------------------

void DlgStandardsMappingPage::runRowOperation(RowOperation operation)
{
    if (!haveData() || !m_list.isCreated())
        return;
    // Save and collect come before any change of order, while m_current still points at the
    // standard in the preview.
    saveMapping(m_current);
    collectList();

    Trx_StringArray& names = m_data->standardNames;
    Trx_StringArray& keys = m_data->mappingKeys;
    const int count = keys.logicalLength;
    const int selected = m_list.getSelectedRow() - 1;
    int target = selected;
    switch (operation) {
        case RowOperation::up:
            if (selected < 1 || selected >= count)
                return;
            // Names and keys are moved in the same way in each case, otherwise a standard would
            // get another's mapping. Up on grid row 3 swaps indexes 2 and 1, and the selection
            // follows to row 2.
            swapItems(names, selected, selected - 1);
            swapItems(keys, selected, selected - 1);
            target = selected - 1;
            break;
        case RowOperation::down:
            if (selected < 0 || selected >= count - 1)
                return;
            swapItems(names, selected, selected + 1);
            swapItems(keys, selected, selected + 1);
            target = selected + 1;
            break;
        case RowOperation::add:
            // The new row takes the selected place and pushes that row down; without a usable
            // selection it goes to the top.
            target = (selected >= 0 && selected <= count) ? selected : 0;
            names.insertAt(target, Trx_String());
            keys.insertAt(target, Trx_String());
            break;
        case RowOperation::remove:
            if (selected < 0 || selected >= count)
                return;
            names.removeAt(selected);
            keys.removeAt(selected);
            // Keeps the selection in place, or moves it to the new last row: removing index 2 of 3
            // gives min(2, 1) = 1. Removing the only row gives -1, and no cell is activated below.
            target = std::min(selected, count - 2);
            break;
    }

    fillStandardsList();
    // The rows shown belonged to a standard that may now sit at another index.
    clearPreview();
    if (target >= 0)
        SSSetActiveCell(m_list.m_hWnd, 1, target + 1);
    m_list.SetFocus();
    // Without this, onSelectionChange would return early when the selected index equals the old
    // one, and the preview would stay empty.
    m_current = -1;
    m_changed = true;
    onSelectionChange();
}

// ---- Handlers ---------------------------------------------------------------------------------

LRESULT DlgStandardsMappingPage::OnListNotify(WPARAM wParam, LPARAM)
{
    // The preview grid sends the same messages; only the list decides which standard is shown.
    if (LOWORD(wParam) == IDC_MAPPING_LIST)
        onSelectionChange();
    return 0;
}

LRESULT DlgStandardsMappingPage::OnListComboChange(WPARAM wParam, LPARAM)
{
    if (LOWORD(wParam) != IDC_MAPPING_LIST)
        return 0;
    // The new choice must be in m_data before the preview is built, since the name and key are
    // read from there.
    collectList();
    showStandardPreview(m_current);
    return 0;
}

void DlgStandardsMappingPage::OnUp()
{
    runRowOperation(RowOperation::up);
}

void DlgStandardsMappingPage::OnDown()
{
    runRowOperation(RowOperation::down);
}

void DlgStandardsMappingPage::OnAdd()
{
    runRowOperation(RowOperation::add);
}

// Only the list entry goes; the operation does not delete the standard's sheet file.
void DlgStandardsMappingPage::OnRemove()
{
    runRowOperation(RowOperation::remove);
}
